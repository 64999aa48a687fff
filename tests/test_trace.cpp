/*
 * Checks that a traced line carries the file and line of its call, and that overlong text or an
 * overlong file name is cut to one character less than the buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/text/trace.h"
#include "support/trace_capture.h"

TEST(Trace, PrefixesFileAndLineOfTheCallSite) {
    TraceCapture capture;
    // TRACE must stay on the very next line, since the expected number is this line's plus one.
    const int line = __LINE__ + 1;
    TRACE("Pixel Format %d\r\n", 7);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0], std::string(__FILE__) + "(" + std::to_string(line) + ") : Pixel Format 7\r\n");
}

TEST(Trace, CutsLongMessagesToTheBufferWithoutOverrun) {
    TraceCapture capture;
    const std::string longText(5000, 'x');
    TRACE("%s", longText.c_str());
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0];
    EXPECT_EQ(line.size(), fw::kTraceBufferSize - 1);
    EXPECT_EQ(line.back(), 'x');
}

TEST(Trace, AVeryLongFileNameLeavesNoRoomButStaysBounded) {
    TraceCapture capture;
    const std::string file(3000, 'f');
    AfxTrace(file.c_str(), 12, "%s", "message\n");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].size(), fw::kTraceBufferSize - 1);
}
