// Numbers under a desktop locale whose decimal separator is not the point: the status
// texts still come out the C way, or "(30,000,-40,000)" could be read four ways, while the
// dialog reads a half typed with the desktop's separator as a half and writes a comma
// where the desktop has one.
#include <gtest/gtest.h>

#include <locale.h>

#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <ostream>
#include <regex>
#include <string>

#include "framework/afxtypes.h"
#include "dialogs/configdlg.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "support/desktop_locale.h"
#include "support/dialog_driver.h"

namespace {

// How the C library writes a half in the calling thread's locale.
std::string Half() {
    char text[32];
    std::snprintf(text, sizeof text, "%0.3lf", 0.5);
    return text;
}

class StatusNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!locale.Active()) GTEST_SKIP() << "no comma-decimal locale: " << locale.WhyNot();
        ASSERT_EQ(Half(), "0,500") << "the locale must write a comma, or this test shows nothing";
    }

    // Before the program, as on a desktop whose locale Qt takes at start-up.
    DesktopLocale locale{"de_DE"};
    KorvaSession korva;
};

}  // namespace

TEST_F(StatusNumbers, RotationTextsUseDecimalPointsAndLeaveTheLocaleAsItWas) {
    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    korva.Press(QPoint(100, 100));
    korva.Move(QPoint(130, 60));
    korva.Idle();
    EXPECT_EQ(korva.StatusText(), "angle 12.000 vector (30.000,-40.000)");
    korva.Release(QPoint(130, 60));
    korva.Settle();
    EXPECT_EQ(korva.StatusText(), "angle 12.000 vector (30.000,40.000)");
    EXPECT_EQ(Half(), "0,500") << "the C numbers end with the status text";
}

TEST_F(StatusNumbers, AddPointsTextUsesDecimalPoints) {
    korva.Command(ID_ADD_POINT);
    korva.Move(QPoint(40, 50));
    korva.Idle();
    const std::regex coordinates(R"(X -?\d+\.\d{3}  Y -?\d+\.\d{3}  Z-?\d+\.\d{3})");
    EXPECT_TRUE(std::regex_match(korva.StatusText(), coordinates)) << korva.StatusText();
}

namespace {

// Typed into the dialog as a user of that locale writes it, the desktop's decimal separator
// is the point, and a point still is one; the dialog shows its numbers again with the comma
// where the desktop writes one.
struct DesktopNumbers {
    const char* language;
    const char* typedHalf;
    const char* shownHalf;
    const char* shownThreeQuarters;
};

void PrintTo(const DesktopNumbers& desktop, std::ostream* out) { *out << desktop.language; }

class DialogNumbers : public ::testing::TestWithParam<DesktopNumbers> {
protected:
    void SetUp() override {
        if (!locale.Active()) GTEST_SKIP() << "no " << GetParam().language << " locale: " << locale.WhyNot();
    }

    // Opens the dialog, lets fill() type into it and presses OK.
    void Accept(const std::function<void(CConfigDlg*)>& fill) {
        CConfigDlg* dialog = korva.State().ConfigDialog();
        RunCommandDialog(korva, ID_CONFIGURATION, [&](QDialog&) {
            fill(dialog);
            DialogItem<QPushButton>(dialog, IDOK)->click();
        });
    }

    DesktopLocale locale{GetParam().language};
    KorvaSession korva;
};

QString BoxText(CConfigDlg* dialog, int nID) { return DialogItem<QLineEdit>(dialog, nID)->text(); }

}  // namespace

TEST_P(DialogNumbers, ReadTheDesktopsSeparatorAsThePointAndWriteItsComma) {
    const DesktopNumbers& desktop = GetParam();
    Accept([&](CConfigDlg* dialog) {
        DialogItem<QLineEdit>(dialog, IDC_AMBIENT)->setText(QString::fromUtf8(desktop.typedHalf));
        DialogItem<QLineEdit>(dialog, IDC_DIFFUSE)->setText(QStringLiteral("0.75"));
    });
    EXPECT_FLOAT_EQ(korva.State().Ambient(), 0.5f);
    EXPECT_FLOAT_EQ(korva.State().Diffuse(), 0.75f);

    Accept([&](CConfigDlg* dialog) {
        EXPECT_EQ(BoxText(dialog, IDC_AMBIENT), QString::fromUtf8(desktop.shownHalf));
        EXPECT_EQ(BoxText(dialog, IDC_DIFFUSE), desktop.shownThreeQuarters);
        EXPECT_EQ(BoxText(dialog, IDC_RED), "1");
    });
    EXPECT_FLOAT_EQ(korva.State().Ambient(), 0.5f) << "what the dialog wrote reads back";
    EXPECT_FLOAT_EQ(korva.State().Diffuse(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DialogNumbers,
                         ::testing::Values(DesktopNumbers{"de_DE", "0,5", "0,5", "0,75"},
                                           DesktopNumbers{"fr_FR", "0,5", "0,5", "0,75"},
                                           DesktopNumbers{"ar_EG", "0٫5", "0.5", "0.75"}),
                         [](const auto& desktop) { return std::string(desktop.param.language); });
