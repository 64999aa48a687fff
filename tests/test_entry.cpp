// The real program started as a user starts it, in a process of its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "harness/screen.h"

namespace {

// A display number that no X server holds.
QString DeadDisplay() {
    for (int number = 870;; ++number)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
            return QString(":%1").arg(number);
}

// A Unix socket at path, bound and not yet listening; -1 when that failed.
int BoundSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

// What a compositor that has gone leaves behind: its socket, with nobody listening.
void LeaveDeadSocket(const QString& path) {
    const int fd = BoundSocket(path);
    ASSERT_GE(fd, 0);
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

// A display server that takes every connection and never answers: the kernel accepts on a
// listening socket for whoever listens, here nobody.
class SilentServer {
public:
    explicit SilentServer(QString path) : m_path(std::move(path)), m_fd(BoundSocket(m_path)) {
        EXPECT_EQ(m_fd >= 0 ? listen(m_fd, 16) : -1, 0) << m_path.toStdString();
    }
    ~SilentServer() {
        if (m_fd >= 0) close(m_fd);
        unlink(m_path.toLocal8Bit().constData());
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

private:
    QString m_path;
    int m_fd;
};

QString XSocket(const QString& display) { return "/tmp/.X11-unix/X" + display.mid(1); }

// Whether the process shows a window on the X display within the time.
bool ShowsWindow(qint64 pid, const QString& display) {
    return QTest::qWaitFor([&] {
        QProcess search;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        search.setProcessEnvironment(environment);
        search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
        return search.waitForFinished(5000) && search.exitCode() == 0 && !search.readAllStandardOutput().isEmpty();
    }, 20000);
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

namespace {

// The program started with the variables given and the runtime folder, in the test's
// environment without anything that says where windows go.
std::unique_ptr<QProcess> StartWith(const QString& runtime, const std::vector<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment = WithoutScreens();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    for (const auto& [name, value] : variables) environment.insert(name, value);
    auto korva = std::make_unique<QProcess>();
    korva->setProcessEnvironment(environment);
    korva->start(KORVA_PROGRAM, {});
    return korva;
}

// The program started once for each case, side by side, with its variables.
template <typename Cases>
std::vector<std::unique_ptr<QProcess>> StartEach(const QString& runtime, const Cases& cases) {
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const auto& c : cases) runs.push_back(StartWith(runtime, c.environment));
    return runs;
}

// Ended by itself, not before the time limit since the clock started, with the one line
// that names what it tried.
void ExpectGivenUpOn(QProcess& korva, const QElapsedTimer& clock, const QString& tried) {
    // Runs side by side may end at once, and the wait for one may have seen another's end.
    if (korva.state() != QProcess::NotRunning && !korva.waitForFinished(30000)) {
        ADD_FAILURE() << "never gave up";
        return;
    }
    EXPECT_GE(clock.elapsed(), 5000) << "the whole time limit";
    EXPECT_EQ(korva.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(korva.exitCode(), 1);
    EXPECT_EQ(korva.readAllStandardError().toStdString(),
              (QString(KORVA_PROGRAM ": no display to show the window on; tried ") + tried + "\n").toStdString());
}

}  // namespace

// A silent server is one that does not answer, like a dead one, only later: the program
// names it and goes on to the next platform, or ends. All at once, to wait the time once.
TEST(Entry, ADisplayThatAcceptsAndNeverAnswersIsGivenUpOnAfterFiveSeconds) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString session = runtime.path() + "/wayland-0";
    SilentServer silentCompositor(session);
    const QString silent = DeadDisplay();
    SilentServer silentX(XSocket(silent));
    const QString silentSession = "Wayland display " + session + " (the compositor accepted but did not answer in 5 s)";
    const QString silentXServer = "X display " + silent + " (the X server accepted but did not answer in 5 s)";
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> environment;
        QString tried;  // empty: the program starts on the next platform
    };
    const Case cases[] = {
        {"a silent compositor, no X", {{"WAYLAND_DISPLAY", "wayland-0"}}, silentSession + ", then X (DISPLAY is not set)"},
        {"a silent X server", {{"DISPLAY", silent}}, silentXServer},
        {"both silent, in the user's order", {{"QT_QPA_PLATFORM", "xcb;wayland"}, {"DISPLAY", silent}},
         silentXServer + ", then " + silentSession},
        {"a silent compositor, then the live X server", {{"WAYLAND_DISPLAY", "wayland-0"},
         {"DISPLAY", qEnvironmentVariable("DISPLAY")}}, {}},
    };
    QElapsedTimer clock;
    clock.start();
    const auto runs = StartEach(runtime.path(), cases);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        QProcess& korva = *runs[i];
        if (cases[i].tried.isEmpty()) {
            EXPECT_TRUE(ShowsWindow(korva.processId(), qEnvironmentVariable("DISPLAY"))) << korva.readAllStandardError().toStdString();
            korva.terminate();
            korva.waitForFinished(10000);
            EXPECT_EQ(korva.readAllStandardError().indexOf("no display"), -1);
            continue;
        }
        ExpectGivenUpOn(korva, clock, cases[i].tried);
    }
}

namespace {

// A display server that answers the first connection's first request and then never
// answers again: the probe's connection is heard, and the program's own waits for good. What
// it answers is the protocol's, read from the connection; nothing when the request is not.
using FirstAnswer = std::vector<char> (*)(int fd);

class AnswersOnceServer {
public:
    AnswersOnceServer(QString path, FirstAnswer answer) : m_path(std::move(path)), m_listening(BoundSocket(m_path)) {
        EXPECT_EQ(m_listening >= 0 ? listen(m_listening, 16) : -1, 0) << m_path.toStdString();
        if (m_listening < 0) return;
        m_answering = std::thread([this, answer] {
            m_first = accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
            const std::vector<char> reply = m_first >= 0 ? answer(m_first) : std::vector<char>();
            m_answered = !reply.empty() && write(m_first, reply.data(), reply.size()) == ssize_t(reply.size());
        });
    }
    ~AnswersOnceServer() {
        shutdown(m_listening, SHUT_RDWR);  // ends a wait in accept
        if (m_answering.joinable()) m_answering.join();
        for (int fd : {m_first, m_listening})
            if (fd >= 0) close(fd);
        unlink(m_path.toLocal8Bit().constData());
    }
    AnswersOnceServer(const AnswersOnceServer&) = delete;
    AnswersOnceServer& operator=(const AnswersOnceServer&) = delete;

    // Once the first connection has had its answer (read after the program ended).
    bool Answered() const { return m_answered; }
    // Whether whoever made the first connection has closed it, as a process's end does.
    bool FirstConnectionClosed() const {
        pollfd hangUp{m_first, POLLIN, 0};
        char byte;
        return poll(&hangUp, 1, 0) == 1 && recv(m_first, &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    QString m_path;
    int m_listening;
    int m_first = -1;
    bool m_answered = false;
    std::thread m_answering;
};

// X's set-up: the client's byte order, protocol version and authorisation, which any server
// takes here, answered with a server of one 640x480 screen, 24 bits deep with one true-colour
// visual, in the little-endian order that the machines these tests run on write.
std::vector<char> XSetup(int fd) {
    unsigned char head[12];
    if (recv(fd, head, sizeof head, MSG_WAITALL) != sizeof head) return {};
    const auto padded = [](int n) { return (n + 3) / 4 * 4; };
    std::vector<char> rest(static_cast<std::size_t>(padded(head[6] | head[7] << 8) + padded(head[8] | head[9] << 8)));
    if (!rest.empty() && recv(fd, rest.data(), rest.size(), MSG_WAITALL) != ssize_t(rest.size())) return {};
    std::vector<char> body;
    // Fields of the given sizes in bytes, each with its value.
    const auto put = [&body](std::initializer_list<std::pair<std::uint32_t, int>> fields) {
        for (const auto& [value, bytes] : fields)
            for (int i = 0; i < bytes; ++i) body.push_back(static_cast<char>(i < 4 ? value >> (8 * i) : 0));
    };
    const std::string vendor = "answers once";
    // release, resource ids' base and mask, motion buffer, vendor's length, longest request
    put({{0, 4}, {0x00200000, 4}, {0x001fffff, 4}, {0, 4}, {std::uint32_t(vendor.size()), 2}, {0xffff, 2}});
    // one screen, one pixmap format, byte and bit order, scanline unit and pad, keycodes, unused
    put({{1, 1}, {1, 1}, {0, 1}, {0, 1}, {32, 1}, {32, 1}, {8, 1}, {255, 1}, {0, 4}});
    body.insert(body.end(), vendor.begin(), vendor.end());
    body.resize((body.size() + 3) / 4 * 4);
    put({{24, 1}, {32, 1}, {32, 1}, {0, 5}});  // the format: depth, bits per pixel, pad
    // the screen: root, colormap, white, black, input masks; its size in pixels and in mm,
    // installed maps; root visual, backing stores, save unders, depth, one depth
    put({{0x25, 4}, {0x20, 4}, {0xffffff, 4}, {0, 4}, {0, 4}});
    put({{640, 2}, {480, 2}, {169, 2}, {127, 2}, {1, 2}, {1, 2}});
    put({{0x21, 4}, {0, 1}, {0, 1}, {24, 1}, {1, 1}});
    put({{24, 1}, {0, 1}, {1, 2}, {0, 4}});  // the depth, with one visual
    // the visual: id, true colour, bits per colour, colormap entries, the masks
    put({{0x21, 4}, {4, 1}, {8, 1}, {256, 2}, {0xff0000, 4}, {0xff00, 4}, {0xff, 4}, {0, 4}});
    const auto words = static_cast<std::uint16_t>(body.size() / 4);
    // success, protocol 11.0, the length of what follows in words
    std::vector<char> reply = {1, 0, 11, 0, 0, 0, static_cast<char>(words & 0xff), static_cast<char>(words >> 8)};
    reply.insert(reply.end(), body.begin(), body.end());
    return reply;
}

// Wayland's first round trip: the display's sync, answered with its callback's done.
std::vector<char> WaylandSync(int fd) {
    std::uint32_t sync[3];  // the display (1), size and opcode (sync, 0), the new callback
    if (recv(fd, sync, sizeof sync, MSG_WAITALL) != sizeof sync || sync[0] != 1 || sync[1] != (12u << 16)) return {};
    const std::uint32_t done[3] = {sync[2], 12u << 16, 1};  // the callback, size and opcode (done, 0), a serial
    return std::vector<char>(reinterpret_cast<const char*>(done), reinterpret_cast<const char*>(done) + sizeof done);
}

}  // namespace

// The probe's connection answered, Qt's own not: the program gives up on it after the same
// time, says so in the line of a display that does not answer, and leaves no child behind
// (the X probe's child, which holds its connection until Qt has one). All at once, to wait
// the time once.
TEST(Entry, ADisplayThatAnswersOnlyTheProbeIsGivenUpOnAfterFiveSeconds) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString display = DeadDisplay(), session = runtime.path() + "/once";
    AnswersOnceServer xServer(XSocket(display), XSetup), compositor(session, WaylandSync);
    const QString silent = " accepted but did not answer in 5 s)";
    struct Case {
        const char* name;
        const AnswersOnceServer& server;
        std::vector<std::pair<QString, QString>> environment;
        QString tried;
    };
    const Case cases[] = {
        {"X", xServer, {{"DISPLAY", display}}, "X display " + display + " (the X server" + silent},
        {"Wayland", compositor, {{"WAYLAND_DISPLAY", "once"}}, "Wayland display " + session + " (the compositor" + silent},
    };
    QElapsedTimer clock;
    clock.start();
    const auto runs = StartEach(runtime.path(), cases);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ExpectGivenUpOn(*runs[i], clock, cases[i].tried);
        EXPECT_TRUE(cases[i].server.Answered()) << "the probe was answered";
        EXPECT_TRUE(QTest::qWaitFor([&] { return cases[i].server.FirstConnectionClosed(); }, 5000))
            << "the probe's connection is still held";
    }
}

namespace {

// A real display server of the test's own, stopped as soon as it listens: it takes
// connections and answers them when it goes on.
class StoppedServer {
public:
    StoppedServer(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& socket) {
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(program, arguments);
        m_listening = QTest::qWaitFor([&] { return QFile::exists(socket) || m_server.state() == QProcess::NotRunning; },
                                      20000) && m_server.state() == QProcess::Running;
        if (m_listening) kill(pid_t(m_server.processId()), SIGSTOP);
    }
    ~StoppedServer() {
        if (m_server.state() == QProcess::NotRunning) return;
        kill(pid_t(m_server.processId()), SIGCONT);
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) m_server.kill();
        m_server.waitForFinished(10000);
    }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

    bool Listening() const { return m_listening; }
    void GoOn() { kill(pid_t(m_server.processId()), SIGCONT); }

private:
    QProcess m_server;
    bool m_listening = false;
};

}  // namespace

// A loaded server that answers within the limit is a server: the window comes.
TEST(Entry, ADisplayThatAnswersLateButWithinTheLimitShowsTheWindow) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString x = DeadDisplay();
    StoppedServer xServer("Xvfb", {x, "-nolisten", "tcp", "-screen", "0", "640x480x24"}, WithoutScreens(), XSocket(x));
    QProcessEnvironment nested = WithoutScreens();
    nested.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
    nested.insert("XDG_RUNTIME_DIR", runtime.path());
    StoppedServer compositor("weston", {"--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so",
                             "--socket=late", "--width=640", "--height=480", "--idle-time=0"},
                             nested, runtime.path() + "/late");
    ASSERT_TRUE(xServer.Listening());
    ASSERT_TRUE(compositor.Listening());

    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> environment;
    };
    const Case cases[] = {
        {"X", {{"DISPLAY", x}}},
        {"Wayland", {{"XDG_RUNTIME_DIR", runtime.path()}, {"WAYLAND_DISPLAY", "late"}}},
    };
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const Case& c : cases) {
        QProcessEnvironment environment = WithoutScreens();
        for (const auto& [name, value] : c.environment) environment.insert(name, value);
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessEnvironment(environment);
        runs.back()->start(KORVA_PROGRAM, {});
    }
    QTest::qWait(2500);
    xServer.GoOn();
    compositor.GoOn();
    EXPECT_TRUE(ShowsWindow(runs[0]->processId(), x));
    QTest::qWait(3000);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(runs[i]->state(), QProcess::Running) << runs[i]->readAllStandardError().toStdString();
        runs[i]->terminate();
        runs[i]->waitForFinished(10000);
        EXPECT_EQ(runs[i]->readAllStandardError().indexOf("no display"), -1);
    }
}

namespace {

// Starts the real program as a launcher does that arranges its descriptors with the file
// actions given, with SIGPIPE back at its default (an end) and the environment given.
pid_t SpawnKorva(const posix_spawn_file_actions_t* files, const QProcessEnvironment& environment) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<QByteArray> variables;
    for (const QString& variable : environment.toStringList()) variables.push_back(variable.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    char program[] = KORVA_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t korva = 0;
    if (posix_spawn(&korva, program, files, &attributes, argv, envp.data()) != 0) korva = -1;
    posix_spawnattr_destroy(&attributes);
    return korva;
}

// Whether the compositor the test runs under shows a window in the X screen it draws into:
// its kiosk shell's empty output is one colour.
bool CompositorShowsAWindow() {
    const QImage screen = ScreenPicture(QRect(QPoint(0, 0), ScreenCorner()));
    if (screen.isNull()) return false;
    const QRgb background = screen.pixel(0, 0);
    for (int y = 0; y < screen.height(); y += 4)
        for (int x = 0; x < screen.width(); x += 4)
            if (screen.pixel(x, y) != background) return true;
    return false;
}

// Shows the window and is still running.
void ExpectWindowFrom(pid_t korva) {
    ASSERT_GT(korva, 0);
    const bool shown = OnWayland() ? QTest::qWaitFor(CompositorShowsAWindow, 20000)
                                   : ShowsWindow(korva, qEnvironmentVariable("DISPLAY"));
    EXPECT_TRUE(shown) << "no window came";
    int status = 0;
    EXPECT_EQ(waitpid(korva, &status, WNOHANG), 0)
        << "ended with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : 0) << ", signal "
        << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Ends it, and waits for its window's going.
void End(pid_t korva) {
    int status = 0;
    kill(korva, SIGTERM);
    waitpid(korva, &status, 0);
    if (OnWayland()) {
        EXPECT_TRUE(QTest::qWaitFor([] { return !CompositorShowsAWindow(); }, 20000)) << "the window stays";
    }
}

// Qt's debug messages make sure that the program writes to stderr.
QProcessEnvironment Talkative() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.*=true");
    return environment;
}

}  // namespace

// A launcher that closed the pipe it gave for the program's errors: every write to stderr
// fails, and the program, started with the default for that (an end), shows its window all
// the same.
TEST(Entry, AClosedStandardErrorLosesTheTextNotTheProgram) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    close(ends[0]);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDERR_FILENO);
    const pid_t korva = SpawnKorva(&files, Talkative());
    close(ends[1]);
    posix_spawn_file_actions_destroy(&files);
    ExpectWindowFrom(korva);
    End(korva);
}

// A launcher that left a standard descriptor closed: the program's first connection must not
// take its number, or what is written there (a warning about the runtime folder, Qt's debug
// messages) goes into the display's connection: an X server waits for good for the rest of a
// request, and a compositor ends a client that writes garbage. Run on X and as a Wayland
// client, where the compositor's socket is named by its whole path.
TEST(Entry, AClosedStandardDescriptorIsNotTakenByTheDisplaysConnection) {
    QProcessEnvironment environment = Talkative();
    if (OnWayland())
        environment.insert("WAYLAND_DISPLAY",
                           environment.value("XDG_RUNTIME_DIR") + "/" + environment.value("WAYLAND_DISPLAY"));
    environment.remove("XDG_RUNTIME_DIR");
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        SCOPED_TRACE("descriptor " + std::to_string(fd) + " closed");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclose(&files, fd);
        const pid_t korva = SpawnKorva(&files, environment);
        posix_spawn_file_actions_destroy(&files);
        ExpectWindowFrom(korva);
        // Which file takes a free number first is Qt's affair, and differs between the
        // platforms; the program holds the number itself.
        std::error_code gone;
        EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(korva) + "/fd/" + std::to_string(fd), gone),
                  "/dev/null");
        End(korva);
    }
}
