#include "framework/qt/floatingbar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "framework/qt/accessiblebutton.h"

namespace fw {

namespace {

// The frame around the buttons, which is also where the window is taken to be resized.
constexpr int kBorder = 4;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

FloatingBar::FloatingBar(QToolBar* toolbar, QWidget* owner, Handlers handlers)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_handlers(std::move(handlers)) {
    setWindowTitle(toolbar->windowTitle());
    setMouseTracking(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ReadButtonsAsCommands(this);
    for (QAction* action : toolbar->actions()) {
        auto* button = new QToolButton(this);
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
    SetColumns(Count());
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
    setFixedSize(SizeFor(m_columns));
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

int FloatingBar::EdgesAt(QPoint pos) const {
    int edges = None;
    if (pos.x() < kBorder) edges |= Left;
    if (pos.x() >= width() - kBorder) edges |= Right;
    if (pos.y() < kBorder) edges |= Top;
    if (pos.y() >= height() - kBorder) edges |= Bottom;
    return edges;
}

void FloatingBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    m_pressOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    m_pressGeometry = geometry();
    m_resizing = EdgesAt(pos);
    m_moving = !m_resizing && CaptionRect().contains(pos);
    m_moved = false;
}

void FloatingBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (m_moving) {
        m_moved = m_moved || (global - m_pressOffset - m_pressGeometry.topLeft()).manhattanLength() >=
                                 QApplication::startDragDistance();
        if (m_moved) move(global - m_pressOffset);
        return;
    }
    if (m_resizing) {
        Resize(global);
        return;
    }
    const int edges = EdgesAt(event->position().toPoint());
    if ((edges & (Left | Right)) && (edges & (Top | Bottom)))
        setCursor(((edges & Left) != 0) == ((edges & Top) != 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    else if (edges & (Left | Right))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Top | Bottom))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

// The window takes the nearest shape of whole rows; the edges not dragged stay put.
void FloatingBar::Resize(QPoint global) {
    const QRect start = m_pressGeometry;
    int columns = m_columns;
    if (m_resizing & (Left | Right)) {
        const int wanted = (m_resizing & Left) ? start.right() - global.x() : global.x() - start.left();
        columns = ColumnsForWidth(wanted);
    } else {
        const int wanted = (m_resizing & Top) ? start.bottom() - global.y() : global.y() - start.top();
        columns = ColumnsForHeight(wanted);
    }
    if (columns == m_columns) return;
    const QSize size = SizeFor(columns);
    const int x = (m_resizing & Left) ? start.right() + 1 - size.width() : start.left();
    const int y = (m_resizing & Top) ? start.bottom() + 1 - size.height() : start.top();
    SetColumns(columns);
    move(x, y);
}

void FloatingBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool dropped = m_moving && m_moved;
    m_moving = false;
    m_resizing = None;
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
