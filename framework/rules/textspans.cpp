/*
 * Finds the character, word or line at, before or after an offset. Each query cuts the whole text
 * into adjoining spans with Units, finds the one holding the clamped offset with IndexAt, and
 * returns it or its neighbour. Offsets count UTF-16 code units.
 */
#include "framework/rules/textspans.h"

#include <algorithm>
#include <vector>

namespace fw {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Letters beyond ASCII count as letters: a box's text is seldom anything but a number, and a
// word split inside a name would be read in pieces.
bool IsWordCharacter(char16_t c) {
    return IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80;
}

bool InsideWord(std::u16string_view text, std::size_t i) {
    if (IsWordCharacter(text[i])) return true;
    const bool separator = text[i] == u'.' || text[i] == u',';
    // A separator joins a word only between two digits: "3.14" is one word, while the point in
    // "3." stands alone.
    return separator && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
}

std::vector<TextSpan> Units(std::u16string_view text, TextUnit unit) {
    const int size = static_cast<int>(text.size());
    if (size == 0) return {};
    if (unit == TextUnit::Line) return {{0, size}};
    std::vector<TextSpan> units;
    for (int start = 0; start < size;) {
        // At least one character is taken each time, so the loop always advances. By word, "ab
        // 1,5." gives 0-2, 2-4, 4-7 and 7-8.
        int end = start + 1;
        if (unit == TextUnit::Word) {
            const auto i = static_cast<std::size_t>(start);
            if (InsideWord(text, i))
                while (end < size && InsideWord(text, static_cast<std::size_t>(end))) ++end;
            else if (text[i] == u' ')
                while (end < size && text[static_cast<std::size_t>(end)] == u' ') ++end;
        }
        units.push_back({start, end});
        start = end;
    }
    return units;
}

// The index of the unit that holds the offset: the last one at the end of the text.
std::size_t IndexAt(const std::vector<TextSpan>& units, int offset) {
    // Spans adjoin and exclude their end, so the first one ending past the offset holds it.
    const auto holding =
        std::find_if(units.begin(), units.end(), [offset](const TextSpan& s) { return offset < s.end; });
    // The units must not be empty here, or size() - 1 would wrap round; the callers return before
    // that.
    return holding == units.end() ? units.size() - 1 : static_cast<std::size_t>(holding - units.begin());
}

int Clamped(std::u16string_view text, int offset) { return std::clamp(offset, 0, static_cast<int>(text.size())); }

}  // namespace

TextSpan SpanAt(std::u16string_view text, int offset, TextUnit unit) {
    const std::vector<TextSpan> units = Units(text, unit);
    if (units.empty()) return {};
    return units[IndexAt(units, Clamped(text, offset))];
}

TextSpan SpanBefore(std::u16string_view text, int offset, TextUnit unit) {
    const std::vector<TextSpan> units = Units(text, unit);
    if (units.empty()) return {};
    const std::size_t at = IndexAt(units, Clamped(text, offset));
    return at == 0 ? TextSpan{} : units[at - 1];
}

TextSpan SpanAfter(std::u16string_view text, int offset, TextUnit unit) {
    const std::vector<TextSpan> units = Units(text, unit);
    const int size = static_cast<int>(text.size());
    if (units.empty()) return {};
    const std::size_t at = IndexAt(units, Clamped(text, offset));
    // Past the last unit the answer is an empty span at the end of the text.
    return at + 1 == units.size() ? TextSpan{size, size} : units[at + 1];
}

}  // namespace fw
