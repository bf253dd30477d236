#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/problem.h"
#include "core/filters/filter_list.h"
#include "core/lines/line.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"
#include "core/print/coupon_geometry.h"
#include "core/print/page.h"
#include "core/stats/stats_report.h"

namespace sorvanta {

class FileSystem;
class UserPrompt;

// The documents of the print jobs, by job kind: statistics reports (1..5), the
// filter list (6), lines as text (7) and lines on coupons (8, and the test
// coupon of the Coupon Layout dialog), plus the margin-finding page.

// Job kinds and their document titles.
enum class PrintKind {
    GroupStats = 1,
    NumberStats = 2,
    DrawsStats = 3,
    PairStats = 4,
    TriadStats = 5,
    FilterList = 6,
    Lines = 7,
    Coupons = 8,
    TestCoupon = 9,
};

// --- Lines as text (kind 7) ---------------------------------------------------

// Where printed lines come from: `count` rows, row i as text (tabs allowed; they
// print as blanks). For the current lines, linesOf() gives the rows.
struct PrintLineSource {
    std::int64_t count = 0;
    std::function<std::string(std::int64_t row)> row;
    // The text measured for the column width: for the current lines the
    // lottery's sample line, for a list its first row followed by five blanks.
    std::string sample;
};
// The current lines of a lottery in their text form, with the lottery's sample.
PrintLineSource linesOf(const LineList& lines, const LotteryDefinition& lottery);
// The rows of a window's list (already in text form), with its first row as sample.
PrintLineSource rowsOf(std::int64_t count, std::function<std::string(std::int64_t)> row);

class LinePagesDocument : public PrintDocument {
public:
    // `setTitle`: the heading "Vandor : %s" names it (the line set's title).
    LinePagesDocument(PrintLineSource source, std::string setTitle);
    std::string title() const override { return "Selected Lines"; }
    int layout(const PageMetrics& metrics) override;
    PrintPage page(int index, bool lastOfJob) const override;

    int rowsPerPage() const { return rows_; }
    int columns() const { return columns_; }
    int pageCount() const { return pages_; }

private:
    PrintLineSource source_;
    std::string setTitle_;
    PageMetrics m_;
    int rows_ = 1, columns_ = 1, pages_ = 0, sampleWidth_ = 1;
};

// "Total: %d pages."
std::string linePagesTotalText(int pages);

// --- Statistics reports (kinds 1..5) ------------------------------------------

class ReportDocument : public PrintDocument {
public:
    explicit ReportDocument(const StatsReport& report);
    std::string title() const override;
    int layout(const PageMetrics& metrics) override;
    PrintPage page(int index, bool lastOfJob) const override;

private:
    // Fills page `index` from report line `start` (out may be null while laying
    // out); returns the line the next page starts with.
    size_t fill(int index, size_t start, PrintPage* out) const;

    const StatsReport& report_;
    PageMetrics m_;
    int fontHeight_ = kPrintFontHeight;
    std::vector<size_t> starts_;
};

// --- The filter list (kind 6) --------------------------------------------------

// One printed row of the filter list.
struct FilterPrintRow {
    std::string text;         // tab-separated fields
    bool endsFilter = false;  // the row completes a filter (counted once)
};
// The rows: the list header, then every entry followed by the continuation
// rows of its number set, pair or triad members.
std::vector<FilterPrintRow> filterPrintRows(const FilterChoice& choice,
                                            const FilterEntryContext& context);
// The continuation rows of an entry (empty for other entries).
std::vector<std::string> filterMemberRows(int itemData, const FilterChoice& choice);

class FilterListDocument : public PrintDocument {
public:
    FilterListDocument(std::vector<FilterPrintRow> rows, std::string setTitle);
    std::string title() const override { return setTitle_; }
    int layout(const PageMetrics& metrics) override;
    PrintPage page(int index, bool lastOfJob) const override;

private:
    struct Start {
        size_t row = 0;
        int filters = 0;
    };
    Start fill(int index, Start start, PrintPage* out) const;
    void addRow(PrintPage& page, int y, const std::string& text, bool bold) const;

    std::vector<FilterPrintRow> rows_;
    std::string setTitle_;
    PageMetrics m_;
    std::vector<Start> starts_;
};

// --- Coupons (kinds 8 and 9) ---------------------------------------------------

struct CouponJob {
    CouponLayout layout{};
    CouponShape shape;
    CouponPrintSettings settings;
    // The lines to mark, one a board; ignored in test mode.
    std::int64_t lineCount = 0;
    std::function<Line(std::int64_t)> line;
    int firstCoupon = 1;
    int lastCoupon = 1;
    bool testMode = false;  // one coupon with every number marked, numbered 1
};

class CouponDocument : public PrintDocument {
public:
    explicit CouponDocument(CouponJob job);
    std::string title() const override { return "Lotto coupon"; }
    int layout(const PageMetrics& metrics) override;
    PrintPage page(int index, bool lastOfJob) const override;
    std::string pageLabel(int index) const override;
    bool needsPortrait() const override { return false; }
    // The job, for a Setup between two print runs (settings and margins).
    CouponJob& job() { return job_; }

private:
    CouponJob job_;
};

// The page that finds the printer's margins: two black bars along the top and
// left edges of the printable area, marked "Top" and "Side".
class MarginPageDocument : public PrintDocument {
public:
    std::string title() const override { return {}; }
    int layout(const PageMetrics& metrics) override;
    PrintPage page(int index, bool lastOfJob) const override;
    bool needsPortrait() const override { return false; }
};

// --- The text export of the current lines ---------------------------------------

// The file text: an empty line, "Vandor : %s", the rule, an empty line, one
// line per line ("%02d" joined by `separator`; 6-number lotteries and 5-number
// lotteries without a separate set give their main numbers, the others their
// main and bonus numbers), an empty line and the closing notice; CR LF.
std::string linesExportText(const LineList& lines, const LotteryDefinition& lottery,
                            const std::string& setTitle, char separator);
// Writes the export to `path` (made writable first); a failure gives the common
// file-error report naming the path.
Expected<void> writeLinesExport(FileSystem& fs, const std::string& path, const LineList& lines,
                                const LotteryDefinition& lottery, const std::string& setTitle,
                                char separator);
// The proposed file name.
inline constexpr const char* kLinesExportFileName = "lines.txt";

}  // namespace sorvanta
