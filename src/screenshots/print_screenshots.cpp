#include "screenshots/print_screenshots.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "core/print/documents.h"
#include "core/session/printing.h"
#include "gui/filters/filters_window.h"
#include "gui/print/coupon_grid_dialog.h"
#include "gui/print/coupon_layout_dialog.h"
#include "gui/print/coupon_print_setup_dialog.h"
#include "gui/print/coupon_setup_dialog.h"
#include "gui/print/print_abort_dialog.h"
#include "gui/print/print_job.h"
#include "gui/print/print_preview_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

// Prints every job to the PDF file named last, on A4; the first preview is
// pictured on the way.
class ScreenshotPrintUi : public PrintJobUi {
public:
    ScreenshotPrintUi(Shooter& shoot, QString folder) : shoot_(shoot), folder_(std::move(folder)) {}
    QString next;

    bool choosePrinter(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder_).filePath(next));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    }
    bool preview(QWidget* parent, QPrinter& printer, const QString& caption,
                 const std::function<void(QPrinter*)>& paint) override {
        if (!previewShot_) {
            previewShot_ = true;
            CKelPrintPreview dialog(printer, caption, paint, parent);
            shoot_.dialog(dialog, QStringLiteral("print-preview"));
        }
        return true;
    }
    void jobStarted(QWidget*, const QString&, const QString&, const QString&) override {}
    void pageStarting(const QString&) override {}
    bool cancelled() override { return false; }
    void jobEnded() override {}

private:
    Shooter& shoot_;
    QString folder_;
    bool previewShot_ = false;
};

// A demonstration slip for the lottery's shape (no bundled lottery has a
// layout measured from its real slip): five boards side by side, the numbers
// seven to a row, 4.5 mm apart across and 6 mm down.
CouponLayout demonstrationLayout(const LotteryDefinition& lottery) {
    CouponLayout l = lottery.coupon;
    const int n = std::min(lottery.highestNumber, 60);
    const int rows = (n + 6) / 7;
    for (int j = 0; j < n; ++j) {
        l.mainNumbers[j] = {45 * (j % 7), 60 * (j / 7)};
        const bool edge = j % 7 == 0 || j % 7 == 6 || j / 7 == 0 || j / 7 == rows - 1;
        l.outerMarks[j + 1] = edge ? 1 : 0;
    }
    for (int b = 0; b < 5; ++b) l.mainBoards[b] = {340 * b, 0};
    l.mainMargins = {150, 200};
    if (lottery.separateBonusSet)
        for (int j = 0; j < std::min(lottery.bonusSetSize, 60); ++j)
            l.bonusNumbers[j] = {45 * (j % 7), 60 * (j / 7)};
    l.bonusMargins = {150, 200 + 60 * rows + 40};
    for (int b = 0; b < 5; ++b) l.bonusBoards[b] = {340 * b, 0};
    l.dimensions = {1900, 820};
    l.solidBlockFirst = 30;
    l.solidBlockSecond = 18;
    l.boardsPerCoupon = 5;
    l.printCouponNumber = 1;
    l.couponNumberX = 1700;
    l.couponNumberY = 80;
    return l;
}

}  // namespace

void shootPrinting(CMainFrame& frame, Shooter& shoot, const QString& folder) {
    Workspace& ws = frame.workspace();
    auto owned = std::make_unique<ScreenshotPrintUi>(shoot, folder);
    ScreenshotPrintUi* ui = owned.get();
    setPrintJobUi(std::move(owned));

    // The lines in columns: Printing Lines comes up for a long list; the first
    // two pages are printed.
    if (ws.filterSet().lines.count() > 0) {
        ui->next = QStringLiteral("lines.pdf");
        ModalWatcher watch([&shoot](QWidget* modal) {
            if (modal->objectName() != QStringLiteral("printingLines")) return;
            QTimer::singleShot(0, modal, [modal, &shoot] {
                shoot.save(modal, QStringLiteral("printing-lines"));
                if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("rangeEdit")))
                    edit->setText(QStringLiteral("1, 2"));
                modal->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
                static_cast<QDialog*>(modal)->reject();
            });
        });
        frame.runCommand(cmd::kPrintLines);
    }

    ui->next = QStringLiteral("numbers-report.pdf");
    frame.runCommand(cmd::kPrintNumberStats);

    if (CKelFilt* filters = frame.filtersWindow()) {
        ui->next = QStringLiteral("filter-list.pdf");
        if (filters->button(CKelFilt::PrintButton)->isEnabled())
            filters->button(CKelFilt::PrintButton)->click();
    }

    // Coupons on the demonstration slip, through the same job routine.
    const CouponLayout demo = demonstrationLayout(ws.lottery());
    if (ws.filterSet().lines.count() > 0) {
        ui->next = QStringLiteral("coupon.pdf");
        CouponJob job = currentLinesCouponJob(ws, CouponPrintSettings{});
        job.layout = demo;
        job.lastCoupon = std::min(3, couponCount(job.lineCount, demo.boardsPerCoupon));
        CouponDocument doc(std::move(job));
        PrintJob print(&frame, doc, ws.prompt());
        if (print.begin()) print.print(0, print.pageCount() - 1);
    }

    {
        CKelAbort cancel(QStringLiteral("Selected Lines"), QStringLiteral("Print to PDF"),
                         QDir(folder).filePath(QStringLiteral("lines.pdf")), &frame);
        cancel.setPageText(QStringLiteral("Page 2"));
        shoot.dialog(cancel, QStringLiteral("printing-cancel"));
    }
    {
        CouponLayout layout = demo;
        const int bonus = ws.lottery().separateBonusSet ? ws.lottery().bonusSetSize : 0;
        CKelCouponSetup dialog(ws.lottery().highestNumber, layout, bonus, frame.settings(),
                               ws.prompt(), &frame);
        shoot.dialog(dialog, QStringLiteral("coupon-layout"));
        CKelCouponLayout view(demo, ws.lottery().highestNumber, bonus, &frame);
        shoot.dialog(view, QStringLiteral("coupon-view"));

        // Fill from grid: the demonstration slip measured as a user would, its
        // boxes seven to a row (number 1's centre and the last box's), and the
        // coupon it gives.
        const CouponShape shape{ws.lottery().highestNumber, bonus};
        CKelCouponGrid grid(layout, shape, ws.prompt(), &dialog);
        const int rows = (std::min(shape.highestNumber, 60) + 6) / 7;
        auto set = [&grid](const char* name, const QString& text) {
            if (auto* e = grid.findChild<QLineEdit*>(QLatin1String(name))) e->setText(text);
        };
        set("rowsEdit", QString::number(rows));
        set("columnsEdit", QStringLiteral("7"));
        set("firstEdit", QStringLiteral("165, 209"));
        set("lastEdit", QStringLiteral("435, %1").arg(209 + 60 * (rows - 1)));
        set("gridBoardsEdit", QStringLiteral("5"));
        set("offsetEdit", QStringLiteral("340, 0"));
        shoot.dialog(grid, QStringLiteral("coupon-grid"));
        CouponLayout filled = layout;
        if (grid.computed(filled)) {
            CKelCouponLayout filledView(filled, shape.highestNumber, bonus, &frame);
            shoot.dialog(filledView, QStringLiteral("coupon-grid-view"));
        }
    }
    {
        CKelPrintCoupSetup::Values values{readCouponPrintSettings(frame.settings()),
                                          demo.mainMargins, demo.bonusMargins};
        CKelPrintCoupSetup dialog(values, ws.lottery().separateBonusSet != 0, {}, {}, &frame);
        shoot.dialog(dialog, QStringLiteral("coupon-print-setup"));
    }
    setPrintJobUi(nullptr);
}

}  // namespace sorvanta::gui
