#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "framework/app.h"

namespace {

bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // the user chose where to show it
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s: no display to show the window on (DISPLAY is not set)\n",
                     argc > 0 ? argv[0] : "program");
        return 1;
    }
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    // The program's real path: argv[0] has no folder when the program was found on PATH,
    // and the help file lies beside the program.
    app->InitNames(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    QApplication::setApplicationName(QString::fromUtf8(app->m_pszExeName));
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
