#pragma once

#include <memory>
#include <string>

#include "core/base/problem.h"
#include "core/print/documents.h"
#include "core/session/workspace.h"

namespace sorvanta {

class SettingsStore;

// The print documents of the workspace's outputs, and the operations of
// printing that change it. The documents read the workspace while they print;
// the caller keeps the workspace unchanged meanwhile.

// A statistics report (print jobs 1..5).
std::unique_ptr<ReportDocument> reportPrintDocument(const Workspace& ws, StatsView view);
// The Filters window's filter list (print job 6).
std::unique_ptr<FilterListDocument> filterListPrintDocument(const Workspace& ws);
// The current lines as text (print job 7).
std::unique_ptr<LinePagesDocument> currentLinesPrintDocument(const Workspace& ws);
// The current lines onto coupons first..last of the current lottery's layout
// (print job 8), with the coupon print settings.
CouponJob currentLinesCouponJob(const Workspace& ws, const CouponPrintSettings& settings);
// The number of coupons the current lines fill (0: the lottery has no layout).
int currentLinesCouponCount(const Workspace& ws);

// The texts of the Filters window's entries.
FilterEntryContext filterEntryContext(const Workspace& ws);

// "Send to &File" of "Print &Lines": writes the text export of the current lines
// to `path` (made writable first). A failure gives the common file-error report
// naming the path.
Expected<void> exportCurrentLines(Workspace& ws, const std::string& path, char separator);

// Setup Coupon Print's OK for the current lottery: the main and bonus margins
// go into its coupon layout and the lottery is saved so that they persist (the
// problem when it could not be saved).
Expected<void> setCouponMargins(Workspace& ws, const CouponPoint& mainMargins,
                                const CouponPoint& bonusMargins);

// A new coupon layout for the current lottery (one filled from a grid), saved
// with the lottery: the record as it was read with only its coupon block
// replaced. The problem, with the record as it was, when it was not saved.
Expected<void> setCouponLayout(Workspace& ws, const CouponLayout& layout);

}  // namespace sorvanta
