// The questions a terminal asks any program, answered before a window or a display is
// needed: --version and --help. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <optional>

namespace fw {

// The exit status when the command line asks for the version or the usage, which are then
// printed; nothing when the program starts as usual. Every other argument means nothing.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace fw
