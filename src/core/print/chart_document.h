#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/print/page.h"
#include "core/stats/winning_chart.h"

namespace sorvanta {

// The winning numbers chart on one page ("&Print" of the chart): the caption,
// the chart and the six legend entries below it, in the larger layout (276 x
// 181 mm) when the printable page holds it, else in the smaller (181 x 231
// mm), at the page's top left. The page carries the texts; the front draws the
// bars into chartArea() and the colours into swatches().
class ChartDocument : public PrintDocument {
public:
    ChartDocument(ChartKind kind, std::string caption, const std::array<int, 3>& recencyThresholds);

    // "Winning Numbers", "Winning Number Pairs", "Winning Number Triads", ...
    std::string title() const override { return title_; }
    // The cancel dialog's text while the chart prints.
    std::string pageLabel(int) const override { return "Printing bar chart"; }
    int layout(const PageMetrics& metrics) override;
    PrintPage page(int index, bool lastOfJob) const override;
    // The chart takes either orientation.
    bool needsPortrait() const override { return false; }
    // A page too small for both layouts abandons the printout with its message.
    std::optional<std::string> pageProblem(const PageMetrics& metrics) const override;

    // Where the chart goes (0.1 mm, the page's coordinates).
    PageRect chartArea() const { return chart_; }
    // The colour square of each recency class in the legend.
    const std::array<PageRect, kRecencyClassCount>& swatches() const { return swatches_; }
    bool largeLayout() const { return large_; }

private:
    std::string title_;
    std::string caption_;
    std::array<std::string, kRecencyClassCount> legend_;
    PageMetrics m_;
    bool large_ = true;
    PageRect chart_;
    std::array<PageRect, kRecencyClassCount> swatches_{};
    std::array<int, kRecencyClassCount> legendX_{};
    int legendY_ = 0;
};

}  // namespace sorvanta
