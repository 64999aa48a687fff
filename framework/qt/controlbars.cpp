// The toolbar and the status bar on QToolBar and QStatusBar: buttons, separators, docking
// sides, the gripper, panes and their texts. The border rectangle, the extended styles and
// the bar's own layout code are ignored: Qt lays the bars out.
#include "framework/controlbars.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QImage>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <QHelpEvent>
#include <algorithm>

#include "framework/qt/accessiblebutton.h"
#include "framework/qt/actioncmdui.h"
#include "framework/qt/buttoncolors.h"
#include "framework/qt/dialogunits.h"
#include "framework/qt/dockingtoolbar.h"
#include "framework/qt/toolbarfocus.h"
#include "framework/frame.h"
#include "framework/qt/native.h"
#include "framework/resources.h"
#include "framework/testing/hooks.h"
#include "framework/text/trace.h"

namespace {

Qt::ToolBarAreas AreasFor(DWORD dockStyle) {
    Qt::ToolBarAreas areas;
    if (dockStyle & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (dockStyle & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    if (dockStyle & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (dockStyle & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    return areas;
}

// Leaving a button or the toolbar brings the idle text back into the message pane.
class FlyByFilter : public QObject {
public:
    explicit FlyByFilter(CFrameWnd* frame, QObject* parent) : QObject(parent), m_frame(frame) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Leave) m_frame->SetMessageText(0u);
        return false;
    }

private:
    CFrameWnd* m_frame;
};

class PaneCmdUI : public CCmdUI {
public:
    PaneCmdUI(CStatusBar* bar, int index, UINT nID) : m_bar(bar), m_index(index) { m_nID = nID; }
    void SetText(const char* lpszText) override { m_bar->SetPaneText(m_index, lpszText); }

private:
    CStatusBar* m_bar;
    int m_index;
};

// A command's string is its prompt, a line feed and its tooltip.
struct ButtonTexts {
    QString prompt;
    QString tip;
    QString spokenName;
};

ButtonTexts TextsOf(UINT id, const ToolBarResource& resource) {
    ButtonTexts texts;
    const char* text = nullptr;
    if (AfxLoadString(id, text)) {
        const auto field = [text](int index) {
            const std::string_view found = fw::StringField(text, index);
            return QString::fromUtf8(found.data(), static_cast<qsizetype>(found.size()));
        };
        texts.prompt = field(0);
        texts.tip = field(1);
    }
    texts.spokenName = texts.tip.trimmed();
    if (texts.spokenName.isEmpty()) {
        const auto named = std::find_if(resource.untippedNames.begin(), resource.untippedNames.end(),
                                        [id](const StringResource& name) { return name.nID == id; });
        if (named != resource.untippedNames.end()) texts.spokenName = QString::fromUtf8(named->text);
    }
    return texts;
}

// The text starts this far inside the pane's border.
constexpr int kPaneIndent = 2;

// A text wider than its pane is cut; resting the pointer on the pane then shows the whole.
class PaneText : public QLabel {
public:
    // Marked for readers before it has a text, which would make Qt read it as a plain label.
    PaneText(const QString& text, QWidget* parent) : QLabel(parent) {
        fw::ReadAsPane(this);
        setIndent(kPaneIndent);
        setText(text);
    }
    bool IsCut() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width() - kPaneIndent; }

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
};

// The status bar keeps its panes in order.
class PaneBar : public QStatusBar {
public:
    using QStatusBar::QStatusBar;
    std::vector<PaneText*> panes;
};

PaneText* LabelOf(const fw::WndNative& native, int index) {
    auto* bar = dynamic_cast<PaneBar*>(native.AsWidget());
    if (!bar || index < 0 || index >= static_cast<int>(bar->panes.size())) return nullptr;
    return bar->panes[static_cast<std::size_t>(index)];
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

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle;
    if (auto* toolbar = qobject_cast<QToolBar*>(Native().AsWidget())) {
        toolbar->setAllowedAreas(AreasFor(dwDockStyle));
        toolbar->setMovable(dwDockStyle != 0);
        toolbar->setFloatable(dwDockStyle != 0);
    }
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!frame || fw::testing::Injected(fw::testing::Fault::CreateToolBar)) return FALSE;
    auto* window = static_cast<QMainWindow*>(frame->Native().AsWidget());
    auto* toolbar = new fw::DockingToolBar(window, [frame, this] { frame->ShowControlBar(this, FALSE, FALSE); });
    toolbar->setObjectName(QStringLiteral("toolbar"));
    fw::ReadButtonsAsCommands(toolbar);
    toolbar->setAccessibleName(QStringLiteral("Toolbar"));
    toolbar->setMovable((dwStyle & CBRS_GRIPPER) != 0);
    toolbar->setAllowedAreas(AreasFor(dwStyle & CBRS_ALIGN_ANY));
    toolbar->setVisible((dwStyle & WS_VISIBLE) != 0);
    window->addToolBar(Qt::TopToolBarArea, toolbar);
    Native().Attach(toolbar);
    Attach(frame, nID, dwStyle);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const ToolBarResource* resource = fw::FindToolBar(nIDResource);
    auto* toolbar = dynamic_cast<fw::DockingToolBar*>(Native().AsWidget());
    if (!resource || !toolbar || fw::testing::Injected(fw::testing::Fault::LoadToolBar)) return FALSE;
    QImage strip(resource->bitmapXpm);
    if (strip.isNull()) return FALSE;
    const QSize buttonSize(resource->nButtonWidth, resource->nButtonHeight);
    toolbar->setIconSize(buttonSize);
    auto* colors = new fw::ButtonColors(toolbar, std::move(strip), buttonSize);
    auto* keyboard = new fw::ToolBarFocus(toolbar);
    CFrameWnd* frame = m_pDockingFrame;
    const bool tips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
    auto* flyByLeave = (m_dwStyle & CBRS_FLYBY) ? new FlyByFilter(frame, toolbar) : nullptr;
    if (flyByLeave) toolbar->installEventFilter(flyByLeave);
    auto* checkedFrame = new fw::CheckedFrame(toolbar);
    const auto setUpButton = [flyByLeave, checkedFrame](QWidget* button) {
        button->installEventFilter(checkedFrame);
        if (flyByLeave) button->installEventFilter(flyByLeave);
    };
    toolbar->SetButtonSetup(setUpButton);
    for (UINT id : resource->buttons) {
        // An empty text leaves a button without a string without any tooltip.
        auto* action = toolbar->addAction(QString());
        colors->Add(action);
        action->setData(id);
        keyboard->Add(action);
        const ButtonTexts texts = TextsOf(id, *resource);
        if (tips) action->setToolTip(texts.tip);
        // Read by screen readers only: the tooltip's words and the prompt, on the button.
        QWidget* button = toolbar->widgetForAction(action);
        button->setAccessibleName(texts.spokenName);
        button->setAccessibleDescription(texts.prompt);
        QObject::connect(action, &QAction::triggered, toolbar, [frame, id] { frame->OnCommand(id); });
        setUpButton(button);
        if (flyByLeave)
            QObject::connect(action, &QAction::hovered, toolbar, [frame, id] { frame->SetMessageText(id); });
        m_buttons.push_back(id);
    }
    return TRUE;
}

void CControlBar::ShowBar(BOOL bShow) {
    if (QWidget* w = Native().AsWidget()) w->setVisible(bShow != FALSE);
}

BOOL CToolBar::IsVisible() const {
    auto* toolbar = dynamic_cast<fw::DockingToolBar*>(Native().AsWidget());
    return toolbar && toolbar->IsShown();
}

void CToolBar::ShowBar(BOOL bShow) {
    if (auto* toolbar = dynamic_cast<fw::DockingToolBar*>(Native().AsWidget())) toolbar->Show(bShow != FALSE);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) {
    auto* toolbar = qobject_cast<QToolBar*>(Native().AsWidget());
    if (!toolbar) return;
    for (QAction* action : toolbar->actions()) {
        fw::ActionCmdUI state(action, action->data().toUInt());
        state.DoUpdate(pTarget, bDisableIfNoHandler);
    }
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!frame || fw::testing::Injected(fw::testing::Fault::CreateStatusBar)) return FALSE;
    auto* window = static_cast<QMainWindow*>(frame->Native().AsWidget());
    auto* bar = new PaneBar(window);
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
    auto* bar = dynamic_cast<PaneBar*>(Native().AsWidget());
    if (!bar) return FALSE;
    qDeleteAll(bar->panes);
    bar->panes.clear();
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        const char* text = "";
        if (id != ID_SEPARATOR && !AfxLoadString(id, text)) {
            TRACE("Warning: failed to load indicator string 0x%04X.\n", id);
            return FALSE;
        }
        auto* label = new PaneText(QString::fromUtf8(text), bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        // A reader speaks a pane by its text; its description says which pane it is.
        label->setAccessibleDescription(i == 0 && id == ID_SEPARATOR ? QStringLiteral("Message")
                                                                     : QStringLiteral("Status"));
        bar->panes.push_back(label);
        // The first separator pane is the message line: stretched and without a border.
        const bool messageLine = i == 0 && id == ID_SEPARATOR;
        if (messageLine) {
            bar->addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({id, messageLine ? SBPS_NOBORDERS | SBPS_STRETCH : SBPS_NORMAL,
                           label->sizeHint().width()});
    }
    return TRUE;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    m_panes[static_cast<std::size_t>(nIndex)] = {nID, nStyle, cxWidth};
    if (QLabel* label = LabelOf(Native(), nIndex)) {
        label->setFrameStyle((nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(DesktopWidth(cxWidth, label->font()));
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
        const UINT id = m_panes[static_cast<std::size_t>(i)].nID;
        if (id == ID_SEPARATOR) continue;
        PaneCmdUI state(this, i, id);
        state.DoUpdate(pTarget, FALSE);
    }
}
