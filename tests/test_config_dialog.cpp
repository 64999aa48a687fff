// The lighting and material dialog, opened from the toolbar in the running program.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <map>

#include "dialogs/configdlg.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "support/dialog_driver.h"
#include "support/trace_capture.h"
#include "support/view_names.h"
#include "view/korvaview.h"

namespace {

const char kNumberPrompt[] = "Please enter a number.";
const char kRangePrompt[] = "Please enter an integer between 0 and 1.";
// The order matters: the first test reads the boxes in this order and compares the texts with one
// list, in which only the first, ambient, is 0.
const int kValueBoxes[] = {IDC_AMBIENT, IDC_DIFFUSE, IDC_RED, IDC_GREEN, IDC_BLUE};

// GoogleTest builds a new fixture for each test, so every test starts with its own session and
// dialog values. Within one test the same dialog is opened repeatedly, and what one opening leaves
// in its members shows up in the next. Tests therefore act on controls inside the work given to
// Open, and compare the view's state and light 0 before and after it.
class ConfigDialog : public ::testing::Test {
protected:
    ViewState State() const { return korva.State(); }
    CConfigDlg* Dialog() const { return State().ConfigDialog(); }

    // Presses the toolbar's configuration button; work fills the dialog and closes it.
    void Open(const std::function<void(QDialog&)>& work) { RunCommandDialog(korva, ID_CONFIGURATION, work); }

    // The lookup goes through the dialog at each call, so call it from inside the work given to
    // Open, while the controls exist.
    QLineEdit* Box(int nID) const { return DialogItem<QLineEdit>(Dialog(), nID); }
    QWidget* Item(int nID) const { return DialogItemWidget(Dialog(), nID); }

    // Selects the box's text and types over it, as a user would.
    void Type(int nID, const char* text) const {
        QLineEdit* box = Box(nID);
        box->selectAll();
        // Backspace empties the box even when the new text is empty. Without it, typing "" would
        // send no key at all and leave the old text standing.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    void Press(int nID) const { QTest::mouseClick(Item(nID), Qt::LeftButton); }

    std::array<float, 4> Light0(GLenum parameter) const {
        std::array<float, 4> value{};
        // Light parameters belong to a GL context, so the query must run with the view's own
        // context current. Ambient and diffuse each fill four floats, which is the size of the
        // array.
        korva.WithContext([&] { glGetLightfv(GL_LIGHT0, parameter, value.data()); });
        return value;
    }
    void SetLight0(GLenum parameter, std::array<float, 4> value) const {
        korva.WithContext([&] { glLightfv(GL_LIGHT0, parameter, value.data()); });
    }

    // What the view holds that an accepted dialog may change.
    struct Applied {
        float ambient, diffuse;
        int texMode;
        std::array<float, 4> ambientLight, diffuseLight;
        std::array<double, 3> surfaceColor, patchColor;
        // Members are compared exactly, without tolerance: the tests use this to show that nothing
        // was written, and an untouched value reads back equal to itself.
        bool operator==(const Applied&) const = default;
    };
    Applied Current() const {
        // The values fill Applied by position, so this order must follow the declaration of its
        // members.
        return {State().Ambient(),
                State().Diffuse(),
                State().TexMode(),
                Light0(GL_AMBIENT),
                Light0(GL_DIFFUSE),
                {State().Surface()->m_color[0], State().Surface()->m_color[1], State().Surface()->m_color[2]},
                {State().Patch()->m_color[0], State().Patch()->m_color[1], State().Patch()->m_color[2]}};
    }

    // Repaints asked for, not paints: closing the dialog uncovers the view, and the window
    // system repaints it anyway.
    static int RepaintRequestsSince(int requestsBefore) { return fw::testing::RepaintRequestCount() - requestsBefore; }

    KorvaSession korva;
    // Declared after korva, so it is constructed once the session exists and destroyed before the
    // session goes.
    MessageBoxCloser boxes;
};

}  // namespace

TEST_F(ConfigDialog, FirstOpeningInIdleModeShowsTheStartingValuesAndOkSendsThemToLight0) {
    ASSERT_EQ(State().Mode(), ModeIdle);
    // Light 0 starts at these values anyway: move it away to see OK send them.
    SetLight0(GL_AMBIENT, {0.3f, 0.3f, 0.3f, 1.0f});
    SetLight0(GL_DIFFUSE, {0.6f, 0.6f, 0.6f, 1.0f});
    korva.Settle();
    // Both counters are read after Settle and just before Open, so the differences taken below
    // belong to this one opening and closing of the dialog.
    const int paintsBefore = fw::testing::PaintCount();
    const int requestsBefore = fw::testing::RepaintRequestCount();

    Open([&](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), korva.Window()) << "owned by the main frame";
        EXPECT_TRUE(dialog.isModal());
        std::vector<QString> texts;
        for (int nID : kValueBoxes) texts.push_back(Box(nID)->text());
        EXPECT_EQ(texts, (std::vector<QString>{"0", "1", "1", "1", "1"}));
        EXPECT_TRUE(DialogItem<QRadioButton>(Dialog(), IDC_MODULATE)->isChecked());
        EXPECT_FALSE(DialogItem<QRadioButton>(Dialog(), IDC_REPLACE)->isChecked());
        EXPECT_EQ(dialog.focusWidget(), Item(IDOK));
        Press(IDOK);
    });

    // The single ambient value goes into red, green and blue, with alpha 1. The 0.3 and 0.6 set
    // above must be gone, which proves that OK wrote to the light even though no value in the
    // dialog had been edited.
    EXPECT_EQ(Light0(GL_AMBIENT), (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(Light0(GL_DIFFUSE), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_GT(fw::testing::PaintCount(), paintsBefore);
    EXPECT_EQ(RepaintRequestsSince(requestsBefore), 1);
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(ConfigDialog, EnablesTheColourAndTextureControlsByDisplayMode) {
    const int colourControls[] = {IDC_MATERIAL_GROUP, IDC_RED_LABEL, IDC_GREEN_LABEL, IDC_BLUE_LABEL,
                                  IDC_RED,            IDC_GREEN,     IDC_BLUE};
    const int alwaysEnabled[] = {IDOK, IDCANCEL, IDC_AMBIENT, IDC_DIFFUSE};
    struct Row {
        ViewMode mode;
        bool colour, texture;
    };
    // Colour needs one of the two surface modes and texture needs the patch mode, so ModeSurface
    // is the row that tells the two conditions apart.
    const Row rows[] = {{ModeIdle, false, false},
                        {ModeAddPoints, false, false},
                        {ModeCylinder, false, false},
                        {ModeSurface, true, false},
                        {ModePatch, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        korva.State().EnterMode(row.mode);
        Open([&](QDialog& dialog) {
            for (int nID : colourControls) EXPECT_EQ(Item(nID)->isEnabled(), row.colour) << nID;
            for (int nID : {IDC_REPLACE, IDC_MODULATE}) EXPECT_EQ(Item(nID)->isEnabled(), row.texture) << nID;
            for (int nID : alwaysEnabled) EXPECT_TRUE(Item(nID)->isEnabled()) << nID;
            // Only the colour group is disabled as a whole. The texture group stays enabled in
            // every mode, even where its two radio buttons are not.
            for (auto* child : dialog.findChildren<QGroupBox*>())
                if (child->title() != "Material Color") {
                    EXPECT_TRUE(child->isEnabled()) << child->title().toStdString();
                }
            EXPECT_EQ(dialog.focusWidget(), Item(IDOK));
            // Cancel ends the modal run without applying anything, so no row changes the values
            // the next one opens with.
            Press(IDCANCEL);
        });
    }
}

// Every box is enabled in the patch mode; each row types over the starting texts.
TEST_F(ConfigDialog, AcceptsOrRejectsWhatIsTypedWithOneMessageAndTheFocusWhereTheFaultIs) {
    korva.State().EnterMode(ModePatch);
    struct Row {
        const char* name;
        // Holds only the boxes that differ from the starting texts, keyed by control ID.
        std::map<int, const char*> typed;
        const char* message;  // none: accepted
        // Checked for refused rows only. Accepted rows put 0 here, because their dialog has closed
        // before the focus would be looked at.
        int focus;
        // May name ambient, diffuse and red only. The lookup further down knows no other box, and
        // its at() would throw for green or blue.
        std::map<int, float> applied;
    };
    // The range rows fit a check on the whole part alone: 1.5 counts as 1 and -0.5 as 0, both
    // within 0 to 1, while 2 and -1 fall outside. The value applied still keeps its fraction. An
    // unreadable text takes the focus to its own box, and of two such boxes green is met before
    // blue; a range fault takes it to IDC_REPLACE whichever box is wrong.
    const Row rows[] = {
        {"a half", {{IDC_AMBIENT, "0.5"}}, nullptr, 0, {{IDC_AMBIENT, 0.5f}}},
        {"one and a half", {{IDC_DIFFUSE, "1.5"}}, nullptr, 0, {{IDC_DIFFUSE, 1.5f}}},
        {"minus a half", {{IDC_RED, "-0.5"}}, nullptr, 0, {{IDC_RED, -0.5f}}},
        {"a number, then letters", {{IDC_AMBIENT, "0.5abc"}}, nullptr, 0, {{IDC_AMBIENT, 0.5f}}},
        {"two", {{IDC_AMBIENT, "2"}}, kRangePrompt, IDC_REPLACE, {}},
        {"minus one", {{IDC_BLUE, "-1"}}, kRangePrompt, IDC_REPLACE, {}},
        {"nan", {{IDC_GREEN, "nan"}}, kRangePrompt, IDC_REPLACE, {}},
        {"inf", {{IDC_DIFFUSE, "inf"}}, kRangePrompt, IDC_REPLACE, {}},
        {"1e40", {{IDC_RED, "1e40"}}, kRangePrompt, IDC_REPLACE, {}},
        {"letters", {{IDC_DIFFUSE, "abc"}}, kNumberPrompt, IDC_DIFFUSE, {}},
        {"an empty box", {{IDC_RED, ""}}, kNumberPrompt, IDC_RED, {}},
        {"two boxes of letters", {{IDC_BLUE, "x"}, {IDC_GREEN, "y"}}, kNumberPrompt, IDC_GREEN, {}},
        {"two out of range", {{IDC_BLUE, "5"}, {IDC_DIFFUSE, "-3"}}, kRangePrompt, IDC_REPLACE, {}},
        // Every text is read before any value is checked.
        {"out of range, then letters", {{IDC_AMBIENT, "2"}, {IDC_BLUE, "x"}}, kNumberPrompt, IDC_BLUE, {}},
    };
    // Typed into every box on each row, because the dialog keeps refused values for its next
    // opening. After the row "two", ambient would otherwise still read 2 and make the following
    // rows fail for the wrong reason.
    const std::map<int, const char*> starting = {
        {IDC_AMBIENT, "0"}, {IDC_DIFFUSE, "1"}, {IDC_RED, "1"}, {IDC_GREEN, "1"}, {IDC_BLUE, "1"}};

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.Clear();
        // Taken anew for each row, since the accepted rows do change the view.
        const Applied before = Current();
        bool closedByOk = false;
        Open([&](QDialog& dialog) {
            for (const auto& [nID, text] : starting) Type(nID, row.typed.count(nID) ? row.typed.at(nID) : text);
            Press(IDOK);
            closedByOk = !dialog.isVisible();
            // An accepted dialog is already closed here, so there is no focus left to check and
            // nothing to cancel.
            if (closedByOk) return;
            EXPECT_EQ(dialog.focusWidget(), Item(row.focus));
            // Only edit boxes have text to select. The range rows expect the focus on IDC_REPLACE,
            // a radio button, and skip this check.
            if (QLineEdit* box = Box(row.focus)) {
                EXPECT_EQ(box->selectedText(), box->text()) << "all selected";
            }
            Press(IDCANCEL);
        });

        EXPECT_EQ(closedByOk, row.message == nullptr);
        if (row.message) {
            // One message even when two boxes are wrong: the first fault ends the save.
            ASSERT_EQ(boxes.Seen().size(), 1u);
            EXPECT_EQ(boxes.Seen()[0].text, row.message);
            EXPECT_EQ(boxes.Seen()[0].caption, AfxGetAppName());
            // This compares addresses, not characters. It works because the rows hold kRangePrompt
            // itself, so a row spelling out the same text as a new literal could be taken for the
            // other kind.
            EXPECT_EQ(boxes.Seen()[0].icon, row.message == kRangePrompt ? QMessageBox::Warning : QMessageBox::NoIcon);
            EXPECT_EQ(Current(), before) << "nothing reaches the view";
            continue;
        }
        EXPECT_TRUE(boxes.Seen().empty());
        // The patch stores its colour as double, so red is narrowed to float to be compared with
        // what the dialog's float carried.
        const std::map<int, float> applied = {{IDC_AMBIENT, State().Ambient()},
                                              {IDC_DIFFUSE, State().Diffuse()},
                                              {IDC_RED, static_cast<float>(State().Patch()->m_color[0])}};
        for (const auto& [nID, value] : row.applied) EXPECT_FLOAT_EQ(applied.at(nID), value);
        const float a = State().Ambient(), d = State().Diffuse();
        EXPECT_EQ(Light0(GL_AMBIENT), (std::array<float, 4>{a, a, a, 1}));
        EXPECT_EQ(Light0(GL_DIFFUSE), (std::array<float, 4>{d, d, d, 1}));
    }
}

TEST_F(ConfigDialog, TheColourGoesToThePatchOfTheCurrentSurfaceModeOnly) {
    korva.Command(ID_SHOW_SURFACE);
    // Shading fills the surface, which the pixel count below relies on.
    korva.Command(ID_SHADE);
    ASSERT_EQ(State().Mode(), ModeSurface);
    ASSERT_TRUE(State().Shade());
    const std::array<double, 3> white = {1, 1, 1};

    Open([&](QDialog&) {
        Type(IDC_RED, "1");
        Type(IDC_GREEN, "0");
        Type(IDC_BLUE, "0");
        Press(IDOK);
    });
    const auto color = [](CBezierPatch* patch) {
        return std::array<double, 3>{patch->m_color[0], patch->m_color[1], patch->m_color[2]};
    };
    EXPECT_EQ(color(State().Surface()), (std::array<double, 3>{1, 0, 0}));
    EXPECT_EQ(color(State().Patch()), white);

    // The shaded surface is drawn in red from the next paint on.
    const QImage picture = korva.Grab();
    int red = 0, other = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Black pixels are background and count for neither side. Of the rest, one with green
            // and blue at 3 or less counts as red at any brightness, so darker shades pass, while
            // a green of 40 would count as other.
            if (NearColor(pixel, 0, 0, 0)) continue;
            (qGreen(pixel) <= 3 && qBlue(pixel) <= 3 ? red : other)++;
        }
    // An all-black picture would also have no other colours, so a solid number of red pixels is
    // demanded as well.
    EXPECT_GT(red, 1000);
    EXPECT_EQ(other, 0);

    // The cylinder uses no colour: its boxes are disabled and no patch changes, while the
    // light values and the texture mode are taken all the same.
    korva.State().EnterMode(ModeCylinder);
    // Set directly in the dialog's members, since the disabled controls cannot be used for it.
    // Both differ from what was there before: the 0.25 shows that typing is ignored and later
    // reaches the patch, and the 0 shows that the texture mode is taken even here.
    Dialog()->m_fBlue = 0.25f;
    Dialog()->m_nTexMode = 0;
    Open([&](QDialog&) {
        EXPECT_FALSE(Box(IDC_BLUE)->isEnabled());
        QTest::keyClicks(Box(IDC_BLUE), "1");
        EXPECT_EQ(Box(IDC_BLUE)->text(), "0.25") << "a disabled box takes no typing";
        Type(IDC_AMBIENT, "0.75");
        Press(IDOK);
    });
    EXPECT_EQ(color(State().Surface()), (std::array<double, 3>{1, 0, 0}));
    EXPECT_EQ(color(State().Patch()), white);
    EXPECT_FLOAT_EQ(State().Ambient(), 0.75f);
    EXPECT_EQ(State().TexMode(), 0);

    // The patch mode shows the colour last typed, not the patch's own, and takes "Replace".
    korva.State().EnterMode(ModePatch);
    // Back to "Modulate", so that the 0 found after OK can only come from pressing "Replace".
    Dialog()->m_nTexMode = 1;
    Open([&](QDialog&) {
        EXPECT_EQ(Box(IDC_RED)->text(), "1");
        EXPECT_EQ(Box(IDC_GREEN)->text(), "0");
        EXPECT_EQ(Box(IDC_BLUE)->text(), "0.25");
        Press(IDC_REPLACE);
        Press(IDOK);
    });
    EXPECT_EQ(State().TexMode(), 0);
    // Red and green were typed in the surface mode and blue was set in the cylinder mode; the
    // patch takes all three now. An exact comparison is fine because 1, 0 and 0.25 have exact
    // float and double forms.
    EXPECT_EQ(color(State().Patch()), (std::array<double, 3>{1, 0, 0.25}));
    EXPECT_EQ(color(State().Surface()), (std::array<double, 3>{1, 0, 0}));
}

TEST_F(ConfigDialog, CancelEscapeAndTheCloseBoxChangeNothingAndRepaintNothing) {
    korva.State().EnterMode(ModePatch);
    // An accepted 0.25 first, so that the openings below can tell the last accepted value from the
    // starting 0.
    Open([&](QDialog&) {
        Type(IDC_AMBIENT, "0.25");
        Press(IDOK);
    });
    const Applied before = Current();
    // The keys are pointers, so the map runs through the ways in order of address, not of name.
    // That does no harm, because each way must leave everything as it found it.
    const std::map<const char*, std::function<void(QDialog&)>> ways = {
        {"Cancel", [&](QDialog&) { Press(IDCANCEL); }},
        {"Escape", [&](QDialog&) { QTest::keyClick(Box(IDC_AMBIENT), Qt::Key_Escape); }},
        {"close box", [](QDialog& dialog) { dialog.close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        const int requestsBefore = fw::testing::RepaintRequestCount();
        Open([&](QDialog& dialog) {
            // From the second way on, this also shows that the 0.75 typed before the previous
            // close was dropped.
            EXPECT_EQ(Box(IDC_AMBIENT)->text(), "0.25") << "the last accepted value";
            Type(IDC_AMBIENT, "0.75");
            Type(IDC_RED, "0");
            Press(IDC_REPLACE);
            close(dialog);
        });
        EXPECT_EQ(Current(), before);
        EXPECT_FLOAT_EQ(Dialog()->m_fAmbient, 0.25f);
        EXPECT_EQ(RepaintRequestsSince(requestsBefore), 0);
    }
}

TEST_F(ConfigDialog, ARejectedOkThenCancelKeepsTheViewAndTheNextOpeningShowsTheRejectedValues) {
    const Applied before = Current();
    // OK stores both numbers in the dialog's members before the range check refuses them, and
    // Cancel does not take them back. Hence 2 and -1 are found below while the view is unchanged.
    Open([&](QDialog&) {
        Type(IDC_AMBIENT, "2");
        Type(IDC_DIFFUSE, "-1");
        Press(IDOK);
        Press(IDCANCEL);
    });
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(Current(), before);
    EXPECT_FLOAT_EQ(Dialog()->m_fAmbient, 2.0f);
    EXPECT_FLOAT_EQ(Dialog()->m_fDiffuse, -1.0f);

    // Started after the first opening, so it counts only the warnings of the second one's loading.
    TraceCapture trace;
    Open([&](QDialog&) {
        EXPECT_EQ(Box(IDC_AMBIENT)->text(), "2");
        EXPECT_EQ(Box(IDC_DIFFUSE)->text(), "-1");
        Press(IDCANCEL);
    });
    // One warning for each bad value: loading goes on past the first fault, whereas the save above
    // stopped there with a single message.
    EXPECT_EQ(trace.Count("Warning: initial dialog data is out of range.\n"), 2);
    EXPECT_EQ(boxes.Seen().size(), 1u) << "loading shows no message";
}

TEST_F(ConfigDialog, AnUnreadableBoxKeepsWhatWasReadBeforeItAndNothingAfterIt) {
    korva.State().EnterMode(ModePatch);
    const float blueBefore = Dialog()->m_fBlue;
    // The boxes are read in the order ambient, green, blue. Ambient is stored as 0.25, green fails
    // on "x", and the readable 0.125 in blue is never reached, so blue keeps its earlier value.
    Open([&](QDialog&) {
        Type(IDC_AMBIENT, "0.25");
        Type(IDC_GREEN, "x");
        Type(IDC_BLUE, "0.125");
        Press(IDOK);
        Press(IDCANCEL);
    });
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_FLOAT_EQ(Dialog()->m_fAmbient, 0.25f);
    EXPECT_FLOAT_EQ(Dialog()->m_fBlue, blueBefore);
}

// The dialog keeps a rejected colour, but where the colour boxes are disabled the user
// cannot mend it: there it is neither checked nor applied, and OK goes through.
TEST_F(ConfigDialog, AColourRejectedInASurfaceModeLocksNoOtherMode) {
    korva.State().EnterMode(ModeSurface);
    Open([&](QDialog&) {
        Type(IDC_RED, "5");
        Press(IDOK);
        Press(IDCANCEL);
    });
    ASSERT_EQ(boxes.Seen().size(), 1u);
    // The loop below proves something only if the refused 5 is really still in the dialog, so the
    // test stops here otherwise.
    ASSERT_FLOAT_EQ(Dialog()->m_fRed, 5.0f);

    // One text for each mode in the loop, all different, so that a value left by the previous
    // mode's OK cannot pass for this one's.
    const char* ambient[] = {"0.25", "0.5", "0.75"};
    int i = 0;
    for (ViewMode mode : {ModeIdle, ModeAddPoints, ModeCylinder}) {
        SCOPED_TRACE(mode);
        korva.State().EnterMode(mode);
        boxes.Clear();
        bool closedByOk = false;
        Open([&](QDialog& dialog) {
            Type(IDC_AMBIENT, ambient[i]);
            Press(IDOK);
            closedByOk = !dialog.isVisible();
            // A refused dialog would stay open and Open would not return, so it is cancelled and
            // the failure is reported afterwards.
            if (!closedByOk) Press(IDCANCEL);
        });
        EXPECT_TRUE(closedByOk);
        EXPECT_TRUE(boxes.Seen().empty());
        // The index moves on only here, after the dialog's work has used it for the same mode.
        EXPECT_FLOAT_EQ(State().Ambient(), std::stof(ambient[i++]));
        EXPECT_EQ(State().Surface()->m_color[0], 1.0);
        EXPECT_EQ(State().Patch()->m_color[0], 1.0);
    }

    // Where the boxes are enabled the kept value is checked as before.
    korva.State().EnterMode(ModePatch);
    boxes.Clear();
    // Nothing is typed: the 5 kept since the surface mode is enough to have OK refused.
    Open([&](QDialog&) {
        Press(IDOK);
        Press(IDCANCEL);
    });
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, kRangePrompt);
}

// The light is set in the view's context alone: an accepted dialog whose light cannot
// reach it changes nothing in the view, and the dialog keeps what was typed for the next OK.
TEST_F(ConfigDialog, AnAcceptedDialogWithoutTheViewsContextChangesNothing) {
    // A surface mode, so that the green typed below has a patch to go to and would show if it were
    // applied.
    korva.Command(ID_SHOW_SURFACE);
    const Applied before = Current();
    // Set after Current() and cleared before it is called again, because Current() itself reads
    // light 0 through the view's context.
    fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 5);
    Open([&](QDialog&) {
        Type(IDC_AMBIENT, "0.5");
        Type(IDC_GREEN, "0");
        Press(IDOK);
    });
    fw::testing::ClearFaults();
    EXPECT_EQ(Current(), before);

    // OK alone, with no typing: the ambient 0.5 and green 0 that reach the view now are those kept
    // from the opening that failed.
    Open([&](QDialog&) { Press(IDOK); });
    EXPECT_FLOAT_EQ(State().Ambient(), 0.5f);
    EXPECT_EQ(Light0(GL_AMBIENT), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(State().Surface()->m_color[1], 0.0);
}

TEST_F(ConfigDialog, LayoutHasLightAndTextureOnTheLeftColourOnTheRightButtonsBelow) {
    Open([&](QDialog& dialog) {
        // Where each sits in the dialog, whichever group box holds it.
        const auto place = [&](QWidget* widget) { return QRect(widget->mapTo(&dialog, QPoint()), widget->size()); };
        // If a title were not found, its rectangle would stay null. A null QRect contains nothing,
        // so the containment checks below would then fail.
        QRect light, texture;
        for (auto* group : dialog.findChildren<QGroupBox*>()) {
            if (group->title() == "Light0 Intensity") light = place(group);
            if (group->title() == "Texture Mode") texture = place(group);
        }
        const QRect colour = place(Item(IDC_MATERIAL_GROUP));
        const QRect ok = place(Item(IDOK)), cancel = place(Item(IDCANCEL));
        // QRect::right() is the last column inside the rectangle, left + width - 1. A box at 10
        // that is 50 wide ends at 59, so a neighbour starting at 60 passes and any shared column
        // fails.
        EXPECT_LT(light.right(), colour.left());
        EXPECT_LT(texture.right(), colour.left());
        EXPECT_LT(light.bottom(), texture.top());
        for (const QRect& box : {light, texture, colour}) EXPECT_LT(box.bottom(), ok.top());
        EXPECT_EQ(ok.top(), cancel.top());
        EXPECT_LT(ok.right(), cancel.left());
        for (int nID : {IDC_AMBIENT, IDC_DIFFUSE}) EXPECT_TRUE(light.contains(place(Item(nID)))) << nID;
        for (int nID : {IDC_RED, IDC_GREEN, IDC_BLUE}) EXPECT_TRUE(colour.contains(place(Item(nID)))) << nID;
        for (int nID : {IDC_REPLACE, IDC_MODULATE}) EXPECT_TRUE(texture.contains(place(Item(nID)))) << nID;
        // The labels show their whole text in the stand-in font.
        for (auto* label : dialog.findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        Press(IDCANCEL);
    });
}
