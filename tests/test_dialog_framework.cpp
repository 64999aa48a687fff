// The framework's dialogs, data exchange and validation, driven through a probe dialog of
// the test's own on the configuration template.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <string>

#include "framework/afxwin.h"
#include "framework/testing/testing.h"
#include "resources/resource.h"
#include "support/desktop_locale.h"
#include "support/dialog_driver.h"
#include "support/trace_capture.h"

namespace {

// One edit box and the radio group, exchanged and validated the way real dialogs do.
class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_CONFIG) {}
    float m_fValue = 0.5f;
    int m_nChoice = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_AMBIENT, m_fValue);
        DDX_Radio(pDX, IDC_REPLACE, m_nChoice);
        DDV_MinMaxUInt(pDX, m_fValue, 0, 1);
    }
};

int OpenProbe(ProbeDialog& dialog, const std::function<void(QDialog&)>& work) {
    return RunModal([&dialog] { return dialog.DoModal(); }, work);
}

QLineEdit* ValueBox(ProbeDialog& dialog) { return DialogItem<QLineEdit>(&dialog, IDC_AMBIENT); }

const char kNumberPrompt[] = "Please enter a number.";

}  // namespace

TEST(Dialog, BuildsTheTemplatesControlsInTabOrderAndSizesThemInDialogUnits) {
    ProbeDialog dialog;
    OpenProbe(dialog, [&](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "Dialog");
        EXPECT_EQ(widget.font().pointSize(), 8);

        auto* ok = DialogItem<QPushButton>(&dialog, IDOK);
        auto* cancel = DialogItem<QPushButton>(&dialog, IDCANCEL);
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        ASSERT_TRUE(DialogItem<QGroupBox>(&dialog, IDC_MATERIAL_GROUP));
        EXPECT_EQ(DialogItem<QGroupBox>(&dialog, IDC_MATERIAL_GROUP)->title(), "Material Color");
        ASSERT_TRUE(DialogItem<QLabel>(&dialog, IDC_GREEN_LABEL));
        EXPECT_EQ(DialogItem<QLabel>(&dialog, IDC_GREEN_LABEL)->text(), "G(0-1):");
        ASSERT_TRUE(ValueBox(dialog));
        EXPECT_TRUE(ValueBox(dialog)->hasFrame());
        ASSERT_TRUE(DialogItem<QRadioButton>(&dialog, IDC_MODULATE));
        EXPECT_EQ(DialogItem<QRadioButton>(&dialog, IDC_MODULATE)->text(), "Modulate");
        EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);

        // The template disables red and its label; this dialog leaves them so.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_RED)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_RED_LABEL)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_GREEN)->IsWindowEnabled());

        // Tab stops in template order; the radio group is one stop, its checked button.
        std::vector<QWidget*> tabOrder;
        for (QWidget* w = ok->nextInFocusChain(); w != ok; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) tabOrder.push_back(w);
        const std::vector<QWidget*> expected = {
            cancel, DialogItemWidget(&dialog, IDC_AMBIENT), DialogItemWidget(&dialog, IDC_RED),
            DialogItemWidget(&dialog, IDC_GREEN), DialogItemWidget(&dialog, IDC_BLUE),
            DialogItemWidget(&dialog, IDC_DIFFUSE),
            DialogItem<QRadioButton>(&dialog, IDC_MODULATE)->isChecked() ? DialogItemWidget(&dialog, IDC_MODULATE)
                                                                         : DialogItemWidget(&dialog, IDC_REPLACE)};
        EXPECT_EQ(tabOrder, expected);
        EXPECT_EQ(widget.focusWidget(), ok) << "the first enabled tab stop";

        // Worked out by hand for the desktop's sans font here, DejaVu Sans at 8 points and
        // 96 dpi: its alphabet is 353 pixels wide, so a character is 7 on average (353 / 52,
        // rounded), and a line 13 high. A dialog unit is a quarter of the one across and an
        // eighth of the other down, rounded to the nearest pixel, halves up.
        const QFontMetrics metrics(widget.font());
        ASSERT_EQ(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 353)
            << "the numbers below belong to another font";
        ASSERT_EQ(metrics.height(), 13) << "the numbers below belong to another font";
        EXPECT_EQ(widget.size(), QSize(390, 270)) << "223 by 166 units: 390.25 by 269.75";
        EXPECT_EQ(cancel->geometry(), QRect(233, 198, 88, 23)) << "at 232.75, 198.25; 87.5 by 22.75";
        ok->click();
    });
}

TEST(Dialog, OkAndEnterSaveTheDataWhileCancelEscapeAndTheCloseBoxDoNot) {
    struct Way {
        const char* name;
        std::function<void(QDialog&, ProbeDialog&)> close;
        int result;
        bool saved;
    };
    const Way ways[] = {
        {"OK button", [](QDialog&, ProbeDialog& d) { DialogItem<QPushButton>(&d, IDOK)->click(); }, IDOK, true},
        {"Enter", [](QDialog&, ProbeDialog& d) { QTest::keyClick(ValueBox(d), Qt::Key_Return); }, IDOK, true},
        {"Cancel button", [](QDialog&, ProbeDialog& d) { DialogItem<QPushButton>(&d, IDCANCEL)->click(); }, IDCANCEL,
         false},
        {"Escape", [](QDialog&, ProbeDialog& d) { QTest::keyClick(ValueBox(d), Qt::Key_Escape); }, IDCANCEL, false},
        {"close box", [](QDialog& w, ProbeDialog&) { w.close(); }, IDCANCEL, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ProbeDialog dialog;
        const int result = OpenProbe(dialog, [&](QDialog& widget) {
            ValueBox(dialog)->setText("0.25");
            way.close(widget, dialog);
        });
        EXPECT_EQ(result, way.result);
        EXPECT_FLOAT_EQ(dialog.m_fValue, way.saved ? 0.25f : 0.5f);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the window goes when the dialog closes";
        EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);
    }
}

TEST(Dialog, WithoutItsTemplateDoModalFails) {
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
}

// How a float is written and read is korva_framework_rules_tests' table; here the desktop's
// locale reaches the box, and a refused text brings the user back to it.
TEST(DataExchange, LoadsAFloatWithTheDesktopsComma) {
    struct Case {
        const char* language;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {"C", 1234567.0f, "1.23457e+06"},
        {"de_DE", 0.5f, "0,5"},
        // Its own separator would sit among Latin digits, which that desktop does not write.
        {"ar_EG", 0.5f, "0.5"},
    };
    ProbeDialog dialog;  // one object, opened again and again
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        const DesktopLocale desktop(c.language);
        ASSERT_TRUE(desktop.Active()) << desktop.WhyNot();
        dialog.m_fValue = c.value;
        OpenProbe(dialog, [&](QDialog& widget) {
            EXPECT_EQ(ValueBox(dialog)->text(), c.text);
            widget.reject();
        });
    }
}

TEST(DataExchange, SavesTheNumberScannedOrAsksForANumberInTheBox) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    struct Case {
        const char* language;
        const char* text;
        bool accepted;
        float value;
    };
    const Case cases[] = {
        {"C", "0.25", true, 0.25f},
        {"C", "abc", false, 0.0f},
        {"de_DE", "0,5", true, 0.5f},
        {"ar_EG", "0\u066b5", true, 0.5f},
        {"ar_EG", "\u066b5", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        const DesktopLocale desktop(c.language);
        ASSERT_TRUE(desktop.Active()) << desktop.WhyNot();
        fw::testing::MessageBoxes().clear();
        ProbeDialog dialog;
        OpenProbe(dialog, [&](QDialog& widget) {
            QLineEdit* box = ValueBox(dialog);
            box->setText(QString::fromUtf8(c.text));
            EXPECT_EQ(dialog.UpdateData(TRUE), c.accepted ? TRUE : FALSE);
            EXPECT_FLOAT_EQ(dialog.m_fValue, c.accepted ? c.value : 0.5f);
            if (!c.accepted) {
                ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u);
                EXPECT_EQ(fw::testing::MessageBoxes()[0].text, kNumberPrompt);
                EXPECT_EQ(fw::testing::MessageBoxes()[0].type, MB_OK) << "no icon";
                EXPECT_EQ(widget.focusWidget(), box);
                EXPECT_EQ(box->selectedText(), box->text()) << "the whole text is selected";
                EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
            } else {
                EXPECT_TRUE(fw::testing::MessageBoxes().empty());
            }
            widget.reject();
        });
    }
}

TEST(DataExchange, RadioGroupByPositionWithMinusOneForNoneSelected) {
    ProbeDialog dialog;
    for (int loaded : {0, 1, -1, 2}) {
        SCOPED_TRACE(loaded);
        dialog.m_nChoice = loaded;
        OpenProbe(dialog, [&](QDialog& widget) {
            EXPECT_EQ(DialogItem<QRadioButton>(&dialog, IDC_REPLACE)->isChecked(), loaded == 0);
            EXPECT_EQ(DialogItem<QRadioButton>(&dialog, IDC_MODULATE)->isChecked(), loaded == 1);
            EXPECT_TRUE(dialog.UpdateData(TRUE));
            EXPECT_EQ(dialog.m_nChoice, loaded == 0 || loaded == 1 ? loaded : -1);
            widget.reject();
        });
    }
    OpenProbe(dialog, [&](QDialog& widget) {
        QTest::mouseClick(DialogItem<QRadioButton>(&dialog, IDC_MODULATE), Qt::LeftButton);
        QTest::mouseClick(DialogItem<QRadioButton>(&dialog, IDC_REPLACE), Qt::LeftButton);
        EXPECT_FALSE(DialogItem<QRadioButton>(&dialog, IDC_MODULATE)->isChecked()) << "one per group";
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.m_nChoice, 0);
        widget.reject();
    });
}

// Which values pass and what the user is told is korva_framework_rules_tests' table; here a
// value out of range stops a save with the box, and only warns on loading.
TEST(Validation, AValueOutOfRangeStopsASaveWithItsBoxAndOnlyWarnsOnLoading) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    ProbeDialog dialog;  // never shown: a failure has no control to focus

    CDataExchange save(&dialog, TRUE);
    EXPECT_NO_THROW(DDV_MinMaxUInt(&save, 1.5f, 0, 1));
    EXPECT_TRUE(fw::testing::MessageBoxes().empty());
    EXPECT_THROW(DDV_MinMaxUInt(&save, 2.0f, 0, 1), CUserException);
    ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u);
    EXPECT_EQ(fw::testing::MessageBoxes()[0].text, "Please enter an integer between 0 and 1.");
    EXPECT_EQ(fw::testing::MessageBoxes()[0].type, MB_ICONEXCLAMATION);

    fw::testing::MessageBoxes().clear();
    TraceCapture trace;
    CDataExchange load(&dialog, FALSE);
    EXPECT_NO_THROW(DDV_MinMaxUInt(&load, std::nanf(""), 0, 1));
    EXPECT_EQ(trace.Count("Warning: initial dialog data is out of range.\n"), 1);
    EXPECT_TRUE(fw::testing::MessageBoxes().empty());
}
