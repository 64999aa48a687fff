// The toolbar's widget: docked by Qt on any side of the frame, floating in a window of its
// own. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QPointer>
#include <QToolBar>
#include <functional>
#include <optional>

#include "framework/qt/floatingbar.h"

class QMainWindow;

namespace fw {

class DockingToolBar : public QToolBar {
public:
    // close hides the bar the way the frame's View menu does.
    DockingToolBar(QMainWindow* frame, std::function<void()> close);

    // Docked and shown, or floating with its window shown.
    bool IsShown() const;
    void Show(bool show);
    bool IsFloatingWindow() const { return m_floating; }
    FloatingBar* FloatingWindow() const { return m_floater; }

    // Into its floating window, whose top left corner goes to the global position.
    void Float(QPoint topLeft);
    // Where it floated last, or near the frame's top left corner before it ever did.
    void FloatWhereItWas();
    void Dock(Qt::ToolBarArea area);
    // Readies each button of the floating window as the docked ones were.
    void SetButtonSetup(std::function<void(QWidget*)> setup) { m_buttonSetup = std::move(setup); }
    // Told whenever the floating window shows (true) or hides, docking or closed (false).
    void SetFloatingShown(std::function<void(bool)> shown) { m_floatingShown = std::move(shown); }

protected:
    bool event(QEvent* event) override;

private:
    void TellFloatingShown(bool shown) const;
    void AfterDrag();
    bool DragByGripper(QEvent* event);
    Qt::ToolBarArea DockAreaAt(QPoint global) const;
    bool OnGripper(QPoint pos) const;

    QMainWindow* m_frame;
    std::function<void()> m_close;
    std::function<void(QWidget*)> m_buttonSetup;
    std::function<void(bool)> m_floatingShown;
    QPointer<FloatingBar> m_floater;
    bool m_floating = false;
    std::optional<QPoint> m_lastFloated;
    std::optional<QPoint> m_gripperPressedAt;  // global
    Qt::ToolBarArea m_lastArea = Qt::TopToolBarArea;
};

}  // namespace fw
