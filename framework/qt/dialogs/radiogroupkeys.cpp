/*
 * Gives a button group a single tab stop and moves the check with the arrow keys. An event filter
 * on the buttons handles the keys, and each toggle or change of enabled state places the stop
 * again. Only buttons in the group at construction are filtered.
 */
#include "framework/qt/dialogs/radiogroupkeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

namespace fw {
namespace {

class RadioGroupKeys : public QObject {
public:
    explicit RadioGroupKeys(QButtonGroup* group) : QObject(group), m_group(group) {
        for (QAbstractButton* button : group->buttons()) button->installEventFilter(this);
        connect(group, &QButtonGroup::buttonToggled, this, [this] { PlaceTabStop(); });
        PlaceTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The stop may just have been disabled; the event still goes on to the button.
        if (event->type() == QEvent::EnabledChange) PlaceTabStop();
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        int step = 0;
        if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
        if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
        if (step == 0) return false;
        const QList<QAbstractButton*> buttons = m_group->buttons();
        const auto count = buttons.size();
        const auto at = buttons.indexOf(static_cast<QAbstractButton*>(watched));
        for (qsizetype n = 1; n < count; ++n) {
            // Adding count keeps the index from going negative: from button 0 of 3 with step -1,
            // (-1 + 3) % 3 gives 2.
            QAbstractButton* next = buttons[((at + n * step) % count + count) % count];
            if (!next->isEnabled()) continue;
            next->setFocus(Qt::TabFocusReason);
            // A click also emits clicked, which setChecked would not; the resulting toggle moves
            // the tab stop.
            next->click();
            break;
        }
        // Taken even if no other button is enabled, so Qt's own arrow handling never runs.
        return true;
    }

private:
    void PlaceTabStop() {
        QAbstractButton* stop = m_group->checkedButton();
        if (!stop || !stop->isEnabled())
            for (QAbstractButton* button : m_group->buttons())
                if (button->isEnabled()) {
                    stop = button;
                    break;
                }
        for (QAbstractButton* button : m_group->buttons())
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QButtonGroup* m_group;
};

}  // namespace

// The group is the filter's QObject parent and deletes it.
void MakeOneTabStop(QButtonGroup* group) { new RadioGroupKeys(group); }

}  // namespace fw
