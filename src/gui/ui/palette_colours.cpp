#include "gui/ui/palette_colours.h"

#include <algorithm>
#include <cmath>

namespace sorvanta::gui {
namespace {

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

}  // namespace

bool isDarkPalette(const QPalette& palette) {
    return luminance(palette.color(QPalette::Base)) < luminance(palette.color(QPalette::Text));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor cellTint(const QColor& light, const QPalette& palette) {
    if (!isDarkPalette(palette)) return light;
    // The hue of the tint, as strong as the tint is, and as dark as the
    // palette's base lifted a little: the palette's light text reads on it.
    const QColor base = palette.color(QPalette::Base).toHsl();
    const QColor hsl = light.toHsl();
    const QColor rgb = light.toRgb();
    const int spread = std::max({rgb.red(), rgb.green(), rgb.blue()}) -
                       std::min({rgb.red(), rgb.green(), rgb.blue()});
    const int saturation = spread < 8 ? 0 : std::clamp(spread * 3, 60, 200);
    const int lightness = std::clamp(base.lightness() + 34, 40, 70);
    return QColor::fromHsl(hsl.hslHue(), saturation, lightness).toRgb();
}

QColor pick(const QColor& light, const QColor& dark, const QPalette& palette) {
    return isDarkPalette(palette) ? dark : light;
}

QColor readableOn(const QColor& background, const QColor& wanted, const QPalette& palette) {
    if (contrastRatio(wanted, background) >= 4.5) return wanted;
    QColor best = palette.color(QPalette::Text);
    for (const QColor& c : {QColor(Qt::black), QColor(Qt::white)})
        if (contrastRatio(c, background) > contrastRatio(best, background)) best = c;
    return best;
}

}  // namespace sorvanta::gui
