// The toolbar's window while it floats. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QWidget>

class QToolButton;

namespace fw {

class DockingToolBar;

// A small tool window with a caption and a close box, drawn here so that it looks and acts
// the same with a window manager and without one. It holds the toolbar's own buttons while
// the bar floats, rewrapped into as many rows as its width allows after every resize; it
// always holds whole rows. How it moves, resizes and takes the keyboard: dockingtoolbar.h.
class FloatingBar : public QWidget {
public:
    FloatingBar(DockingToolBar* bar, QWidget* frame);

    // Takes the buttons in, out of the bar's layout, and lays them out in the rows it has.
    void Hold();
    // The size of the window with the buttons in rows of this many.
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
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The columns a window this wide holds, or this high when rows are what changes.
    int ColumnsForWidth(int width) const;
    int ColumnsForHeight(int height) const;
    Qt::Edges EdgesAt(QPoint pos) const;
    void StartMoving(QPoint global);
    void ShowEdgeCursor(QPoint pos);
    void Resize(QPoint global);
    void Layout();
    int Count() const;

    DockingToolBar* m_bar;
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
