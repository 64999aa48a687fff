#include "framework/app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include "framework/doctemplate.h"
#include "framework/frame.h"
#include "framework/qt/core/idle.h"
#include "framework/qt/platform/native.h"
#include "framework/resources.h"

namespace {

// Outside the runtime: the application object is the program's static, built before main
// and so before any runtime, and there is one per process.
CWinApp* g_app = nullptr;

// Any input may change what the toolbar and status bar should show: it is what asks for
// the idle pass, once, whichever window it went to and whatever handled it.
class IdleTrigger : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:  // an accelerator's key press, which no window hears as a key
        case QEvent::Wheel:
            fw::RequestIdle();
            break;
        default:
            break;
        }
        return false;
    }
};

// The help page is named after the program. A build tree keeps it beside the program; an
// installed program finds it where packages put documentation, from the program's real
// folder: <prefix>/bin/korva reads <prefix>/share/doc/korva/korva.html.
std::string HelpPageOf(const QFileInfo& program) {
    const QString real = program.canonicalFilePath();
    const QFileInfo exe(real.isEmpty() ? program.absoluteFilePath() : real);
    const QString page = exe.completeBaseName() + ".html";
    const QString beside = exe.absolutePath() + '/' + page;
    const QString installed =
        QDir::cleanPath(exe.absolutePath() + "/../share/doc/" + exe.completeBaseName() + '/' + page);
    return (QFileInfo(beside).isFile() || !QFileInfo(installed).isFile() ? beside : installed).toStdString();
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* lpszAppName) {
    g_app = this;
    if (lpszAppName) {
        m_appName = lpszAppName;
        m_pszAppName = m_appName.c_str();
    }
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

const char* AfxGetAppName() {
    return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : "";
}

void CWinApp::InitNames(const char* argv0) {
    const QFileInfo program(QString::fromLocal8Bit(argv0 ? argv0 : "korva"));
    m_exeName = program.completeBaseName().toStdString();
    m_pszExeName = m_exeName.c_str();
    if (!m_pszAppName) {
        const char* title = nullptr;
        m_appName = AfxLoadString(AFX_IDS_APP_TITLE, title) ? title : m_exeName;
        m_pszAppName = m_appName.c_str();
    }
    m_helpPath = HelpPageOf(program);
    m_pszHelpFilePath = m_helpPath.c_str();
    m_profilePath = m_exeName + ".ini";
    m_pszProfileName = m_profilePath.c_str();
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
    m_templates.clear();
    return 0;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

BOOL CWinApp::OnIdle(LONG) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) frame->OnIdleUpdateCmdUI();
    return FALSE;
}

int CWinApp::Run() {
    if (!m_pMainWnd) {  // start-up failed and has said so: nothing to run
        ExitInstance();
        return 1;
    }
    IdleTrigger trigger;
    qApp->installEventFilter(&trigger);
    fw::RequestIdle();  // the buttons as the frame starts
    m_running = true;
    QApplication::exec();
    m_running = false;
    qApp->removeEventFilter(&trigger);
    return ExitInstance();
}

void CWinApp::OnMainWindowGone() {
    if (m_running) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Closing is posted, so that the menu that asked for it is not destroyed under itself.
void CWinApp::OnAppExit() {
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        QWidget* window = frame->Native().AsWidget();
        QMetaObject::invokeMethod(
            window, [this] {
                if (auto* main = dynamic_cast<CFrameWnd*>(m_pMainWnd)) main->OnClose();
            },
            Qt::QueuedConnection);
    }
}
