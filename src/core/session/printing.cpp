#include "core/session/printing.h"

#include "core/lottery/lottery_file.h"
#include "core/session/current_lottery.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

std::unique_ptr<ReportDocument> reportPrintDocument(const Workspace& ws, StatsView view) {
    return std::make_unique<ReportDocument>(ws.statsReports()[view]);
}

FilterEntryContext filterEntryContext(const Workspace& ws) {
    FilterEntryContext ctx;
    if (!ws.catalogue().valid()) return ctx;
    ctx.catalogue = &ws.catalogue();
    ctx.statistics = &ws.statistics();
    ctx.draws = &ws.drawList();
    ctx.statsRange = ws.statsRange();
    ctx.bonusSetSize = ws.lottery().bonusSetSize;
    ctx.bonusBallsDrawn = ws.lottery().bonusBallsDrawn;
    return ctx;
}

std::unique_ptr<FilterListDocument> filterListPrintDocument(const Workspace& ws) {
    return std::make_unique<FilterListDocument>(
        filterPrintRows(ws.filterSet(), filterEntryContext(ws)), ws.filterSetTitle());
}

std::unique_ptr<LinePagesDocument> currentLinesPrintDocument(const Workspace& ws) {
    return std::make_unique<LinePagesDocument>(linesOf(ws.filterSet().lines, ws.lottery()),
                                               ws.currentLineSetTitle());
}

int currentLinesCouponCount(const Workspace& ws) {
    return couponCount(ws.filterSet().lines.count(), ws.lottery().coupon.boardsPerCoupon);
}

CouponJob currentLinesCouponJob(const Workspace& ws, const CouponPrintSettings& settings) {
    CouponJob job;
    job.layout = ws.lottery().coupon;
    job.shape = couponShape(ws.lottery());
    job.settings = settings;
    const LineList* lines = &ws.filterSet().lines;
    job.lineCount = lines->count();
    job.line = [lines](std::int64_t i) { return lines->begin()[i]; };
    job.firstCoupon = 1;
    job.lastCoupon = std::max(1, currentLinesCouponCount(ws));
    return job;
}

Expected<void> exportCurrentLines(Workspace& ws, const std::string& path, char separator) {
    return writeLinesExport(ws.fs(), path, ws.filterSet().lines, ws.lottery(),
                            ws.currentLineSetTitle(), separator);
}

Expected<void> setCouponMargins(Workspace& ws, const CouponPoint& mainMargins,
                                const CouponPoint& bonusMargins) {
    CouponLayout& coupon = st(ws).lottery.coupon;
    coupon.mainMargins = mainMargins;
    coupon.bonusMargins = bonusMargins;
    return saveWorkspaceLottery(ws);
}

Expected<void> setCouponLayout(Workspace& ws, const CouponLayout& layout) {
    WorkspaceState& s = st(ws);
    if (s.lottery.isEmpty()) return textProblem("the coupon layout was not saved");
    const CouponLayout before = s.lottery.coupon;
    s.lottery.coupon = layout;
    // The record as read, only its coupon block new.
    Expected<void> saved = saveCurrentLottery(ws.fs(), s.lottery, s.userFilters);
    if (!saved) s.lottery.coupon = before;
    return saved;
}

}  // namespace sorvanta
