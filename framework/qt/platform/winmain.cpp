// The program's entry point: the framework's runtime lives exactly as long as the program.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "framework/app.h"
#include "framework/qt/core/runtime.h"

namespace {

// A launcher may leave standard input, output or error closed. The next file the program
// opens would take that number: the display's connection among them, into which every
// warning would then be written, and the program would wait for good for a reply. Each one
// that is closed is held open on /dev/null instead; open takes the lowest free number, so
// going up from 0 fills each gap in turn.
void HoldStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
}

}  // namespace

int main(int argc, char** argv) {
    HoldStandardDescriptors();
    fw::RuntimeScope runtime;
    return AfxWinMain(argc, argv);
}
