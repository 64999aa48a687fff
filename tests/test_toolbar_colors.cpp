// The toolbar's glyphs in the desktop's colours: each enabled button stands out from its
// face by at least 3:1 (the non-text contrast of WCAG 2.1) under a light, a dark and a
// high-contrast palette, a disabled one stands out less than it does enabled, and a checked
// one looks checked. Measured on the toolbar as it paints, after the palette has changed
// while the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "harness/korva_session.h"
#include "resources/resource.h"

namespace {

double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a button's glyph stands out from its face: the contrast that a quarter of its outline
// reaches (the glyph's pixels next to the face), so that neither one stray pixel nor a pale
// fill inside a dark outline decides. The face is the colour at the button's edge.
struct ButtonLook {
    QRgb face;
    double glyphContrast;
    QImage shown;
};

ButtonLook Look(const QImage& bar, QRect button, QSize iconSize) {
    const QRgb face = bar.pixel(button.left() + 3, button.center().y());
    QRect icon(QPoint(), iconSize);
    icon.moveCenter(button.center());
    const auto isFace = [&](int x, int y) {
        if (!icon.contains(x, y)) return true;
        const QRgb pixel = bar.pixel(x, y);
        return std::abs(qRed(pixel) - qRed(face)) + std::abs(qGreen(pixel) - qGreen(face)) +
                   std::abs(qBlue(pixel) - qBlue(face)) <= 9;
    };
    std::vector<double> outline;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            if (!isFace(x, y) && (isFace(x - 1, y) || isFace(x + 1, y) || isFace(x, y - 1) || isFace(x, y + 1)))
                outline.push_back(Contrast(bar.pixel(x, y), face));
    const QImage shown = bar.copy(button);
    if (outline.empty()) return {face, 1.0, shown};
    std::sort(outline.begin(), outline.end());
    return {face, outline[outline.size() * 3 / 4], shown};
}

// Whether a button shows differently around its glyph: the frame or panel of a checked one.
double FrameContrast(const ButtonLook& a, const ButtonLook& b, QSize iconSize) {
    QRect icon(QPoint(), iconSize);
    icon.moveCenter(a.shown.rect().center());
    double most = 1.0;
    for (int y = 0; y < a.shown.height(); ++y)
        for (int x = 0; x < a.shown.width(); ++x)
            if (!icon.contains(x, y)) most = std::max(most, Contrast(a.shown.pixel(x, y), b.shown.pixel(x, y)));
    return most;
}

QPalette Dark() {
    QPalette palette(QColor(252, 252, 252), QColor(42, 46, 50));
    palette.setColor(QPalette::Button, QColor(49, 54, 59));
    palette.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    palette.setColor(QPalette::Light, QColor(74, 80, 87));
    palette.setColor(QPalette::Dark, QColor(27, 30, 32));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(161, 169, 177));
    return palette;
}

QPalette HighContrast() {
    QPalette palette(Qt::white, Qt::black);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Highlight, QColor(255, 255, 0));
    return palette;
}

struct PaletteCase {
    const char* name;
    QPalette palette;
};

const UINT kAllButtons[] = {ID_APP_ABOUT, ID_ARROW,     ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE,
                            ID_PLANE_PATCH, ID_ROTATE,  ID_ENLARGE,   ID_SHRINK,        ID_CONFIGURATION,
                            ID_SHADE,     ID_RESTORE,   ID_DRAG_CONTROL_POINTS, ID_SHOW_CONTROL_POINTS, ID_TEXTURE};

class ToolbarColors : public ::testing::Test {
protected:
    ~ToolbarColors() override { QApplication::setPalette(m_original); }

    // Each button as the bar paints it now, by its command.
    std::map<UINT, ButtonLook> Looks() const {
        korva.Settle();
        QToolBar* bar = korva.ToolBar();
        const QImage shot = bar->grab().toImage().scaled(bar->size());
        std::map<UINT, ButtonLook> looks;
        for (UINT id : kAllButtons)
            looks[id] = Look(shot, bar->widgetForAction(korva.ToolBarAction(id))->geometry(), bar->iconSize());
        return looks;
    }
    bool Enabled(UINT id) const { return korva.ToolBarAction(id)->isEnabled(); }

    KorvaSession korva;
    const QPalette m_original = QApplication::palette();
};

}  // namespace

TEST_F(ToolbarColors, GlyphsStandOutEnabledAndLessSoDisabledUnderEveryPalette) {
    const PaletteCase palettes[] = {{"light", QApplication::style()->standardPalette()},
                                    {"dark", Dark()},
                                    {"high contrast", HighContrast()}};
    for (const PaletteCase& p : palettes) {
        SCOPED_TRACE(p.name);
        QApplication::setPalette(p.palette);
        korva.Command(ID_ARROW);  // Enlarge, Shrink, Rotate, the net tools... disabled
        const std::map<UINT, ButtonLook> idle = Looks();
        korva.Command(ID_PLANE_PATCH);
        if (!Enabled(ID_TEXTURE)) korva.Command(ID_SHADE);                             // texture needs shading
        if (!Enabled(ID_DRAG_CONTROL_POINTS)) korva.Command(ID_SHOW_CONTROL_POINTS);  // dragging, the net
        const std::map<UINT, ButtonLook> patch = Looks();
        int comparedDisabled = 0;
        for (UINT id : kAllButtons) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(Enabled(id)) << "every button is enabled with the patch shaded and its net shown";
            EXPECT_GE(patch.at(id).glyphContrast, 3.0);
        }
        korva.Command(ID_ARROW);
        korva.Settle();
        for (UINT id : kAllButtons) {
            if (Enabled(id)) continue;
            SCOPED_TRACE(id);
            ++comparedDisabled;
            EXPECT_LT(idle.at(id).glyphContrast, patch.at(id).glyphContrast) << "disabled reads dimmer";
        }
        EXPECT_GE(comparedDisabled, 5);
        // The arrow is checked in the idle mode and not with the patch shown.
        const double checkedFrame = FrameContrast(idle.at(ID_ARROW), patch.at(ID_ARROW), korva.ToolBar()->iconSize());
        EXPECT_GE(checkedFrame, 1.5) << "checked shows";
    }
}
