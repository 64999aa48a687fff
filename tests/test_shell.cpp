// The texts around the frame, the accelerator keys, the About box and help, as a user meets
// them in the running program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "app/korva.h"
#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/status_pane.h"
#include "support/trace_capture.h"
#include "view/korvaview.h"

namespace {

// The pointer stays where the last test left it: parked in a far corner, it is over
// nothing of the program when the program starts.
struct PointerParked {
    PointerParked() {
        MovePointerTo(ScreenCorner());
        QCoreApplication::processEvents();
    }
};

class Shell : public ::testing::Test {
protected:
    std::string MessagePane() const {
        return korva.Window()->statusBar()->findChild<QLabel*>("pane0")->text().toStdString();
    }
    QWidget* Button(unsigned id) const { return korva.ToolBar()->widgetForAction(korva.ToolBarAction(id)); }

    // A real pointer move onto the widget's centre, as the windowing system delivers it.
    void Hover(QWidget* widget) const {
        MovePointerTo(ScreenPixelOf(widget, widget->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->underMouse(); }, 20000))
            << "the pointer never reached the widget";
        korva.Settle(20);
    }
    void HoverOffTheToolbar() const {
        QWidget* view = korva.Window()->centralWidget();
        MovePointerTo(ScreenPixelOf(view, view->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !korva.ToolBar()->underMouse(); }, 20000))
            << "the pointer never left the toolbar";
        korva.Settle(20);
    }

    QMenu* Menu(int index) const { return korva.Window()->menuBar()->actions()[index]->menu(); }

    PointerParked parked;
    KorvaSession korva;
};

// What a key, a dialog or a failed help launch must leave alone.
struct Observed {
    ViewSettings settings;
    std::size_t points;
    Matrix modelview;
    std::string status;
    bool operator==(const Observed&) const = default;
};

Observed Observe(const KorvaSession& korva) {
    const ViewState view = korva.State();
    return {view.Settings(), korva.Doc()->m_shapes.GetCount(), korva.Modelview(), view.Status()};
}

// A scene where anything a key did would show: the shaded surface, turned, with a point
// in the document from an earlier visit to the point mode.
void SetUpBusyScene(const KorvaSession& korva) {
    korva.Command(ID_ADD_POINT);
    korva.Settle();
    korva.Click(QPoint(40, 40));
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_SHADE);
    korva.Command(ID_ROTATE);
    korva.Settle();
}

}  // namespace

TEST_F(Shell, CaptionApplicationTitleAndIdleTextAtStart) {
    EXPECT_EQ(korva.Window()->windowTitle(), "Untitled - fenlow");
    EXPECT_STREQ(AfxGetAppName(), "Korva");
    EXPECT_EQ(MessagePane(), "Ready");
}

TEST_F(Shell, AButtonUnderThePointerShowsItsPromptAndItsTooltipAsStored) {
    struct Case {
        unsigned id;
        const char* prompt;
        const char* tooltip;
    };
    const Case cases[] = {
        {ID_ROTATE, "Enable rotate by drag mouse in client area", " rotate"},
        {ID_SHRINK, "Shrink", "shink"},
        {ID_SHOW_CYLINDER, "Show a cylinder like surface", " show a surface"},
        {ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
        {ID_TEXTURE, "Apply texture mapping", "texture mapping"},  // disabled at start: prompts all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Hover(Button(c.id));
        EXPECT_EQ(MessagePane(), c.prompt);
        EXPECT_EQ(korva.ToolBarAction(c.id)->toolTip().toStdString(), c.tooltip);
        EXPECT_EQ(TooltipShownBy(Button(c.id)), c.tooltip);
    }
    HoverOffTheToolbar();
    EXPECT_EQ(MessagePane(), "Ready");
}

TEST_F(Shell, BetweenButtonsAndOffTheToolbarThePaneReadsReady) {
    Hover(Button(ID_ROTATE));
    MovePointerTo(ScreenPixelOf(korva.ToolBar(), QPoint(korva.ToolBar()->width() - 5, korva.ToolBar()->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Button(ID_ROTATE)->underMouse(); }, 20000))
        << "the pointer never left the button";
    korva.Settle(20);
    EXPECT_EQ(MessagePane(), "Ready") << "the empty end of the toolbar";
}

TEST_F(Shell, StatusPaneHoldsTheLongestTextAndShowsACutOneWholeInItsTooltip) {
    korva.Command(ID_ADD_POINT);  // a mode whose status text the pane shows
    QLabel* pane = ShowInStatusPane(korva, kLongestDragText);
    EXPECT_TRUE(ShowsWhole(*pane)) << pane->width() << " pixels";
    EXPECT_EQ(TooltipShownBy(pane), "");

    const std::string cut = "old:(-1234.567,-1234.567,-1234.567) new:(-1234.567,-1234.567,-1234.567)";
    ShowInStatusPane(korva, cut);
    EXPECT_FALSE(ShowsWhole(*pane));
    EXPECT_EQ(TooltipShownBy(pane), cut);

    ShowInStatusPane(korva, "angle 12.000 vector (30.000,-40.000)");
    EXPECT_EQ(TooltipShownBy(pane), "") << "a text that fits again";
}

TEST_F(Shell, TheArrowButtonHasNeitherPromptNorTooltip) {
    TraceCapture trace;
    Hover(Button(ID_ARROW));
    EXPECT_EQ(MessagePane(), "");
    EXPECT_EQ(trace.Count("Warning: no message line prompt for ID 0x8006.\n"), 1);
    EXPECT_EQ(korva.ToolBarAction(ID_ARROW)->toolTip().toStdString(), "");
    EXPECT_EQ(TooltipShownBy(Button(ID_ARROW)), "");
}

TEST_F(Shell, MenuItemsShowTheirPromptUnderTheKeyboardAndThePointer) {
    if (OnWayland()) GTEST_SKIP() << "a Wayland compositor opens a menu only in answer to a click, not from code";
    TraceCapture trace;
    QMenu* help = Menu(2);
    // Over the view, where the pointer rests once the menu has closed.
    help->popup(korva.Window()->mapToGlobal(QPoint(300, 200)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help, 20000)) << "the menu never showed";

    QTest::keyClick(help, Qt::Key_Down);
    EXPECT_EQ(help->activeAction()->text().toStdString(), "Help");
    EXPECT_EQ(MessagePane(), "") << "Help, Help has no prompt";
    EXPECT_EQ(trace.Count("Warning: no message line prompt for ID 0xE146.\n"), 1);

    QTest::keyClick(help, Qt::Key_Down);
    EXPECT_EQ(MessagePane(), "Display program information, version number and copyright");

    QTest::mouseMove(help, help->actionGeometry(help->actions()[0]).center());
    korva.Settle(20);
    EXPECT_EQ(MessagePane(), "");

    QTest::keyClick(help, Qt::Key_Escape);
    korva.Settle(20);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(MessagePane(), "Ready") << "once the menu has closed";

    QMenu* view = Menu(1);
    view->popup(korva.Window()->mapToGlobal(QPoint(300, 200)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 20000)) << "the view never showed";
    QTest::mouseMove(view, view->actionGeometry(view->actions()[1]).center());
    korva.Settle(20);
    EXPECT_EQ(MessagePane(), "Show or hide the status bar");
    QTest::keyClick(view, Qt::Key_Escape);
}

// Undo and Redo have something to do only after an edit, Paste only in the patch mode, and
// Copy changes nothing in the program; the other accelerators have no command at all.
TEST_F(Shell, AcceleratorKeysChangeNothingButTheirEditsAndDisabledOnesSaySo) {
    // Keys reach the frame's shortcuts only while its window is the active one.
    korva.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(korva.Window(), 20000)) << "the frame never became active";
    SetUpBusyScene(korva);
    const Observed before = Observe(korva);
    const QImage pictureBefore = korva.Grab();

    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int disabledCommand;  // 0: nobody handles it, so it goes nowhere without a word
    };
    const Key keys[] = {
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, 0},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, 0},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, 57603},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, 0},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, 0},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, 0},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, 57637},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, 0},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, 0},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, 57637},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, 57644},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 57644},
        {"F6", Qt::Key_F6, Qt::NoModifier, 57680},
        {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier, 57681},
    };
    const std::string disabledPrefix = "Warning: not executing disabled command ";
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        TraceCapture trace;
        const int requestsBefore = fw::testing::RepaintRequestCount();
        QTest::keyClick(korva.ViewWindow(), k.key, k.modifiers);  // with the view focused
        QTest::keyClick(korva.Window(), k.key, k.modifiers);      // and with the frame
        korva.Settle(20);
        int disabledLines = 0;
        for (const std::string& line : trace.Lines())
            if (TraceMessage(line).rfind(disabledPrefix, 0) == 0) ++disabledLines;
        if (k.disabledCommand) {
            EXPECT_EQ(trace.Count(disabledPrefix + std::to_string(k.disabledCommand) + "\n"), 2);
            EXPECT_EQ(disabledLines, 2);
        } else {
            EXPECT_EQ(disabledLines, 0);
        }
        EXPECT_EQ(fw::testing::RepaintRequestCount(), requestsBefore) << "no repaint was asked for";
        EXPECT_EQ(Observe(korva), before);
    }
    EXPECT_EQ(korva.Grab(), pictureBefore);
    EXPECT_EQ(korva.Window()->windowTitle(), "Untitled - fenlow");
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/png")) << "Ctrl+C copied the picture";

    // The point added is the one edit: each undo key takes it back, each redo key again.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::size_t points;
    } edits[] = {{Qt::Key_Z, Qt::ControlModifier, 0},
                 {Qt::Key_Y, Qt::ControlModifier, 1},
                 {Qt::Key_Backspace, Qt::AltModifier, 0},
                 {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1}};
    for (const auto& edit : edits) {
        QTest::keyClick(korva.Window(), edit.key, edit.modifiers);
        korva.Settle(20);
        EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), edit.points)
            << QKeySequence(edit.key | edit.modifiers).toString().toStdString();
    }
}

TEST_F(Shell, AboutBoxOpensFromButtonAndMenuClosesWithOkEscapeOrCloseBoxAndChangesNothing) {
    SetUpBusyScene(korva);
    const Observed before = Observe(korva);

    const std::map<std::string, std::function<void()>> openers = {
        {"toolbar button", [&] { QTest::mouseClick(Button(ID_APP_ABOUT), Qt::LeftButton); }},
        {"Help, About Korva",
         [&] {
             emit Menu(2)->aboutToShow();
             Menu(2)->actions()[2]->trigger();
         }},
    };
    const std::map<std::string, std::function<void(QDialog&)>> closers = {
        {"OK", [](QDialog& box) { QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Escape", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close box", [](QDialog& box) { box.close(); }},
    };
    for (const auto& [openName, open] : openers) {
        for (const auto& [closeName, close] : closers) {
            SCOPED_TRACE(openName + ", closed by " + closeName);
            bool shown = false;
            RunModal(
                [&] {
                    open();
                    return 0;
                },
                [&](QDialog& box) {
                    shown = true;
                    EXPECT_EQ(box.windowTitle(), "About fenlow");
                    QStringList texts;
                    bool icon = false;
                    for (QLabel* label : box.findChildren<QLabel*>()) {
                        if (!label->text().isEmpty()) texts << label->text();
                        icon = icon || !label->pixmap().isNull();
                    }
                    texts.sort();
                    EXPECT_EQ(texts, QStringList({"Korva Version 0.1", "Surface rendering with OpenGL"}));
                    EXPECT_TRUE(icon) << "the application icon";
                    auto* ok = box.findChild<QPushButton*>();
                    ASSERT_NE(ok, nullptr);
                    EXPECT_EQ(ok->text(), "OK");
                    EXPECT_TRUE(ok->isDefault());
                    close(box);
                });
            EXPECT_TRUE(shown);
            korva.Settle();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(Observe(korva), before);
        }
    }
}

namespace {

// A stand-in for the desktop's viewer, first on PATH, that writes down what it was given and
// who it was, then ends as told.
class FakeViewer {
public:
    explicit FakeViewer(bool installed, const std::string& ending = "exit 0")
        : m_oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        if (installed) {
            QFile script(m_dir.filePath("xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\necho $$ > \"$0.pid\"\necho launch >> \"$0.launches\"\n"
                         "printf '%s\\n' \"$@\" > \"$0.args.part\" && mv \"$0.args.part\" \"$0.args\"\n");
            script.write((ending + '\n').c_str());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Without the stand-in nothing on PATH can open the page.
        const QString path = installed ? m_dir.path() + ':' + QString::fromLocal8Bit(m_oldPath) : m_dir.path();
        setenv("PATH", path.toLocal8Bit().constData(), 1);
    }
    ~FakeViewer() { setenv("PATH", m_oldPath.c_str(), 1); }
    FakeViewer(const FakeViewer&) = delete;
    FakeViewer& operator=(const FakeViewer&) = delete;

    // The arguments of the launch, one a line; empty when there was none within the time.
    QString WaitForArguments() const {
        QFile args(m_dir.filePath("xdg-open.args"));
        if (!QTest::qWaitFor([&] { return args.exists(); }, 20000)) return {};
        return args.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(args.readAll()) : QString();
    }

    // Whether the launched viewer has ended and been reaped (a zombie still takes signals).
    bool WaitUntilReaped() const {
        if (WaitForArguments().isEmpty()) return false;
        QFile pidFile(m_dir.filePath("xdg-open.pid"));
        if (!pidFile.open(QIODevice::ReadOnly)) return false;
        const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
        return pid > 0 && QTest::qWaitFor([pid] { return kill(pid, 0) != 0 && errno == ESRCH; }, 20000);
    }

    // What the viewer's ending wrote to xdg-open.<name> beside it.
    QByteArray Written(const QString& name) const {
        QFile file(m_dir.filePath("xdg-open." + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // How many times it was started.
    int Launches() const {
        QFile launches(m_dir.filePath("xdg-open.launches"));
        return launches.open(QIODevice::ReadOnly) ? int(launches.readAll().count('\n')) : 0;
    }

private:
    QTemporaryDir m_dir;
    std::string m_oldPath;
};

// A program folder of its own, where the help page may lie beside the program.
class ProgramFolder {
public:
    ProgramFolder(const QString& name, bool withHelp) {
        QDir(m_root.path()).mkpath(name);
        m_folder = m_root.filePath(name);
        if (withHelp) {
            QFile page(HelpFile());
            page.open(QIODevice::WriteOnly);
            page.write("<html></html>");
        }
        theApp.InitNames((m_folder + "/korva").toLocal8Bit().constData());
    }
    QString HelpFile() const { return m_folder + "/korva.html"; }

private:
    QTemporaryDir m_root;
    QString m_folder;
};

}  // namespace

TEST_F(Shell, HelpOpensThePageBesideTheProgramInTheDesktopsViewer) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    for (const char* folder : {"bin", "it's a \"program\"; folder"}) {
        SCOPED_TRACE(folder);
        FakeViewer viewer(true);
        ProgramFolder program(folder, true);
        emit Menu(2)->aboutToShow();
        Menu(2)->actions()[0]->trigger();
        EXPECT_EQ(viewer.WaitForArguments().toStdString(), (program.HelpFile() + '\n').toStdString())
            << "one argument, the page itself";
        EXPECT_TRUE(viewer.WaitUntilReaped());
    }
    EXPECT_TRUE(fw::testing::MessageBoxes().empty()) << "a viewer that opened the page is no failure";
}

TEST_F(Shell, HelpThatCannotOpenItsPageSaysSoOnceAndTheProgramGoesOn) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    const Observed before = Observe(korva);
    struct Case {
        const char* name;
        bool page, viewer;
        const char* ending;  // how a viewer that did start ends
    };
    for (const Case c : {Case{"no page", false, true, "exit 0"}, Case{"no viewer", true, false, ""},
                         Case{"viewer finds no method", true, true, "exit 3"},
                         Case{"viewer fails otherwise", true, true, "exit 1"},
                         Case{"viewer killed", true, true, "kill -KILL $$"}}) {
        SCOPED_TRACE(c.name);
        fw::testing::MessageBoxes().clear();
        FakeViewer viewer(c.viewer, c.ending);
        ProgramFolder program("bin", c.page);
        korva.Command(ID_HELP);
        EXPECT_TRUE(QTest::qWaitFor([] { return !fw::testing::MessageBoxes().empty(); }, 20000))
            << "no message box came";
        if (c.page && c.viewer) {
            EXPECT_TRUE(viewer.WaitUntilReaped());
        }
        korva.Settle();
        ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u) << "once";
        EXPECT_EQ(fw::testing::MessageBoxes()[0].text, "Failed to launch help.");
        EXPECT_EQ(fw::testing::MessageBoxes()[0].caption, "Korva");
    }
    korva.Settle();
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(Observe(korva), before);
    korva.Command(ID_SHOW_CYLINDER);
    EXPECT_EQ(korva.State().Mode(), ModeCylinder) << "commands still work";
}

// The program ignores a closed pipe's signal for itself; the viewer is a program of its own
// and gets the default back.
TEST_F(Shell, HelpsViewerStartsWithTheDefaultForAClosedPipe) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    const auto programs = std::signal(SIGPIPE, SIG_IGN);
    FakeViewer viewer(true, "grep '^SigIgn:' /proc/$$/status > \"$0.ignored\"");
    ProgramFolder program("bin", true);
    korva.Command(ID_HELP);
    EXPECT_TRUE(viewer.WaitUntilReaped());
    std::signal(SIGPIPE, programs);
    const QByteArray ignored = viewer.Written("ignored").mid(7).trimmed();
    ASSERT_FALSE(ignored.isEmpty());
    EXPECT_EQ(ignored.toULongLong(nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << ignored.toStdString();
}

// A viewer that has run for the launch window has opened the page: how it ends later is the
// user's business. Until then the launch is pending, and Help waits for it.
TEST_F(Shell, HelpWatchesTheViewerOnlyUntilItHasLaunched) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    struct Case {
        const char* name;
        int windowMs;
        const char* ending;
        bool failure;
    };
    for (const Case c : {Case{"fails within the window", 3000, "sleep 0.3; exit 1", true},
                         Case{"fails long after", 200, "sleep 1.5; exit 1", false},
                         Case{"killed long after", 200, "sleep 1.5; kill -KILL $$", false}}) {
        SCOPED_TRACE(c.name);
        fw::testing::MessageBoxes().clear();
        fw::testing::HelpLaunchWindowOverride() = c.windowMs;
        FakeViewer viewer(true, c.ending);
        ProgramFolder program("bin", true);
        korva.Command(ID_HELP);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << "until the viewer has started";
        korva.Command(ID_HELP);  // while the first is pending
        EXPECT_FALSE(viewer.WaitForArguments().isEmpty());
        // The viewer has written its arguments, so it has started; the program hears of it
        // once its event loop gets round to it, later on a busy machine.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }, 20000))
            << "the wait cursor goes once the viewer has started";
        EXPECT_TRUE(viewer.WaitUntilReaped());
        korva.Settle();
        EXPECT_EQ(viewer.Launches(), 1) << "Help while a launch is pending starts nothing";
        EXPECT_EQ(fw::testing::MessageBoxes().size(), c.failure ? 1u : 0u);
    }
    fw::testing::HelpLaunchWindowOverride() = 0;
}

namespace {

// A program installed under a prefix of its own, with a help page where a layout puts it.
class InstalledLayout {
public:
    // Writes an empty program <prefix>/bin/korva and a page at each path given (relative to the prefix).
    explicit InstalledLayout(const std::vector<const char*>& pages)
        : m_root(QFileInfo(m_prefix.path()).canonicalFilePath()) {
        const QDir prefix(m_root);
        prefix.mkpath("bin");
        Touch(Path("bin/korva"));
        for (const char* page : pages) {
            prefix.mkpath(QFileInfo(Path(page)).path());
            Touch(Path(page));
        }
    }
    QString Path(const char* relative) const { return m_root + '/' + relative; }

private:
    static void Touch(const QString& path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
    QTemporaryDir m_prefix;
    QString m_root;  // the prefix's real path, as the program sees its own
};

}  // namespace

TEST(HelpPage, BesideTheProgramInItsBuildTreeElseWhereTheInstallPutsIt) {
    const char* installed = "share/doc/korva/korva.html";
    struct Case {
        const char* name;
        std::vector<const char*> pages;
        const char* startedAs;  // relative to the prefix; a link is made to bin/korva
        const char* found;
    };
    for (const Case& c : {Case{"installed", {installed}, "bin/korva", installed},
                          Case{"build tree", {"bin/korva.html"}, "bin/korva", "bin/korva.html"},
                          Case{"both: the build tree's copy", {installed, "bin/korva.html"}, "bin/korva", "bin/korva.html"},
                          Case{"through a link elsewhere", {installed}, "links/korva", installed},
                          Case{"nowhere: beside, where Help will say it failed", {}, "bin/korva", "bin/korva.html"}}) {
        SCOPED_TRACE(c.name);
        InstalledLayout layout(c.pages);
        const QString started = layout.Path(c.startedAs);
        if (started != layout.Path("bin/korva")) {
            QDir().mkpath(QFileInfo(started).path());
            ASSERT_TRUE(QFile::link(layout.Path("bin/korva"), started));
        }
        theApp.InitNames(started.toLocal8Bit().constData());
        EXPECT_EQ(QString::fromLocal8Bit(theApp.m_pszHelpFilePath), layout.Path(c.found));
    }
}
