#include "support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "framework/qt/native.h"

int RunModal(const std::function<int()>& open, const std::function<void(QDialog&)>& work) {
    QTimer::singleShot(0, [&work] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog is up";
            return;
        }
        if (!QTest::qWaitForWindowExposed(dialog, 20000)) ADD_FAILURE() << "the dialog never showed";
        work(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
    return open();
}

QWidget* DialogItemWidget(CWnd* dialog, int nID) {
    CWnd* item = dialog->GetDlgItem(nID);
    return item ? item->Native().AsWidget() : nullptr;
}

MessageBoxCloser::MessageBoxCloser() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        m_seen.push_back({box->text(), box->windowTitle(), box->icon()});
        box->done(QMessageBox::Ok);
    });
    m_timer.start(5);
}
