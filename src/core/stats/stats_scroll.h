#pragma once

namespace sorvanta {

// The sizes a statistics window scrolls by, in pixels.
struct StatsViewGeometry {
    int clientWidth = 0;
    int clientHeight = 0;
    int headerHeight = 0;  // the header band: two text lines (three for numbers with bonus)
    int lineHeight = 1;    // one report line
    int textWidth = 0;     // width of the header line that sets the text width
    int verticalBarWidth = 0;
    int horizontalBarHeight = 0;
    int lineCount = 0;  // report lines shown (at most kMaxShownReportLines)
};

// Scrolling of a statistics window: which bars are shown, their maxima and the
// two offsets, with every move the window offers. Offsets are pixels; a bar
// shows its offset as 0..100 per cent of its maximum.
class StatsScroll {
public:
    // A new size or report: shows or hides the bars, clamps both offsets to the
    // new maxima and resets an offset to 0 while its bar is hidden.
    void layout(const StatsViewGeometry& g);

    bool verticalShown() const { return vShown_; }
    bool horizontalShown() const { return hShown_; }
    int verticalOffset() const { return vOffset_; }
    int horizontalOffset() const { return hOffset_; }
    int verticalMax() const { return vMax_; }
    int horizontalMax() const { return hMax_; }
    int verticalPercent() const { return vMax_ > 0 ? vOffset_ * 100 / vMax_ : 0; }
    int horizontalPercent() const { return hMax_ > 0 ? hOffset_ * 100 / hMax_ : 0; }
    // The height of the text area below the header band.
    int textAreaHeight() const;
    // Whole lines that fit below the header band, minus one, in pixels.
    int page() const;

    // Vertical: arrows and the Up/Down keys move one line, the trough and Page
    // Up/Down one page; the wheel one line per whole notch of 120 (ignored while
    // the bar is hidden; a positive delta scrolls up); releasing the dragged box
    // at p per cent moves to line p * lines / 100.
    void lineUp() { setVertical(vOffset_ - g_.lineHeight); }
    void lineDown() { setVertical(vOffset_ + g_.lineHeight); }
    void pageUp() { setVertical(vOffset_ - page()); }
    void pageDown() { setVertical(vOffset_ + page()); }
    void wheel(int delta);
    void releaseVertical(int percent);
    // Horizontal: one line height per arrow click, the client width less ten line
    // heights per trough click; releasing the box at p sets p per cent of the maximum.
    void lineLeft() { setHorizontal(hOffset_ - g_.lineHeight); }
    void lineRight() { setHorizontal(hOffset_ + g_.lineHeight); }
    void pageLeft() { setHorizontal(hOffset_ - (g_.clientWidth - 10 * g_.lineHeight)); }
    void pageRight() { setHorizontal(hOffset_ + (g_.clientWidth - 10 * g_.lineHeight)); }
    void releaseHorizontal(int percent);

private:
    void setVertical(int offset);
    void setHorizontal(int offset);

    StatsViewGeometry g_;
    bool vShown_ = false;
    bool hShown_ = false;
    int vMax_ = 0;
    int hMax_ = 0;
    int vOffset_ = 0;
    int hOffset_ = 0;
};

}  // namespace sorvanta
