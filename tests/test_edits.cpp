// The edits of the running program taken back and done again, the clipboard shared with
// other programs, the control point's coordinates typed, and the view's own menu.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "dialogs/configdlg.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "support/desktop_locale.h"
#include "support/dialog_driver.h"
#include "view/korvaview.h"
#include "view/nettext.h"

namespace {

// Everything an edit may change, and the light the context holds.
struct Scene {
    ControlNet net;
    std::vector<Position> points;
    std::array<double, 3> patchColour;
    float ambient;
    float diffuse;
    int texMode;
    std::array<float, 4> light0Ambient;
    bool operator==(const Scene&) const = default;
};

class Edits;

// One kind of edit: the mode it is made in, and the user's steps that make it.
struct EditCase {
    const char* name;
    const char* what;  // as the status bar says it after "Undo: "
    std::function<void(Edits&)> setUp;
    std::function<void(Edits&)> edit;
};

// The program as a user drives it; the public steps are the edits' own.
class EditsBase : public ::testing::Test {
public:
    QWidget* ViewWidget() const { return korva.Window()->centralWidget(); }
    CBezierPatch& Patch() const { return *korva.State().Patch(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(ViewWidget(), key, modifiers);
        korva.Idle();
    }
    void StartDraggingPoints() const {
        for (UINT id : {ID_PLANE_PATCH, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS}) korva.Command(id);
        korva.Settle();
    }
    QPoint ControlPointOnScreen(int row, int col) const {
        return ClientPositionOf(korva, Patch().m_ctrl[row][col]).toPoint();
    }

    // Whether the command's update handler lets it run, as the idle pass asks.
    bool Enabled(UINT id) const {
        struct Probe : CCmdUI {
            bool enabled = true;
            void Enable(BOOL bOn) override {
                CCmdUI::Enable(bOn);
                enabled = bOn != FALSE;
            }
        } probe;
        probe.m_nID = id;
        probe.DoUpdate(korva.Frame(), TRUE);
        return probe.enabled;
    }

    Scene Now() const {
        Scene scene{};
        std::memcpy(scene.net.ctrl, Patch().m_ctrl, sizeof scene.net.ctrl);
        for (CObject* object : korva.Doc()->m_shapes) {
            const auto* point = static_cast<const CPoint3D*>(object);
            scene.points.push_back({point->m_x, point->m_y, point->m_z});
        }
        scene.patchColour = {Patch().m_color[0], Patch().m_color[1], Patch().m_color[2]};
        scene.ambient = korva.State().Ambient();
        scene.diffuse = korva.State().Diffuse();
        scene.texMode = korva.State().TexMode();
        korva.WithContext([&] { glGetLightfv(GL_LIGHT0, GL_AMBIENT, scene.light0Ambient.data()); });
        return scene;
    }

    static void Type(QLineEdit* box, const char* text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    KorvaSession korva;
};

class Edits : public EditsBase, public ::testing::WithParamInterface<EditCase> {};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const EditCase kEditCases[] = {
    {"DragReleased", "control point row 2, column 3 moved", [](Edits& t) { t.StartDraggingPoints(); },
     [](Edits& t) {
         Edits& e = t;
         const QPoint from = e.ControlPointOnScreen(1, 2);
         e.korva.Move(from);
         e.korva.Press(from);
         e.korva.MoveAlong(from, from + QPoint(37, 23), 4);
         e.korva.Release(from + QPoint(37, 23));
     }},
    {"PutDownByKey", "control point row 1, column 1 moved", [](Edits& t) { t.StartDraggingPoints(); },
     [](Edits& t) {
         Edits& e = t;
         for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space}) e.Key(key);
     }},
    {"TypedCoordinates", "control point row 1, column 2 moved",
     [](Edits& t) {
         Edits& e = t;
         e.StartDraggingPoints();
         e.Key(Qt::Key_Right);
         e.Key(Qt::Key_Down);
     },
     [](Edits& t) {
         Edits& e = t;
         RunCommandDialog(e.korva, ID_CONTROL_POINT_COORDINATES, [](QDialog& dialog) {
             const auto boxes = dialog.findChildren<QLineEdit*>();
             ASSERT_EQ(boxes.size(), 3);
             Edits::Type(boxes[0], "0.1");
             Edits::Type(boxes[2], "-0.30000000000000004");
             QTest::keyClick(&dialog, Qt::Key_Return);
         });
     }},
    {"PastedNet", "control net pasted", [](Edits& t) { t.korva.Command(ID_PLANE_PATCH); },
     [](Edits& t) {
         Edits& e = t;
         ControlNet net{};
         for (int i = 0; i < 48; ++i) (&net.ctrl[0][0][0])[i] = (i - 24) / 7.0;
         QGuiApplication::clipboard()->setText(QString::fromStdString(WriteNet(net)));
         e.korva.Command(ID_EDIT_PASTE);
     }},
    {"PointClicked", "point added", [](Edits& t) { t.korva.Command(ID_ADD_POINT); },
     [](Edits& t) { t.korva.Click(QPoint(123, 87)); }},
    {"PointByKey", "point added", [](Edits& t) { t.korva.Command(ID_ADD_POINT); },
     [](Edits& t) {
         Edits& e = t;
         e.Key(Qt::Key_Left, Qt::ShiftModifier);
         e.Key(Qt::Key_Return);
     }},
    {"PointsRestoreDeletes", "3 points deleted",
     [](Edits& t) {
         Edits& e = t;
         e.korva.Command(ID_ADD_POINT);
         for (int x : {50, 90, 130}) e.korva.Click(QPoint(x, x / 2 + 7));
     },
     [](Edits& t) { t.korva.Command(ID_RESTORE); }},
    {"LightingAccepted", "lighting changed", [](Edits& t) { t.korva.Command(ID_PLANE_PATCH); },
     [](Edits& t) {
         RunCommandDialog(t.korva, ID_CONFIGURATION, [&t](QDialog& dialog) {
             Edits::Type(DialogItem<QLineEdit>(t.korva.State().ConfigDialog(), IDC_AMBIENT), "0.3");
             QTest::keyClick(&dialog, Qt::Key_Return);
         });
     }},
};

}  // namespace

// The values come back exactly, each way costs one repaint, the status bar says which step
// it was and a reader hears it; and once a step is taken back, a new edit drops it.
TEST_P(Edits, UndoRestoresExactlyRedoReappliesAndANewEditDropsTheRedo) {
    const EditCase& c = GetParam();
    c.setUp(*this);
    korva.Settle();
    const Scene before = Now();
    c.edit(*this);
    korva.Settle();
    const Scene after = Now();
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));

    const int asked = fw::testing::RepaintRequestCount();
    korva.Command(ID_EDIT_UNDO);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(fw::testing::RepaintRequestCount() - asked, 1) << "an undo repaints once";
    EXPECT_EQ(korva.MessageText(), std::string("Undo: ") + c.what);
    const auto& told = fw::testing::ToldReader();
    EXPECT_TRUE(!told.empty() && told.back() == std::string("Undo: ") + c.what);
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));

    korva.Command(ID_EDIT_REDO);
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(korva.MessageText(), std::string("Redo: ") + c.what);

    korva.Command(ID_EDIT_UNDO);
    c.edit(*this);
    korva.Settle();
    EXPECT_FALSE(Enabled(ID_EDIT_REDO)) << "a new edit drops what could have been redone";
}

INSTANTIATE_TEST_SUITE_P(EachKind, Edits, ::testing::ValuesIn(kEditCases),
                         [](const auto& kind) { return std::string(kind.param.name); });

namespace {

// Another program run to its end while this one's event loop serves the clipboard it asks
// for; its output, or nothing when it failed.
QByteArray RunOther(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) return {};
    process.write(input);
    process.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    while (process.state() != QProcess::NotRunning && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(20);
    }
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The clipboard as the user's other programs see it, each a client of the same display: on X
// xclip, on Wayland wl-paste and wl-copy.
QByteArray PasteElsewhere(const char* type) {
    if (OnWayland()) return RunOther("wl-paste", {"--no-newline", "--type", type});
    return RunOther("xclip", {"-o", "-selection", "clipboard", "-t", type});
}

// Returns once this program has heard that the clipboard is the other's, as a user's paste
// comes after that.
void CopyElsewhere(const QByteArray& text) {
    if (OnWayland())
        RunOther("wl-copy", {"--type", "text/plain"}, text);
    else
        RunOther("xclip", {"-i", "-selection", "clipboard", "-t", "UTF8_STRING"}, text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text().toUtf8() == text; }, 10000))
        << "this program heard of the other's copy";
}

class Clipboard : public EditsBase {
public:
    // The user's copy: a click on an empty corner of the picture and Ctrl+C, through the
    // window system. A Wayland compositor takes a program's copy only with the mark of its
    // user's latest input, so a copy that a test makes without a key of its own goes nowhere
    // once another program has copied since. Typed before another program's window has come
    // and gone: weston's kiosk shell may then give the keyboard back without telling Qt that
    // the window is active again, and Qt drops the keys.
    void CopyByKeys() const {
        const QWindow* view = korva.ViewWindow();
        MovePointerTo(ScreenPixelOf(view, QPoint(4, 4)));
        PressLeftButton();
        ReleaseLeftButton();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return korva.Window()->isActiveWindow() && QApplication::focusWidget() == ViewWidget(); }, 20000))
            << "the frame is active, the view with the keyboard";
        QSignalSpy copied(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        PressKey("ctrl+c");
        const bool heard = QTest::qWaitFor([&] { return !copied.isEmpty(); }, 10000);
        ReleaseKey("ctrl+c");
        ASSERT_TRUE(heard) << "Ctrl+C copied";
        ParkPointerInCorner();  // off the picture, where a compositor's screen would show it
        korva.Settle();
    }
};

}  // namespace

// The picture exactly as shown, at the view's device pixels, and the net as text; the net
// another program copies comes back as the patch's.
TEST_F(Clipboard, AnotherProgramPastesThePictureAndTheNetAndCopiesANetBack) {
    StartDraggingPoints();
    const QPoint from = ControlPointOnScreen(2, 1);
    korva.Move(from);
    korva.Press(from);
    korva.MoveAlong(from, from + QPoint(20, -30), 3);
    korva.Release(from + QPoint(20, -30));
    korva.Settle();

    ASSERT_NO_FATAL_FAILURE(CopyByKeys());
    const QImage shown = korva.Grab().convertToFormat(QImage::Format_RGB888);
    const QImage pasted = QImage::fromData(PasteElsewhere("image/png"), "PNG").convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(pasted.size(), shown.size());
    EXPECT_TRUE(pasted == shown) << "the picture differs from the one shown";
    ControlNet net{};
    std::memcpy(net.ctrl, Patch().m_ctrl, sizeof net.ctrl);
    EXPECT_EQ(PasteElsewhere("text/plain").toStdString(), WriteNet(net));

    ControlNet lesson{};
    for (int i = 0; i < 48; ++i) (&lesson.ctrl[0][0][0])[i] = (i % 5) * 0.1 - 0.2;
    CopyElsewhere(QByteArray::fromStdString(WriteNet(lesson)));
    korva.Command(ID_EDIT_PASTE);
    EXPECT_EQ(std::memcmp(Patch().m_ctrl, lesson.ctrl, sizeof lesson.ctrl), 0);
}

// Outside the patch the picture goes alone, and nothing can be pasted.
TEST_F(Clipboard, OutsideThePatchOnlyThePicture) {
    korva.Command(ID_PLANE_PATCH);
    ASSERT_NO_FATAL_FAILURE(CopyByKeys());
    korva.Command(ID_SHOW_CYLINDER);
    ASSERT_NO_FATAL_FAILURE(CopyByKeys());
    EXPECT_FALSE(QImage::fromData(PasteElsewhere("image/png"), "PNG").isNull());
    EXPECT_TRUE(PasteElsewhere("text/plain").isEmpty()) << "the patch's net went with the new copy";
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
}

// Each text that holds no net: one message captioned "Korva", the net as it was, and no
// step to undo.
TEST_F(Clipboard, RefusedPastesChangeNothing) {
    korva.Command(ID_PLANE_PATCH);
    fw::testing::SetMessageBoxAutoAnswer(true);
    ControlNet net{};
    std::memcpy(net.ctrl, Patch().m_ctrl, sizeof net.ctrl);
    const std::string good = WriteNet(net);
    const std::string rest = good.substr(good.find(' '));
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {good + " 0", "it has 49 numbers"},
        {"x" + rest, "\"x\" is not a number."},
        {"inf" + rest, "\"inf\" is not a finite number"},
        {"nan" + rest, "\"nan\" is not a finite number"},
        {"-2e6" + rest, "\"-2e6\" lies beyond 1000000"},
        {good + std::string(kNetTextLimit, '\n'), "longer than 64 KiB"},
        {"", "it has 0 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fw::testing::MessageBoxes().clear();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
        korva.Command(ID_EDIT_PASTE);
        ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u);
        EXPECT_NE(fw::testing::MessageBoxes()[0].text.find(c.message), std::string::npos)
            << fw::testing::MessageBoxes()[0].text;
        EXPECT_EQ(fw::testing::MessageBoxes()[0].caption, "Korva");
        EXPECT_EQ(std::memcmp(Patch().m_ctrl, net.ctrl, sizeof net.ctrl), 0);
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    }
}

namespace {

class ControlPointDialog : public EditsBase {
public:
    // The keyboard's selection, at row 1, column 2 (counted from 0).
    void SelectByKeys() {
        StartDraggingPoints();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) Key(key);
    }
    static QLineEdit* Box(QDialog& dialog, int n) { return dialog.findChildren<QLineEdit*>().at(n); }
    static QString Shown(QDialog& dialog) {
        QString shown;
        for (QLabel* label : dialog.findChildren<QLabel*>()) shown += label->text() + "|";
        for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) shown += box->text() + "|";
        return shown;
    }
    // A message box raised by OK, answered, with the dialog still up after it.
    static void ExpectRefusal(MessageBoxCloser& closer, QDialog& dialog, const char* message) {
        closer.Clear();
        QTest::keyClick(&dialog, Qt::Key_Return);
        ASSERT_EQ(closer.Seen().size(), 1u);
        EXPECT_EQ(closer.Seen()[0].text.toStdString(), message);
        EXPECT_TRUE(dialog.isVisible());
    }
};

}  // namespace

// A desktop with a decimal comma sees and types its comma; a word, an infinity, NaN or a
// value beyond the net's limit is refused; OK moves the point as one edit, Cancel leaves it.
TEST_F(ControlPointDialog, ReadsTheDecimalCommaAndRefusesWhatIsNoPlace) {
    const DesktopLocale german("de_DE");
    ASSERT_TRUE(german.Active()) << german.WhyNot();
    SelectByKeys();
    RunCommandDialog(korva, ID_CONTROL_POINT_COORDINATES, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Control Point");
        EXPECT_EQ(Shown(dialog), "Control point row 2, column 3|X:|Y:|Z:|-0,1|-0,1|0|");
        // Shown is not yet active: the window system hands the dialog the keyboard a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::focusWidget() == Box(dialog, 0); }, 10000))
            << "the focus starts in X";
        MessageBoxCloser closer;
        Type(Box(dialog, 1), "abc");
        ExpectRefusal(closer, dialog, "Please enter a number.");
        EXPECT_EQ(QApplication::focusWidget(), Box(dialog, 1)) << "the focus goes to the box refused";
        for (const char* refused : {"1000000,5", "-inf", "nan"}) {
            Type(Box(dialog, 1), refused);
            ExpectRefusal(closer, dialog, "Please enter a number between -1000000 and 1000000.");
        }
        Type(Box(dialog, 0), "0,25");
        Type(Box(dialog, 1), "-1e6");
        Type(Box(dialog, 2), " 1.5e-3 ");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    const double* point = Patch().m_ctrl[1][2];
    EXPECT_EQ(point[0], 0.25);
    EXPECT_EQ(point[1], -1e6);
    EXPECT_EQ(point[2], 1.5e-3);
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));

    korva.Command(ID_EDIT_UNDO);
    RunCommandDialog(korva, ID_CONTROL_POINT_COORDINATES, [](QDialog& dialog) {
        Type(Box(dialog, 0), "0,5");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Patch().m_ctrl[1][2][0], -0.1);
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO)) << "a cancelled dialog is no edit";
}

// The dialog opens by a double click on a control point and by F2 while the keyboard has
// one selected; the view's menu by the right button at the pointer and by the Menu key and
// Shift+F10 at the selected point, its items' states and prompts from the frame's routes.
TEST_F(ControlPointDialog, OpensByDoubleClickF2AndTheViewsMenu) {
    StartDraggingPoints();
    const auto rowAndColumn = [](QDialog& dialog) {
        const QString index = dialog.findChildren<QLabel*>().at(0)->text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return index;
    };
    QString seen;
    const QPoint point = ControlPointOnScreen(3, 0);
    korva.Move(point);
    RunModal(
        [&] {
            QTest::mouseDClick(korva.ViewWindow(), Qt::LeftButton, {}, point);
            return 0;
        },
        [&](QDialog& dialog) { seen = rowAndColumn(dialog); });
    EXPECT_EQ(seen, "Control point row 4, column 1");
    korva.Settle();
    EXPECT_FALSE(korva.State().Dragging()) << "the double click's second press starts no drag";

    Key(Qt::Key_Right);
    seen.clear();
    RunModal(
        [&] {
            QTest::keyClick(ViewWidget(), Qt::Key_F2);
            return 0;
        },
        [&](QDialog& dialog) { seen = rowAndColumn(dialog); });
    EXPECT_EQ(seen, "Control point row 4, column 1") << "F2 opens the point the keys hold";

    // The menu by the right button, over the point the pointer hovers.
    korva.Move(ControlPointOnScreen(0, 2));
    QTest::mouseClick(korva.ViewWindow(), Qt::RightButton, {}, ControlPointOnScreen(0, 2));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text() + " " + action->shortcut().toString() + (action->isEnabled() ? "" : " (off)");
    EXPECT_EQ(items.join(", "),
              "&Undo Ctrl+Z (off), &Redo Ctrl+Y (off), &Copy Ctrl+C, &Paste Ctrl+V, Control Point C&oordinates... F2");
    menu->setActiveAction(menu->actions().last());
    EXPECT_EQ(korva.MessageText(), "Set the selected control point's X, Y and Z exactly");
    seen.clear();
    RunModal(
        [&] {
            QTest::keyClick(menu, Qt::Key_Return);
            return 0;
        },
        [&](QDialog& dialog) { seen = rowAndColumn(dialog); });
    EXPECT_EQ(seen, "Control point row 1, column 3");
    EXPECT_EQ(korva.MessageText(), "Ready");

    // By the keys, at the selected point on the screen.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(ViewWidget(), key, modifiers);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened by key " << key;
        const QPoint at = korva.ViewWindow()->mapToGlobal(ControlPointOnScreen(0, 2));
        EXPECT_LE((menu->geometry().topLeft() - at).manhattanLength(), 2);
        menu->close();
        korva.Settle();
    }
}
