/*
 * Recolours toolbar images pixel by pixel from a palette and draws a frame over checked buttons.
 * The bar's filter cuts each button's image out of the strip and maps it anew when the palette
 * changes; a second filter, set on the buttons, handles their paint events.
 */
#include "framework/qt/buttoncolors.h"

#include <QAction>
#include <QEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QPixmap>
#include <QWidget>

namespace fw {
namespace {

constexpr QRgb kDrawnText = qRgb(0, 0, 0);
constexpr QRgb kDrawnShadow = qRgb(128, 128, 128);
constexpr QRgb kDrawnFace = qRgb(192, 192, 192);
constexpr QRgb kDrawnLight = qRgb(255, 255, 255);

// How far a disabled glyph goes from its enabled colour toward the face.
constexpr int kDisabledFadePercent = 60;

// The Active group is named throughout, so the colours don't depend on whether the window has the
// focus.
QRgb Mapped(QRgb drawn, const QPalette& palette) {
    switch (drawn & RGB_MASK) {
        case kDrawnText & RGB_MASK: return palette.color(QPalette::Active, QPalette::ButtonText).rgb();
        case kDrawnShadow & RGB_MASK: return palette.color(QPalette::Active, QPalette::Dark).rgb();
        case kDrawnFace & RGB_MASK: return qRgba(0, 0, 0, 0);
        case kDrawnLight & RGB_MASK: return palette.color(QPalette::Active, QPalette::Light).rgb();
        default: return drawn;
    }
}

// Going from black to a face of 192 gives 0 + 192 * 60 / 100 = 115. Alpha is kept, so the
// transparent face stays transparent in the disabled image.
QRgb Faded(QRgb color, QRgb face) {
    const auto mix = [](int from, int to) { return from + (to - from) * kDisabledFadePercent / 100; };
    return qRgba(mix(qRed(color), qRed(face)), mix(qGreen(color), qGreen(face)), mix(qBlue(color), qBlue(face)),
                 qAlpha(color));
}

}  // namespace

QIcon ButtonIcon(const QImage& drawn, const QPalette& palette) {
    QImage enabled = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage disabled = enabled;
    const QRgb face = palette.color(QPalette::Active, QPalette::Button).rgb();
    for (int y = 0; y < enabled.height(); ++y) {
        auto* enabledRow = reinterpret_cast<QRgb*>(enabled.scanLine(y));
        auto* disabledRow = reinterpret_cast<QRgb*>(disabled.scanLine(y));
        for (int x = 0; x < enabled.width(); ++x) {
            enabledRow[x] = Mapped(enabledRow[x], palette);
            // Fades the pixel just mapped, not the drawn one, so this must follow the line above.
            disabledRow[x] = Faded(enabledRow[x], face);
        }
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(enabled), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
    return icon;
}

// Sending the event again re-enters this filter, where m_painting lets it through to the button.
// The frame then goes on top, and returning true keeps the button from painting over it.
bool CheckedFrame::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (m_painting || !button || event->type() != QEvent::Paint || !button->isChecked()) return false;
    m_painting = true;
    QCoreApplication::sendEvent(button, event);
    m_painting = false;
    QPainter painter(button);
    painter.setPen(button->palette().color(QPalette::Highlight));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1.
    painter.drawRect(button->rect().adjusted(0, 0, -1, -1));
    return true;
}

ButtonColors::ButtonColors(QWidget* bar, QImage strip, QSize buttonSize)
    : QObject(bar), m_bar(bar), m_strip(std::move(strip)), m_buttonSize(buttonSize) {
    bar->installEventFilter(this);
}

// An action's place in the list is its image's place in the strip, so actions must be added in
// strip order: with 16-pixel buttons the third starts at x = 32.
void ButtonColors::Add(QAction* action) {
    Map(action, static_cast<int>(m_actions.size()));
    m_actions.push_back(action);
}

void ButtonColors::Map(QAction* action, int index) const {
    const QImage drawn = m_strip.copy(index * m_buttonSize.width(), 0, m_buttonSize.width(), m_buttonSize.height());
    action->setIcon(ButtonIcon(drawn, m_bar->palette()));
}

// A bar learns of a new desktop palette (a theme switched while the program runs) by this
// event, as it does of one set on it alone.
bool ButtonColors::eventFilter(QObject* watched, QEvent* event) {
    // Maps from the untouched strip, so repeated palette changes lose no colours.
    if (watched == m_bar && event->type() == QEvent::PaletteChange)
        for (std::size_t i = 0; i < m_actions.size(); ++i) Map(m_actions[i], static_cast<int>(i));
    return false;
}

}  // namespace fw
