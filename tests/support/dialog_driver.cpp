#include "support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QThread>

#include "framework/qt/platform/native.h"
#include "harness/korva_session.h"

namespace {

struct AbandonedStep {};

// While alive, a failure ends the modal step at once, by an exception that RunModal
// catches: the step's later lines often wait for what the failed one should have brought
// about, and would keep the dialog up until the test's time runs out. Failures inside a
// nested event loop are only recorded, as an exception must not cross Qt's loop.
class AbandonStepOnFailure : public ::testing::EmptyTestEventListener {
public:
    AbandonStepOnFailure() { ::testing::UnitTest::GetInstance()->listeners().Append(this); }
    ~AbandonStepOnFailure() override { ::testing::UnitTest::GetInstance()->listeners().Release(this); }
    AbandonStepOnFailure(const AbandonStepOnFailure&) = delete;
    AbandonStepOnFailure& operator=(const AbandonStepOnFailure&) = delete;

    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed() && QThread::currentThread()->loopLevel() == m_loopLevel) throw AbandonedStep{};
    }

private:
    const int m_loopLevel = QThread::currentThread()->loopLevel();
};

// Runs work on the dialog; false when a failure abandoned it.
bool RunStep(const std::function<void(QDialog&)>& work, QDialog& dialog) {
    try {
        const AbandonStepOnFailure abandon;
        work(dialog);
        return true;
    } catch (const AbandonedStep&) {
        return false;
    }
}

}  // namespace

int RunModal(const std::function<int()>& open, const std::function<void(QDialog&)>& work) {
    QTimer::singleShot(0, [&work] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog is up";
            return;
        }
        if (!QTest::qWaitForWindowExposed(dialog, 20000)) ADD_FAILURE() << "the dialog never showed";
        if (!RunStep(work, *dialog)) {
            dialog->reject();
            return;
        }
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

void RunCommandDialog(const KorvaSession& korva, unsigned nID, const std::function<void(QDialog&)>& work) {
    RunModal(
        [&] {
            korva.Command(nID);
            return 0;
        },
        work);
    korva.Settle();
}
