// The program at its limits: hundreds of shrinks, thousands of enlargements, a client
// area of one pixel or none, a frame far larger than any screen, and a profile that
// cannot be read. Whatever happens, no value turns undefined and the program goes on.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/korva.h"
#include "app/mainfrm.h"
#include "harness/korva_session.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "support/invariants.h"
#include "support/trace_capture.h"
#include "view/korvaview.h"

namespace {

class Extremes : public ::testing::Test {
protected:
    CKorvaView* View() const { return korva.View(); }
    ViewState State() const { return korva.State(); }

    void Repeat(UINT id, int times) const {
        for (int i = 0; i < times; ++i) korva.Command(id);
        korva.Settle();
    }

    // Clicks, a drag and, with the rotate tool, a rotation; then the picture is painted.
    void Gestures(QPoint a, QPoint b) const {
        korva.Move(a);
        korva.Click(a);
        korva.Move(b);
        korva.Press(b);
        korva.MoveAlong(b, a, 4);
        korva.Release(a);
        korva.Grab();
    }

    // The patch's control points where the view shows them, hovered, pressed and dragged.
    void DragEveryControlPoint(QPoint by) const {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                const QPoint at = ClientPositionOf(korva, State().Patch()->m_ctrl[row][col]).toPoint();
                korva.Move(at);
                korva.Press(at);
                korva.Move(at + by);
                korva.Release(at + by);
            }
        korva.Grab();
    }

    // Every display mode with the gestures it knows, checked after each.
    void GesturesInEveryMode(QPoint a, QPoint b) {
        for (UINT mode : {ID_ARROW, ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH}) {
            SCOPED_TRACE(mode);
            korva.Command(mode);
            korva.Command(ID_ROTATE);
            Gestures(a, b);
            EXPECT_EQ(invariants.Broken(), "");
        }
        korva.Command(ID_SHOW_CONTROL_POINTS);
        korva.Command(ID_DRAG_CONTROL_POINTS);
        DragEveryControlPoint(b - a);
        EXPECT_EQ(invariants.Broken(), "");
    }

    // Resizes the frame and waits for the view to follow.
    QSize ResizeFrame(QSize size) const {
        korva.Window()->resize(size);
        korva.Settle(200);
        return korva.ViewWindow()->size();
    }

    KorvaSession korva;
    Invariants invariants{korva};
};

bool AllFinite(const Matrix& m) {
    return std::all_of(m.begin(), m.end(), [](double v) { return std::isfinite(v); });
}

double LargestMagnitude(const Matrix& m) {
    double largest = 0.0;
    for (double v : m) largest = std::max(largest, std::fabs(v));
    return largest;
}

}  // namespace

TEST_F(Extremes, FourHundredShrinksLeaveEveryGestureHarmless) {
    for (UINT mode : {ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH}) {
        SCOPED_TRACE(mode);
        korva.Command(mode);
        korva.Command(ID_ROTATE);
        Repeat(ID_SHRINK, 400);
        Gestures(QPoint(40, 40), QPoint(200, 150));
        EXPECT_EQ(invariants.Broken(), "");
    }
    // The patch's points all lie on one pixel now, yet the scene keeps its orientation:
    // each point dragged off that pixel lands under the cursor.
    korva.Command(ID_SHOW_CONTROL_POINTS);
    korva.Command(ID_DRAG_CONTROL_POINTS);
    const QPoint centre = ClientPositionOf(korva, State().Patch()->m_ctrl[0][0]).toPoint();
    DragEveryControlPoint(QPoint(30, -20));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const QPointF shown = ClientPositionOf(korva, State().Patch()->m_ctrl[row][col]);
            EXPECT_LE((shown - QPointF(centre + QPoint(30, -20))).manhattanLength(), 2.0) << row << "," << col;
        }
    EXPECT_EQ(invariants.Broken(), "");

    GesturesInEveryMode(QPoint(40, 40), QPoint(200, 150));
}

// Halving stops before the context's single precision would lose the orientation's
// digits, so that enlarging as often as halving took brings the scene back exactly.
TEST_F(Extremes, FourHundredShrinksAreUndoneByEnlarging) {
    for (UINT mode : {ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH}) {
        SCOPED_TRACE(mode);
        korva.Command(mode);
        const Matrix start = korva.Modelview();
        const QImage picture = korva.Grab();
        Repeat(ID_SHRINK, 400);
        for (double v : korva.Modelview()) EXPECT_TRUE(v == 0.0 || std::fabs(v) >= FLT_MIN) << v;
        for (int i = 0; i < 400 && korva.Modelview() != start; ++i) korva.Command(ID_ENLARGE);
        EXPECT_EQ(korva.Modelview(), start);
        EXPECT_EQ(korva.Grab(), picture);
    }
}

TEST_F(Extremes, TwoThousandEnlargementsStopWhereTheContextsNumbersEnd) {
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ROTATE);
    const Matrix home = korva.Modelview();
    Repeat(ID_ENLARGE, 2000);
    const Matrix enlarged = korva.Modelview();
    ASSERT_TRUE(AllFinite(enlarged));
    // As far as single precision goes: one more doubling would overflow it.
    EXPECT_GT(2.0 * LargestMagnitude(enlarged), FLT_MAX);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(enlarged[i] == 0.0, home[i] == 0.0) << "element " << i;
    EXPECT_EQ(invariants.Broken(), "");

    // A rotation that would overflow is not taken; one the numbers hold still is.
    Gestures(QPoint(100, 100), QPoint(300, 260));
    EXPECT_TRUE(AllFinite(korva.Modelview()));
    EXPECT_EQ(invariants.Broken(), "");
    Repeat(ID_SHRINK, 100);
    const Matrix shrunk = korva.Modelview();
    Gestures(QPoint(100, 100), QPoint(130, 60));
    EXPECT_NE(korva.Modelview(), shrunk) << "a rotation the numbers hold is taken";
    EXPECT_TRUE(AllFinite(korva.Modelview()));
    korva.Command(ID_RESTORE);
    EXPECT_EQ(korva.Modelview(), home);

    korva.Command(ID_PLANE_PATCH);
    korva.Command(ID_ROTATE);
    Repeat(ID_ENLARGE, 2000);
    GesturesInEveryMode(QPoint(100, 100), QPoint(300, 260));
}

TEST_F(Extremes, OnePixelAndNoClientAreaAtAll) {
    // With its bars hidden through the View menu the frame can shrink its client area to
    // a single pixel.
    korva.Command(ID_VIEW_TOOLBAR);
    korva.Command(ID_VIEW_STATUS_BAR);
    korva.Settle();
    ResizeFrame(QSize(1, 1));
    ASSERT_EQ(ResizeFrame(QSize(1, 1)), QSize(1, 1));
    EXPECT_EQ(korva.Viewport(), (std::array<int, 4>{0, 0, 1, 1}));
    GesturesInEveryMode(QPoint(0, 0), QPoint(5, -3));

    // A minimised frame, then one side gone: the projection stays as the last real size set it.
    ResizeFrame(QSize(500, 400));
    const auto viewport = korva.Viewport();
    constexpr WPARAM kSizeMinimized = 1;
    for (LPARAM zeroSides : {LPARAM{0}, LPARAM{300} << 16, LPARAM{300}}) {
        View()->SendMessage(WM_SIZE, zeroSides == 0 ? kSizeMinimized : 0, zeroSides);
        EXPECT_EQ(korva.Viewport(), viewport);
        GesturesInEveryMode(QPoint(10, 10), QPoint(200, 100));
    }

    korva.Command(ID_VIEW_TOOLBAR);
    korva.Settle();
    ASSERT_TRUE(korva.ToolBar()->isVisible());
    EXPECT_EQ(invariants.Broken(), "") << "the buttons show the mode again";
}

TEST_F(Extremes, AFrameLargerThanTheWindowSystemCanHoldStopsAtWhatTheViewCanShow) {
    korva.Command(ID_SHOW_SURFACE);
    const QSize view = ResizeFrame(QSize(40000, 40000));
    const qreal ratio = korva.ViewWindow()->devicePixelRatio();
    EXPECT_LE(korva.Window()->width() * ratio, 16384);
    EXPECT_LE(korva.Window()->height() * ratio, 16384);
    const auto viewport = korva.Viewport();
    EXPECT_EQ(QSize(viewport[2], viewport[3]), view * ratio) << "the whole view is drawn";
    EXPECT_EQ(invariants.Broken(), "");

    ResizeFrame(QSize(800, 600));
    korva.Command(ID_PLANE_PATCH);
    EXPECT_EQ(State().Mode(), ModePatch) << "the program goes on";
    EXPECT_EQ(invariants.Broken(), "");
}

namespace {

// What may lie where the profile is expected: the program starts all the same.
struct Profile {
    const char* name;
    std::function<void(const QString& path)> make;
};

void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

const Profile kProfiles[] = {
    {"Garbage", [](const QString& path) { Write(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe[[[=]]\n=\\\n", 20)); }},
    {"HugeLine", [](const QString& path) { Write(path, "[Recent File List]\nFile1=" + QByteArray(8 << 20, 'x')); }},
    {"ManyEntries",
     [](const QString& path) {
         QByteArray text = "[Recent File List]\n";
         for (int i = 1; i <= 5000; ++i) text += "File" + QByteArray::number(i) + "=/tmp/f\\x" + QByteArray::number(i) + "\n";
         Write(path, text);
     }},
    {"Directory", [](const QString& path) { QDir().mkpath(path); }},
    {"Fifo", [](const QString& path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); }},
    {"EndlessDevice", [](const QString& path) { ASSERT_EQ(symlink("/dev/zero", path.toLocal8Bit().constData()), 0); }},
    {"DanglingLink", [](const QString& path) { ASSERT_EQ(symlink("/nonexistent/korva.ini", path.toLocal8Bit().constData()), 0); }},
};

void PrintTo(const Profile& profile, std::ostream* out) { *out << profile.name; }

// Whatever lies at the profile's place goes (a link itself, not what it names), so that
// each case starts from its own profile and leaves none to the tests after it.
class ProfilePlace : public ::testing::Test {
protected:
    void SetUp() override {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        // The profile is named after the program, here the test itself.
        path = QDir(config).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".ini");
        Remove();
    }
    void TearDown() override { Remove(); }
    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove_all(path.toStdString(), ignored);
    }

    QString path;
};

class UnreadableProfile : public ProfilePlace, public ::testing::WithParamInterface<Profile> {};

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST_P(UnreadableProfile, TheProgramStartsAllTheSame) {
    GetParam().make(path);

    KorvaSession korva;
    EXPECT_NE(korva.View(), nullptr);
    EXPECT_LE(theApp.GetRecentFileList().size(), 4u);
    korva.Command(ID_SHOW_SURFACE);
    EXPECT_EQ(korva.State().Mode(), ModeSurface);
}

INSTANTIATE_TEST_SUITE_P(Extremes, UnreadableProfile, ::testing::ValuesIn(kProfiles),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A profile this program could never have written is not read, however large (here 1 GB,
// sparse), and stays as it was.
TEST_F(ProfilePlace, LargerThanAnyTheProgramWritesIsNeitherReadNorTouched) {
    constexpr qint64 size = qint64(1) << 30;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Recent File List]\nFile1=/tmp/a.txt\n");
        ASSERT_TRUE(file.resize(size));
    }
    const QDateTime written = QFileInfo(path).lastModified();
    KorvaSession korva;
    EXPECT_TRUE(theApp.GetRecentFileList().empty());

    TraceCapture trace;
    const long peakBefore = PeakMemoryKiB();
    QElapsedTimer clock;
    clock.start();
    theApp.LoadStdProfileSettings(4);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_LT(PeakMemoryKiB() - peakBefore, 64 * 1024);
    EXPECT_TRUE(theApp.GetRecentFileList().empty());
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_EQ(TraceMessage(trace.Lines()[0]), "Warning: profile " + path.toStdString() +
                                                  " is 1073741824 bytes, more than any this program writes; not read.\n");
    korva.Command(ID_SHOW_SURFACE);
    EXPECT_EQ(korva.State().Mode(), ModeSurface);
    EXPECT_EQ(QFileInfo(path).size(), size);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
}
