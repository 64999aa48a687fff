// The control net as plain text, for the clipboard and for any text file a user keeps it
// in: one row of the net per line, the row's four points one after another, each as x y z.
// Numbers are written the C way, whatever the desktop's locale, as the shortest text that
// reads back to the same double. Plain C++, with neither OpenGL nor a window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "view/edithistory.h"

// Reading stops at text longer than this, and at a value beyond kNetValueLimit either way.
inline constexpr std::size_t kNetTextLimit = 64 * 1024;
inline constexpr double kNetValueLimit = 1e6;

std::string WriteNet(const ControlNet& net);

// The net the text holds, into net; or, leaving net as it was, the one message that says
// why the text holds none. Any blanks and line breaks separate the 48 numbers.
struct NetReading {
    bool bRead;
    std::string error;
};
NetReading ReadNet(std::string_view text, ControlNet& net);
