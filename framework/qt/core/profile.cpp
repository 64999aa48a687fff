// Standard profile settings: an INI file named after the program, with its recent-file list.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "framework/app.h"
#include "framework/text/trace.h"

namespace {

// Far above what the recent-file list needs: a larger file is none this program wrote, and
// reading it would cost the start-up its time and the session its memory.
constexpr qint64 kMaxProfileBytes = 1 << 20;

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
    const QFileInfo info(path);
    if (!info.isFile()) return;
    if (info.size() > kMaxProfileBytes) {
        TRACE("Warning: profile %s is %lld bytes, more than any this program writes; not read.\n",
              path.toLocal8Bit().constData(), static_cast<long long>(info.size()));
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return;
    settings.beginGroup(QStringLiteral("Recent File List"));
    for (UINT i = 1; i <= nMaxMRU; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty()) m_recentFiles.push_back(file.toStdString());
    }
    settings.endGroup();
}
