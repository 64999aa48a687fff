// Where a reader's units of a one-line box's text begin and end: a character, a word, the
// line. Qt 6.4's own word boundaries loop for good at the start of a text that begins outside
// any word ("-0.3"), and a reader asks for exactly that as the user moves by word; these
// answer every offset, in the text or beyond it.
// A word is a run of letters and digits, with a decimal point or comma between two digits
// kept inside it, so that a number is one word; every other character, and every run of
// spaces, is a unit of its own.
#pragma once

#include <string_view>

namespace fw {

enum class TextUnit { Character, Word, Line };

struct TextSpan {
    int start = 0;
    int end = 0;

    bool operator==(const TextSpan&) const = default;
};

// The unit at an offset (at the end of the text: the last unit), the one before it and the
// one after it; where there is none, an empty span at the edge of the text. Offsets beyond
// the text count as its nearest end.
TextSpan SpanAt(std::u16string_view text, int offset, TextUnit unit);
TextSpan SpanBefore(std::u16string_view text, int offset, TextUnit unit);
TextSpan SpanAfter(std::u16string_view text, int offset, TextUnit unit);

}  // namespace fw
