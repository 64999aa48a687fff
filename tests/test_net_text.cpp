// The control net as text, with no window: written and read back to the same doubles
// whatever the desktop's locale, and every text that holds no net refused with one message,
// leaving the net as it was.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "view/nettext.h"

namespace {

// Awkward doubles: ones with no short decimal, the extremes the net may hold, a negative zero.
ControlNet AwkwardNet() {
    ControlNet net{};
    double* value = &net.ctrl[0][0][0];
    const double samples[] = {0.1 + 0.2, -1.0 / 3.0, 1e6, -1e6, 5e-324, -0.0, 0.3, 123456.789012345678};
    for (int i = 0; i < 48; ++i) value[i] = samples[i % 8] * (i < 8 ? 1.0 : 1.0 - i * 1e-3);
    return net;
}

}  // namespace

TEST(NetText, ReadsBackTheSameDoublesInAnyLocale) {
    const ControlNet net = AwkwardNet();
    const std::string text = WriteNet(net);
    // A comma desktop's locale must change nothing, writing or reading.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(WriteNet(net), text);
    ControlNet read{};
    const NetReading reading = ReadNet(text, read);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(reading.bRead) << reading.error;
    for (int i = 0; i < 48; ++i) {
        const double a = (&net.ctrl[0][0][0])[i];
        const double b = (&read.ctrl[0][0][0])[i];
        EXPECT_EQ(a, b) << "number " << i;
        EXPECT_EQ(std::signbit(a), std::signbit(b)) << "number " << i;
    }
    if (!german) GTEST_LOG_(INFO) << "de_DE.UTF-8 is not installed; the locale was not tried";
}

TEST(NetText, OneRowOfTheNetALine) {
    ControlNet net{};
    net.ctrl[0][1][0] = 0.1;
    net.ctrl[3][3][2] = -0.3;
    EXPECT_EQ(WriteNet(net),
              "0 0 0  0.1 0 0  0 0 0  0 0 0\n"
              "0 0 0  0 0 0  0 0 0  0 0 0\n"
              "0 0 0  0 0 0  0 0 0  0 0 0\n"
              "0 0 0  0 0 0  0 0 0  0 0 -0.3\n");
}

// Any blanks separate the numbers, a hand's plus and exponent included.
TEST(NetText, ReadsNumbersHoweverTheyAreSpaced) {
    std::string text = "\t+1e-1 ";
    for (int i = 1; i < 48; ++i) text += (i % 12 == 0 ? "\r\n" : "  ") + std::to_string(i);
    ControlNet net{};
    ASSERT_TRUE(ReadNet(text, net).bRead);
    EXPECT_EQ(net.ctrl[0][0][0], 0.1);
    EXPECT_EQ(net.ctrl[3][3][2], 47.0);
    EXPECT_EQ(net.ctrl[1][0][0], 12.0);
}

TEST(NetText, RefusesAnyOtherTextWithOneMessage) {
    const std::string good = WriteNet(AwkwardNet());
    const auto replacingFirst = [&good](const std::string& word) { return word + good.substr(good.find(' ')); };
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "",
         "The clipboard holds no control net: it has 0 numbers, and a net has 48: 4 rows of 4 points, each x, y and "
         "z."},
        {"one short", good.substr(good.find(' ')), "it has 47 numbers"},
        {"one more", good + " 1", "it has 49 numbers"},
        {"a word", replacingFirst("abc"), "\"abc\" is not a number."},
        {"a decimal comma", replacingFirst("0,5"), "\"0,5\" is not a number."},
        {"a number with a tail", replacingFirst("0.5x"), "\"0.5x\" is not a number."},
        {"a long word, cut", replacingFirst(std::string(40, 'q')), "\"qqqqqqqqqqqqqqqqqqqqqqqq...\" is not a number."},
        {"infinity", replacingFirst("inf"), "\"inf\" is not a finite number; a control net holds no infinity or NaN."},
        {"NaN", replacingFirst("-nan"), "\"-nan\" is not a finite number"},
        {"beyond the limit", replacingFirst("1000000.0000001"), "\"1000000.0000001\" lies beyond 1000000"},
        {"beyond a double", replacingFirst("-1e400"), "\"-1e400\" lies beyond 1000000"},
        {"over 64 KiB", good + std::string(kNetTextLimit, ' '),
         "The clipboard holds no control net: its text is longer than 64 KiB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlNet net = AwkwardNet();
        const NetReading reading = ReadNet(c.text, net);
        EXPECT_FALSE(reading.bRead);
        EXPECT_NE(reading.error.find(c.message), std::string::npos) << reading.error;
        EXPECT_EQ(net, AwkwardNet()) << "a refused text leaves the net as it was";
    }
}

// Just within the limits, and a value too small for a double, are read.
TEST(NetText, ReadsValuesAtTheLimits) {
    ControlNet net{};
    std::string text = "-1e6 1000000 1e-400";
    for (int i = 3; i < 48; ++i) text += " 0";
    ASSERT_TRUE(ReadNet(text, net).bRead);
    EXPECT_EQ(net.ctrl[0][0][0], -1e6);
    EXPECT_EQ(net.ctrl[0][0][1], 1e6);
    EXPECT_EQ(net.ctrl[0][0][2], 0.0);
    EXPECT_TRUE(ReadNet(std::string(kNetTextLimit - text.size(), ' ') + text, net).bRead);
}
