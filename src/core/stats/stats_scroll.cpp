#include "core/stats/stats_scroll.h"

#include <algorithm>

namespace sorvanta {

int StatsScroll::textAreaHeight() const {
    return std::max(0, g_.clientHeight - g_.headerHeight - (hShown_ ? g_.horizontalBarHeight : 0));
}

int StatsScroll::page() const {
    const int lh = std::max(1, g_.lineHeight);
    const int whole = std::max(0, g_.clientHeight - g_.headerHeight) / lh;
    return std::max(0, whole - 1) * lh;
}

void StatsScroll::layout(const StatsViewGeometry& g) {
    g_ = g;
    g_.lineHeight = std::max(1, g.lineHeight);
    const int textHeight = g_.lineCount * g_.lineHeight;
    // Each bar's need depends on the other: settle them in two rounds.
    hShown_ = false;
    for (int round = 0; round < 2; ++round) {
        vShown_ = textAreaHeight() < textHeight;
        hShown_ = g_.clientWidth < g_.textWidth ||
                  (vShown_ && g_.clientWidth < g_.textWidth + g_.verticalBarWidth);
    }
    vShown_ = textAreaHeight() < textHeight;
    const int visible = textAreaHeight() / g_.lineHeight;
    vMax_ = vShown_ ? std::max(0, (g_.lineCount - visible + 6) * g_.lineHeight) : 0;
    hMax_ = hShown_
                ? std::max(0, g_.textWidth + (vShown_ ? g_.verticalBarWidth : 0) - g_.clientWidth)
                : 0;
    setVertical(vShown_ ? vOffset_ : 0);
    setHorizontal(hShown_ ? hOffset_ : 0);
}

void StatsScroll::wheel(int delta) {
    if (!vShown_) return;
    const int notches = delta / 120;
    setVertical(vOffset_ - notches * g_.lineHeight);
}

void StatsScroll::releaseVertical(int percent) {
    setVertical(percent * g_.lineCount / 100 * g_.lineHeight);
}

void StatsScroll::releaseHorizontal(int percent) {
    setHorizontal(percent * hMax_ / 100);
}

void StatsScroll::setVertical(int offset) {
    vOffset_ = std::clamp(offset, 0, vMax_);
}

void StatsScroll::setHorizontal(int offset) {
    hOffset_ = std::clamp(offset, 0, hMax_);
}

}  // namespace sorvanta
