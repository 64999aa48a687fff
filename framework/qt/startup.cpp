#include <QApplication>
#include <cstdio>

#include "framework/app.h"
#include "framework/qt/commandline.h"
#include "framework/qt/displayprobe.h"

int AfxWinMain(int argc, char** argv) {
    if (const auto answered = fw::AnswerCommandLine(argc, argv)) return *answered;
    const char* program = argc > 0 ? argv[0] : "program";
    fw::DisplayProbe display;
    if (!display.Problem().empty()) {
        std::fprintf(stderr, "%s: %s\n", program, display.Problem().c_str());
        return 1;
    }
    // The command line means nothing to the program, so Qt sees none of it: its own options
    // (-reverse, -platform, -style...) would act otherwise. Qt keeps a reference to the count,
    // which therefore lives as long as the application.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(qtArgc, qtArgv);
    display.Release();
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    // The program's real path: argv[0] has no folder when the program was found on PATH,
    // and the help file lies beside the program.
    app->InitNames(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    QApplication::setApplicationName(QString::fromUtf8(app->m_pszExeName));
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
