// Standard profile settings: an INI file named after the program, with its recent-file list.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "framework/app.h"

namespace {

QString ProfilePath(const char* profileName) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(dir).filePath(QString::fromLocal8Bit(profileName ? profileName : "app.ini"));
}

}  // namespace

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_recentFiles.clear();
    // An unreadable or malformed profile reads as empty: start-up never depends on it. Only
    // a regular file is opened: reading a pipe in its place would wait for a writer forever.
    const QString path = ProfilePath(m_pszProfileName);
    if (!QFileInfo(path).isFile()) return;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return;
    settings.beginGroup(QStringLiteral("Recent File List"));
    for (UINT i = 1; i <= nMaxMRU; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty()) m_recentFiles.push_back(file.toStdString());
    }
    settings.endGroup();
}
