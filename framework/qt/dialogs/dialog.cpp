#include "framework/dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <span>
#include <vector>
#include <cstdlib>

#include "framework/app.h"
#include "framework/ddx.h"
#include "framework/qt/accessibility/editboxreading.h"
#include "framework/qt/dialogs/dialogunits.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/dialogs/radiogroupkeys.h"
#include "framework/resources.h"
#include "framework/text/trace.h"

namespace {

// Escape and the close box reach the dialog as its Cancel command.
class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog* dialog, QWidget* owner) : QDialog(owner), m_dialog(dialog) {}
    void reject() override { m_dialog->SendMessage(WM_COMMAND, IDCANCEL); }

private:
    CDialog* m_dialog;
};

// The templates name "MS Sans Serif", a Windows bitmap font that Linux does not have: the
// desktop's default sans font at the template's size stands in for it.
QFont DialogFont(const DialogTemplateResource& t) {
    const QString name = QString::fromUtf8(t.fontName ? t.fontName : "");
    QFont font = name.isEmpty() || name == QLatin1String("MS Sans Serif")
                     ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                     : QFont(name);
    if (t.fontPointSize > 0) font.setPointSize(t.fontPointSize);
    return font;
}

QWidget* OwnerWidget(CWnd* parent) {
    // The view is a native surface without a widget of its own: its frame owns the dialog.
    for (CWnd* wnd = parent; wnd; wnd = wnd->GetParent())
        if (QWidget* widget = wnd->Native().AsWidget()) return widget->window();
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Native().AsWidget() : nullptr;
}

QPixmap IconPixmap(const char* idText) {
    const long id = idText ? std::strtol(idText, nullptr, 10) : 0;
    const IconResource* icon = id > 0 ? fw::FindIcon(static_cast<UINT>(id)) : nullptr;
    return icon ? QPixmap(icon->xpm) : QPixmap();
}

QWidget* MakeControl(const DialogControlResource& control, CDialog* dialog, QWidget* parent,
                     QButtonGroup*& radioGroup) {
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    const int id = control.nID;
    if (control.style & WS_GROUP) radioGroup = nullptr;
    switch (control.kind) {
    case DialogControlKind::PushButton:
    case DialogControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == DialogControlKind::DefPushButton);
        QObject::connect(button, &QPushButton::clicked, parent, [dialog, id] {
            dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(id));
        });
        return button;
    }
    case DialogControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case DialogControlKind::EditText: {
        // A line edit always scrolls its text sideways, as ES_AUTOHSCROLL asks.
        // Marked before it has a text, whose change a reader would otherwise be told of first.
        auto* edit = new QLineEdit(parent);
        fw::ReadAsEditBox(edit);
        edit->setText(text);
        edit->setFrame((control.style & WS_BORDER) != 0);
        return edit;
    }
    case DialogControlKind::LText: {
        // Plain text: an ampersand is shown, never taken as a mnemonic.
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case DialogControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setPixmap(IconPixmap(control.text));
        // The program's icon: a reader names it after the program.
        label->setAccessibleName(QString::fromUtf8(AfxGetAppName()));
        return label;
    }
    case DialogControlKind::AutoRadioButton: {
        // The button group keeps the buttons exclusive within their group only, not across
        // the whole dialog; they stay auto-exclusive, which is what makes them radio buttons
        // to a screen reader.
        auto* radio = new QRadioButton(text, parent);
        if (!radioGroup) radioGroup = new QButtonGroup(parent);
        radioGroup->addButton(radio);
        return radio;
    }
    }
    return new QWidget(parent);
}

QSize ItemSize(const DialogControlResource& control, QWidget* item, const fw::DialogUnits& units) {
    QSize size(units.X(control.cx), units.Y(control.cy));
    const auto* label = qobject_cast<QLabel*>(item);
    if (!label) return size;
    // An icon control takes the size of its icon, whatever the template says.
    if (control.kind == DialogControlKind::Icon) return label->pixmap().size();
    // The stand-in font runs wider than the one the template was laid out for: a label
    // grows to show its whole text rather than cut it off.
    size.setWidth(std::max(size.width(), label->sizeHint().width()));
    return size;
}

bool OverlapsVertically(const DialogControlResource& a, const DialogControlResource& b) {
    return a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// The label a reader takes for an edit box's name: the nearest one in front of it, on the
// same line.
const DialogControlResource* LabelInFrontOf(const DialogControlResource& edit,
                                            std::span<const DialogControlResource> controls) {
    const DialogControlResource* nearest = nullptr;
    for (const DialogControlResource& control : controls) {
        if (control.kind != DialogControlKind::LText || control.x + control.cx > edit.x) continue;
        if (!OverlapsVertically(control, edit)) continue;
        if (!nearest || control.x > nearest->x) nearest = &control;
    }
    return nearest;
}

// A label's buddy is what screen readers read its text for; these labels carry no
// mnemonics, so a buddy changes nothing on the screen. items[i] is controls[i]'s widget.
void NameEditBoxes(std::span<const DialogControlResource> controls, const std::vector<QWidget*>& items) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != DialogControlKind::EditText) continue;
        const DialogControlResource* label = LabelInFrontOf(controls[i], controls);
        if (!label) continue;
        if (auto* labelWidget = qobject_cast<QLabel*>(items[static_cast<std::size_t>(label - controls.data())]))
            labelWidget->setBuddy(items[i]);
    }
}

bool Holds(const DialogControlResource& outer, const DialogControlResource& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy && outer.cx * outer.cy > inner.cx * inner.cy;
}

// The group box a control sits in: the smallest that holds it whole, and is larger than it,
// so that no two boxes hold each other.
const DialogControlResource* GroupAround(const DialogControlResource& control,
                                         std::span<const DialogControlResource> controls) {
    const DialogControlResource* group = nullptr;
    for (const DialogControlResource& box : controls) {
        if (box.kind != DialogControlKind::GroupBox || !Holds(box, control)) continue;
        if (!group || box.cx * box.cy < group->cx * group->cy) group = &box;
    }
    return group;
}

// A template draws a group box as a frame beside its controls. Made their parent, the box
// is what a reader says as the focus enters it ("Light0 Intensity") and the caption it
// relates each of them to. Moving a widget inside its window keeps its place in the tab
// order, which stays the template's. items[i] is controls[i]'s widget.
void PutControlsInTheirGroups(std::span<const DialogControlResource> controls, const std::vector<QWidget*>& items) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControlResource* group = GroupAround(controls[i], controls);
        if (!group) continue;
        QWidget* box = items[static_cast<std::size_t>(group - controls.data())];
        QWidget* item = items[i];
        const QPoint at = box->mapFrom(item->parentWidget(), item->pos());
        item->setParent(box);
        item->move(at);
    }
}

Qt::FocusPolicy FocusPolicyFor(const DialogControlResource& control) {
    switch (control.kind) {
    case DialogControlKind::GroupBox:
    case DialogControlKind::LText:
    case DialogControlKind::Icon:
        return Qt::NoFocus;
    default:
        return control.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate) { m_pParentWnd = pParentWnd; }

int CDialog::DoModal() {
    const DialogTemplateResource* dialogTemplate = fw::FindDialog(m_nIDTemplate);
    if (!dialogTemplate) {
        TRACE("Error: dialog template %u not found.\n", m_nIDTemplate);
        return -1;
    }

    auto* widget = new DialogWidget(this, OwnerWidget(m_pParentWnd));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialogTemplate->style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (dialogTemplate->style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    widget->setWindowFlags(flags);
    widget->setWindowTitle(QString::fromUtf8(dialogTemplate->caption ? dialogTemplate->caption : ""));
    widget->setFont(DialogFont(*dialogTemplate));
    const fw::DialogUnits units(widget->font());
    widget->setFixedSize(units.X(dialogTemplate->cx), units.Y(dialogTemplate->cy));
    Native().Attach(widget);
    CreateItems(*dialogTemplate, units);

    if (OnInitDialog()) FocusFirstTabStop(*dialogTemplate);
    const int result = widget->exec();

    DestroyWindow();
    DestroyItems();
    return result;
}

void CDialog::CreateItems(const DialogTemplateResource& dialogTemplate, const fw::DialogUnits& units) {
    QWidget* widget = Native().AsWidget();
    QButtonGroup* radioGroup = nullptr;
    std::vector<QButtonGroup*> radioGroups;
    std::vector<QWidget*> widgets;
    for (const DialogControlResource& control : dialogTemplate.controls) {
        QWidget* item = MakeControl(control, this, widget, radioGroup);
        if (radioGroup && (radioGroups.empty() || radioGroups.back() != radioGroup)) radioGroups.push_back(radioGroup);
        widgets.push_back(item);
        item->move(units.X(control.x), units.Y(control.y));
        item->resize(ItemSize(control, item, units));
        item->setFocusPolicy(FocusPolicyFor(control));
        item->setEnabled((control.style & WS_DISABLED) == 0);

        auto wnd = std::make_unique<CWnd>();
        wnd->Native().Attach(item);
        Native().children.emplace(control.nID, wnd.get());
        m_items.push_back(std::move(wnd));
    }
    NameEditBoxes(dialogTemplate.controls, widgets);
    PutControlsInTheirGroups(dialogTemplate.controls, widgets);
    // The template gives a radio group no tab stop, which leaves it out of reach of the
    // keyboard; each group becomes one stop, as on every desktop.
    for (QButtonGroup* group : radioGroups) fw::MakeOneTabStop(group);
}

void CDialog::FocusFirstTabStop(const DialogTemplateResource& dialogTemplate) {
    for (const DialogControlResource& control : dialogTemplate.controls) {
        if (!(control.style & WS_TABSTOP)) continue;
        CWnd* item = GetDlgItem(control.nID);
        if (item && item->IsWindowEnabled()) {
            item->Native().AsWidget()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CDialog::DestroyItems() {
    Native().children.clear();
    m_items.clear();
}

void CDialog::EndDialog(int nResult) {
    if (auto* widget = qobject_cast<QDialog*>(Native().AsWidget())) widget->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
