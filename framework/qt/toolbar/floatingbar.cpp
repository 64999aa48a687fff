#include "framework/qt/toolbar/floatingbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "framework/qt/platform/native.h"
#include "framework/qt/toolbar/commandbutton.h"
#include "framework/qt/toolbar/dockingtoolbar.h"

namespace fw {

namespace {

// The frame around the buttons, which is also where the window is taken to be resized.
constexpr int kBorder = 4;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

FloatingBar::FloatingBar(DockingToolBar* bar, QWidget* frame)
    : QWidget(frame, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_bar(bar) {
    setWindowTitle(bar->windowTitle());
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ReadButtonsAsCommands(this);
    setAccessibleName(bar->accessibleName());
    for (const CommandButton* button : bar->Buttons()) m_buttonSize = m_buttonSize.expandedTo(button->sizeHint());
    m_close = new QToolButton(this);
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    QObject::connect(m_close, &QToolButton::clicked, bar, &DockingToolBar::Close);
    m_columns = std::max(Count(), 1);
    resize(SizeFor(m_columns));
    Layout();
    // From one row to one column: whatever the window system makes of a resize in between
    // snaps to whole rows.
    setMinimumSize(SizeFor(1).width(), SizeFor(Count()).height());
    setMaximumSize(SizeFor(Count()).width(), SizeFor(1).height());
}

int FloatingBar::Count() const { return static_cast<int>(m_bar->Buttons().size()); }

void FloatingBar::Hold() {
    for (CommandButton* button : m_bar->Buttons()) {
        button->setParent(this);
        button->show();
    }
    Layout();
}

QToolButton* FloatingBar::MarkedButton() const {
    if (!m_bar->IsFloatingWindow()) return nullptr;
    const auto& buttons = m_bar->Buttons();
    const auto marked =
        std::find_if(buttons.begin(), buttons.end(), [](const CommandButton* b) { return b->Marked(); });
    return marked == buttons.end() ? nullptr : *marked;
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

void FloatingBar::Layout() {
    const QRect caption = CaptionRect();
    const int side = caption.height() - 2;
    m_close->setGeometry(caption.right() - side, caption.top() + 1, side, side);
    // Buttons still in the docked bar are the bar's to place.
    if (!m_bar->IsFloatingWindow()) return;
    for (int i = 0; i < Count(); ++i) {
        const QPoint cell(i % m_columns, i / m_columns);
        m_bar->Buttons()[static_cast<std::size_t>(i)]->setGeometry(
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

// On X the window moves and resizes itself: the press holds the pointer for it until the
// button is let go, wherever the pointer goes meanwhile, as it does for Qt's own floating
// dock windows. A Wayland compositor lets no client place its windows: it moves and resizes
// the window itself, and keeps to itself where a move lets go.
void FloatingBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    m_pressOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    m_pressGeometry = geometry();
    m_moving = false;
    m_resizing = EdgesAt(pos);
    m_captionPressed = !m_resizing && CaptionRect().contains(pos);
    if (m_resizing && OnlyPressesGrabThePointer()) {
        windowHandle()->startSystemResize(m_resizing);
        m_resizing = {};
    }
}

// A move starts once the pointer leaves a click's wobble, so that clicks and double clicks
// on the caption stay the window's own.
void FloatingBar::StartMoving(QPoint global) {
    if ((global - m_pressOffset - m_pressGeometry.topLeft()).manhattanLength() < QApplication::startDragDistance())
        return;
    m_captionPressed = false;
    if (OnlyPressesGrabThePointer())
        windowHandle()->startSystemMove();
    else
        m_moving = true;
}

void FloatingBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (m_captionPressed) StartMoving(global);
    if (m_moving)
        move(global - m_pressOffset);
    else if (m_resizing)
        Resize(global);
    else
        ShowEdgeCursor(event->position().toPoint());
}

void FloatingBar::ShowEdgeCursor(QPoint pos) {
    const Qt::Edges edges = EdgesAt(pos);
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
// holds, or, when only the height changed, as its rows need, and the window takes the size
// of those whole rows at once. A compositor that drags the left or top edge keeps the
// other edges where they are.
void FloatingBar::resizeEvent(QResizeEvent* event) {
    const QSize asked = event->size(), shape = SizeFor(m_columns);
    if (asked != shape)
        m_columns = asked.width() != shape.width() ? ColumnsForWidth(asked.width()) : ColumnsForHeight(asked.height());
    Layout();
    if (size() != SizeFor(m_columns)) resize(SizeFor(m_columns));
}

void FloatingBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool dropped = m_moving;
    m_moving = false;
    m_captionPressed = false;
    m_resizing = {};
    if (dropped) m_bar->DropAt(event->globalPosition().toPoint());
}

void FloatingBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CaptionRect().contains(event->position().toPoint()))
        m_bar->DockWhereItWas();
}

// A Wayland compositor's desktop shell (weston's) hands a click's activation to the last
// window tied to the one clicked: tied to the frame, the floating window would take the
// keyboard from it at every click in the frame, and keep it. So on Wayland it is tied to
// nothing, before the window system learns of it, each time it shows; a click in the frame
// then gives the frame the keyboard, as the window manager does on X.
void FloatingBar::showEvent(QShowEvent* event) {
    if (KeyboardFollowsTheClick() && windowHandle()) windowHandle()->setTransientParent(nullptr);
    QWidget::showEvent(event);
}

// The window manager's close hides the toolbar as the close box does.
void FloatingBar::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_bar->Close();
}

// A right click offers the frame's menu of bars, as one on the docked bar does.
void FloatingBar::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(static_cast<QMainWindow*>(parentWidget())->createPopupMenu());
    if (menu) menu->exec(event->globalPos());
}

}  // namespace fw
