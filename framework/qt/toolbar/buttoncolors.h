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

// The contrast ratio of WCAG 2.1 between two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(QRgb a, QRgb b);

// What a bar's button shows behind its glyph for as long as it keeps its state: flat, the
// bar's own face; checked, the panel the bar's style paints. (The raised panel under the
// pointer, lighter still on some dark styles, is passing; glyphs held to it would lose most
// of their colour.)
struct ButtonFaces {
    QRgb flat;
    QRgb checked;
};

// A toolbar bitmap is drawn in the four colours of a standard button: black for its text,
// dark grey for its shadow, light grey for its face and white for its light. Those become the
// palette's button text, shadow (Dark), face (transparent, so the button's own face shows) and
// light colours, so that a black glyph turns light on a dark desktop. The glyph's other
// colours stay as drawn on a light face; on a dark one, those that would stand out from any
// of the faces by less than 3:1 are lightened until they do. The disabled image lies most of
// the way from the enabled one to the flat face, so that a disabled glyph stands out at most
// half as much as an enabled one on light and dark desktops alike.
QIcon ButtonIcon(const QImage& drawn, const QPalette& palette, const ButtonFaces& faces);

// The ring of the button the keyboard is on: the palette's highlight, lifted as far as it
// must be to stand out by 3:1 from the bar's face, a checked button's panel and its frame (the
// non-text contrast of WCAG 2.1), so that a focused button shows on every palette, checked or not.
QRgb FocusRingColor(const QPalette& palette, const ButtonFaces& faces);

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

// Keeps the icons of a bar's buttons, cut side by side from one strip, and their focus ring
// in the colours of the bar's palette, and maps them again whenever that palette changes.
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
    ButtonFaces m_faces;
    std::vector<QAction*> m_actions;
};

}  // namespace fw
