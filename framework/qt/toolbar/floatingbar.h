// The toolbar's window while it floats. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QWidget>
#include <functional>
#include <vector>

class QToolBar;
class QToolButton;

namespace fw {

class CommandButton;

// A small tool window with a caption and a close box, drawn here so that it looks and acts
// the same with a window manager and without one. It holds the toolbar's own buttons while
// the bar floats, rewrapped into as many rows as its width allows after every resize; it
// always holds whole rows. How it moves, resizes and takes the keyboard: dockingtoolbar.h.
class FloatingBar : public QWidget {
public:
    struct Handlers {
        std::function<void()> close;              // the close box
        std::function<void(QPoint)> dropped;      // moved by the caption, let go at a global position
        std::function<void()> dockWhereItWas;     // the caption double-clicked
        std::function<void(QPoint)> contextMenu;  // a right click, at a global position
    };

    FloatingBar(QToolBar* toolbar, std::vector<CommandButton*> buttons, QWidget* owner, Handlers handlers);

    // Takes the buttons in, out of the bar's layout, and lays them out in the rows it has.
    void Hold();
    // Rewraps the buttons into rows of this many (at least one, at most all of them).
    void SetColumns(int columns);
    // The columns a window this wide holds, or this high when rows are what changes.
    int ColumnsForWidth(int width) const;
    int ColumnsForHeight(int height) const;
    QSize SizeFor(int columns) const;
    QRect CaptionRect() const;
    // The button the keyboard's ring is on; null when none is.
    QToolButton* MarkedButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Qt::Edges EdgesAt(QPoint pos) const;
    void StartMoving(QPoint global);
    void ShowEdgeCursor(QPoint pos);
    void Resize(QPoint global);
    bool Holds() const;
    void Layout();
    void SnapToRows();
    int Count() const { return static_cast<int>(m_buttons.size()); }

    Handlers m_handlers;
    std::vector<CommandButton*> m_buttons;
    QToolButton* m_close = nullptr;
    QSize m_buttonSize;
    int m_columns = 1;
    // What the pointer is doing since the press: about to move the window by the caption,
    // moving it, or resizing it by these edges.
    bool m_captionPressed = false;
    bool m_moving = false;
    Qt::Edges m_resizing;
    QPoint m_pressOffset;
    QRect m_pressGeometry;
};

}  // namespace fw
