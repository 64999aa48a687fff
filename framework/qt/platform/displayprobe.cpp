#include "framework/qt/platform/displayprobe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// How long a display server that took the connection has to answer its first request. A
// live one answers in milliseconds, a loaded one in well under a second.
constexpr int kAnswerSeconds = 5;
std::string Silent() { return " accepted but did not answer in " + std::to_string(kAnswerSeconds) + " s)"; }

std::string SilentCompositor(const std::string& path) {
    return "Wayland display " + path + " (the compositor" + Silent();
}
std::string SilentXServer(const char* display) {
    return std::string("X display ") + display + " (the X server" + Silent();
}

enum class Answer { Given, Refused, None };

// Waits for fd to become readable until the deadline; false when it passed first.
bool ReadableBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The platform plugins Qt 6 tries, in order: the user's list, else Wayland before X in a
// Wayland session (a WAYLAND_DISPLAY that is set, even empty, makes one), else X alone.
std::vector<std::string> PlatformsQtTries() {
    if (const char* chosen = Env("QT_QPA_PLATFORM")) return Split(chosen, ';');
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland"))
        return {"wayland", "xcb"};
    return {"xcb"};
}

// A list entry is a plugin name, which Qt matches in any case, and its arguments after ':'.
std::string PluginName(const std::string& entry) {
    std::string name = entry.substr(0, entry.find(':'));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// libwayland writes its connection errors to stderr itself; while probing, the one line
// below says it all. At other times its messages go to stderr as they would by default.
// Outside the runtime: libwayland's log handler is one per process and takes no context.
bool g_probingWayland = false;

void WaylandLog(const char* format, va_list args) {
    if (!g_probingWayland) std::vfprintf(stderr, format, args);
}

// Where libwayland looks for the compositor, or why it cannot.
std::string WaylandSocketPath(std::string* why) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name) name = "wayland-0";
    if (name[0] == '/') return name;
    const char* runtimeDir = Env("XDG_RUNTIME_DIR");
    if (!runtimeDir || runtimeDir[0] != '/') {
        *why = runtimeDir ? "Wayland (XDG_RUNTIME_DIR is not an absolute path)" : "Wayland (XDG_RUNTIME_DIR is not set)";
        return {};
    }
    return std::string(runtimeDir) + "/" + name;
}

void Answered(void* answered, wl_callback*, uint32_t) { *static_cast<bool*>(answered) = true; }

// One round trip, as Qt's first one, but given up on at the time limit.
Answer RoundTrip(wl_display* display) {
    bool answered = false;
    static constexpr wl_callback_listener listener = {Answered};
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &listener, &answered);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds);
    Answer answer = Answer::Given;
    while (!answered) {
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) answer = Answer::Refused;
            if (answer != Answer::Given) break;
            continue;
        }
        wl_display_flush(display);
        if (!ReadableBefore(wl_display_get_fd(display), deadline)) {
            wl_display_cancel_read(display);
            answer = Answer::None;
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
            answer = Answer::Refused;
            break;
        }
    }
    wl_callback_destroy(sync);
    return answer;
}

// A compositor answers when it completes a round trip in time. The connection goes at once:
// Qt makes its own, and should that meet silence, *silence says so.
bool AnswersWayland(std::string* why, std::string* silence) {
    // An inherited socket is taken by whoever connects first, and that must be Qt; nobody
    // else can ask it, and nothing can be said of it.
    if (Env("WAYLAND_SOCKET")) return true;
    const std::string path = WaylandSocketPath(why);
    if (path.empty()) return false;
    wl_log_set_handler_client(WaylandLog);
    g_probingWayland = true;
    wl_display* display = wl_display_connect(nullptr);
    const Answer answer = display ? RoundTrip(display) : Answer::Refused;
    if (display) wl_display_disconnect(display);
    g_probingWayland = false;
    if (answer == Answer::Given) {
        *silence = SilentCompositor(path);
        return true;
    }
    *why = answer == Answer::None ? SilentCompositor(path) : "Wayland display " + path + " (no compositor answers)";
    return false;
}

}  // namespace

namespace fw {

// Until it is ended, the watchdog's thread waits the time given; should that pass first, it
// calls expired, which does not return.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::function<void()> expired) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;  // no watch: Qt waits as it always did
        m_end = ends[1];
        const auto deadline = std::chrono::steady_clock::now() + limit;
        m_thread = std::thread([waitOn = ends[0], deadline, expired = std::move(expired)] {
            const bool ended = ReadableBefore(waitOn, deadline);  // the other end closed
            close(waitOn);
            if (!ended) expired();
        });
    }
    ~Watchdog() {
        if (m_end >= 0) close(m_end);
        if (m_thread.joinable()) m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    int m_end = -1;
    std::thread m_thread;
};

// xcb waits for the server's first answer with no time limit, so the probe's connection is
// a child's, which can be given up on. The child holds it until it is told to go, when Qt
// has its own, so that a server with no other client does not reset itself in between (Xvfb
// does) and Qt's connection does not wait for that.
class XConnectionInChild {
public:
    explicit XConnectionInChild(const char* display) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
        m_child = fork();
        if (m_child == 0) {
            close(ends[0]);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            xcb_connection_t* connection = xcb_connect(display, nullptr);
            const char answer = xcb_connection_has_error(connection) == 0 ? 'y' : 'n';
            char go;
            if (write(ends[1], &answer, 1) == 1) (void)!read(ends[1], &go, 1);
            _exit(0);
        }
        close(ends[1]);
        m_parentEnd = ends[0];
    }
    // Closing the pair tells the child to go; one that never answered is not waited for.
    ~XConnectionInChild() {
        if (m_parentEnd >= 0) close(m_parentEnd);
        if (m_child <= 0) return;
        if (m_answer != Answer::Given) kill(m_child, SIGKILL);
        while (waitpid(m_child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    XConnectionInChild(const XConnectionInChild&) = delete;
    XConnectionInChild& operator=(const XConnectionInChild&) = delete;

    // Without a child to ask, Qt's own connection is the only test.
    Answer Wait() {
        if (m_child < 0 || m_parentEnd < 0) return m_answer = Answer::Given;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds);
        char answer = 0;
        if (!ReadableBefore(m_parentEnd, deadline)) return m_answer = Answer::None;
        return m_answer = read(m_parentEnd, &answer, 1) == 1 && answer == 'y' ? Answer::Given : Answer::Refused;
    }

private:
    pid_t m_child = -1;
    int m_parentEnd = -1;
    Answer m_answer = Answer::Refused;
};

namespace {

// The one line for a display that does not answer: each window system tried, and why.
std::string NoDisplayLine(const std::vector<std::string>& tried) {
    std::string line = "no display to show the window on; tried " + tried.front();
    for (std::size_t i = 1; i < tried.size(); ++i) line += ", then " + tried[i];
    return line;
}

}  // namespace

DisplayProbe::DisplayProbe() {
    const std::vector<std::string> platforms = PlatformsQtTries();
    for (auto entry = platforms.begin(); entry != platforms.end(); ++entry) {
        const std::string plugin = PluginName(*entry);
        std::string why;
        bool answers = false;
        if (plugin.starts_with("wayland")) {
            answers = AnswersWayland(&why, &m_silence);
        } else if (plugin == "xcb") {
            const char* display = Env("DISPLAY");
            if (display)
                answers = AnswersX(display, &why);
            else
                why = "X (DISPLAY is not set)";
        } else if (plugin.empty()) {
            continue;  // nothing to try
        } else {
            answers = true;  // a platform that needs no display server, or one Qt will report itself
        }
        if (answers) {
            if (!m_tried.empty())
                for (auto left = entry; left != platforms.end(); ++left)
                    m_platformsLeft += (left == entry ? "" : ";") + *left;
            return;
        }
        if (std::find(m_tried.begin(), m_tried.end(), why) == m_tried.end()) m_tried.push_back(why);
    }
    if (!m_tried.empty()) m_problem = NoDisplayLine(m_tried);
}

DisplayProbe::~DisplayProbe() { Release(); }

void DisplayProbe::WatchQtConnecting(const std::string& program) {
    if (m_silence.empty()) return;  // no display server of ours to wait for
    std::vector<std::string> tried = m_tried;
    tried.push_back(m_silence);
    const std::string line = program + ": " + NoDisplayLine(tried) + "\n";
    // The probe's child ends with the program (it asked the kernel for that as it started).
    m_watchdog = std::make_unique<Watchdog>(std::chrono::seconds(kAnswerSeconds), [line] {
        (void)!write(STDERR_FILENO, line.data(), line.size());
        _exit(1);
    });
}

void DisplayProbe::Release() {
    m_watchdog.reset();
    m_xServer.reset();
}

bool DisplayProbe::AnswersX(const char* display, std::string* why) {
    auto child = std::make_unique<XConnectionInChild>(display);
    const Answer answer = child->Wait();
    if (answer == Answer::Given) {
        m_xServer = std::move(child);
        m_silence = SilentXServer(display);
        return true;
    }
    *why = answer == Answer::None ? SilentXServer(display)
                                  : std::string("X display ") + display + " (no X server answers)";
    return false;
}

}  // namespace fw
