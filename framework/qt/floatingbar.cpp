#include "framework/qt/floatingbar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "framework/qt/accessiblebutton.h"

namespace fw {

namespace {

// The frame around the buttons, which is also where the window is taken to be resized.
constexpr int kBorder = 4;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Whether the X server has the left button down; false where there is no X server to ask.
bool LeftButtonHeldOnX() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr), std::free);
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1);
}

}  // namespace

// The keyboard's mark is the focus ring the style draws on a button with the focus, which
// these buttons never have: the frame keeps it.
class FloatingBar::Button : public QToolButton {
public:
    using QToolButton::QToolButton;
    bool Marked() const { return m_marked; }
    void SetMarked(bool marked) {
        if (marked == m_marked) return;
        m_marked = marked;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Some styles ring only a focus that the keyboard moved, as this one always is.
        if (m_marked) option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

private:
    bool m_marked = false;
};

FloatingBar::FloatingBar(QToolBar* toolbar, QWidget* owner, Handlers handlers)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_handlers(std::move(handlers)) {
    setWindowTitle(toolbar->windowTitle());
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ReadButtonsAsCommands(this);
    setAccessibleName(toolbar->accessibleName());
    for (QAction* action : toolbar->actions()) {
        auto* button = new Button(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(toolbar->iconSize());
        if (QWidget* docked = toolbar->widgetForAction(action)) {
            button->setAccessibleName(docked->accessibleName());
            button->setAccessibleDescription(docked->accessibleDescription());
            m_buttonSize = m_buttonSize.expandedTo(docked->sizeHint());
        }
        m_buttonSize = m_buttonSize.expandedTo(button->sizeHint());
        if (m_handlers.buttonMade) m_handlers.buttonMade(button);
        m_buttons.push_back(button);
    }
    m_close = new QToolButton(this);
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    QObject::connect(m_close, &QToolButton::clicked, this, [this] { m_handlers.close(); });
    m_systemGestureWatch = new QTimer(this);
    m_systemGestureWatch->setInterval(20);
    QObject::connect(m_systemGestureWatch, &QTimer::timeout, this, [this] { WatchSystemGesture(); });
    SetColumns(Count());
    // From one row to one column: whatever the window system makes of a resize in between
    // snaps to whole rows.
    setMinimumSize(SizeFor(1).width(), SizeFor(Count()).height());
    setMaximumSize(SizeFor(Count()).width(), SizeFor(1).height());
}

QToolButton* FloatingBar::ButtonAt(int index) const {
    return index >= 0 && index < Count() ? m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

void FloatingBar::MarkForKeyboard(int index) {
    for (int i = 0; i < Count(); ++i) m_buttons[static_cast<std::size_t>(i)]->SetMarked(i == index);
    // A screen reader follows the keyboard to the button, as it would a focused one.
    if (QToolButton* marked = ButtonAt(index)) {
        QAccessibleEvent focus(marked, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QToolButton* FloatingBar::MarkedButton() const {
    const auto marked = std::find_if(m_buttons.begin(), m_buttons.end(), [](const Button* b) { return b->Marked(); });
    return marked == m_buttons.end() ? nullptr : *marked;
}

QRect FloatingBar::CaptionRect() const {
    const int height = std::max(fontMetrics().height(), 12) + 4;
    return {kBorder, kBorder, width() - 2 * kBorder, height};
}

QSize FloatingBar::SizeFor(int columns) const {
    const int rows = CeilDiv(Count(), columns);
    return {2 * kBorder + columns * m_buttonSize.width(),
            2 * kBorder + CaptionRect().height() + rows * m_buttonSize.height()};
}

int FloatingBar::ColumnsForWidth(int width) const {
    return std::clamp((width - 2 * kBorder) / m_buttonSize.width(), 1, std::max(Count(), 1));
}

int FloatingBar::ColumnsForHeight(int height) const {
    const int rows = std::clamp((height - 2 * kBorder - CaptionRect().height()) / m_buttonSize.height(), 1,
                                std::max(Count(), 1));
    return CeilDiv(std::max(Count(), 1), rows);
}

void FloatingBar::SetColumns(int columns) {
    m_columns = std::clamp(columns, 1, std::max(Count(), 1));
    resize(SizeFor(m_columns));
    Layout();
}

void FloatingBar::Layout() {
    const QRect caption = CaptionRect();
    const int side = caption.height() - 2;
    m_close->setGeometry(caption.right() - side, caption.top() + 1, side, side);
    for (int i = 0; i < Count(); ++i) {
        const QPoint cell(i % m_columns, i / m_columns);
        m_buttons[static_cast<std::size_t>(i)]->setGeometry(
            QRect(QPoint(kBorder + cell.x() * m_buttonSize.width(),
                         kBorder + caption.height() + cell.y() * m_buttonSize.height()),
                  m_buttonSize));
    }
}

void FloatingBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    const QRect caption = CaptionRect();
    painter.fillRect(caption, palette().highlight());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(caption.adjusted(4, 0, -caption.height(), 0), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
}

Qt::Edges FloatingBar::EdgesAt(QPoint pos) const {
    Qt::Edges edges;
    if (pos.x() < kBorder) edges |= Qt::LeftEdge;
    if (pos.x() >= width() - kBorder) edges |= Qt::RightEdge;
    if (pos.y() < kBorder) edges |= Qt::TopEdge;
    if (pos.y() >= height() - kBorder) edges |= Qt::BottomEdge;
    return edges;
}

void FloatingBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    m_pressOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    m_pressGeometry = geometry();
    m_moving = false;
    m_resizing = EdgesAt(pos);
    m_captionPressed = !m_resizing && CaptionRect().contains(pos);
    m_systemResizing = {};
    if (m_resizing && windowHandle()->startSystemResize(m_resizing)) {
        std::swap(m_resizing, m_systemResizing);
        m_systemGestureWatch->start();
    }
}

// A move starts once the pointer leaves a click's wobble, so that clicks and double clicks
// on the caption stay the window's own.
void FloatingBar::StartMoving(QPoint global) {
    if ((global - m_pressOffset - m_pressGeometry.topLeft()).manhattanLength() < QApplication::startDragDistance())
        return;
    m_captionPressed = false;
    // Under the pointer first, so that the window system's move starts from where it is.
    move(global - m_pressOffset);
    if (windowHandle()->startSystemMove())
        m_systemGestureWatch->start();
    else
        m_moving = true;
}

// The window system ends its move or resize without a word to the window. On X the button
// let go says it is over, and the pointer says where a move let go. A Wayland compositor
// keeps both to itself: a window it moved docks by a double click, not by a drop.
void FloatingBar::WatchSystemGesture() {
    if (LeftButtonHeldOnX()) return;
    m_systemGestureWatch->stop();
    const bool onX = qGuiApp->nativeInterface<QNativeInterface::QX11Application>() != nullptr;
    if (m_systemResizing) {
        SnapToRows();
        m_systemResizing = {};
    } else if (onX) {
        m_handlers.dropped(QCursor::pos());
    }
}

void FloatingBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (m_captionPressed) StartMoving(global);
    if (m_moving) {
        move(global - m_pressOffset);
        return;
    }
    if (m_resizing) {
        Resize(global);
        return;
    }
    const Qt::Edges edges = EdgesAt(event->position().toPoint());
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge), vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical)
        setCursor(edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                               : Qt::SizeBDiagCursor);
    else if (horizontal)
        setCursor(Qt::SizeHorCursor);
    else if (vertical)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

// The edges not dragged stay put; the shape snaps to whole rows as the window resizes.
void FloatingBar::Resize(QPoint global) {
    const QRect start = m_pressGeometry;
    int columns = m_columns;
    if (m_resizing & (Qt::LeftEdge | Qt::RightEdge)) {
        const int wanted = m_resizing.testFlag(Qt::LeftEdge) ? start.right() - global.x() : global.x() - start.left();
        columns = ColumnsForWidth(wanted);
    } else {
        const int wanted = m_resizing.testFlag(Qt::TopEdge) ? start.bottom() - global.y() : global.y() - start.top();
        columns = ColumnsForHeight(wanted);
    }
    if (columns == m_columns) return;
    const QSize size = SizeFor(columns);
    const int x = m_resizing.testFlag(Qt::LeftEdge) ? start.right() + 1 - size.width() : start.left();
    const int y = m_resizing.testFlag(Qt::TopEdge) ? start.bottom() + 1 - size.height() : start.top();
    setGeometry(x, y, size.width(), size.height());
}

// Whoever resized the window, its buttons rewrap into as many columns as its new width
// holds, or, when only the height changed, as its rows need. The window then takes the
// size of those whole rows at once, or, while a window manager still drags an edge, once
// it lets go: a size of its own in the middle of the manager's drag would fight it.
void FloatingBar::resizeEvent(QResizeEvent* event) {
    const QSize asked = event->size(), shape = SizeFor(m_columns);
    if (asked != shape)
        m_columns = asked.width() != shape.width() ? ColumnsForWidth(asked.width()) : ColumnsForHeight(asked.height());
    Layout();
    if (!m_systemGestureWatch->isActive()) SnapToRows();
}

// The edges that the window system dragged are the ones that move.
void FloatingBar::SnapToRows() {
    QRect snapped(geometry().topLeft(), SizeFor(m_columns));
    if (m_systemResizing.testFlag(Qt::LeftEdge)) snapped.moveRight(geometry().right());
    if (m_systemResizing.testFlag(Qt::TopEdge)) snapped.moveBottom(geometry().bottom());
    if (snapped != geometry()) setGeometry(snapped);
}

void FloatingBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool dropped = m_moving;
    m_moving = false;
    m_captionPressed = false;
    m_resizing = {};
    if (dropped) m_handlers.dropped(event->globalPosition().toPoint());
}

void FloatingBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CaptionRect().contains(event->position().toPoint()))
        m_handlers.dockWhereItWas();
}

// The window manager's close hides the toolbar as the close box does.
void FloatingBar::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_handlers.close();
}

void FloatingBar::contextMenuEvent(QContextMenuEvent* event) { m_handlers.contextMenu(event->globalPos()); }

}  // namespace fw
