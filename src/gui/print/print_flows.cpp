#include "gui/print/print_flows.h"

#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/session/printing.h"
#include "core/session/workspace.h"
#include "gui/print/coupon_print_setup_dialog.h"
#include "gui/print/print_job.h"
#include "gui/print/print_lines_choice_dialog.h"
#include "gui/print/print_range_dialog.h"
#include "gui/print/printer_margins_dialog.h"

namespace sorvanta::gui {

namespace {
// Prints one test coupon (every number marked) on the printer already chosen.
void printTestCoupon(QWidget* parent, const CouponLayout& layout, const CouponShape& shape,
                     const CKelPrintCoupSetup::Values& v, UserPrompt& prompt) {
    CouponJob job;
    job.layout = layout;
    job.layout.mainMargins = v.mainMargins;
    job.layout.bonusMargins = v.bonusMargins;
    job.shape = shape;
    job.settings = v.settings;
    job.testMode = true;
    CouponDocument doc(std::move(job));
    PrintJob print(parent, doc, prompt);
    if (print.begin(false)) print.print(0, 0);
}
}  // namespace

void printLinesAsText(QWidget* parent, PrintLineSource source, const std::string& setTitle,
                      UserPrompt& prompt) {
    LinePagesDocument doc(std::move(source), setTitle);
    PrintJob job(parent, doc, prompt);
    if (!job.begin() || job.pageCount() == 0) return;
    if (job.pageCount() == 1) {
        job.print(0, 0);
        return;
    }
    CKelPrintRange dialog(
        CKelPrintRange::Kind::Pages, job.pageCount(), prompt,
        [&job](int first, int last) { job.print(first - 1, last - 1); }, {}, parent);
    dialog.exec();
}

void printLinesOnCoupons(QWidget* parent, Workspace& ws, SettingsStore& settings,
                         std::int64_t count, std::function<Line(std::int64_t)> line) {
    const LotteryDefinition& lottery = ws.lottery();
    const int total = couponCount(count, lottery.coupon.boardsPerCoupon);
    if (total == 0) return;
    CouponJob base;
    base.layout = lottery.coupon;
    base.shape = couponShape(lottery);
    base.settings = readCouponPrintSettings(settings);
    base.lineCount = count;
    base.line = std::move(line);
    base.firstCoupon = 1;
    base.lastCoupon = total;
    CouponDocument doc(std::move(base));
    PrintJob job(parent, doc, ws.prompt());
    if (!job.begin()) return;
    const bool bonusBoard = couponShape(lottery).bonusSetSize > 0;
    auto setup = [&] {
        CKelPrintCoupSetup::Values values{doc.job().settings, doc.job().layout.mainMargins,
                                          doc.job().layout.bonusMargins};
        const CouponShape shape = doc.job().shape;
        const CouponLayout layout = doc.job().layout;
        CKelPrintCoupSetup dialog(
            values, bonusBoard,
            [&](const CKelPrintCoupSetup::Values& v) {
                printTestCoupon(parent, layout, shape, v, ws.prompt());
            },
            [&] { findPrinterMargins(parent, ws.prompt()); }, parent);
        if (dialog.exec() != QDialog::Accepted) return;
        const CKelPrintCoupSetup::Values v = dialog.values();
        writeCouponPrintSettings(settings, v.settings);
        succeeded(ws.prompt(), setCouponMargins(ws, v.mainMargins, v.bonusMargins));
        doc.job().settings = v.settings;
        doc.job().layout.mainMargins = v.mainMargins;
        doc.job().layout.bonusMargins = v.bonusMargins;
    };
    CKelPrintRange dialog(
        CKelPrintRange::Kind::Coupons, total, ws.prompt(),
        [&job](int first, int last) { job.print(first - 1, last - 1); }, setup, parent);
    dialog.exec();
}

void printLinesChoosingForm(QWidget* parent, Workspace& ws, SettingsStore& settings,
                            PrintLineSource text, const std::string& setTitle,
                            std::function<Line(std::int64_t)> line) {
    if (ws.lottery().coupon.boardsPerCoupon > 0 && line) {
        const int choice = CKelCoupon::ask(parent);
        if (choice == 0) return;
        if (choice == 1) {
            printLinesOnCoupons(parent, ws, settings, text.count, std::move(line));
            return;
        }
    }
    printLinesAsText(parent, std::move(text), setTitle, ws.prompt());
}

void setupLayoutTestPrint(QWidget* parent, CouponLayout& layout, const CouponShape& shape,
                          SettingsStore& settings, UserPrompt& prompt) {
    // The printer choice first, as for every job.
    CouponJob probe;
    probe.testMode = true;
    CouponDocument probeDoc(probe);
    PrintJob choose(parent, probeDoc, prompt);
    if (!choose.begin()) return;
    CKelPrintCoupSetup::Values values{readCouponPrintSettings(settings), layout.mainMargins,
                                      layout.bonusMargins};
    const CouponLayout shown = layout;
    CKelPrintCoupSetup dialog(
        values, shape.bonusSetSize > 0,
        [&](const CKelPrintCoupSetup::Values& v) {
            printTestCoupon(parent, shown, shape, v, prompt);
        },
        [&] { findPrinterMargins(parent, prompt); }, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    const CKelPrintCoupSetup::Values v = dialog.values();
    writeCouponPrintSettings(settings, v.settings);
    layout.mainMargins = v.mainMargins;
    layout.bonusMargins = v.bonusMargins;
}

void findPrinterMargins(QWidget* parent, UserPrompt& prompt) {
    CKelPrnMargins dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return;
    MarginPageDocument doc;
    PrintJob job(parent, doc, prompt);
    if (job.begin(false)) job.print(0, 0);
}

}  // namespace sorvanta::gui
