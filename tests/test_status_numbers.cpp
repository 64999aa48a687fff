// Numbers under a desktop locale that writes a comma for the decimal point: the status
// texts still come out the C way, or "(30,000,-40,000)" could be read four ways, and the
// dialog reads a half typed as "0,5" as a half.
#include <gtest/gtest.h>

#include <locale.h>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "framework/afxtypes.h"
#include "dialogs/configdlg.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"

namespace {

// How the C library writes a half in the calling thread's locale.
std::string Half() {
    char text[32];
    std::snprintf(text, sizeof text, "%0.3lf", 0.5);
    return text;
}

// The process's LC_NUMERIC is the named UTF-8 locale ("de_DE") while the object lives. A
// machine without it gets one compiled from the system's locale sources into a folder of
// our own, which glibc reads through LOCPATH at each setlocale.
class CommaDecimals {
public:
    explicit CommaDecimals(const std::string& language = "de_DE")
        : m_language(language), m_name(language + ".UTF-8"), m_previous(setlocale(LC_NUMERIC, nullptr)) {
        if (const char* path = std::getenv("LOCPATH")) m_oldLocPath = path;
        m_active = setlocale(LC_NUMERIC, m_name.c_str()) || (Compile() && setlocale(LC_NUMERIC, m_name.c_str()));
    }
    ~CommaDecimals() {
        setlocale(LC_NUMERIC, m_previous.c_str());
        if (m_oldLocPath)
            setenv("LOCPATH", m_oldLocPath->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;

    bool Active() const { return m_active; }
    const std::string& WhyNot() const { return m_whyNot; }

private:
    // Whether a locale may now be found; m_whyNot says why not, should glibc still refuse it.
    bool Compile() {
        if (!m_dir.isValid()) {
            m_whyNot = "no temporary folder";
            return false;
        }
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QString::fromStdString(m_language), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), m_dir.filePath(QString::fromStdString(m_name))});
        if (!localedef.waitForFinished(60000)) {
            m_whyNot = "localedef did not run: " + localedef.errorString().toStdString();
            return false;
        }
        // localedef may end with a warning status and still have written the locale.
        setenv("LOCPATH", m_dir.path().toLocal8Bit().constData(), 1);
        m_whyNot = "localedef made no usable locale: " + localedef.readAllStandardError().toStdString();
        return true;
    }

    std::string m_language;
    std::string m_name;
    std::string m_previous;
    std::optional<std::string> m_oldLocPath;
    QTemporaryDir m_dir;
    bool m_active = false;
    std::string m_whyNot;
};

class StatusNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!locale.Active()) GTEST_SKIP() << "no comma-decimal locale: " << locale.WhyNot();
        ASSERT_EQ(Half(), "0,500") << "the locale must write a comma, or this test shows nothing";
    }

    // Before the program, as on a desktop whose locale Qt takes at start-up.
    CommaDecimals locale;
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

// Typed into the dialog as a user of that locale writes it, a decimal comma is the point;
// a point still is too.
class DialogNumbers : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!locale.Active()) GTEST_SKIP() << "no " << GetParam() << " locale: " << locale.WhyNot();
        ASSERT_EQ(Half(), "0,500") << "the locale must write a comma, or this test shows nothing";
    }

    CommaDecimals locale{GetParam()};
    KorvaSession korva;
};

TEST_P(DialogNumbers, ReadADecimalCommaAsThePoint) {
    CConfigDlg* dialog = korva.State().ConfigDialog();
    RunCommandDialog(korva, ID_CONFIGURATION, [&](QDialog&) {
        DialogItem<QLineEdit>(dialog, IDC_AMBIENT)->setText(QStringLiteral("0,5"));
        DialogItem<QLineEdit>(dialog, IDC_DIFFUSE)->setText(QStringLiteral("0.75"));
        DialogItem<QPushButton>(dialog, IDOK)->click();
    });
    EXPECT_FLOAT_EQ(korva.State().Ambient(), 0.5f);
    EXPECT_FLOAT_EQ(korva.State().Diffuse(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, DialogNumbers, ::testing::Values("de_DE", "fr_FR"));
