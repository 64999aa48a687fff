#include <xcb/xcb.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "framework/app.h"

namespace {

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Qt's own choice: the user's platform, else Wayland before X in a Wayland session. Only
// when X is the sole candidate does its failure end the program, with a block of warnings
// and an abort; otherwise Qt may still find a screen and must be let try.
bool OnlyXWillDo() {
    if (const char* chosen = Env("QT_QPA_PLATFORM")) {
        const std::string_view platform(chosen);
        return platform.find(';') == std::string_view::npos &&
               (platform == "xcb" || platform.starts_with("xcb:"));
    }
    const char* session = Env("XDG_SESSION_TYPE");
    const bool waylandSession = session && std::string_view(session) == "wayland";
    return !Env("WAYLAND_DISPLAY") && !waylandSession;
}

// A DISPLAY left behind by a closed ssh -X session or a stopped X server names nobody.
// The connection stays open until Qt has its own: were it the server's only client, its
// closing would reset the server (Xvfb does), and Qt's connection would wait for that.
class XServerProbe {
public:
    explicit XServerProbe(const char* display) : m_connection(xcb_connect(display, nullptr)) {}
    ~XServerProbe() { xcb_disconnect(m_connection); }
    XServerProbe(const XServerProbe&) = delete;
    XServerProbe& operator=(const XServerProbe&) = delete;

    bool Answers() const { return xcb_connection_has_error(m_connection) == 0; }

private:
    xcb_connection_t* m_connection;
};

// Why no window can be shown, or nothing when Qt may go ahead.
std::string DisplayProblem(std::optional<XServerProbe>& xServer) {
    if (!OnlyXWillDo()) return {};
    const char* display = Env("DISPLAY");
    if (!display) return "no display to show the window on (DISPLAY is not set)";
    if (!xServer.emplace(display).Answers()) return std::string("cannot open display ") + display;
    return {};
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "program";
    std::optional<XServerProbe> xServer;
    if (const std::string problem = DisplayProblem(xServer); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
        return 1;
    }
    // The command line means nothing to the program, so Qt sees none of it: its own options
    // (-reverse, -platform, -style...) would act otherwise. Qt keeps a reference to the count,
    // which therefore lives as long as the application.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(qtArgc, qtArgv);
    xServer.reset();
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    // The program's real path: argv[0] has no folder when the program was found on PATH,
    // and the help file lies beside the program.
    app->InitNames(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    QApplication::setApplicationName(QString::fromUtf8(app->m_pszExeName));
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
