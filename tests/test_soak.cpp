// A seeded stream of random user actions on the real program, with its invariants checked
// after every one: toolbar commands, mouse moves, presses and releases inside and outside
// the view, the view's keys in whatever mode and tool it is in, undo, redo, copy and
// pastes of good and malformed nets, frame sizes from nothing to huge, and the lighting
// dialog and a control point's dialog (a double click opens it) fed anything.
//
// A second stream also switches platform faults on and off between actions: the context
// that cannot be made current, the pointer grab refused, the frame not shown, the help
// viewer that does not start and the texture without memory.
//
// KORVA_SOAK_ACTIONS (default 3000, and 1000 with faults) and KORVA_SOAK_SEED (default 1)
// choose the stream. A failure, a sanitizer report or a crash names the seed and the action
// number: the same two values replay it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "app/korva.h"
#include "dialogs/configdlg.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "support/dialog_driver.h"
#include "support/invariants.h"
#include "view/korvaview.h"

// Present when the program runs under a sanitizer: called before a report ends it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

// Every toolbar command and the Edit commands, weighted so that a display mode lasts long
// enough for its tools and toggles to come together (the drag tool needs the patch with its
// net shown).
struct WeightedCommand {
    UINT id;
    int weight;
};
const WeightedCommand kToolbarCommands[] = {
    {ID_APP_ABOUT, 1},   {ID_ARROW, 2},         {ID_ADD_POINT, 2},  {ID_SHOW_CYLINDER, 2},
    {ID_SHOW_SURFACE, 2}, {ID_PLANE_PATCH, 3},  {ID_ROTATE, 4},     {ID_ENLARGE, 3},
    {ID_SHRINK, 3},      {ID_CONFIGURATION, 2}, {ID_SHADE, 3},      {ID_RESTORE, 2},
    {ID_DRAG_CONTROL_POINTS, 5}, {ID_SHOW_CONTROL_POINTS, 4}, {ID_TEXTURE, 3},
    {ID_EDIT_UNDO, 4},   {ID_EDIT_REDO, 2},     {ID_EDIT_COPY, 1},  {ID_EDIT_PASTE, 3},
};

// What a user may paste as a net: a good one, one of the numbers a value that is no place,
// and texts that are no net at all.
const char* const kPastedTexts[] = {
    "-0.3 0.3 0 -0.1 0.3 0 0.1 0.3 0 0.3 0.3 0\n-0.3 0.1 0 -0.1 0.1 0.2 0.1 0.1 0 0.3 0.1 0\n"
    "-0.3 -0.1 0 -0.1 -0.1 0 0.1 -0.1 -0.25 0.3 -0.1 0\n-0.3 -0.3 0 -0.1 -0.3 0 0.1 -0.3 0 0.3 -0.3 0\n",
    "1 2 3", "", "nan", "inf -inf", "1e7 0 0", "0x1p-2", "abc", "1,5 2,5", "\xef\xbb\xbf" "0",
};
const int kValueBoxes[] = {IDC_AMBIENT, IDC_DIFFUSE, IDC_RED, IDC_GREEN, IDC_BLUE};

// What a user may type into a number box: numbers in and out of range, the texts the
// C library reads as special values, and garbage.
const char* const kTypedTexts[] = {
    "0",     "1",      "0.5",    "1.99",   "-0.5",   "2",        "-1",          "10",
    "nan",   "-nan",   "NaN(7)", "inf",    "-inf",   "infinity", "1e40",        "-1e40",
    "1e308", "1e-320", "-0",     "0x1p-2", "+.5",    "1e",       "2147483648",  "-2147483649",
    "4294967295", "9223372036854775808", "  0.7xyz", "abc", "", " ", ".", "-", "e5", "0,5",
    "1..2",  "½",      "\xd9\xa3", "\xe2\x82\xac 1", "%s%n%x", "\t1",
};

unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// What a sanitizer's death callback can name: it runs where no test object is at hand.
unsigned long g_seed = 0;
unsigned long g_action = 0;

// Moves outside the view are meant: Qt's test library warns of each, and is not heard.
QtMessageHandler g_nextHandler = nullptr;

void QuietAboutMovesOutside(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("Mouse event at "))) return;
    if (g_nextHandler) g_nextHandler(type, context, message);
}

void NameTheReplay() {
    if (g_action == 0) return;  // past the stream: the report is about shutting down
    std::fprintf(stderr, "\nsoak: stopped at action %lu of the stream with KORVA_SOAK_SEED=%lu\n", g_action, g_seed);
}

// The faults the second stream switches, each on or off; the test's own looks into the
// program (its reads of the context, the invariants) are no user's and see none of them.
class SwitchedFaults {
public:
    std::string Switch(std::size_t which) {
        const fw::testing::Fault fault = kFaults[which % std::size(kFaults)];
        const bool on = !m_on.contains(fault);
        if (on) m_on.insert(fault);
        else m_on.erase(fault);
        Resume();
        return std::string("fault ") + std::to_string(static_cast<int>(fault)) + (on ? " on" : " off");
    }
    void Suspend() const { fw::testing::ClearFaults(); }
    void Resume() const {
        fw::testing::ClearFaults();
        for (fw::testing::Fault fault : m_on) fw::testing::InjectFault(fault, 0x7d0);
    }

private:
    static constexpr fw::testing::Fault kFaults[] = {
        fw::testing::Fault::MakeCurrent, fw::testing::Fault::GrabPointer, fw::testing::Fault::SwapBuffers,
        fw::testing::Fault::HelpViewer, fw::testing::Fault::TextureUpload};
    std::set<fw::testing::Fault> m_on;
};

// Help opens a page of its own in a stand-in viewer that ends at once, not the desktop's.
class StandInViewer {
public:
    StandInViewer() : m_path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        QFile viewer(m_dir.filePath("xdg-open"));
        viewer.open(QIODevice::WriteOnly);
        viewer.write("#!/bin/sh\nexit 0\n");
        viewer.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        QFile page(m_dir.filePath("korva.html"));
        page.open(QIODevice::WriteOnly);
        setenv("PATH", (m_dir.path().toStdString() + ':' + m_path).c_str(), 1);
        theApp.InitNames(m_dir.filePath("korva").toLocal8Bit().constData());
    }
    ~StandInViewer() { setenv("PATH", m_path.c_str(), 1); }
    StandInViewer(const StandInViewer&) = delete;
    StandInViewer& operator=(const StandInViewer&) = delete;

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

class SoakRun {
public:
    SoakRun(KorvaSession& korva, unsigned long seed, SwitchedFaults* faults)
        : m_korva(korva), m_random(seed), m_faults(faults) {}

    // One random action; returns what it did, for the failure report.
    std::string Act() {
        if (m_faults && Chance(10)) return m_faults->Switch(static_cast<std::size_t>(Uniform(0, 99)));
        if (m_faults && Chance(2)) return Help();
        const int kind = Uniform(0, 99);
        if (kind < 20) return Command();
        if (kind < 40) return Move(RandomPosition());
        if (kind < 52) return MoveOntoControlPoint();
        if (kind < 64) return m_buttonDown ? Release() : Press();
        if (kind < 67) return Press();
        if (kind < 70) return Release();
        if (kind < 90) return ViewKeys();
        if (kind < 96) return ResizeFrame();
        return SizeToNothing();
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // Mostly inside the view, sometimes well outside it.
    QPoint RandomPosition() {
        const int w = std::max(m_korva.ViewWindow()->width(), 1), h = std::max(m_korva.ViewWindow()->height(), 1);
        if (Chance(80)) return {Uniform(0, w - 1), Uniform(0, h - 1)};
        if (Chance(10)) return {Uniform(-30000, 30000), Uniform(-30000, 30000)};
        return {Uniform(-w, 2 * w), Uniform(-h, 2 * h)};
    }

    static std::string At(const char* what, QPoint p) {
        return std::string(what) + " at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    }

    // A button goes down or up where the pointer is, unless the pointer jumps first.
    QPoint ButtonPosition() { return Chance(60) ? m_pointer : RandomPosition(); }

    std::string Move(QPoint p) {
        m_pointer = p;
        m_korva.Move(p);
        return At("move", p);
    }

    // Hovering and dragging need the pointer on a control point, which chance rarely finds.
    std::string MoveOntoControlPoint() {
        const double* point = m_korva.State().Patch()->m_ctrl[Uniform(0, 3)][Uniform(0, 3)];
        if (m_faults) m_faults->Suspend();
        const QPointF exact = ClientPositionOf(m_korva, point);
        if (m_faults) m_faults->Resume();
        if (!(std::abs(exact.x()) < 1e6 && std::abs(exact.y()) < 1e6)) return Move(RandomPosition());
        const QPoint near = Chance(70) ? QPoint() : QPoint(Uniform(-1, 1), Uniform(-1, 1));
        return Move(exact.toPoint() + near);
    }

    // Two presses close together are a double click, which on a control point opens its
    // dialog: answered as a user would, inside the press.
    std::string Press() {
        const QPoint p = ButtonPosition();
        std::string answer;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || qobject_cast<QMessageBox*>(dialog) || !dialog->isVisible()) return;
            watch.stop();
            const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
            answer = ", then " + Answer(*dialog, std::vector<QLineEdit*>(boxes.begin(), boxes.end()),
                                        ButtonNamed(*dialog, "OK"), ButtonNamed(*dialog, "Cancel"));
        });
        watch.start(5);
        m_korva.Press(p);
        m_buttonDown = true;
        return At("press", p) + answer;
    }

    std::string Release() {
        const QPoint p = ButtonPosition();
        m_korva.Release(p);
        m_buttonDown = false;
        return At("release", p);
    }

    // Now and then a size far beyond the screen; the frame keeps to what it can show.
    std::string ResizeFrame() {
        const bool huge = Chance(10);
        const QSize size = huge ? QSize(Uniform(1500, 4000), Uniform(1200, 4000)) : QSize(Uniform(1, 1400), Uniform(1, 1100));
        m_korva.Window()->resize(size);
        m_korva.Settle(huge ? 100 : 20);
        return "frame resized to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
    }

    // What a minimised frame tells its view, or a client area with one side gone.
    std::string SizeToNothing() {
        constexpr WPARAM kSizeRestored = 0;
        constexpr WPARAM kSizeMinimized = 1;
        int w = 0, h = 0;
        WPARAM type = kSizeMinimized;
        if (const int side = Uniform(0, 2); side > 0) {
            type = kSizeRestored;
            (side == 1 ? h : w) = Uniform(1, 1000);
        }
        m_korva.View()->SendMessage(WM_SIZE, type, static_cast<LPARAM>((h << 16) | w));
        return "WM_SIZE " + std::to_string(type) + ", " + std::to_string(w) + " x " + std::to_string(h);
    }

    // A few keys the view answers, with the keyboard in the view: turns, steps of the cursor
    // that adds points, a walk over the net, and a pick-up, carry, put-down or put-back, each
    // with and without Shift, in whatever mode and tool the stream has reached. A burst, as a
    // user types, so that a walk, a pick-up and a carry come together.
    std::string ViewKeys() {
        static constexpr struct {
            Qt::Key key;
            const char* name;
        } kKeys[] = {{Qt::Key_Left, "Left"},   {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},
                     {Qt::Key_Down, "Down"},   {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"},
                     {Qt::Key_Escape, "Escape"}};
        std::string done = "keys";
        for (int n = Uniform(1, 4); n > 0; --n) {
            const auto& chosen = kKeys[Uniform(0, std::size(kKeys) - 1)];
            const bool shift = Chance(30);
            QTest::keyClick(m_korva.Window()->centralWidget(), chosen.key, shift ? Qt::ShiftModifier : Qt::NoModifier);
            done += std::string(" ") + (shift ? "Shift+" : "") + chosen.name;
        }
        return done;
    }

    std::string Command() {
        int total = 0;
        for (const WeightedCommand& command : kToolbarCommands) total += command.weight;
        int pick = Uniform(1, total);
        UINT id = 0;
        for (const WeightedCommand& command : kToolbarCommands)
            if ((pick -= command.weight) <= 0) {
                id = command.id;
                break;
            }
        if (id == ID_APP_ABOUT) return About();
        if (id == ID_EDIT_PASTE) return Paste();
        if (id == ID_CONFIGURATION) return Configure();
        m_korva.Command(id);
        return "command " + std::to_string(id);
    }

    // A paste of a net as good as the user's, or one of the texts it must refuse with a message;
    // now and then a net with a value off by one more digit, or far too much text.
    std::string Paste() {
        std::string text = kPastedTexts[Uniform(0, std::size(kPastedTexts) - 1)];
        if (Chance(10)) text = std::string(static_cast<std::size_t>(Uniform(60000, 70000)), '1');
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text.c_str()));
        m_korva.Command(ID_EDIT_PASTE);
        return "paste of " + std::to_string(text.size()) + " bytes: \"" + text.substr(0, 40) + "\"";
    }

    std::string Help() {
        m_korva.Command(ID_HELP);
        return "Help";
    }

    std::string About() {
        const bool escape = Chance(50);
        RunModal(
            [this] {
                m_korva.Command(ID_APP_ABOUT);
                return 0;
            },
            [escape](QDialog& dialog) { QTest::keyClick(&dialog, escape ? Qt::Key_Escape : Qt::Key_Return); });
        return escape ? "About, closed by Escape" : "About, closed by Enter";
    }

    std::string TypedText() {
        if (Chance(10)) return std::string(static_cast<std::size_t>(Uniform(40, 400)), '9');
        if (Chance(20)) {
            std::string garbage;
            for (int n = Uniform(1, 12); n > 0; --n) garbage += static_cast<char>(Uniform(32, 126));
            return garbage;
        }
        if (Chance(25)) return std::to_string(std::uniform_real_distribution<double>(-3.0, 3.0)(m_random));
        return kTypedTexts[Uniform(0, std::size(kTypedTexts) - 1)];
    }

    // Key by key, as a keyboard would send them, also characters that no key names.
    static void TypeOver(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Types over some of the enabled boxes, then OK, Cancel or Escape; an OK that is refused
    // is followed by Cancel.
    std::string Answer(QDialog& dialog, const std::vector<QLineEdit*>& boxes, QWidget* ok, QWidget* cancel) {
        std::ostringstream done;
        for (std::size_t n = 0; n < boxes.size(); ++n) {
            if (!boxes[n] || !boxes[n]->isEnabled() || !Chance(60)) continue;
            const std::string text = TypedText();
            TypeOver(boxes[n], QString::fromUtf8(text.c_str()));
            done << " box " << n + 1 << "=\"" << text << "\"";
        }
        const int close = Uniform(0, 9);
        if (close < 7) {
            done << ", OK";
            QTest::mouseClick(ok, Qt::LeftButton);
            if (!dialog.isVisible()) return done.str();
            done << " refused";
        }
        if (close == 9) {
            done << ", Escape";
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            done << ", Cancel";
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        return done.str();
    }

    static QWidget* ButtonNamed(QDialog& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text) return button;
        return nullptr;
    }

    // The lighting boxes fed anything, and maybe a texture mode chosen.
    std::string Configure() {
        std::string done = "configuration:";
        RunModal(
            [&] {
                m_korva.Command(ID_CONFIGURATION);
                return 0;
            },
            [&](QDialog& dialog) {
                CWnd* dialogObject = m_korva.State().ConfigDialog();
                if (auto* radio = DialogItem<QRadioButton>(dialogObject, Chance(50) ? IDC_REPLACE : IDC_MODULATE);
                    radio && radio->isEnabled() && Chance(30)) {
                    QTest::mouseClick(radio, Qt::LeftButton);
                    done += " " + radio->text().toStdString();
                }
                std::vector<QLineEdit*> boxes;
                for (int nID : kValueBoxes) boxes.push_back(DialogItem<QLineEdit>(dialogObject, nID));
                done += Answer(dialog, boxes, DialogItemWidget(dialogObject, IDOK),
                               DialogItemWidget(dialogObject, IDCANCEL));
            });
        return done;
    }

    KorvaSession& m_korva;
    std::mt19937_64 m_random;
    SwitchedFaults* m_faults;
    bool m_buttonDown = false;
    QPoint m_pointer;
};

void RunStream(bool withFaults) {
    const unsigned long actions = EnvironmentNumber("KORVA_SOAK_ACTIONS", withFaults ? 1000 : 3000);
    g_seed = EnvironmentNumber("KORVA_SOAK_SEED", 1);
    std::fprintf(stderr, "soak: %lu actions%s, KORVA_SOAK_SEED=%lu\n", actions, withFaults ? " with faults" : "",
                 g_seed);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(NameTheReplay);
    g_nextHandler = qInstallMessageHandler(QuietAboutMovesOutside);

    KorvaSession korva;
    MessageBoxCloser boxes;
    StandInViewer viewer;
    // Only the texture fault makes an OpenGL error: the driver's, out of memory.
    Invariants invariants(korva, withFaults ? GL_OUT_OF_MEMORY : GL_NO_ERROR);
    SwitchedFaults faults;
    SoakRun run(korva, g_seed, withFaults ? &faults : nullptr);
    std::deque<std::string> recent;
    for (g_action = 1; g_action <= actions; ++g_action) {
        recent.push_back(run.Act());
        if (recent.size() > 12) recent.pop_front();
        korva.Settle(5);
        faults.Suspend();
        const std::string broken = invariants.Broken();
        if (withFaults) faults.Resume();
        if (broken.empty()) continue;
        std::ostringstream history;
        for (const std::string& action : recent) history << "  " << action << "\n";
        FAIL() << "action " << g_action << " of the stream with KORVA_SOAK_SEED=" << g_seed << " broke:\n"
               << broken << "the last actions:\n"
               << history.str();
    }
    g_action = 0;
    fw::testing::ClearFaults();
    qInstallMessageHandler(g_nextHandler);
}

}  // namespace

TEST(Soak, RandomUserActionsKeepEveryInvariant) { RunStream(false); }

TEST(Soak, RandomUserActionsUnderSwitchedPlatformFaultsKeepEveryInvariant) { RunStream(true); }
