/*
 * Shows a modal message with a single OK button and returns IDOK on every path, so callers learn
 * nothing from the result.
 */
#include "framework/msgbox.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/app.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/core/runtime.h"
#include "framework/testing/hooks.h"

namespace {

QMessageBox::Icon IconFor(UINT nType) {
    // The icon is one value within these four bits; the mask drops the other flags before
    // comparing.
    switch (nType & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int AfxMessageBox(const char* lpszText, UINT nType, UINT) {
    const char* caption = AfxGetAppName();
    // Checked before qApp, so messages are recorded even when there is no application object.
    if (fw::testing::Hooks* hooks = fw::TestHooks(); hooks && hooks->answerMessageBoxes) {
        hooks->messageBoxes.push_back({lpszText ? lpszText : "", caption, nType});
        return IDOK;
    }
    // Qt cannot build a widget without its application object, so the message is dropped here.
    if (!qApp) return IDOK;

    // A box raised by an open dialog belongs to that dialog, so it stays on top of it.
    QWidget* owner = QApplication::activeModalWidget();
    if (CWinApp* app = AfxGetApp(); !owner && app && app->m_pMainWnd) owner = app->m_pMainWnd->Native().AsWidget();
    QMessageBox box(IconFor(nType), QString::fromUtf8(caption), QString::fromUtf8(lpszText ? lpszText : ""),
                    QMessageBox::Ok, owner);
    box.exec();
    return IDOK;
}
