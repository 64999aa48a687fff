// The toolbar's window while it floats. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QWidget>
#include <functional>
#include <vector>

class QTimer;
class QToolBar;
class QToolButton;

namespace fw {

// A small tool window with a caption and a close box, drawn here so that it looks and acts
// the same with a window manager and without one. The window system moves it by the caption
// and resizes it by the edges where it offers to (a Wayland compositor, an X window manager);
// elsewhere it moves and resizes itself. Its buttons stand for the toolbar's actions and
// rewrap into as many rows as its width allows after every resize; it always holds whole
// rows. Like the desktops' palettes it never takes the keyboard focus or the activation from
// the frame it serves: the keyboard walks its buttons from the frame, which marks the one it
// is on.
class FloatingBar : public QWidget {
public:
    struct Handlers {
        std::function<void()> close;                  // the close box
        std::function<void(QPoint)> dropped;          // moved by the caption, let go at a global position
        std::function<void()> dockWhereItWas;         // the caption double-clicked
        std::function<void(QPoint)> contextMenu;      // a right click, at a global position
        std::function<void(QWidget*)> buttonMade;     // each button, as it is made
    };

    FloatingBar(QToolBar* toolbar, QWidget* owner, Handlers handlers);

    // Rewraps the buttons into rows of this many (at least one, at most all of them).
    void SetColumns(int columns);
    // The columns a window this wide holds, or this high when rows are what changes.
    int ColumnsForWidth(int width) const;
    int ColumnsForHeight(int height) const;
    QSize SizeFor(int columns) const;
    QRect CaptionRect() const;
    // The button of the toolbar's action at this index; null past the ends.
    QToolButton* ButtonAt(int index) const;
    // Rings the button at this index as the one the keyboard is on; -1 rings none.
    void MarkForKeyboard(int index);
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
    class Button;

    Qt::Edges EdgesAt(QPoint pos) const;
    void StartMoving(QPoint global);
    void WatchSystemGesture();
    void Resize(QPoint global);
    void Layout();
    void SnapToRows();
    int Count() const { return static_cast<int>(m_buttons.size()); }

    Handlers m_handlers;
    std::vector<Button*> m_buttons;
    QToolButton* m_close = nullptr;
    QSize m_buttonSize;
    int m_columns = 1;
    // What the pointer is doing since the press: about to move the window by the caption,
    // moving it itself, resizing it itself by edges; or the window system moving or resizing
    // it while the watch runs.
    bool m_captionPressed = false;
    bool m_moving = false;
    Qt::Edges m_resizing;
    Qt::Edges m_systemResizing;
    QTimer* m_systemGestureWatch = nullptr;
    QPoint m_pressOffset;
    QRect m_pressGeometry;
};

}  // namespace fw
