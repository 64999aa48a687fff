// Drives real modal dialogs and the message boxes they raise, from timers inside their
// own event loops.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class CWnd;
class KorvaSession;

// Runs open(), which shows a modal dialog; work gets the dialog once it is up and must
// close it. The first failure inside work ends it and rejects the dialog, so that a failing
// test fails rather than waits. Returns what open() returned.
int RunModal(const std::function<int()>& open, const std::function<void(QDialog&)>& work);
// RunModal with the session's command nID, which opens the dialog as its button does; the
// session settles after it.
void RunCommandDialog(const KorvaSession& korva, unsigned nID, const std::function<void(QDialog&)>& work);

// The widget of dialog item nID, as the class the test expects (null when it is not one).
QWidget* DialogItemWidget(CWnd* dialog, int nID);
template <class Widget>
Widget* DialogItem(CWnd* dialog, int nID) {
    return qobject_cast<Widget*>(DialogItemWidget(dialog, nID));
}

struct SeenMessageBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

// While alive, answers every message box that shows with OK and records it.
class MessageBoxCloser {
public:
    MessageBoxCloser();
    const std::vector<SeenMessageBox>& Seen() const { return m_seen; }
    void Clear() { m_seen.clear(); }

private:
    QTimer m_timer;
    std::vector<SeenMessageBox> m_seen;
};
