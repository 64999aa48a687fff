// The toolbar's window while it floats. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QWidget>
#include <functional>
#include <vector>

class QToolBar;
class QToolButton;

namespace fw {

// A small tool window with a caption and a close box, drawn here so that it looks and acts
// the same with a window manager and without one. Its buttons stand for the toolbar's
// actions and rewrap into as many rows as its width allows when it is resized by an edge;
// it always holds whole rows.
class FloatingBar : public QWidget {
public:
    struct Handlers {
        std::function<void()> close;                  // the close box
        std::function<void(QPoint)> dropped;          // the caption let go at a global position
        std::function<void()> dockWhereItWas;         // the caption double-clicked
        std::function<void(QPoint)> contextMenu;      // a right click, at a global position
        std::function<void(QWidget*)> buttonMade;     // each button, as it is made
    };

    FloatingBar(QToolBar* toolbar, QWidget* owner, Handlers handlers);

    int Columns() const { return m_columns; }
    // Rewraps the buttons into rows of this many (at least one, at most all of them).
    void SetColumns(int columns);
    // The columns a window this wide holds, or this high when rows are what changes.
    int ColumnsForWidth(int width) const;
    int ColumnsForHeight(int height) const;
    QSize SizeFor(int columns) const;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
    int EdgesAt(QPoint pos) const;
    void Resize(QPoint global);
    void Layout();
    int Count() const { return static_cast<int>(m_buttons.size()); }

    Handlers m_handlers;
    std::vector<QToolButton*> m_buttons;
    QToolButton* m_close = nullptr;
    QSize m_buttonSize;
    int m_columns = 1;
    // What the pointer is doing since the press: moving the window, or resizing it by edges.
    bool m_moving = false;
    bool m_moved = false;  // further than a click's wobble
    int m_resizing = None;
    QPoint m_pressOffset;
    QRect m_pressGeometry;
};

}  // namespace fw
