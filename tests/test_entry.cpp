// The real program started as a user starts it, in a process of its own.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstring>

namespace {

// A display number that no X server holds.
QString DeadDisplay() {
    for (int number = 870;; ++number)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
            return QString(":%1").arg(number);
}

// What a compositor that has gone leaves behind: its socket, with nobody listening.
void LeaveDeadSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

// The test's own environment without anything that says where windows go.
QProcessEnvironment WithoutScreens() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                             "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

}  // namespace

TEST(Entry, WithNoScreenToShowOnSaysWhatWasTriedInOneLineAndEnds) {
    const QString dead = DeadDisplay();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString session = runtime.path() + "/wayland-0";
    LeaveDeadSocket(session);
    const QString noX = "X (DISPLAY is not set)", deadX = "X display " + dead + " (no X server answers)";
    const QString deadSession = "Wayland display " + session + " (no compositor answers)";
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> environment;
        QString tried;
    };
    const Case cases[] = {
        {"nothing set", {}, noX},
        {"a display nobody serves", {{"DISPLAY", dead}}, deadX},
        {"X asked for, nobody serving", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", dead}}, deadX},
        {"a closed Wayland session, no X", {{"XDG_RUNTIME_DIR", runtime.path()}, {"WAYLAND_DISPLAY", "wayland-0"}},
         deadSession + ", then " + noX},
        {"a closed Wayland session and a dead X", {{"XDG_RUNTIME_DIR", runtime.path()}, {"WAYLAND_DISPLAY", "wayland-0"},
         {"DISPLAY", dead}}, deadSession + ", then " + deadX},
        {"a Wayland session named by its type only", {{"XDG_RUNTIME_DIR", runtime.path()}, {"XDG_SESSION_TYPE", "wayland"}},
         deadSession + ", then " + noX},
        {"a socket path that does not exist", {{"WAYLAND_DISPLAY", runtime.path() + "/gone"}},
         "Wayland display " + runtime.path() + "/gone (no compositor answers), then " + noX},
        {"a session without its runtime folder", {{"WAYLAND_DISPLAY", "wayland-0"}},
         "Wayland (XDG_RUNTIME_DIR is not set), then " + noX},
        {"Wayland asked for, in any case, with arguments", {{"QT_QPA_PLATFORM", "Wayland-EGL:nosuch"},
         {"XDG_RUNTIME_DIR", runtime.path()}, {"DISPLAY", dead}}, deadSession},
        {"a list in the user's order, each tried once", {{"QT_QPA_PLATFORM", "xcb;;wayland;xcb"},
         {"XDG_RUNTIME_DIR", runtime.path()}, {"DISPLAY", dead}}, deadX + ", then " + deadSession},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = WithoutScreens();
        for (const auto& [name, value] : c.environment) environment.insert(name, value);
        QProcess korva;
        korva.setProcessEnvironment(environment);
        korva.start(KORVA_PROGRAM, {});
        ASSERT_TRUE(korva.waitForFinished(30000));
        EXPECT_EQ(korva.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(korva.exitCode(), 1);
        EXPECT_EQ(korva.readAllStandardError().toStdString(),
                  (QString(KORVA_PROGRAM ": no display to show the window on; tried ") + c.tried + "\n").toStdString());
        EXPECT_TRUE(korva.readAllStandardOutput().isEmpty());
    }
}

namespace {

// Starts the program and tells whether it is still running a few seconds later; ends it.
bool KeepsRunning(const QProcessEnvironment& environment, const QStringList& arguments, std::string* errors) {
    QProcess korva;
    korva.setProcessEnvironment(environment);
    korva.start(KORVA_PROGRAM, arguments);
    if (!korva.waitForStarted()) return false;
    const bool running = !korva.waitForFinished(3000);
    korva.terminate();
    korva.waitForFinished(10000);
    *errors = korva.readAllStandardError().toStdString();
    return running;
}

}  // namespace

// A platform that needs no display server is Qt's to start.
TEST(Entry, APlatformWithoutADisplayServerIsLeftToQt) {
    QProcessEnvironment environment = WithoutScreens();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    std::string errors;
    EXPECT_TRUE(KeepsRunning(environment, {}, &errors)) << errors;
    EXPECT_EQ(errors.find("no display"), std::string::npos) << errors;
}

// Were the arguments Qt's, it would give up at once on a platform that does not exist.
TEST(Entry, CommandLineArgumentsHaveNoEffect) {
    std::string errors;
    EXPECT_TRUE(KeepsRunning(QProcessEnvironment::systemEnvironment(),
                             {"-platform", "nosuch", "-reverse", "-v", "-h", "--version=1", "--HELP", "--helpme"},
                             &errors))
        << errors;
}

namespace {

struct Answer {
    int exitCode;
    std::string out, err;
};

// The program asked from a terminal that has no display: were it to start Qt, it would end
// saying so instead of answering.
Answer AskWithoutADisplay(const QStringList& arguments, const QString& outputFile = {}) {
    QProcessEnvironment environment = WithoutScreens();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", DeadDisplay());
    QProcess korva;
    korva.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) korva.setStandardOutputFile(outputFile);
    korva.start(KORVA_PROGRAM, arguments);
    if (!korva.waitForFinished(30000) || korva.exitStatus() != QProcess::NormalExit) return {-1, {}, {}};
    return {korva.exitCode(), korva.readAllStandardOutput().toStdString(), korva.readAllStandardError().toStdString()};
}

}  // namespace

TEST(Entry, VersionAndHelpAnswerWithoutADisplay) {
    const std::string version = "korva " KORVA_VERSION "\n";
    const std::string guide = QFileInfo(KORVA_PROGRAM).canonicalPath().toStdString() + "/korva.html\n";
    struct Case {
        QStringList arguments;
        bool help;
    };
    const Case cases[] = {
        {{"--version"}, false},
        {{"--help"}, true},
        {{"-platform", "nosuch", "--version", "file.txt"}, false},
        {{"--help", "--version"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Answer answer = AskWithoutADisplay(c.arguments);
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_EQ(answer.err, "");
        if (!c.help) {
            EXPECT_EQ(answer.out, version);
            continue;
        }
        EXPECT_EQ(answer.out.rfind("Usage: korva [--help | --version]\n", 0), 0u) << answer.out;
        for (const std::string& line : {std::string("  --help "), std::string("  --version "), guide})
            EXPECT_NE(answer.out.find(line), std::string::npos) << line << " not in:\n" << answer.out;
    }
}

// A version that never reached its reader is reported, not answered with success.
TEST(Entry, AnAnswerThatCannotBeWrittenFails) {
    for (const char* option : {"--version", "--help"}) {
        SCOPED_TRACE(option);
        const Answer answer = AskWithoutADisplay({option}, "/dev/full");
        EXPECT_EQ(answer.exitCode, 1);
        EXPECT_NE(answer.err.find("cannot write the answer: No space left on device"), std::string::npos) << answer.err;
    }
}
