// The toolbar's glyphs in the desktop's colours, measured on the toolbar as it paints after
// the palette has changed while the program runs. A glyph's part is the pixels drawn in one
// colour of the bitmap; its contrast is the ratio of WCAG 2.1 between the colour it shows and
// the face around it. Under a light palette the design's own colours show as drawn; under a
// dark and a high-contrast one every part but the white fill stands out by 3:1 (the
// non-text contrast of WCAG 2.1); a disabled button's parts stand out at most half as much
// as enabled ones; a checked button looks checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/qt/toolbar/buttoncolors.h"
#include "framework/resources.h"
#include "harness/korva_session.h"
#include "resources/resource.h"

namespace {

// The bitmap's colours that the palette gives, without their alpha, as the parts are keyed.
constexpr QRgb kDrawnFace = qRgb(192, 192, 192) & RGB_MASK;
constexpr QRgb kDrawnBlack = qRgb(0, 0, 0) & RGB_MASK;
constexpr QRgb kDrawnWhite = qRgb(255, 255, 255) & RGB_MASK;

std::string Name(QRgb color) { return QColor(color).name().toStdString(); }

QRgb MostCommon(const std::vector<QRgb>& colors) {
    std::map<QRgb, int> counts;
    for (QRgb color : colors) ++counts[color & RGB_MASK];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

struct Part {
    QRgb shown;
    double contrast;  // against the face
};

// A button as painted: its face, and each part of its glyph by the colour it is drawn in.
struct ButtonLook {
    QRgb face;
    std::map<QRgb, Part> parts;
    QImage shown;
};

// What each colour of the drawn glyph shows as, the glyph's top left corner at origin.
std::map<QRgb, std::vector<QRgb>> ShownByDrawn(const QImage& bar, QPoint origin, const QImage& drawn) {
    std::map<QRgb, std::vector<QRgb>> shown;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            shown[drawn.pixel(x, y) & RGB_MASK].push_back(bar.pixel(origin + QPoint(x, y)));
    return shown;
}

// Where the glyph lies in the button: centred, give or take the pixel a style shifts a sunken
// button's contents by. There each drawn colour shows as one colour, but for the gradient a
// style may give the face.
QPoint GlyphOrigin(const QImage& bar, QRect button, const QImage& drawn) {
    const auto near = [](QRgb a, QRgb b) {
        return std::max(
                   {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) <= 12;
    };
    QRect centred(QPoint(), drawn.size());
    centred.moveCenter(button.center());
    QPoint best = centred.topLeft();
    long bestScore = -1;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint origin = centred.topLeft() + QPoint(dx, dy);
            long score = 0;
            for (const auto& [drawnColor, shown] : ShownByDrawn(bar, origin, drawn)) {
                const QRgb mostly = MostCommon(shown);
                score += std::count_if(shown.begin(), shown.end(), [&](QRgb pixel) { return near(pixel, mostly); });
            }
            if (score > bestScore) bestScore = score, best = origin;
        }
    return best;
}

ButtonLook Look(const QImage& bar, QRect button, const QImage& drawn) {
    std::map<QRgb, std::vector<QRgb>> byDrawn = ShownByDrawn(bar, GlyphOrigin(bar, button, drawn), drawn);
    ButtonLook look{MostCommon(byDrawn.at(kDrawnFace)), {}, bar.copy(button)};
    byDrawn.erase(kDrawnFace);
    for (const auto& [color, shown] : byDrawn) {
        const QRgb mostly = MostCommon(shown);
        look.parts[color] = {mostly, fw::ContrastRatio(mostly, look.face)};
    }
    return look;
}

// Whether a button shows differently around its glyph: the frame or panel of a checked one.
double FrameContrast(const ButtonLook& a, const ButtonLook& b, QSize iconSize) {
    QRect icon(QPoint(), iconSize);
    icon.moveCenter(a.shown.rect().center());
    double most = 1.0;
    for (int y = 0; y < a.shown.height(); ++y)
        for (int x = 0; x < a.shown.width(); ++x)
            if (!icon.contains(x, y))
                most = std::max(most, fw::ContrastRatio(a.shown.pixel(x, y), b.shown.pixel(x, y)));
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

// As some high-contrast themes give it: the button's light as white as its text.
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
    bool keepsDesign;  // the glyphs' own colours show as drawn
};

// The desktop's light palette, a dark one and a high-contrast one.
std::vector<PaletteCase> EveryPalette() {
    return {{"light", QApplication::style()->standardPalette(), true},
            {"dark", Dark(), false},
            {"high contrast", HighContrast(), false}};
}

class ToolbarColors : public ::testing::Test {
protected:
    ~ToolbarColors() override { QApplication::setPalette(m_original); }

    // Each button as the bar paints it now, by its command.
    std::map<UINT, ButtonLook> Looks() const {
        QToolBar* bar = korva.ToolBar();
        const QImage shot = bar->grab().toImage().scaled(bar->size());
        std::map<UINT, ButtonLook> looks;
        for (std::size_t i = 0; i < m_resource.buttons.size(); ++i) {
            const UINT id = m_resource.buttons[i];
            const QImage drawn = m_strip.copy(static_cast<int>(i) * m_resource.nButtonWidth, 0, m_resource.nButtonWidth,
                                              m_resource.nButtonHeight);
            looks[id] = Look(shot, bar->widgetForAction(korva.ToolBarAction(id))->geometry(), drawn);
        }
        return looks;
    }
    std::map<UINT, ButtonLook> SettledLooks() const {
        korva.Settle();
        return Looks();
    }
    // Every button as the framework shows one whose command has no handler, painted before
    // the next idle pass enables them again.
    std::map<UINT, ButtonLook> DisabledLooks() const {
        for (UINT id : m_resource.buttons) korva.ToolBarAction(id)->setEnabled(false);
        std::map<UINT, ButtonLook> looks = Looks();
        for (UINT id : m_resource.buttons) korva.ToolBarAction(id)->setEnabled(true);
        return looks;
    }
    bool Enabled(UINT id) const { return korva.ToolBarAction(id)->isEnabled(); }

    KorvaSession korva;
    const QPalette m_original = QApplication::palette();
    const ToolBarResource& m_resource = *fw::FindToolBar(IDR_MAINFRAME);
    const QImage m_strip = QImage(m_resource.bitmapXpm).convertToFormat(QImage::Format_RGB32);
};

}  // namespace

// The measure itself, on pairs whose ratios are well known.
TEST(ContrastRatio, MatchesKnownPairs) {
    struct Case {
        QRgb a, b;
        double ratio;
    };
    for (const Case& c :
         {Case{qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0}, Case{qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
          Case{qRgb(119, 119, 119), qRgb(255, 255, 255), 4.48}, Case{qRgb(255, 0, 0), qRgb(0, 0, 0), 5.25},
          Case{qRgb(0, 0, 255), qRgb(255, 255, 255), 8.59}, Case{qRgb(42, 46, 50), qRgb(42, 46, 50), 1.0}}) {
        SCOPED_TRACE(Name(c.a) + " on " + Name(c.b));
        EXPECT_NEAR(fw::ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
}

TEST_F(ToolbarColors, GlyphPartsStandOutEnabledAndHalfAsMuchDisabledUnderEveryPalette) {
    for (const PaletteCase& p : EveryPalette()) {
        SCOPED_TRACE(p.name);
        QApplication::setPalette(p.palette);
        korva.Command(ID_ARROW);
        const std::map<UINT, ButtonLook> idle = SettledLooks();
        korva.Command(ID_PLANE_PATCH);
        if (!Enabled(ID_TEXTURE)) korva.Command(ID_SHADE);                            // texture needs shading
        if (!Enabled(ID_DRAG_CONTROL_POINTS)) korva.Command(ID_SHOW_CONTROL_POINTS);  // dragging, the net
        const std::map<UINT, ButtonLook> enabled = SettledLooks();
        for (UINT id : m_resource.buttons)
            ASSERT_TRUE(Enabled(id)) << id << " is enabled with the patch shaded and its net shown";
        const std::map<UINT, ButtonLook> disabled = DisabledLooks();
        for (UINT id : m_resource.buttons) {
            SCOPED_TRACE(id);
            double strongest = 1.0;
            for (const auto& [drawn, part] : enabled.at(id).parts) {
                SCOPED_TRACE(Name(drawn));
                strongest = std::max(strongest, part.contrast);
                const bool ownColor = drawn != kDrawnBlack && drawn != kDrawnWhite;
                if (p.keepsDesign && ownColor) {
                    EXPECT_EQ(Name(part.shown), Name(drawn)) << "shows as drawn";
                }
                if (!p.keepsDesign && drawn != kDrawnWhite) {
                    EXPECT_GE(part.contrast, 3.0) << Name(part.shown) << " on " << Name(enabled.at(id).face);
                }
                if (part.contrast >= 3.0) {
                    EXPECT_LE(disabled.at(id).parts.at(drawn).contrast, part.contrast / 2) << "disabled, half as much";
                }
            }
            EXPECT_GE(strongest, 3.0) << "the glyph stands out";
            const auto& parts = enabled.at(id).parts;
            if (parts.contains(kDrawnWhite) && parts.contains(kDrawnBlack)) {
                EXPECT_GE(fw::ContrastRatio(parts.at(kDrawnWhite).shown, parts.at(kDrawnBlack).shown), 3.0)
                    << "the white fill stays apart from the outline";
            }
        }
        // The arrow is checked in the idle mode and not with the patch shown.
        const double checkedFrame = FrameContrast(idle.at(ID_ARROW), enabled.at(ID_ARROW), korva.ToolBar()->iconSize());
        EXPECT_GE(checkedFrame, 1.5) << "checked shows";
        korva.Command(ID_ARROW);
    }
}

// The button the keyboard is on wears a ring two pixels wide inside its edge (where a checked
// button's frame lies) that stands out by 3:1 from what lies either side of it, and from what
// the same pixels show while the keyboard is elsewhere: focused, checked or not, the button
// shows it on every palette.
TEST_F(ToolbarColors, TheKeyboardsButtonWearsARingThatStandsOutOnEveryPalette) {
    QToolBar* bar = korva.ToolBar();
    korva.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(korva.Window(), 20000)) << "the frame active, its focus shown";
    for (const PaletteCase& p : EveryPalette()) {
        SCOPED_TRACE(p.name);
        QApplication::setPalette(p.palette);
        korva.Command(ID_ARROW);  // checked in the idle mode
        for (UINT id : {UINT{ID_ARROW}, UINT{ID_APP_ABOUT}}) {
            SCOPED_TRACE(id);
            QWidget* button = bar->widgetForAction(korva.ToolBarAction(id));
            const QRect at = button->geometry();
            const auto row = [&] {
                korva.Settle();
                const QImage shot = bar->grab().toImage().scaled(bar->size());
                std::vector<QRgb> pixels;
                for (int x = 0; x < 4; ++x) pixels.push_back(shot.pixel(at.left() + x, at.center().y()));
                return pixels;
            };
            const std::vector<QRgb> unfocused = row();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus());
            const std::vector<QRgb> focused = row();
            button->clearFocus();
            const QRgb ring = focused[1];
            EXPECT_EQ(Name(focused[2]), Name(ring)) << "two pixels wide";
            EXPECT_GE(fw::ContrastRatio(ring, focused[0]), 3.0)
                << Name(ring) << " beside the edge's " << Name(focused[0]);
            EXPECT_GE(fw::ContrastRatio(ring, focused[3]), 3.0) << Name(ring) << " beside " << Name(focused[3]);
            for (int x : {1, 2})
                EXPECT_GE(fw::ContrastRatio(ring, unfocused[static_cast<std::size_t>(x)]), 3.0)
                    << Name(ring) << " where the unfocused button shows "
                    << Name(unfocused[static_cast<std::size_t>(x)]);
        }
    }
}
