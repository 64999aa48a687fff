#include "framework/qt/toolbar/buttoncolors.h"

#include <QAction>
#include <QEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>

#include "framework/qt/toolbar/commandbutton.h"
#include "framework/text/contrast.h"

namespace fw {
namespace {

// The standard button's colours, without their alpha.
constexpr QRgb kDrawnText = qRgb(0, 0, 0) & RGB_MASK;
constexpr QRgb kDrawnShadow = qRgb(128, 128, 128) & RGB_MASK;
constexpr QRgb kDrawnFace = qRgb(192, 192, 192) & RGB_MASK;
constexpr QRgb kDrawnLight = qRgb(255, 255, 255) & RGB_MASK;
constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

// How far a disabled glyph goes from its enabled colour toward the face: far enough that it
// stands out half as much as it does enabled, on light and dark faces alike.
constexpr int kDisabledFadePercent = 70;

// The least contrast a glyph's own colour keeps against a dark face, and the focus ring
// against what lies beside it: the non-text contrast of WCAG 2.1.
constexpr double kLeastContrast = 3.0;

Rgb ToRgb(QRgb color) { return {qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0}; }

// Each channel rounded away from where it was, so that a colour lifted to a contrast keeps it.
QRgb ToQRgb(Rgb lifted, QRgb from) {
    const auto channel = [](double value, int was) {
        const double scaled = std::clamp(value, 0.0, 1.0) * 255.0;
        return static_cast<int>(scaled >= was ? std::ceil(scaled - 1e-9) : std::floor(scaled + 1e-9));
    };
    return qRgb(channel(lifted.red, qRed(from)), channel(lifted.green, qGreen(from)),
                channel(lifted.blue, qBlue(from)));
}

double Luminance(QRgb color) { return RelativeLuminance(ToRgb(color)); }

// The design's colours were chosen for a light face, with a black outline around the pale
// ones. A dark theme turns that outline light but leaves the glyph's own colours (navy, dark
// red, dark green) nearly as dark as the face; those are lightened, hue kept, just enough to
// stand out again.
class OwnColors {
public:
    OwnColors(const QPalette& palette, const ButtonFaces& faces)
        : m_faces(faces),
          m_darkFace(Luminance(palette.color(QPalette::Active, QPalette::ButtonText).rgb()) > Luminance(faces.flat)) {}

    QRgb Shown(QRgb drawn) const {
        if (!m_darkFace) return drawn;
        return ToQRgb(LiftedToContrast(ToRgb(drawn), {ToRgb(m_faces.flat), ToRgb(m_faces.checked)}, kLeastContrast),
                      drawn);
    }

private:
    ButtonFaces m_faces;
    bool m_darkFace;
};

// The design's white is the button's light, a fill inside a black outline. Where the palette's
// light lies nearer its text colour than its face (a high-contrast theme may give both as
// white), the fill would merge with the outline: it shows as the face instead.
QRgb LightFill(const QPalette& palette, QRgb face) {
    const QRgb light = palette.color(QPalette::Active, QPalette::Light).rgb();
    const QRgb text = palette.color(QPalette::Active, QPalette::ButtonText).rgb();
    return ContrastRatio(light, text) < ContrastRatio(light, face) ? kTransparent : light;
}

// The colour the bar's style paints behind the glyph of a button in the given state.
QRgb PanelColor(const QWidget* bar, QStyle::State state) {
    QStyleOptionToolButton option;
    option.initFrom(bar);
    option.rect = QRect(0, 0, 24, 24);
    option.state = QStyle::State_Enabled | QStyle::State_AutoRaise | state;
    QImage panel(option.rect.size(), QImage::Format_RGB32);
    panel.fill(bar->palette().color(bar->backgroundRole()));
    QPainter painter(&panel);
    bar->style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, bar);
    return panel.pixel(option.rect.center());
}

ButtonFaces FacesOf(const QWidget* bar) {
    return {bar->palette().color(bar->backgroundRole()).rgb(), PanelColor(bar, QStyle::State_On)};
}

QRgb Faded(QRgb color, QRgb face) {
    const auto mix = [](int from, int to) { return from + (to - from) * kDisabledFadePercent / 100; };
    return qRgba(mix(qRed(color), qRed(face)), mix(qGreen(color), qGreen(face)), mix(qBlue(color), qBlue(face)),
                 qAlpha(color));
}

}  // namespace

double ContrastRatio(QRgb a, QRgb b) { return ::ContrastRatio(Luminance(a), Luminance(b)); }

QIcon ButtonIcon(const QImage& drawn, const QPalette& palette, const ButtonFaces& faces) {
    const OwnColors own(palette, faces);
    const QRgb lightFill = LightFill(palette, faces.flat);
    const auto shown = [&](QRgb pixel) {
        switch (pixel & RGB_MASK) {
        case kDrawnText:
            return palette.color(QPalette::Active, QPalette::ButtonText).rgb();
        case kDrawnShadow:
            return palette.color(QPalette::Active, QPalette::Dark).rgb();
        case kDrawnFace:
            return kTransparent;
        case kDrawnLight:
            return lightFill;
        default:
            return own.Shown(pixel);
        }
    };
    QImage enabled = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage disabled = enabled;
    for (int y = 0; y < enabled.height(); ++y) {
        auto* enabledRow = reinterpret_cast<QRgb*>(enabled.scanLine(y));
        auto* disabledRow = reinterpret_cast<QRgb*>(disabled.scanLine(y));
        for (int x = 0; x < enabled.width(); ++x) {
            enabledRow[x] = shown(enabledRow[x]);
            // A disabled flat button never raises, so its glyph lies on the bar's face.
            disabledRow[x] = Faded(enabledRow[x], faces.flat);
        }
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(enabled), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
    return icon;
}

QRgb FocusRingColor(const QPalette& palette, const ButtonFaces& faces) {
    const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb();
    return ToQRgb(
        LiftedToContrast(ToRgb(highlight), {ToRgb(faces.flat), ToRgb(faces.checked), ToRgb(highlight)}, kLeastContrast),
        highlight);
}

bool CheckedFrame::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (m_painting || !button || event->type() != QEvent::Paint || !button->isChecked()) return false;
    m_painting = true;
    QCoreApplication::sendEvent(button, event);
    m_painting = false;
    QPainter painter(button);
    painter.setPen(button->palette().color(QPalette::Highlight));
    painter.drawRect(button->rect().adjusted(0, 0, -1, -1));
    return true;
}

ButtonColors::ButtonColors(QWidget* bar, QImage strip, QSize buttonSize)
    : QObject(bar), m_bar(bar), m_strip(std::move(strip)), m_buttonSize(buttonSize), m_faces(FacesOf(bar)) {
    bar->installEventFilter(this);
}

void ButtonColors::Add(QAction* action) {
    Map(action, static_cast<int>(m_actions.size()));
    m_actions.push_back(action);
}

void ButtonColors::Map(QAction* action, int index) const {
    const QImage drawn = m_strip.copy(index * m_buttonSize.width(), 0, m_buttonSize.width(), m_buttonSize.height());
    action->setIcon(ButtonIcon(drawn, m_bar->palette(), m_faces));
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
        if (auto* button = dynamic_cast<CommandButton*>(widgetAction->defaultWidget()))
            button->SetRingColor(FocusRingColor(m_bar->palette(), m_faces));
}

// A bar learns of a new desktop palette (a theme switched while the program runs) by this
// event, as it does of one set on it alone.
bool ButtonColors::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_bar || event->type() != QEvent::PaletteChange) return false;
    m_faces = FacesOf(m_bar);
    for (std::size_t i = 0; i < m_actions.size(); ++i) Map(m_actions[i], static_cast<int>(i));
    return false;
}

}  // namespace fw
