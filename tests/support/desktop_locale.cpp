/*
 * Switches LC_NUMERIC and Qt's default locale on construction and puts both back on destruction.
 * The constructor tries an installed locale first; only if setlocale refuses it does Compile build
 * one with localedef and point LOCPATH at the result for a second try. Locale and environment
 * belong to the whole process, so objects that overlap must be destroyed in reverse order.
 */
#include "support/desktop_locale.h"

#include <locale.h>

#include <QProcess>
#include <cstdlib>

// With a null name setlocale only queries; the answer is copied because a later call may overwrite
// it.
DesktopLocale::DesktopLocale(const std::string& language)
    : m_language(language), m_name(language + ".UTF-8"), m_previous(setlocale(LC_NUMERIC, nullptr)) {
    if (const char* path = std::getenv("LOCPATH")) m_oldLocPath = path;
    m_active = setlocale(LC_NUMERIC, m_name.c_str()) || (Compile() && setlocale(LC_NUMERIC, m_name.c_str()));
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
}

DesktopLocale::~DesktopLocale() {
    QLocale::setDefault(m_previousQt);
    setlocale(LC_NUMERIC, m_previous.c_str());
    if (m_oldLocPath)
        setenv("LOCPATH", m_oldLocPath->c_str(), 1);
    else
        unsetenv("LOCPATH");
}

// Whether a locale may now be found; m_whyNot says why not, should glibc still refuse it.
bool DesktopLocale::Compile() {
    if (!m_dir.isValid()) {
        m_whyNot = "no temporary folder";
        return false;
    }
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QString::fromStdString(m_language), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), m_dir.filePath(QString::fromStdString(m_name))});
    // False after a minute's wait as well as when localedef cannot be started.
    if (!localedef.waitForFinished(60000)) {
        m_whyNot = "localedef did not run: " + localedef.errorString().toStdString();
        return false;
    }
    // localedef may end with a warning status and still have written the locale.
    setenv("LOCPATH", m_dir.path().toLocal8Bit().constData(), 1);
    m_whyNot = "localedef made no usable locale: " + localedef.readAllStandardError().toStdString();
    return true;
}
