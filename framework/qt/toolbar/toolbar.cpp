// The toolbar of the frame: its buttons from the toolbar resource, their texts and prompts,
// and its docking sides. The border rectangle, the extended styles and the bar's own
// layout code are ignored: Qt lays the docked bar out.
#include "framework/controlbars.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QWidgetAction>
#include <algorithm>

#include "framework/frame.h"
#include "framework/qt/frame/actioncmdui.h"
#include "framework/qt/toolbar/buttoncolors.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/toolbar/dockingtoolbar.h"
#include "framework/qt/toolbar/toolbarrules.h"
#include "framework/resources.h"
#include "framework/testing/hooks.h"

namespace {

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

}  // namespace

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    if (auto* toolbar = qobject_cast<QToolBar*>(Native().AsWidget())) {
        toolbar->setAllowedAreas(fw::AreasForStyle(dwDockStyle));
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
    toolbar->setAccessibleName(QStringLiteral("Toolbar"));
    toolbar->setMovable((dwStyle & CBRS_GRIPPER) != 0);
    toolbar->setAllowedAreas(fw::AreasForStyle(dwStyle & CBRS_ALIGN_ANY));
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
    CFrameWnd* frame = m_pDockingFrame;
    const bool tips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
    // The button under the pointer or the keyboard prompts; leaving it brings the idle text back.
    if (m_dwStyle & CBRS_FLYBY)
        toolbar->SetPrompt([frame](QAction* on) { frame->SetMessageText(on ? on->data().toUInt() : 0u); });
    auto* checkedFrame = new fw::CheckedFrame(toolbar);
    for (UINT id : resource->buttons) {
        QWidgetAction* action = toolbar->AddButton();
        colors->Add(action);
        action->setData(id);
        // The action has no text of its own, so a command without a string has no tooltip.
        const ButtonTexts texts = TextsOf(id, *resource);
        if (tips) action->setToolTip(texts.tip);
        // Read by screen readers only: the tooltip's words and the prompt, on the button.
        QWidget* button = action->defaultWidget();
        button->setAccessibleName(texts.spokenName);
        button->setAccessibleDescription(texts.prompt);
        QObject::connect(action, &QAction::triggered, toolbar, [frame, id] { frame->OnCommand(id); });
        button->installEventFilter(checkedFrame);
    }
    return TRUE;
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
