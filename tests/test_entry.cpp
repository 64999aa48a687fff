// The real program started as a user starts it, in a process of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// A display number that no X server holds.
QString DeadDisplay() {
    for (int number = 870;; ++number)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
            return QString(":%1").arg(number);
}

// The test's own environment without anything that says where windows go.
QProcessEnvironment WithoutScreens() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

}  // namespace

TEST(Entry, WithNoScreenToShowOnSaysSoInOneLineAndEnds) {
    const QString dead = DeadDisplay();
    struct Case {
        const char* name;
        QString platform, display, message;
    };
    const Case cases[] = {
        {"nothing set", "", "", "no display to show the window on (DISPLAY is not set)"},
        {"a display nobody serves", "", dead, "cannot open display " + dead},
        {"X asked for, nobody serving", "xcb", dead, "cannot open display " + dead},
        {"X asked for, no display", "xcb", "", "no display to show the window on (DISPLAY is not set)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = WithoutScreens();
        if (!c.platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", c.platform);
        if (!c.display.isEmpty()) environment.insert("DISPLAY", c.display);
        QProcess korva;
        korva.setProcessEnvironment(environment);
        korva.start(KORVA_PROGRAM, {});
        ASSERT_TRUE(korva.waitForFinished(30000));
        EXPECT_EQ(korva.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(korva.exitCode(), 1);
        EXPECT_EQ(korva.readAllStandardError().toStdString(),
                  (QString(KORVA_PROGRAM ": ") + c.message + "\n").toStdString());
        EXPECT_TRUE(korva.readAllStandardOutput().isEmpty());
    }
}

// Were the arguments Qt's, it would give up at once on a platform that does not exist.
TEST(Entry, CommandLineArgumentsHaveNoEffect) {
    QProcess korva;
    korva.start(KORVA_PROGRAM, {"-platform", "nosuch", "-reverse"});
    ASSERT_TRUE(korva.waitForStarted());
    EXPECT_FALSE(korva.waitForFinished(3000)) << korva.readAllStandardError().toStdString();
    korva.terminate();
    korva.waitForFinished(10000);
}
