// What a screen reader reads of the running program: its accessibility tree, walked in
// process through the same interfaces that Qt serves to AT-SPI, and used as a screen-reader
// user would, by the actions the tree offers.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "app/korva.h"
#include "app/mainfrm.h"
#include "dialogs/configdlg.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "view/korvaview.h"

namespace {

// role and name are copies taken during the walk, while node answers with the state of the moment
// it is asked. A name that changes after the walk has to be read through node.
struct Node {
    QAccessibleInterface* node;
    QAccessible::Role role;
    QString name;
};

// Depth first, a parent before its children and siblings in child order, so front() of the result
// is the window itself and a menu's title comes just before its items. A null interface adds
// nothing, and its branch ends there.
void Walk(QAccessibleInterface* node, std::vector<Node>& into) {
    if (!node) return;
    into.push_back({node, node->role(), node->text(QAccessible::Name)});
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), into);
}

// Every node under the window, as a reader walks down from it.
std::vector<Node> Tree(QWidget* window) {
    std::vector<Node> nodes;
    Walk(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// The one node of the tree that stands for object.
QAccessibleInterface* NodeOf(const std::vector<Node>& tree, const QObject* object) {
    // Matched by the QObject behind the node, since names repeat: the menus alone hold two nodes
    // called Help. object must not be null, because a node with no QObject behind it answers null
    // as well.
    for (const Node& n : tree)
        if (n.node->object() == object) return n.node;
    return nullptr;
}

std::vector<QString> NamesWithRole(const std::vector<Node>& tree, QAccessible::Role role) {
    std::vector<QString> names;
    for (const Node& n : tree)
        if (n.role == role) names.push_back(n.name);
    return names;
}

// What a reader does to a button: the first action it offers (press or toggle).
void Activate(QAccessibleInterface* node) {
    // node itself is used unchecked, so it has to be non-null. The assertion leaves only this
    // function: the caller runs on after a failure, with nothing pressed.
    QAccessibleActionInterface* actions = node->actionInterface();
    ASSERT_TRUE(actions && !actions->actionNames().isEmpty()) << node->text(QAccessible::Name).toStdString();
    actions->doAction(actions->actionNames().first());
}

constexpr auto kPush = QAccessible::PushButton;
constexpr auto kToggle = QAccessible::CheckBox;  // a tool button that stays pressed
constexpr auto kRadio = QAccessible::RadioButton;  // one of the five display modes

struct ToolButtonRow {
    UINT id;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// Each name is the tooltip's words; the arrow, which has no tooltip, is named after what it does.
const ToolButtonRow kToolButtons[] = {
    {ID_APP_ABOUT, kPush, "About", "Display program information, version number and copyright"},
    {ID_ARROW, kRadio, "arrow: show nothing", ""},
    {ID_ADD_POINT, kRadio, "add point", "Add three dimensional point by click"},
    {ID_SHOW_CYLINDER, kRadio, "show a surface", "Show a cylinder like surface"},
    {ID_SHOW_SURFACE, kRadio, "draw a surface", "Show a bezier surface"},
    {ID_PLANE_PATCH, kRadio, "draw a bezier surface", "Draw a wireframe plane bezier surface"},
    {ID_ROTATE, kToggle, "rotate", "Enable rotate by drag mouse in client area"},
    {ID_ENLARGE, kPush, "enlarge", "Enlarge"},
    {ID_SHRINK, kPush, "shink", "Shrink"},
    {ID_CONFIGURATION, kPush, "configuration", "Change configuration (surface color,illumination)"},
    {ID_SHADE, kToggle, "shade", "Shade"},
    {ID_RESTORE, kPush, "restore", "Restore original orientation"},
    {ID_DRAG_CONTROL_POINTS, kToggle, "Enable drag control points", "Enable drag control points"},
    {ID_SHOW_CONTROL_POINTS, kToggle, "show control points", "Show control points of bezier surface"},
    {ID_TEXTURE, kToggle, "texture mapping", "Apply texture mapping"},
};

struct ModeButton {
    UINT id;
    ViewMode mode;
};
const ModeButton kModeButtons[] = {{ID_ADD_POINT, ModeAddPoints}, {ID_SHOW_CYLINDER, ModeCylinder},
                                   {ID_SHOW_SURFACE, ModeSurface}, {ID_PLANE_PATCH, ModePatch},
                                   {ID_ARROW, ModeIdle}};

class Accessibility : public ::testing::Test {
protected:
    // Walks the whole tree again on every call, so the button is looked up in the window as it is
    // now. It gives null when the button cannot be reached from the window, and ReadsChecked and
    // Activate both use the result unchecked.
    QAccessibleInterface* ButtonNode(UINT id) const {
        return NodeOf(Tree(korva.Window()), korva.ToolBar()->widgetForAction(korva.ToolBarAction(id)));
    }
    bool ReadsChecked(UINT id) const { return ButtonNode(id)->state().checked; }

    // Presses the toolbar button as a reader does; work reads the dialog it opens and closes it
    // by pressing the node given back, a press being animated. The press answers the reader at
    // once, and the dialog comes up after.
    void OpenDialogBy(UINT id, const std::function<QAccessibleInterface*(QDialog&)>& work) const {
        // Both flags are declared before watch and so outlive it: the handler that writes them
        // through references is gone before they are. answered turns true only once the reader's
        // call has returned, which is how the handler tells a dialog that came up during the call
        // from one that came up after.
        bool answered = false, closed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No modal dialog yet, or one not exposed within 20 s: the timer is still running, so
            // a later tick tries again.
            if (!window || !QTest::qWaitForWindowExposed(window, 20000)) return;
            // Stopped before work runs, because work and the wait below let events through, and
            // the steps from here on are meant to run once for the dialog.
            watch.stop();
            EXPECT_TRUE(answered) << "the reader's call came back before the dialog came up";
            QAccessibleInterface* closer = work(*window);
            // Null from work means that nothing is to be pressed: work has closed the dialog
            // itself or did not find the node.
            if (closer) Activate(closer);
            closed = QTest::qWaitFor([&] { return !window->isVisible(); }, 20000);
        });
        watch.start(5);
        Activate(ButtonNode(id));
        answered = true;
        // The limit covers both waits in the handler, 20 s for the dialog to be exposed and 20 s
        // for it to go, 40 s together.
        EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 40000)) << "opened, then closed by a press";
    }

    KorvaSession korva;
};

}  // namespace

TEST_F(Accessibility, EveryToolbarButtonHasTheRoleNameAndPromptOfItsCommand) {
    const std::vector<Node> tree = Tree(korva.Window());
    for (const ToolButtonRow& row : kToolButtons) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* node = NodeOf(tree, korva.ToolBar()->widgetForAction(korva.ToolBarAction(row.id)));
        ASSERT_NE(node, nullptr) << "reachable from the main window";
        EXPECT_EQ(node->role(), row.role);
        EXPECT_EQ(node->text(QAccessible::Name), row.name);
        EXPECT_EQ(node->text(QAccessible::Description), row.description);
        EXPECT_EQ(node->state().checkable, row.role != kPush);
    }
    EXPECT_EQ(korva.ToolBarAction(ID_ARROW)->toolTip(), "") << "the arrow still shows no tooltip";
    // The stored tooltip begins with a space, while kToolButtons expects the name without it: the
    // name is the trimmed text, and the tooltip is left alone.
    EXPECT_EQ(korva.ToolBarAction(ID_ROTATE)->toolTip(), " rotate") << "tooltips still show as stored";
}

// A reader's press is no input: the buttons must come up to date with only the event loop
// running, as they do while a reader waits.
TEST_F(Accessibility, AReaderPicksEveryModeAndHearsWhichIsChecked) {
    for (const ModeButton& picked : kModeButtons) {
        SCOPED_TRACE(picked.id);
        Activate(ButtonNode(picked.id));
        // Comparing two truth values asks for both halves: the picked button checked, and each of
        // the other four unchecked. After ID_SHOW_CYLINDER, for instance, ID_ADD_POINT passes as
        // false == false, and a stale check left on it would fail.
        const auto onlyPickedChecked = [&] {
            return std::all_of(std::begin(kModeButtons), std::end(kModeButtons),
                               [&](const ModeButton& b) { return ReadsChecked(b.id) == (b.id == picked.id); });
        };
        EXPECT_TRUE(QTest::qWaitFor(onlyPickedChecked, 20000)) << "the one picked reads checked, the rest not";
        EXPECT_EQ(korva.State().Mode(), picked.mode);
    }
    // The loop ended on the arrow, where shade is disabled, so a mode that allows it has to come
    // first.
    Activate(ButtonNode(ID_PLANE_PATCH));
    korva.Settle();
    Activate(ButtonNode(ID_SHADE));
    korva.Settle();
    EXPECT_TRUE(korva.State().Shade());
    EXPECT_TRUE(ReadsChecked(ID_SHADE));
    EXPECT_FALSE(ReadsChecked(ID_TEXTURE));
}

TEST_F(Accessibility, MenusAndStatusPanesReadAsShown) {
    // The status pane shows its text only where a gesture can write it, so point mode goes first
    // and the pointer moves over the view after.
    Activate(ButtonNode(ID_ADD_POINT));
    korva.Settle();
    QCursor::setPos(korva.ViewWindow()->mapToGlobal(QPoint(40, 40)));
    korva.Settle();
    ASSERT_EQ(korva.StatusText().rfind("X ", 0), 0u) << "the coordinates under the pointer";
    const std::vector<Node> tree = Tree(korva.Window());
    const std::vector<QString> menus = NamesWithRole(tree, QAccessible::MenuItem);
    // Help stands twice, once as the menu and once as the first item in it; the walk gives each
    // title and then its items.
    EXPECT_EQ(menus, (std::vector<QString>{"File", "Exit", "View", "Toolbar", "Status Bar", "Help", "Help",
                                           "About Korva"}));
    // A reader speaks a pane by its name: the pane's text as shown. Its description says
    // which pane it is.
    QAccessibleInterface* bar = NodeOf(tree, korva.Window()->statusBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name), "Status bar");
    std::vector<std::pair<QString, QString>> panes;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* pane = bar->child(i);
        EXPECT_FALSE(pane->text(QAccessible::Name).isEmpty()) << "nothing unnamed in the bar, its grip neither";
        // The name check above holds for each child, but only static texts are panes; a child with
        // another role is left out of the list.
        if (pane->role() != QAccessible::StaticText) continue;
        panes.emplace_back(pane->text(QAccessible::Description), pane->text(QAccessible::Name));
        QAccessibleTextInterface* text = pane->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), pane->text(QAccessible::Name));
    }
    EXPECT_EQ(panes,
              (std::vector<std::pair<QString, QString>>{{"Message", QString::fromStdString(korva.MessageText())},
                                                        {"Status", QString::fromStdString(korva.StatusText())}}));
}

TEST_F(Accessibility, TheViewIsANamedGraphicThatSaysWhatItShows) {
    const std::vector<Node> tree = Tree(korva.Window());
    QAccessibleInterface* view = NodeOf(tree, korva.Window()->centralWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Graphic);
    EXPECT_EQ(view->text(QAccessible::Name), "3-D view");
    EXPECT_EQ(view->text(QAccessible::Description), "Nothing shown.");
    // The order matters: texture is disabled until shade is on, and the drag tool until the
    // control net is shown, so those two have to follow the commands that enable them.
    for (UINT id : {ID_PLANE_PATCH, ID_SHADE, ID_TEXTURE, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS}) {
        Activate(ButtonNode(id));
        korva.Settle();
    }
    EXPECT_EQ(view->text(QAccessible::Description),
              "Bezier patch, textured, control net shown. Dragging moves control points. "
              "Arrow keys choose a control point, Enter picks it up.");
    // Nothing in the toolbar that a reader meets unnamed or hidden.
    QAccessibleInterface* bar = NodeOf(tree, korva.ToolBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name), "Toolbar");
    for (int i = 0; i < bar->childCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(bar->child(i)->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(bar->child(i)->state().invisible);
    }
    EXPECT_EQ(bar->childCount(), 15);
}

namespace {

struct ControlRow {
    int id;  // -1: a control without an id, found by its role and name
    QAccessible::Role role;
    const char* name;
    const char* group;  // the caption of the group box it sits in, which a reader says with it
};

// The lighting dialog: each edit box named by the label in front of it, each group box by
// its caption, and what sits in a group box both its child and labelled by it.
const ControlRow kConfigControls[] = {
    {IDOK, kPush, "OK", ""},
    {IDCANCEL, kPush, "Cancel", ""},
    {-1, QAccessible::Grouping, "Light0 Intensity", ""},
    {IDC_MATERIAL_GROUP, QAccessible::Grouping, "Material Color", ""},
    {-1, QAccessible::Grouping, "Texture Mode", ""},
    {IDC_AMBIENT, QAccessible::EditableText, "Ambient(0-1):", "Light0 Intensity"},
    {IDC_DIFFUSE, QAccessible::EditableText, "Diffuse(0-1):", "Light0 Intensity"},
    {IDC_RED, QAccessible::EditableText, "R(0-1):", "Material Color"},
    {IDC_GREEN, QAccessible::EditableText, "G(0-1):", "Material Color"},
    {IDC_BLUE, QAccessible::EditableText, "B(0-1):", "Material Color"},
    {IDC_RED_LABEL, QAccessible::StaticText, "R(0-1):", "Material Color"},
    {-1, QAccessible::StaticText, "Ambient(0-1):", "Light0 Intensity"},
    {IDC_REPLACE, QAccessible::RadioButton, "Replace", "Texture Mode"},
    {IDC_MODULATE, QAccessible::RadioButton, "Modulate", "Texture Mode"},
};

// An empty group means that the control sits straight in the dialog; otherwise the group has to
// show twice, as the node's parent and among its Label relations. row.group may be empty but not
// null, as its first character is read.
void ExpectGroup(QAccessibleInterface* node, const ControlRow& row) {
    QAccessibleInterface* parent = node->parent();
    ASSERT_NE(parent, nullptr);
    if (!*row.group) {
        EXPECT_EQ(parent->role(), QAccessible::Dialog) << "in no group";
        return;
    }
    EXPECT_EQ(parent->role(), QAccessible::Grouping);
    EXPECT_EQ(parent->text(QAccessible::Name).toStdString(), row.group);
    const auto labels = node->relations(QAccessible::Label);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
        return label.first->text(QAccessible::Name) == row.group;
    })) << "labelled by its group";
}

// tree has to be walked from the window of dialog, or the widgets looked up by id are not in it.
// An assertion failing here ends the whole table, while one in ExpectGroup ends only that row's
// group check.
void ExpectControls(const std::vector<Node>& tree, CWnd* dialog, std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* node = nullptr;
        if (row.id != -1) {
            node = NodeOf(tree, DialogItemWidget(dialog, row.id));
            ASSERT_NE(node, nullptr) << "reachable from the dialog";
        } else {
            // Role and name together pick the row, as a label and its edit box share a name:
            // "Ambient(0-1):" is both a StaticText and an EditableText. For such rows the role and
            // name checks below hold already, and the group check is what is new.
            const auto named = std::find_if(tree.begin(), tree.end(),
                                            [&](const Node& n) { return n.role == row.role && n.name == row.name; });
            ASSERT_NE(named, tree.end());
            node = named->node;
        }
        EXPECT_EQ(node->role(), row.role);
        EXPECT_EQ(node->text(QAccessible::Name), row.name);
        ExpectGroup(node, row);
    }
}

}  // namespace

TEST_F(Accessibility, AReaderFillsInTheLightingDialogByItsNamedControls) {
    Activate(ButtonNode(ID_PLANE_PATCH));
    korva.Settle();
    CConfigDlg* dialog = korva.State().ConfigDialog();
    OpenDialogBy(ID_CONFIGURATION, [&](QDialog& window) -> QAccessibleInterface* {
        const std::vector<Node> tree = Tree(&window);
        ExpectControls(tree, dialog, kConfigControls);
        QAccessibleInterface* replace = NodeOf(tree, DialogItemWidget(dialog, IDC_REPLACE));
        QAccessibleInterface* modulate = NodeOf(tree, DialogItemWidget(dialog, IDC_MODULATE));
        QAccessibleInterface* ambient = NodeOf(tree, DialogItemWidget(dialog, IDC_AMBIENT));
        QAccessibleInterface* ok = NodeOf(tree, DialogItemWidget(dialog, IDOK));
        // Reported with ADD_FAILURE, as GoogleTest's ASSERT macros need a function that returns
        // void and this one returns a node. The dialog is rejected here, because a null result
        // tells OpenDialogBy to press nothing and the dialog would stay up.
        if (!replace || !modulate || !ambient || !ambient->editableTextInterface() || !ok) {
            ADD_FAILURE() << "the controls a reader needs";
            window.reject();
            return nullptr;
        }
        EXPECT_TRUE(modulate->state().checked);
        EXPECT_FALSE(replace->state().checked);
        Activate(replace);
        EXPECT_TRUE(replace->state().checked);
        EXPECT_FALSE(modulate->state().checked) << "one of the two";
        // Replaces from 0 to the full length, so that the old number goes; a shorter range would
        // leave its tail after 0.5.
        ambient->editableTextInterface()->replaceText(0, ambient->textInterface()->characterCount(), "0.5");
        return ok;
    });
    korva.Settle();
    EXPECT_EQ(korva.State().Ambient(), 0.5f);
    // 0 is Replace, the radio button picked in the dialog.
    EXPECT_EQ(korva.State().TexMode(), 0);
}

TEST_F(Accessibility, TheAboutBoxReadsItsTexts) {
    OpenDialogBy(ID_APP_ABOUT, [&](QDialog& window) {
        const std::vector<Node> tree = Tree(&window);
        EXPECT_EQ(tree.front().name, "About fenlow");
        std::vector<QString> texts = NamesWithRole(tree, QAccessible::StaticText);
        // Sorted so that only the texts themselves count, not the order in which the walk meets
        // them.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<QString>{"Korva Version 0.1", "Surface rendering with OpenGL"}));
        EXPECT_EQ(NamesWithRole(tree, kPush), std::vector<QString>{"OK"});
        EXPECT_EQ(NamesWithRole(tree, QAccessible::Graphic), std::vector<QString>{"Korva"}) << "the icon";
        // findChild gives one push button of the box; the check above that OK is the only one
        // makes it the right one.
        return NodeOf(tree, window.findChild<QPushButton*>());
    });
}

TEST_F(Accessibility, AMessageBoxReadsItsCaptionTextAndButton) {
    theApp.InitNames("/nonexistent/korva");  // no help page anywhere
    // The first function brings up the box by the help command, the second reads it and closes it
    // with accept(), as nothing here presses OK.
    RunModal(
        [&] {
            korva.Frame()->OnCommand(ID_HELP);
            return 0;
        },
        [&](QDialog& box) {
            const std::vector<Node> tree = Tree(&box);
            EXPECT_EQ(tree.front().name, "Korva");
            const std::vector<QString> texts = NamesWithRole(tree, QAccessible::StaticText);
            EXPECT_NE(std::find(texts.begin(), texts.end(), QString("Failed to launch help.")), texts.end());
            EXPECT_EQ(NamesWithRole(tree, kPush), std::vector<QString>{"OK"});
            box.accept();
        });
}
