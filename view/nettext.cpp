/*
 * Converts a 4 by 4 net of three-coordinate points to text and back. Reading splits the text into
 * words, parses each into a scratch vector, and copies to the caller's net only once every word
 * and the count have passed, so a failure midway cannot leave it half filled.
 */
#include "view/nettext.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <system_error>
#include <vector>

#include "framework/text/cnumbers.h"

namespace {

constexpr std::size_t kNumbers = 4 * 4 * 3;
constexpr std::size_t kShownWord = 24;  // enough of a bad word for the user to find it

std::string Quoted(std::string_view word) {
    const bool cut = word.size() > kShownWord;
    return "\"" + std::string(word.substr(0, kShownWord)) + (cut ? "...\"" : "\"");
}

// A fixed set, so the split does not vary with the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The words are views into text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) ++at;
        // Trailing blanks leave at equal to start; without this test they would add an empty word.
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
}

// One word as one number, the C way; a leading plus is allowed, as a hand may write it.
NetReading ReadNumber(std::string_view word, double& value) {
    std::string_view digits = word;
    // std::from_chars takes no leading plus. "+5" becomes "5", while "+-5" keeps its plus and is
    // refused.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must use up the whole word, so "1.5x" fails.
    if (end != digits.data() + digits.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return {false, Quoted(word) + " is not a number."};
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so small that it rounds to nothing: the C library says which.
        const fw::CNumericLocale numbers;
        // 1e999 becomes infinity here and fails the limit below; 1e-999 becomes zero and is
        // accepted.
        value = std::strtod(std::string(digits).c_str(), nullptr);
    }
    // std::from_chars accepts "inf" and "nan" without an error.
    if (std::isnan(value) || (error == std::errc() && std::isinf(value)))
        return {false, Quoted(word) + " is not a finite number; a control net holds no infinity or NaN."};
    if (std::fabs(value) > kNetValueLimit)
        return {false, Quoted(word) + " lies beyond 1000000; a control net's values lie between -1000000 and 1000000."};
    return {true, {}};
}

}  // namespace

std::string WriteNet(const ControlNet& net) {
    std::string text;
    for (const auto& row : net.ctrl) {
        for (int nCol = 0; nCol < 4; ++nCol) {
            if (nCol > 0) text += "  ";
            for (int k = 0; k < 3; ++k) {
                if (k > 0) text += ' ';
                char number[32];
                const auto result = std::to_chars(number, number + sizeof number, row[nCol][k]);
                // std::to_chars writes no terminator, so result.ptr marks the end.
                text.append(number, result.ptr);
            }
        }
        text += '\n';
    }
    return text;
}

NetReading ReadNet(std::string_view text, ControlNet& net) {
    const std::string what = "The clipboard holds no control net: ";
    if (text.size() > kNetTextLimit) return {false, what + "its text is longer than 64 KiB."};
    const std::vector<std::string_view> words = Words(text);
    std::vector<double> values(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const NetReading number = ReadNumber(words[i], values[i]);
        // The first bad word is reported ahead of a wrong count.
        if (!number.bRead) return {false, what + number.error};
    }
    if (values.size() != kNumbers)
        return {false, what + "it has " + std::to_string(values.size()) +
                           " numbers, and a net has 48: 4 rows of 4 points, each x, y and z."};
    // Same order as WriteNet: values[17] lands in ctrl[1][1][2].
    std::copy(values.begin(), values.end(), &net.ctrl[0][0][0]);
    return {true, {}};
}
