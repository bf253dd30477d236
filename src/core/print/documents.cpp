#include "core/print/documents.h"

#include <algorithm>
#include <utility>

#include "core/base/file_error.h"
#include "core/base/file_system.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/filters/category.h"
#include "core/lines/line_text.h"

namespace sorvanta {

namespace {
constexpr int kLeft = 50;

std::string tabsToBlanks(std::string s) {
    std::replace(s.begin(), s.end(), '\t', ' ');
    return s;
}
}  // namespace

// --- Lines as text ---------------------------------------------------------------

PrintLineSource linesOf(const LineList& lines, const LotteryDefinition& lottery) {
    PrintLineSource source;
    source.count = lines.count();
    const LineList* list = &lines;
    const LotteryDefinition* lot = &lottery;
    source.row = [list, lot](std::int64_t i) { return formatLine(list->begin()[i], *lot); };
    source.sample = "49 49 49 49 49     ";
    if (lottery.ballsDrawn == 6)
        source.sample += " 49";
    else if (lottery.separateBonusSet)
        source.sample += " + 49";
    return source;
}

PrintLineSource rowsOf(std::int64_t count, std::function<std::string(std::int64_t)> row) {
    PrintLineSource source;
    source.count = count;
    source.row = std::move(row);
    source.sample = (count > 0 ? tabsToBlanks(source.row(0)) : std::string()) + "     ";
    return source;
}

LinePagesDocument::LinePagesDocument(PrintLineSource source, std::string setTitle)
    : source_(std::move(source)), setTitle_(std::move(setTitle)) {}

int LinePagesDocument::layout(const PageMetrics& metrics) {
    m_ = metrics;
    const int h = std::max(1, metrics.lineHeight);
    sampleWidth_ = std::max(1, metrics.textWidth(source_.sample));
    rows_ = std::max(1, (metrics.height - 4 * h) / h - 3);
    columns_ = std::max(1, metrics.width / sampleWidth_);
    const std::int64_t perPage = static_cast<std::int64_t>(rows_) * columns_;
    pages_ = static_cast<int>((source_.count + perPage - 1) / perPage);
    return pages_;
}

PrintPage LinePagesDocument::page(int index, bool lastOfJob) const {
    PrintPage p;
    const int h = m_.lineHeight;
    p.text(m_.width - kLeft, -h, strprintf("Page %d", index + 1), true, true);
    p.text(kLeft, -h, "Vandor : " + setTitle_, true);
    p.text(kLeft, -2 * h, printRuleLine(), true);
    const std::int64_t perPage = static_cast<std::int64_t>(rows_) * columns_;
    const std::int64_t base = index * perPage;
    int usedRows = 0;
    for (int r = 0; r < rows_; ++r) {
        bool any = false;
        for (int c = 0; c < columns_; ++c) {
            const std::int64_t i = base + r + static_cast<std::int64_t>(c) * rows_;
            if (i >= source_.count) continue;
            p.text(kLeft + c * sampleWidth_, -4 * h - r * h, tabsToBlanks(source_.row(i)) + "     ",
                   true);
            any = true;
        }
        if (any) usedRows = r + 1;
    }
    const bool full = base + perPage <= source_.count;
    const bool more = full && base + perPage < source_.count && !lastOfJob;
    if (!more) p.text(kLeft, -4 * h - usedRows * h, kPrintClosingLine, true);
    return p;
}

std::string linePagesTotalText(int pages) {
    return strprintf("Total: %d pages.", pages);
}

// --- Statistics reports --------------------------------------------------------

ReportDocument::ReportDocument(const StatsReport& report) : report_(report) {}

std::string ReportDocument::title() const {
    return std::string(statsViewInfo(report_.view).printDocumentName);
}

int ReportDocument::layout(const PageMetrics& metrics) {
    m_ = metrics;
    // Lines wider than the page print in a smaller font, so that none is cut.
    size_t widest = report_.title.size() + 10;
    for (const std::string& h : report_.headerLines) widest = std::max(widest, h.size());
    for (const std::string& l : report_.lines) widest = std::max(widest, l.size());
    fontHeight_ = kPrintFontHeight;
    const int room = metrics.width - 2 * kLeft;
    const auto needed = static_cast<long long>(widest) * std::max(1, metrics.charWidth);
    if (needed > room && room > 0) {
        fontHeight_ = static_cast<int>(kPrintFontHeight * room / needed);
        m_.lineHeight = metrics.lineHeight * fontHeight_ / kPrintFontHeight;
        m_.charWidth = metrics.charWidth * fontHeight_ / kPrintFontHeight;
    }
    m_.lineHeight = std::max(1, m_.lineHeight);
    starts_.clear();
    size_t start = 0;
    do {
        starts_.push_back(start);
        const size_t next = fill(static_cast<int>(starts_.size()) - 1, start, nullptr);
        if (next >= report_.lines.size()) break;
        if (next == start) break;  // a page too small to hold a line
        start = next;
    } while (true);
    return static_cast<int>(starts_.size());
}

size_t ReportDocument::fill(int index, size_t start, PrintPage* out) const {
    const int h = m_.lineHeight;
    const int linesPerPage = m_.height / h;
    const bool group = report_.view == StatsView::GroupStats;
    const bool draws = report_.view == StatsView::DrawsStats;
    auto put = [&](int line, int x, const std::string& text, bool bold, bool right = false) {
        if (out) out->text(x, -line * h, text, bold, right);
    };
    put(1, m_.width - kLeft, strprintf("Page %d", index + 1), true, true);
    put(1, kLeft, report_.title, true);
    put(2, kLeft, printRuleLine(), true);
    int line = 3;
    for (const std::string& header : report_.headerLines) put(line++, kLeft, header, true);
    put(line++, kLeft, printRuleLine(), true);
    ++line;  // one empty line before the report lines
    size_t i = start;
    if (group) {
        if (i < report_.lines.size() && report_.lines[i].empty()) ++i;  // no empty line on top
        if (i < report_.lines.size() && !report_.lines[i].empty() &&
            !isBoldReportLine(report_.lines[i])) {
            // A page that begins inside a category repeats its title.
            for (size_t t = i; t-- > 0;) {
                const std::string& s = report_.lines[t];
                if (isBoldReportLine(s) && s.size() < 35) {
                    put(line++, kLeft, s + " continued...", true);
                    ++line;
                    break;
                }
            }
        }
    }
    for (; i < report_.lines.size(); ++i) {
        const std::string& s = report_.lines[i];
        const int left = linesPerPage - line;
        if (left <= 3) break;
        if (group) {
            const bool categoryTitle = isBoldReportLine(s) && s.size() < 35;
            if (categoryTitle && left < 5 && i > start) break;
            put(line++, kLeft, s, s.size() < 35);
        } else if (draws && s.size() < 35) {
            continue;
        } else {
            put(line++, kLeft, s, false);
        }
    }
    if (i >= report_.lines.size()) put(line + 1, kLeft, std::string(kReportClosingLine), true);
    return i;
}

PrintPage ReportDocument::page(int index, bool lastOfJob) const {
    (void)lastOfJob;
    PrintPage p;
    p.fontHeight = fontHeight_;
    fill(index, starts_.at(static_cast<size_t>(index)), &p);
    return p;
}

// --- The filter list -------------------------------------------------------------

std::vector<std::string> filterMemberRows(int itemData, const FilterChoice& choice) {
    const int category = entryCategory(itemData);
    const int sub = entrySub(itemData);
    std::vector<std::string> items;
    int perRow = 1;
    if (category == cat::kNumberSets && sub >= 1 &&
        static_cast<size_t>(sub) <= choice.numberSets.size()) {
        const NumberSet& set = choice.numberSets[static_cast<size_t>(sub - 1)];
        for (int n = 1; n <= 100; ++n)
            if (set.member[static_cast<size_t>(n)])
                items.push_back(strprintf("%c%d", items.empty() ? ' ' : ',', n));
        perRow = 24;
    } else if (category == cat::kNumberPairs && sub >= 1 && sub <= kPairFilterCount) {
        const PairFilter& f = choice.pairFilters[static_cast<size_t>(sub - 1)];
        for (int k = 0; k < f.pairCount(); ++k)
            items.push_back(strprintf("%c{%d,%d}", items.empty() ? ' ' : ',',
                                      f.first[static_cast<size_t>(k)],
                                      f.second[static_cast<size_t>(k)]));
        perRow = 8;
    } else if (category == cat::kNumberTriads && sub >= 1 && sub <= kPairFilterCount) {
        const TriadFilter& f = choice.triadFilters[static_cast<size_t>(sub - 1)];
        for (int k = 0; k < f.triadCount(); ++k) {
            const auto kk = static_cast<size_t>(k);
            items.push_back(strprintf("%c{%d,%d,%d}", items.empty() ? ' ' : ',', f.numbers[0][kk],
                                      f.numbers[1][kk], f.numbers[2][kk]));
        }
        perRow = 6;
    } else {
        return {};
    }
    std::vector<std::string> rows;
    for (size_t i = 0; i < items.size(); i += static_cast<size_t>(perRow)) {
        std::string row = rows.empty() ? " [" : "  ";
        for (size_t k = i; k < std::min(items.size(), i + static_cast<size_t>(perRow)); ++k)
            row += items[k];
        rows.push_back(std::move(row));
    }
    if (rows.empty()) rows.emplace_back(" [");
    rows.back() += " ]";
    return rows;
}

std::vector<FilterPrintRow> filterPrintRows(const FilterChoice& choice,
                                            const FilterEntryContext& context) {
    std::vector<FilterPrintRow> rows;
    rows.push_back(FilterPrintRow{std::string(filterListHeader()), false});
    if (!context.catalogue) return rows;
    for (int e : filterEntries(choice)) {
        std::vector<std::string> members = filterMemberRows(e, choice);
        rows.push_back(FilterPrintRow{filterEntryText(e, choice, context), members.empty()});
        for (size_t k = 0; k < members.size(); ++k)
            rows.push_back(FilterPrintRow{std::move(members[k]), k + 1 == members.size()});
    }
    return rows;
}

FilterListDocument::FilterListDocument(std::vector<FilterPrintRow> rows, std::string setTitle)
    : rows_(std::move(rows)), setTitle_(std::move(setTitle)) {}

int FilterListDocument::layout(const PageMetrics& metrics) {
    m_ = metrics;
    m_.lineHeight = std::max(1, m_.lineHeight);
    m_.charWidth = std::max(1, m_.charWidth);
    starts_.clear();
    Start start;
    while (true) {
        starts_.push_back(start);
        const Start next = fill(static_cast<int>(starts_.size()) - 1, start, nullptr);
        if (next.row > rows_.size()) break;  // the totals were written
        if (next.row == start.row && starts_.size() > 1) break;
        start = next;
    }
    return static_cast<int>(starts_.size());
}

void FilterListDocument::addRow(PrintPage& page, int y, const std::string& text, bool bold) const {
    // Tab stops at 25, 41 and 51 average character widths.
    const int f = m_.charWidth;
    const int stops[] = {25 * f, 41 * f, 51 * f};
    size_t begin = 0;
    int x = kLeft;
    int field = 0;
    while (true) {
        const size_t tab = text.find('\t', begin);
        const std::string part =
            text.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
        if (!part.empty()) page.text(x, y, part, bold);
        if (tab == std::string::npos) break;
        const int end = x + m_.textWidth(part);
        int next = end + f;
        for (int s : stops)
            if (kLeft + s > end) {
                next = kLeft + s;
                break;
            }
        (void)field;
        ++field;
        x = next;
        begin = tab + 1;
    }
}

FilterListDocument::Start FilterListDocument::fill(int index, Start start, PrintPage* out) const {
    const int h = m_.lineHeight;
    const int capacity = m_.height / h;
    if (out) {
        out->text(m_.width, -h, strprintf("Page %d", index + 1), true, true);
        out->text(kLeft, -h, "Vandor Filters : " + setTitle_, true);
        out->text(kLeft, -2 * h, printRuleLine(), true);
    }
    int line = 3;
    Start at = start;
    while (at.row < rows_.size()) {
        const FilterPrintRow& row = rows_[at.row];
        const bool header = at.row == 0;
        if (out) addRow(*out, -line * h, row.text, header);
        if (header) {
            if (out) out->text(kLeft, -(line + 1) * h, printRuleLine(), true);
            line += 3;
        } else {
            ++line;
        }
        if (row.endsFilter && !header) ++at.filters;
        ++at.row;
        if (capacity - line < 4) return at;
    }
    if (out) {
        out->text(kLeft, -(line + 1) * h, strprintf("Total filters: %d", at.filters));
        out->text(kLeft, -(line + 2) * h, kPrintClosingLine, true);
    }
    at.row = rows_.size() + 1;
    return at;
}

PrintPage FilterListDocument::page(int index, bool lastOfJob) const {
    (void)lastOfJob;
    PrintPage p;
    fill(index, starts_.at(static_cast<size_t>(index)), &p);
    return p;
}

// --- Coupons ----------------------------------------------------------------------

CouponDocument::CouponDocument(CouponJob job) : job_(std::move(job)) {
    if (job_.testMode) job_.firstCoupon = job_.lastCoupon = 1;
}

int CouponDocument::layout(const PageMetrics& metrics) {
    (void)metrics;
    return std::max(0, job_.lastCoupon - job_.firstCoupon + 1);
}

std::string CouponDocument::pageLabel(int index) const {
    return strprintf("Coupon  %d", job_.firstCoupon + index);
}

PrintPage CouponDocument::page(int index, bool lastOfJob) const {
    (void)lastOfJob;
    PrintPage p;
    const CouponLayout& l = job_.layout;
    const int coupon = job_.firstCoupon + index;
    const int boards = std::clamp(l.boardsPerCoupon, 0, 14);
    if (l.printCouponNumber)
        p.text(l.couponNumberX, -l.couponNumberY, strprintf("%d", coupon), true);
    auto mark = [&](BoardType t, int b, int j) {
        const PageRect r = markRectangle(l, t, b, j, job_.settings);
        if (l.solidBlockChar != 0)
            p.text(r.left, r.top, std::string(1, static_cast<char>(l.solidBlockChar)), true);
        else
            p.rects.push_back(r);
    };
    for (int b = 0; b < boards; ++b) {
        Line line{};
        if (!job_.testMode) {
            const std::int64_t i = static_cast<std::int64_t>(coupon - 1) * boards + b;
            if (i >= job_.lineCount || !job_.line) continue;
            line = job_.line(i);
        }
        auto hasMain = [&](int n) {
            return std::find(std::begin(line.numbers), std::end(line.numbers), n) !=
                   std::end(line.numbers);
        };
        auto hasBonus = [&](int n) { return line.bonus[0] == n || line.bonus[1] == n; };
        for (int j = 0; j < std::min(job_.shape.bonusSetSize, 100); ++j)
            if (job_.testMode || hasBonus(j + 1)) mark(BoardType::Bonus, b, j);
        for (int j = 0; j < std::min(job_.shape.highestNumber, 100); ++j)
            if (job_.testMode || hasMain(j + 1)) mark(BoardType::Main, b, j);
    }
    return p;
}

int MarginPageDocument::layout(const PageMetrics& metrics) {
    (void)metrics;
    return 1;
}

PrintPage MarginPageDocument::page(int index, bool lastOfJob) const {
    (void)index;
    (void)lastOfJob;
    PrintPage p;
    p.rects.push_back(PageRect{0, 0, 5, -500});
    p.rects.push_back(PageRect{0, 0, 500, -5});
    p.text(400, -10, "Top", true);
    p.text(20, -450, "Side", true);
    return p;
}

// --- Text export -------------------------------------------------------------------

std::string linesExportText(const LineList& lines, const LotteryDefinition& lottery,
                            const std::string& setTitle, char separator) {
    std::string text = "\nVandor : " + setTitle + "\n" + printRuleLine() + "\n\n";
    int bonus = 0;
    if (lottery.ballsDrawn == 5 && lottery.separateBonusSet)
        bonus = std::clamp(lottery.bonusBallsDrawn, 0, 2);
    const int k = lottery.ballsDrawn == 5 ? 5 : 6;
    for (const Line& l : lines) {
        for (int i = 0; i < k; ++i) {
            if (i > 0) text += separator;
            text += strprintf("%02d", l.numbers[i]);
        }
        for (int b = 0; b < bonus; ++b) {
            text += separator;
            text += strprintf("%02d", l.bonus[b]);
        }
        text += '\n';
    }
    text += '\n';
    text += kPrintClosingLine;
    text += '\n';
    return toCrLf(text);
}

Expected<void> writeLinesExport(FileSystem& fs, const std::string& path, const LineList& lines,
                                const LotteryDefinition& lottery, const std::string& setTitle,
                                char separator) {
    fs.makeWritable(path);
    FileError error;
    if (!writeWholeFile(fs, path, linesExportText(lines, lottery, setTitle, separator), &error)) {
        if (error.fileName.empty()) error.fileName = path;
        return fileProblem(error);
    }
    return {};
}

}  // namespace sorvanta
