#include "framework/qt/platform/commandline.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/app.h"

namespace {

// Where Help, Help would open the page: the application object knows it from the program's
// real path, which argv[0] does not give when the program was found on PATH.
std::string HelpPage() {
    CWinApp* app = AfxGetApp();
    if (!app) return {};
    app->InitNames(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toLocal8Bit().constData());
    return app->m_pszHelpFilePath ? app->m_pszHelpFilePath : "";
}

std::string Usage() {
    std::string usage = std::string("Usage: ") + KORVA_NAME + " [--help | --version]\n";
    usage +=
        "Korva shows Bezier surfaces with OpenGL in one window: add 3-D points by clicking,\n"
        "look at a cylinder-like and a bicubic surface, turn and scale the scene, and bend a\n"
        "bicubic patch by dragging its control points. The toolbar and the mouse drive it.\n"
        "\n"
        "  --help     print this help and exit\n"
        "  --version  print the version and exit\n"
        "\n"
        "Any other argument is ignored.\n";
    const std::string page = HelpPage();
    if (!page.empty()) usage += "The user's guide (Help, Help in the window): " + page + "\n";
    usage += "The manual page: man " KORVA_NAME "\n";
    return usage;
}

// A version piped into a full disk or a closed reader is no answer: say so and fail.
int Print(const std::string& text, const char* program) {
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write the answer: %s\n", program, std::strerror(error));
    return 1;
}

}  // namespace

namespace fw {

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : KORVA_NAME;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") return Print(KORVA_NAME " " KORVA_VERSION "\n", program);
        if (argument == "--help") return Print(Usage(), program);
    }
    return std::nullopt;
}

}  // namespace fw
