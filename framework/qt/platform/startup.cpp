#include <QApplication>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/app.h"
#include "framework/qt/platform/commandline.h"
#include "framework/qt/platform/displayprobe.h"

int AfxWinMain(int argc, char** argv) {
    // A launcher that closed our stderr must not end the program at its first warning: such
    // a write loses its text, nothing more.
    std::signal(SIGPIPE, SIG_IGN);
    if (const auto answered = fw::AnswerCommandLine(argc, argv)) return *answered;
    const char* program = argc > 0 ? argv[0] : "program";
    fw::DisplayProbe display;
    if (!display.Problem().empty()) {
        std::fprintf(stderr, "%s: %s\n", program, display.Problem().c_str());
        return 1;
    }
    // The command line means nothing to the program, so Qt sees none of it: its own options
    // (-reverse, -platform, -style...) would act otherwise. Only the probe may name the
    // platforms, to keep Qt from those that did not answer. Qt keeps a reference to the
    // count, which therefore lives as long as the application.
    std::string platformOption = "-platform", platforms = display.PlatformsLeft();
    std::vector<char*> qtArgv = {argc > 0 ? argv[0] : nullptr};
    if (!platforms.empty()) qtArgv.insert(qtArgv.end(), {platformOption.data(), platforms.data()});
    int qtArgc = argc > 0 ? static_cast<int>(qtArgv.size()) : 0;
    qtArgv.push_back(nullptr);
    display.WatchQtConnecting(program);
    QApplication application(qtArgc, qtArgv.data());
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
