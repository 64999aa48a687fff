// A reader's units of a box's text, asked at every offset a reader may send, in the text and
// beyond it: each answer is a span inside the text, and a number is one word.
#include <gtest/gtest.h>

#include <string>

#include "framework/rules/textspans.h"

namespace {

using fw::SpanAfter;
using fw::SpanAt;
using fw::SpanBefore;
using fw::TextSpan;
using fw::TextUnit;

struct Case {
    std::u16string text;
    int offset;
    TextUnit unit;
    TextSpan before, at, after;
};

const Case kCases[] = {
    // The start of a number with its sign, where Qt's own boundaries loop.
    {u"-0.3", 0, TextUnit::Word, {0, 0}, {0, 1}, {1, 4}},
    {u"-0.3", 2, TextUnit::Word, {0, 1}, {1, 4}, {4, 4}},
    {u"-0.3", 4, TextUnit::Word, {0, 1}, {1, 4}, {4, 4}},
    // A decimal comma, as a comma locale writes it; a comma between words splits them.
    {u"0,25", 1, TextUnit::Word, {0, 0}, {0, 4}, {4, 4}},
    {u"a,b", 0, TextUnit::Word, {0, 0}, {0, 1}, {1, 2}},
    // A point at either end of a number is not inside it.
    {u".5.", 0, TextUnit::Word, {0, 0}, {0, 1}, {1, 2}},
    {u"1e-6  x", 4, TextUnit::Word, {3, 4}, {4, 6}, {6, 7}},
    {u"-0.3", 3, TextUnit::Character, {2, 3}, {3, 4}, {4, 4}},
    {u"-0.3", 2, TextUnit::Line, {0, 0}, {0, 4}, {4, 4}},
    // Offsets a reader should not send, and an empty box.
    {u"-0.3", -5, TextUnit::Word, {0, 0}, {0, 1}, {1, 4}},
    {u"-0.3", 99, TextUnit::Word, {0, 1}, {1, 4}, {4, 4}},
    {u"", 0, TextUnit::Word, {0, 0}, {0, 0}, {0, 0}},
};

TEST(TextSpans, EachOffsetHasItsUnitAndTheUnitsBesideIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " at " + std::to_string(c.offset));
        EXPECT_EQ(SpanBefore(c.text, c.offset, c.unit), c.before);
        EXPECT_EQ(SpanAt(c.text, c.offset, c.unit), c.at);
        EXPECT_EQ(SpanAfter(c.text, c.offset, c.unit), c.after);
    }
}

}  // namespace
