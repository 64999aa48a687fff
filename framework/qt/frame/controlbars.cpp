// The control bars' common part, and the status bar on QStatusBar: panes, their texts and
// how a reader reads them. The border rectangle and the extended styles are ignored: Qt lays
// the bars out. The toolbar is in framework/qt/toolbar/.
#include "framework/controlbars.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>

#include "framework/qt/accessibility/accessiblefactory.h"
#include "framework/qt/dialogs/dialogunits.h"
#include "framework/frame.h"
#include "framework/qt/platform/native.h"
#include "framework/resources.h"
#include "framework/testing/hooks.h"
#include "framework/text/trace.h"

namespace {

class PaneCmdUI : public CCmdUI {
public:
    PaneCmdUI(CStatusBar* bar, int index, UINT nID) : m_bar(bar), m_index(index) { m_nID = nID; }
    void SetText(const char* lpszText) override { m_bar->SetPaneText(m_index, lpszText); }

private:
    CStatusBar* m_bar;
    int m_index;
};

constexpr char kPane[] = "fwPane";

// A reader speaks a label by its name, so a pane's name is its text as shown; which pane it
// is, the message line or the status, is its description. AT-SPI carries no value for a
// label: a reader reads the text through its text interface too, as it reads every label's.
class PaneReading : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PaneReading(QWidget* pane) : QAccessibleWidget(pane, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return Text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    // Nothing to select or point at in a line the program writes.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    QString Text() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* PaneFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->property(kPane).toBool() ? new PaneReading(widget) : nullptr;
}

// Marked for readers before it has a text, which would make Qt read it as a plain label.
void ReadAsPane(QWidget* pane) {
    fw::InstallAccessibleFactoryOnce<PaneFactory>();
    pane->setProperty(kPane, true);
}

// The text starts this far inside the pane's border.
constexpr int kPaneIndent = 2;

// A pane never makes the frame wider: the frame's size is its user's. A text wider than its
// pane is cut, with an ellipsis, and resting the pointer on the pane shows the whole; a
// reader is told the whole. A pane given a width keeps it while the frame has room for it,
// and yields the rest of it only to a frame narrower than that.
class PaneText : public QLabel {
public:
    PaneText(const QString& text, QWidget* parent) : QLabel(parent) {
        ReadAsPane(this);
        setIndent(kPaneIndent);
        setText(text);
    }
    bool IsCut() const { return fontMetrics().horizontalAdvance(text()) > TextRoom().width(); }
    void SetWidth(int width) {
        m_width = width;
        setMaximumWidth(width);
        updateGeometry();
    }

    QSize sizeHint() const override {
        return m_width ? QSize(m_width, QLabel::sizeHint().height()) : QLabel::sizeHint();
    }
    QSize minimumSizeHint() const override {
        const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026));
        return {ellipsis + kPaneIndent + 2 * frameWidth(), QLabel::minimumSizeHint().height()};
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QLabel::event(event);
        if (!IsCut()) {
            event->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = TextRoom();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }

private:
    QRect TextRoom() const { return contentsRect().adjusted(kPaneIndent, 0, 0, 0); }

    int m_width = 0;  // none given: as wide as the text
};

QString PaneName(int index) { return QStringLiteral("pane%1").arg(index); }

PaneText* LabelOf(const fw::WndNative& native, int index) {
    const QWidget* bar = native.AsWidget();
    return bar ? bar->findChild<PaneText*>(PaneName(index)) : nullptr;
}

// Pane widths are given in pixels of the design's 8-point system font, whose characters are
// 5 pixels wide on average; the desktop's font is wider, so a width becomes the same number
// of its average characters, measured as the dialogs measure them.
constexpr int kDesignAverageCharWidth = 5;

int DesktopWidth(int designPixels, const QFont& font) {
    return fw::DialogUnits(font).X(designPixels * 4 / kDesignAverageCharWidth);
}

QString MenuWordFor(const CFrameWnd& frame, UINT nID) {
    const auto* window = static_cast<QMainWindow*>(frame.Native().AsWidget());
    const QWidget* menuBar = window->menuWidget();
    if (!menuBar) return {};
    for (const QAction* popup : menuBar->actions()) {
        if (!popup->menu()) continue;
        for (const QAction* item : popup->menu()->actions())
            if (!item->isSeparator() && item->data().toUInt() == nID) return QString(item->text()).remove(u'&');
    }
    return {};
}

}  // namespace

CControlBar::~CControlBar() {
    if (m_pDockingFrame) m_pDockingFrame->RemoveControlBar(this);
}

void CControlBar::Attach(CFrameWnd* pFrame, UINT nID, DWORD dwStyle) {
    // The bar's name, as a floating bar's caption and wherever the bars are listed, is the
    // word of the View menu's item that shows it.
    Native().AsWidget()->setWindowTitle(MenuWordFor(*pFrame, nID));
    m_pParentWnd = pFrame;
    m_pDockingFrame = pFrame;
    m_nCtrlID = static_cast<int>(nID);
    m_dwStyle = dwStyle;
    pFrame->AddControlBar(this);
}

void CControlBar::ShowBar(BOOL bShow) {
    if (QWidget* w = Native().AsWidget()) w->setVisible(bShow != FALSE);
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!frame || fw::testing::Injected(fw::testing::Fault::CreateStatusBar)) return FALSE;
    auto* window = static_cast<QMainWindow*>(frame->Native().AsWidget());
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("statusbar"));
    bar->setAccessibleName(QStringLiteral("Status bar"));
    bar->setSizeGripEnabled(true);
    if (auto* grip = bar->findChild<QSizeGrip*>()) grip->setAccessibleName(QStringLiteral("Size grip"));
    window->setStatusBar(bar);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    Native().Attach(bar);
    Attach(frame, nID, dwStyle);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    auto* bar = qobject_cast<QStatusBar*>(Native().AsWidget());
    if (!bar) return FALSE;
    for (int i = 0; i < GetCount(); ++i) delete LabelOf(Native(), i);
    m_paneIds.clear();
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        const char* text = "";
        if (id != ID_SEPARATOR && !AfxLoadString(id, text)) {
            TRACE("Warning: failed to load indicator string 0x%04X.\n", id);
            return FALSE;
        }
        auto* label = new PaneText(QString::fromUtf8(text), bar);
        label->setObjectName(PaneName(i));
        // A reader speaks a pane by its text; its description says which pane it is.
        label->setAccessibleDescription(i == 0 && id == ID_SEPARATOR ? QStringLiteral("Message")
                                                                     : QStringLiteral("Status"));
        // The first separator pane is the message line: stretched and without a border.
        const bool messageLine = i == 0 && id == ID_SEPARATOR;
        if (messageLine) {
            // Whatever room the other panes leave, and none of its own asking.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            bar->addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        m_paneIds.push_back(id);
    }
    return TRUE;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    m_paneIds[static_cast<std::size_t>(nIndex)] = nID;
    if (PaneText* label = LabelOf(Native(), nIndex)) {
        label->setFrameStyle((nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
        label->SetWidth(DesktopWidth(cxWidth, label->font()));
    }
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText) {
    QLabel* label = LabelOf(Native(), nIndex);
    if (!label) return FALSE;
    const QString text = QString::fromUtf8(lpszNewText ? lpszNewText : "");
    if (label->text() != text) label->setText(text);
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const {
    QLabel* label = LabelOf(Native(), nIndex);
    return label ? label->text().toStdString() : std::string();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    // Panes without a handler keep their text; the message line is the frame's.
    for (int i = 0; i < GetCount(); ++i) {
        const UINT id = m_paneIds[static_cast<std::size_t>(i)];
        if (id == ID_SEPARATOR) continue;
        PaneCmdUI state(this, i, id);
        state.DoUpdate(pTarget, FALSE);
    }
}
