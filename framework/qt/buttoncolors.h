// Toolbar images in the desktop's colours. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <vector>

class QAction;
class QPalette;
class QWidget;

namespace fw {

// A toolbar bitmap is drawn in the four colours of a standard button: black for its text,
// dark grey for its shadow, light grey for its face and white for its light. Those become the
// palette's button text, shadow (Dark), face (transparent, so the bar's own face shows) and
// light colours, so that a black glyph turns light on a dark desktop; every other colour
// stays as drawn. The disabled image lies between the enabled one and the face, so a
// disabled button reads dimmer than an enabled one on light and dark desktops alike.
QIcon ButtonIcon(const QImage& drawn, const QPalette& palette);

// Frames a checked button in the palette's highlight colour after it paints: some palettes
// (a black face, say) leave a sunken button hardly different from a raised one.
class CheckedFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_painting = false;
};

// Keeps the icons of a bar's buttons, cut side by side from one strip, in the colours of the
// bar's palette, and maps them again whenever that palette changes.
class ButtonColors : public QObject {
public:
    ButtonColors(QWidget* bar, QImage strip, QSize buttonSize);
    void Add(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Map(QAction* action, int index) const;

    QWidget* m_bar;
    QImage m_strip;
    QSize m_buttonSize;
    std::vector<QAction*> m_actions;
};

}  // namespace fw
