#pragma once

#include <QColor>
#include <QPalette>

namespace sorvanta::gui {

// Colours chosen for the palette in use. Every colour a window paints itself
// comes from here or from a palette role, so the windows read as well under a
// dark or high-contrast palette as under the light one their tints were made
// for: a light palette gets the tints unchanged.

// True when the palette's text areas are dark (a dark desktop theme).
bool isDarkPalette(const QPalette& palette);

// The contrast ratio of two colours, 1 (same) to 21 (black on white), as the
// accessibility guidelines define it; 4.5 is enough for normal text.
double contrastRatio(const QColor& a, const QColor& b);

// A cell tint: `light` itself on a light palette; on a dark one the same hue
// deepened beside the palette's base, so the palette's text stays readable.
QColor cellTint(const QColor& light, const QPalette& palette);

// `light` on a light palette, `dark` on a dark one.
QColor pick(const QColor& light, const QColor& dark, const QPalette& palette);

// The text colour for `background`: `wanted` when it reads well there (4.5:1),
// otherwise the palette's text or black or white, whichever reads best.
QColor readableOn(const QColor& background, const QColor& wanted, const QPalette& palette);

}  // namespace sorvanta::gui
