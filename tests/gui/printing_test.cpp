// Printing: every job renders to PDF through the one print job routine (no
// dialog shown), and the output is read back with poppler's pdftotext and
// pdftoppm.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/filters/category.h"
#include "core/lines/check_summary.h"
#include "core/lottery/lottery_file.h"
#include "core/print/coupon_geometry.h"
#include "core/print/coupon_grid.h"
#include "core/print/documents.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_check.h"
#include "gui/lines/line_list_model.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/lines/uniform_list_view.h"
#include "gui/lines/winning_entries_dialog.h"
#include "gui/print/print_job.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/lottery_fixtures.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// Prints to a PDF file instead of showing the printer choice, the preview and
// the cancel dialog; its Cancel is pressed after `cancelAfter` pages.
class PdfUi : public PrintJobUi {
public:
    QString file;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int cancelAfter = -1;
    int choices = 0;
    QStringList offered;  // the file the printer choice opened with, at each job
    QStringList pageLabels;
    QStringList captions;

    bool choosePrinter(QWidget*, QPrinter& printer) override {
        ++choices;
        offered << printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(pageSize);
        printer.setPageOrientation(orientation);
        return true;
    }
    bool preview(QWidget*, QPrinter&, const QString& caption,
                 const std::function<void(QPrinter*)>&) override {
        captions << caption;
        return true;
    }
    void jobStarted(QWidget*, const QString&, const QString&, const QString&) override {
        pageLabels.clear();
    }
    void pageStarting(const QString& label) override { pageLabels << label; }
    bool cancelled() override { return cancelAfter >= 0 && pageLabels.size() >= cancelAfter; }
    void jobEnded() override {}
};

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// The text of each page (pdftotext keeps the layout; pages end with a form feed).
QStringList pdfPages(const QString& file) {
    const QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Line "a b c d e f": the six numbers of each column of a page row.
std::vector<std::vector<int>> rowLines(const QString& row) {
    std::vector<int> numbers;
    for (const QString& w : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = w.toInt(&ok);
        if (!ok) return {};
        numbers.push_back(n);
    }
    std::vector<std::vector<int>> lines;
    if (numbers.empty() || numbers.size() % 6 != 0) return {};
    for (size_t i = 0; i < numbers.size(); i += 6)
        lines.emplace_back(numbers.begin() + static_cast<long>(i),
                           numbers.begin() + static_cast<long>(i) + 6);
    return lines;
}

std::vector<Line> sampleLines(int count) {
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        const auto a = static_cast<std::uint8_t>(i / 40 + 1);
        const auto b = static_cast<std::uint8_t>(i % 40 + 8);
        lines.push_back(Line{{a, 6, 7, b, 48, 49}, {0, 0}});
        std::sort(std::begin(lines.back().numbers), std::end(lines.back().numbers));
    }
    return lines;
}

// The dark blobs of a grey page image: their centres in pixels.
std::vector<QPointF> blobCentres(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<int> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<QPointF> centres;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (seen[at] || qGray(image.pixel(x, y)) > 100) continue;
            double sx = 0, sy = 0;
            long n = 0;
            std::vector<QPoint> stack{{x, y}};
            seen[at] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sx += p.x();
                sy += p.y();
                ++n;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
                    const size_t qa = static_cast<size_t>(q.y()) * static_cast<size_t>(w) +
                                      static_cast<size_t>(q.x());
                    if (seen[qa] || qGray(image.pixel(q)) > 100) continue;
                    seen[qa] = 1;
                    stack.push_back(q);
                }
            }
            centres.emplace_back(sx / static_cast<double>(n), sy / static_cast<double>(n));
        }
    return centres;
}

CouponLayout slipLayout() {
    CouponLayout l{};
    for (int j = 0; j < 49; ++j) l.mainNumbers[j] = {100 + 60 * (j % 7), 150 + 70 * (j / 7)};
    for (int b = 0; b < 2; ++b) l.mainBoards[b] = {500 * b, 0};
    l.mainMargins = {40, 60};
    l.dimensions = {1800, 820};
    l.solidBlockFirst = 30;
    l.solidBlockSecond = 20;
    l.boardsPerCoupon = 2;
    return l;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    DataFolder data_;
    std::unique_ptr<Program> program_;
    PdfUi* ui_ = nullptr;

    CMainFrame& start(int draws = 40, const std::vector<Line>& lines = {}) {
        data_.add("uk649", "UK Lotto", 49, 6, 0, draws);
        program_ = std::make_unique<Program>();
        if (!program_->startOn(data_, "uk649")) qFatal("start-up failed");
        auto ui = std::make_unique<PdfUi>();
        ui->file = dir_.filePath(QStringLiteral("out.pdf"));
        ui_ = ui.get();
        setPrintJobUi(std::move(ui));
        auto& s = testing::state(program_->ws());
        for (const Line& l : lines) s.filterSet.lines.append(l);
        s.lineCount = s.filterSet.lines.count();
        s.currentLineSetTitle = "Weekend picks";
        program_->frame().updateCommands();
        return program_->frame();
    }

    // The lines of the PDF's pages in the order they were printed: down each
    // column of a page, then across (rows per page from the page's rows).
    static std::vector<std::vector<int>> printedLines(const QStringList& pages) {
        std::vector<std::vector<int>> out;
        for (const QString& page : pages) {
            std::vector<std::vector<std::vector<int>>> rows;
            for (const QString& row : page.split(QLatin1Char('\n'))) {
                auto lines = rowLines(row.trimmed());
                if (!lines.empty()) rows.push_back(lines);
            }
            size_t columns = 0;
            for (const auto& r : rows) columns = std::max(columns, r.size());
            for (size_t c = 0; c < columns; ++c)
                for (const auto& r : rows)
                    if (c < r.size()) out.push_back(r[c]);
        }
        return out;
    }

private slots:
    void cleanup() {
        program_.reset();
        setPrintJobUi(nullptr);
        QFile::remove(dir_.filePath(QStringLiteral("out.pdf")));
    }

    void linesPrintInColumnsAndInOrderOnA4AndLetter() {
        const std::vector<Line> lines = sampleLines(600);
        for (const bool letter : {false, true}) {
            CMainFrame& f = start(0, lines);
            if (letter) ui_->pageSize = QPageSize(QPageSize::Letter);
            // More than one page: Printing Lines opens; "Print &All" prints them.
            onNextModal([](QWidget* dialog) {
                QCOMPARE(dialog->objectName(), QStringLiteral("printingLines"));
                QVERIFY(child<QLabel>(dialog, "totalText")
                            ->text()
                            .startsWith(QStringLiteral("Total: ")));
                child<QPushButton>(dialog, "printAllButton")->click();
            });
            f.runCommand(cmd::kPrintLines);
            const QStringList pages = pdfPages(ui_->file);
            QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
            QCOMPARE(ui_->pageLabels.first(), QStringLiteral("Page 1"));
            QCOMPARE(ui_->pageLabels.size(), pages.size());
            QVERIFY(pages.first().contains(QStringLiteral("Vandor : Weekend picks")));
            QVERIFY(pages.first().contains(QStringLiteral("Page 1")));
            QVERIFY(pages.last().contains(QLatin1String(kPrintClosingLine)));
            QVERIFY(!pages.first().contains(QLatin1String(kPrintClosingLine)));
            const auto printed = printedLines(pages);
            QCOMPARE(printed.size(), lines.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::vector<int> want(std::begin(lines[i].numbers),
                                            std::end(lines[i].numbers));
                QVERIFY2(printed[i] == want, qPrintable(QStringLiteral("line %1").arg(i + 1)));
            }
            // Several columns and a page break where the first page is full.
            const auto firstRow =
                rowLines(pages.first()
                             .split(QLatin1Char('\n'))
                             .filter(QRegularExpression(QStringLiteral("^\\s*\\d")))
                             .first()
                             .trimmed());
            QVERIFY(firstRow.size() >= 3);
            cleanup();
        }
    }

    void onePageOfLinesPrintsAtOnceAndCancelLeavesAShorterDocument() {
        CMainFrame& f = start(0, sampleLines(20));
        f.runCommand(cmd::kPrintLines);  // no dialog: one page
        QCOMPARE(pdfPages(ui_->file).size(), 1);

        // A long report, cancelled after two pages: a well-formed two-page file.
        cleanup();
        CMainFrame& g = start(40);
        ui_->cancelAfter = 2;
        g.runCommand(cmd::kPrintGroupStats);
        const QStringList pages = pdfPages(ui_->file);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[1].contains(QStringLiteral("Page 2")));
        QVERIFY(!run(QStringLiteral("pdfinfo"), {ui_->file}).isEmpty());
    }

    void everyStatisticsReportPrintsItsTexts() {
        CMainFrame& f = start(60);
        const struct {
            int command;
            StatsView view;
        } reports[] = {{cmd::kPrintGroupStats, StatsView::GroupStats},
                       {cmd::kPrintNumberStats, StatsView::NumberStats},
                       {cmd::kPrintDrawsStats, StatsView::DrawsStats},
                       {cmd::kPrintPairStats, StatsView::PairsStats},
                       {cmd::kPrintTriadStats, StatsView::TriadsStats}};
        for (const auto& r : reports) {
            QFile::remove(ui_->file);
            f.runCommand(r.command);
            const StatsReport& report = program_->ws().statsReports()[r.view];
            const QString all = pdfPages(ui_->file).join(QLatin1Char('\n'));
            QVERIFY2(all.simplified().contains(fromCore(report.title).simplified()),
                     qPrintable(fromCore(report.title)));
            QVERIFY2(all.simplified().contains(fromCore(report.headerLines.back()).simplified()),
                     qPrintable(all.left(1200)));
            // The first and last report lines that are printed, word for word.
            for (const std::string& line : {report.lines[3], report.lines.back()}) {
                const QString simplified = fromCore(line).simplified().remove(QLatin1Char('*'));
                QVERIFY2(all.simplified().contains(simplified), qPrintable(simplified));
            }
            QVERIFY(all.contains(QLatin1String(kReportClosingLine.data())));
        }
        QCOMPARE(program_->frame().helpContext(), 10);
    }

    void theFilterListPagePrintsItsFilters() {
        CMainFrame& f = start(40);
        FilterSet& s = testing::state(program_->ws()).filterSet;
        s.groupSelected[cat::kOddEven][3] = 1;
        s.groupSelected[cat::kOddEven][2] = 1;
        s.pairFilters[0].first = {3, 5};
        s.pairFilters[0].second = {4, 9};
        s.groupSelected[cat::kNumberPairs][0] = 1;
        s.pairFilters[0].max = 2;
        testing::state(program_->ws()).filterSetTitle = "Odd ones";
        f.filtersWindow()->filterSetChanged();
        QPushButton* print = f.filtersWindow()->button(CKelFilt::PrintButton);
        QVERIFY(print->isEnabled());
        print->click();
        const QString all = pdfPages(ui_->file).join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Vandor Filters : Odd ones")));
        QVERIFY(all.contains(QStringLiteral("[ {3,4},{5,9} ]")));
        QVERIFY(all.contains(QStringLiteral("Total filters: 3")));
        QVERIFY(all.contains(QLatin1String(kPrintClosingLine)));
    }

    void couponMarksSitWhereTheLayoutPutsThem() {
        const std::vector<Line> lines = {Line{{1, 9, 17, 25, 33, 41}, {0, 0}},
                                         Line{{7, 13, 19, 30, 42, 49}, {0, 0}},
                                         Line{{2, 3, 4, 5, 6, 8}, {0, 0}}};
        CMainFrame& f = start(0, lines);
        testing::state(program_->ws()).lottery.coupon = slipLayout();
        ui_->orientation = QPageLayout::Landscape;  // accepted for coupons
        onNextModal([](QWidget* choice) {
            QCOMPARE(choice->objectName(), QStringLiteral("printChoice"));
            child<QPushButton>(choice, "couponButton")->click();
            onNextModal([](QWidget* coupons) {
                QCOMPARE(coupons->objectName(), QStringLiteral("printingCoupons"));
                QCOMPARE(child<QLabel>(coupons, "totalText")->text(),
                         QStringLiteral("Total: 2 coupons."));
                child<QLineEdit>(coupons, "rangeEdit")->setText(QStringLiteral("1"));
                child<QPushButton>(coupons, "printButton")->click();
                QCOMPARE(child<QLineEdit>(coupons, "rangeEdit")->text(), QStringLiteral("2"));
                coupons->close();
            });
        });
        f.runCommand(cmd::kPrintLines);
        QCOMPARE(ui_->pageLabels, QStringList{QStringLiteral("Coupon  1")});

        // 254 dots an inch: one pixel is 0.1 mm.
        const QString base = dir_.filePath(QStringLiteral("coupon"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), ui_->file, base});
        const QImage page(base + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        const QRectF area = sharedPrinter().pageLayout().paintRect(QPageLayout::Millimeter);
        const QPointF origin(area.left() * 10, area.top() * 10);
        std::vector<QPointF> expected;
        const CouponPrintSettings mode{true, false, 30, 30};
        for (int b = 0; b < 2; ++b)
            for (int n : lines[static_cast<size_t>(b)].numbers) {
                const PageRect r = markRectangle(slipLayout(), BoardType::Main, b, n - 1, mode);
                expected.emplace_back(origin.x() + (r.left + r.right) / 2.0,
                                      origin.y() - (r.top + r.bottom) / 2.0);
            }
        const std::vector<QPointF> found = blobCentres(page);
        QCOMPARE(found.size(), expected.size());  // nothing elsewhere
        for (const QPointF& e : expected) {
            double best = 1e9;
            for (const QPointF& c : found)
                best = std::min(best, std::hypot(c.x() - e.x(), c.y() - e.y()));
            QVERIFY2(
                best <= 3.0,
                qPrintable(QStringLiteral("%1 from (%2, %3)").arg(best).arg(e.x()).arg(e.y())));
        }
    }

    // A layout filled from a 5 x 10 grid running down the columns: the marks'
    // centres on the page are the measured centres, board 2 one offset across.
    void gridLayoutMarksSitOnTheMeasuredCentres() {
        const std::vector<Line> lines = {Line{{1, 6, 23, 45, 46, 49}, {0, 0}},
                                         Line{{2, 10, 17, 30, 38, 41}, {0, 0}}};
        CMainFrame& f = start(0, lines);
        CouponLayout layout{};
        layout.mainMargins = {40, 60};
        layout.dimensions = {2500, 820};
        layout.solidBlockFirst = 30;
        layout.solidBlockSecond = 20;
        CouponGrid grid;
        grid.main = {5, 10, GridRun::DownColumns, GridCorner::TopLeft, {150, 300}, {1050, 620}};
        grid.boards = 2;
        grid.boardOffset = {1200, 0};
        QCOMPARE(QString::fromStdString(applyCouponGrid(grid, CouponShape{49, 0}, layout)),
                 QString());
        testing::state(program_->ws()).lottery.coupon = layout;
        ui_->orientation = QPageLayout::Landscape;
        onNextModal([](QWidget* choice) {
            child<QPushButton>(choice, "couponButton")->click();
            onNextModal([](QWidget* coupons) {
                QCOMPARE(child<QLabel>(coupons, "totalText")->text(),
                         QStringLiteral("Total: 1 coupons."));
                child<QPushButton>(coupons, "printButton")->click();
                coupons->close();
            });
        });
        f.runCommand(cmd::kPrintLines);
        QCOMPARE(ui_->pageLabels, QStringList{QStringLiteral("Coupon  1")});

        const QString base = dir_.filePath(QStringLiteral("grid"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), ui_->file, base});
        const QImage page(base + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        const QRectF area = sharedPrinter().pageLayout().paintRect(QPageLayout::Millimeter);
        const QPointF origin(area.left() * 10, area.top() * 10);
        // Worked out by hand: number n is in column (n - 1) / 5, row (n - 1) % 5,
        // 100 across and 80 down from (150, 300); the printer margins are 30 and 30.
        const QPointF centres[] = {{150, 300},  {250, 300},  {550, 460},  {950, 620},
                                   {1050, 300}, {1050, 540}, {1350, 380}, {1450, 620},
                                   {1650, 380}, {1850, 620}, {2050, 460}, {2150, 300}};
        const std::vector<QPointF> found = blobCentres(page);
        QCOMPARE(found.size(), std::size(centres));
        for (const QPointF& c : centres) {
            const QPointF e = origin + c - QPointF(30, 30);
            double best = 1e9;
            for (const QPointF& b : found)
                best = std::min(best, std::hypot(b.x() - e.x(), b.y() - e.y()));
            QVERIFY2(
                best <= 3.0,
                qPrintable(QStringLiteral("%1 from (%2, %3)").arg(best).arg(c.x()).arg(c.y())));
        }
    }

    // Lottery Settings, Coupon Layout, "Fill from grid...": faults are refused
    // with their message and change nothing; a grid fills both boards' boxes,
    // which the lottery record keeps.
    void couponLayoutFillsFromAGrid() {
        DataFolder data;
        LotteryDefinition lot =
            sorvanta::testing::makeLottery("star550", "Stars", 50, 5, 2, true, 12);
        lot.coupon.mainMargins = {10, 6};
        lot.coupon.dimensions = {2600, 900};
        lot.coupon.solidBlockFirst = 30;
        lot.coupon.solidBlockSecond = 20;
        sorvanta::testing::writeLotteryFiles(data.fs(), lot);
        Program p;
        QVERIFY(p.startOn(data, "star550"));
        auto pdf = std::make_unique<PdfUi>();
        pdf->file = dir_.filePath(QStringLiteral("out.pdf"));
        pdf->orientation = QPageLayout::Landscape;
        setPrintJobUi(std::move(pdf));
        CouponGrid grid;
        grid.main = {5, 10, GridRun::DownColumns, GridCorner::TopLeft, {150, 300}, {1050, 620}};
        grid.bonus =
            CouponGridBoard{2, 6, GridRun::AcrossRows, GridCorner::TopLeft, {150, 700}, {650, 780}};
        grid.boards = 2;
        grid.boardOffset = {1100, 0};
        CouponLayout expected = lot.coupon;
        QCOMPARE(QString::fromStdString(applyCouponGrid(grid, CouponShape{50, 12}, expected)),
                 QString());

        QStringList refused, firstLines, bonusLines;
        QString boards, boardLines;
        bool gridOpened = false;
        onNextModal([&](QWidget* settings) {
            const auto closeSettings = qScopeGuard([settings] {
                if (settings->isVisible()) qobject_cast<QDialog*>(settings)->reject();
            });
            onModalNamed(QStringLiteral("couponLayout"), [&](QWidget* layout) {
                const auto closeLayout = qScopeGuard([layout] {
                    if (layout->isVisible()) qobject_cast<QDialog*>(layout)->reject();
                });
                onModalNamed(QStringLiteral("couponGrid"), [&](QWidget* g) {
                    gridOpened = true;
                    const auto closeGrid = qScopeGuard([g] {
                        if (g->isVisible()) qobject_cast<QDialog*>(g)->reject();
                    });
                    auto set = [g](const char* name, const char* text) {
                        child<QLineEdit>(g, name)->setText(QString::fromLatin1(text));
                    };
                    set("rowsEdit", "5");
                    set("columnsEdit", "10");
                    child<QComboBox>(g, "runCombo")->setCurrentIndex(1);
                    child<QComboBox>(g, "startCombo")->setCurrentIndex(0);
                    set("gridBoardsEdit", "2");
                    set("offsetEdit", "1100, 0");
                    QVERIFY(child<QGroupBox>(g, "bonusGroup")->isChecked());
                    set("bonusRowsEdit", "2");
                    set("bonusColumnsEdit", "6");
                    set("bonusFirstEdit", "150, 700");
                    set("bonusLastEdit", "650, 780");
                    // Each fault: its message, the dialog stays open.
                    const struct {
                        const char* field;
                        const char* text;
                    } faults[] = {{"rowsEdit", "0"},
                                  {"lastEdit", "100, 100"},
                                  {"firstEdit", "100000, 300"},
                                  {"gridBoardsEdit", "15"}};
                    for (const auto& fault : faults) {
                        set("firstEdit", "150, 300");
                        set("lastEdit", "1050, 620");
                        set("rowsEdit", "5");
                        set("gridBoardsEdit", "2");
                        set(fault.field, fault.text);
                        child<QPushButton>(g, "okButton")->click();
                        refused << (p.prompt.log.empty()
                                        ? QString()
                                        : QString::fromStdString(p.prompt.log.back().text));
                        QVERIFY(g->isVisible());
                    }
                    set("firstEdit", "150, 300");
                    set("lastEdit", "1050, 620");
                    set("rowsEdit", "5");
                    set("gridBoardsEdit", "2");
                    child<QPushButton>(g, "okButton")->click();
                });
                child<QPushButton>(layout, "gridButton")->click();
                firstLines =
                    child<QPlainTextEdit>(layout, "numbersEdit1")->toPlainText().split(u'\n');
                boards = child<QLineEdit>(layout, "boardsPerCouponEdit")->text();
                boardLines = child<QPlainTextEdit>(layout, "boardsEdit")->toPlainText();
                child<QRadioButton>(layout, "bonusBoardButton")->setChecked(true);
                bonusLines =
                    child<QPlainTextEdit>(layout, "numbersEdit1")->toPlainText().split(u'\n');
                // Print: Setup Coupon Print's Test Print marks every box of the grid.
                onModalNamed(QStringLiteral("couponPrintSetup"), [&](QWidget* setup) {
                    child<QPushButton>(setup, "testPrintButton")->click();
                    qobject_cast<QDialog*>(setup)->reject();
                });
                child<QPushButton>(layout, "printButton")->click();
                child<QPushButton>(layout, "okButton")->click();
            });
            child<QPushButton>(settings, "couponLayoutButton")->click();
            child<QPushButton>(settings, "okButton")->click();
        });
        p.frame().runCommand(cmd::kEditLottery);
        QVERIFY(gridOpened);
        QCOMPARE(
            refused,
            (QStringList{QStringLiteral("Rows must be a whole number between 1 and 100."),
                         QStringLiteral("The last box must lie right of and below the first: the "
                                        "numbers start at the top left corner."),
                         QStringLiteral("First box: enter \"x, y\" in 0.1 mm, each between 0 and "
                                        "99999."),
                         QStringLiteral("Boards must be a whole number between 1 and 14.")}));
        // Number 1: centre (150, 300) less half the mark (15, 10) less the margins (10, 6);
        // number 7 is the second of the second column.
        QCOMPARE(firstLines.value(0), QStringLiteral("125, 284"));
        QCOMPARE(firstLines.value(6), QStringLiteral("225, 364"));
        QCOMPARE(boards, QStringLiteral("2"));
        QCOMPARE(boardLines, QStringLiteral("0, 0\n1100, 0"));
        // Star 8: the second of the second row, (250, 780), no bonus margins.
        QCOMPARE(bonusLines.value(7), QStringLiteral("235, 770"));
        const CouponLayout& saved = p.ws().lottery().coupon;
        // Lottery Settings' OK works out the outer counts of the layout it keeps.
        const std::array<std::int32_t, 11> counts = computeOuterCounts(expected.outerMarks, 50, 5);
        std::copy(counts.begin(), counts.end(), std::begin(expected.outerCounts));
        QVERIFY(std::memcmp(&saved, &expected, sizeof expected) == 0);

        // The test coupon: a mark on every measured centre of both boards, less
        // the printer margins (30, 30).
        const QString base = dir_.filePath(QStringLiteral("test-coupon"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), dir_.filePath(QStringLiteral("out.pdf")), base});
        const QImage page(base + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        const QRectF area = sharedPrinter().pageLayout().paintRect(QPageLayout::Millimeter);
        const QPointF origin(area.left() * 10, area.top() * 10);
        std::string problem;
        std::vector<CouponPoint> centres = couponGridCentres(grid.main, 50, problem);
        const std::vector<CouponPoint> stars = couponGridCentres(*grid.bonus, 12, problem);
        centres.insert(centres.end(), stars.begin(), stars.end());
        const std::vector<QPointF> found = blobCentres(page);
        QCOMPARE(found.size(), 2 * centres.size());
        for (int b = 0; b < 2; ++b)
            for (const CouponPoint& c : centres) {
                const QPointF e = origin + QPointF(1100 * b + c.x - 30, c.y - 30);
                double best = 1e9;
                for (const QPointF& f : found)
                    best = std::min(best, std::hypot(f.x() - e.x(), f.y() - e.y()));
                QVERIFY2(best <= 3.0, qPrintable(QStringLiteral("board %1 (%2, %3): %4")
                                                     .arg(b + 1)
                                                     .arg(c.x)
                                                     .arg(c.y)
                                                     .arg(best)));
            }
    }

    void helpOpensOverTheModalPrintDialogs() {
        CMainFrame& f = start(0, {Line{{1, 9, 17, 25, 33, 41}, {0, 0}}});
        testing::state(program_->ws()).lottery.coupon = slipLayout();
        // Each dialog is modal: its help must open in a window it owns, or the
        // help could not be used until the dialog closed.
        auto pageOf = [](QWidget* dialog) {
            auto* help = dialog->findChild<HelpWindow*>();
            return help && help->isVisible() ? help->currentPage() : QString();
        };
        QString choicePage, setupPage;
        onNextModal([&](QWidget* choice) {
            // F1 is the active dialog's key: wait until the dialog is active.
            choice->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(choice));
            QTest::keyClick(choice, Qt::Key_F1);  // the topic of the command in use
            choicePage = pageOf(choice);
            onNextModal([&](QWidget* coupons) {
                onNextModal([&](QWidget* setup) {
                    child<QPushButton>(setup, "helpButton")->click();
                    setupPage = pageOf(setup);
                    setup->close();
                });
                child<QPushButton>(coupons, "setupButton")->click();
                coupons->close();
            });
            child<QPushButton>(choice, "couponButton")->click();
        });
        f.runCommand(cmd::kPrintLines);
        QCOMPARE(choicePage, QStringLiteral("printing.html"));
        QCOMPARE(setupPage, QStringLiteral("printing.html"));
        QVERIFY(!f.findChild<HelpWindow*>());  // closed with their dialogs
    }

    void selectedLotteryLinesPrintsItsSelectedRows() {
        const std::vector<Line> lines = {Line{{1, 2, 3, 4, 5, 6}, {0, 0}},
                                         Line{{11, 12, 13, 14, 15, 16}, {0, 0}},
                                         Line{{21, 22, 23, 24, 25, 26}, {0, 0}}};
        CMainFrame& f = start(0, lines);
        bool printed = false;
        onNextModal([&](QWidget* m) {
            auto* d = qobject_cast<CKelList*>(m);
            QVERIFY(d);
            UniformListView* view = d->list();
            view->selectionModel()->select(d->model()->index(2, 0), QItemSelectionModel::Select);
            view->selectionModel()->select(d->model()->index(0, 0), QItemSelectionModel::Select);
            QPushButton* print = d->findChild<QPushButton*>(QStringLiteral("printButton"));
            QVERIFY(print->isEnabled());
            print->click();  // no coupon layout: text at once
            printed = true;
            d->reject();
        });
        f.filtersWindow()->filterSetChanged();
        QPushButton* view = f.filtersWindow()->button(CKelFilt::ViewButton);
        QVERIFY(view->isEnabled());
        view->click();
        QVERIFY(printed);
        const QString page = pdfPages(ui_->file).join(QLatin1Char('\n'));
        // Headed with the line set's title, not the window's.
        QVERIFY(page.contains(QStringLiteral("Vandor : Weekend picks")));
        QVERIFY(!page.contains(QStringLiteral("Selected Lottery Lines")));
        const auto rows = printedLines(pdfPages(ui_->file));
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0], (std::vector<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(rows[1], (std::vector<int>{21, 22, 23, 24, 25, 26}));
    }

    void winningEntriesPrintsItsSelectedEntriesElseAll() {
        // Every line wins something on some of the 40 draws: a line per draw.
        start(40);
        Workspace& ws = program_->ws();
        auto& s = testing::state(ws);
        for (size_t d = 0; d < 6 && d < ws.drawList().size(); ++d) {
            Line l{};
            for (int i = 0; i < 6; ++i)
                l.numbers[i] = static_cast<std::uint8_t>(ws.drawList()[d].numbers[i]);
            s.filterSet.lines.append(l);
        }
        s.lineCount = s.filterSet.lines.count();
        bool checked = false;
        onModalNamed(QStringLiteral("winningEntries"), [&](QWidget* m) {
            const auto closer = qScopeGuard([m] {
                if (m->isVisible()) qobject_cast<QDialog*>(m)->reject();
            });
            auto* dialog = qobject_cast<CKelWinners*>(m);
            QVERIFY(dialog);
            const auto items = displayItems(ws.lottery());
            for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
                dialog->showDisplay(i);
                if (dialog->entryList()->topLevelItemCount() >= 3 &&
                    dialog->viewDrawButton()->isEnabled())
                    break;
            }
            QTreeWidget* list = dialog->entryList();
            QVERIFY(list->topLevelItemCount() >= 3);
            QVERIFY(list->selectedItems().isEmpty());  // current, not selected
            auto printedRows = [&] {
                QFile::remove(ui_->file);
                child<QPushButton>(dialog, "printButton")->click();
                QStringList rows;
                for (const QString& row :
                     pdfPages(ui_->file).join(QLatin1Char('\n')).split(QLatin1Char('\n')))
                    if (!row.trimmed().isEmpty() && row.trimmed().at(0).isDigit())
                        rows << row.trimmed();
                return rows;
            };
            const QStringList all = printedRows();
            QCOMPARE(all.size(), list->topLevelItemCount());
            QVERIFY(pdfPages(ui_->file).join(QString()).contains(
                QStringLiteral("Vandor : Weekend picks")));
            list->topLevelItem(0)->setSelected(true);
            list->topLevelItem(2)->setSelected(true);
            const QStringList chosen = printedRows();
            QCOMPARE(chosen.size(), 2);
            QCOMPARE(chosen[0], all[0]);
            QCOMPARE(chosen[1], all[2]);
            checked = true;
        });
        runLineCheck(&program_->frame(), ws, ws.filterSet().lines, nullptr);
        QVERIFY(checked);
    }

    void printingToAFileAgainOffersANewName() {
        QTemporaryDir dir;
        const QString last = dir.filePath(QStringLiteral("out.pdf"));
        QFile(last).open(QIODevice::WriteOnly);
        const struct {
            const char* title;
            const char* expected;
        } cases[] = {{"Weekend picks", "Weekend picks.pdf"},
                     {"Group Statistics", "Group Statistics.pdf"},
                     {"a/b:c", "a b c.pdf"},
                     {"../x", "Printout.pdf"},
                     {"", "Printout.pdf"},
                     {"out", "out (2).pdf"}};
        for (const auto& c : cases)
            QCOMPARE(suggestPrintFileName(last, QString::fromUtf8(c.title)),
                     dir.filePath(QString::fromUtf8(c.expected)));
        QFile(dir.filePath(QStringLiteral("Weekend picks.pdf"))).open(QIODevice::WriteOnly);
        QCOMPARE(suggestPrintFileName(last, QStringLiteral("Weekend picks")),
                 dir.filePath(QStringLiteral("Weekend picks (2).pdf")));

        // Through a job: the second printout's choice opens on a new name.
        CMainFrame& f = start(40);
        f.runCommand(cmd::kPrintNumberStats);
        f.runCommand(cmd::kPrintNumberStats);
        QCOMPARE(ui_->offered.size(), 2);
        QCOMPARE(ui_->offered[1], dir_.filePath(QStringLiteral("Winning Number Statistics.pdf")));
    }

    void aLandscapePrinterIsQuestionedForReports() {
        CMainFrame& f = start(40);
        ui_->orientation = QPageLayout::Landscape;
        program_->prompt.queue(Answer::Cancel);
        f.runCommand(cmd::kPrintNumberStats);
        QVERIFY(
            program_->prompt.saw("Document 'Winning Number Statistics' is designed to be printed\n"
                                 "on paper size A4 in portrait orientation."));
        QVERIFY(!QFile::exists(ui_->file));
    }

    void sendToFileWritesTheExportAndOpensIt() {
        CMainFrame& f =
            start(0, {Line{{1, 2, 3, 4, 5, 6}, {0, 0}}, Line{{10, 20, 30, 40, 45, 49}, {0, 0}}});
        const QString path = dir_.filePath(QStringLiteral("lines.txt"));
        QString proposed, opened;
        f.services().chooseSaveFile = [&](const QString& p) {
            proposed = p;
            return path;
        };
        f.services().openFile = [&](const QString& p) { opened = p; };
        onNextModal([](QWidget* format) {
            child<QRadioButton>(format, "dashButton")->setChecked(true);
            child<QPushButton>(format, "okButton")->click();
        });
        f.runCommand(cmd::kLinesToFile);
        QVERIFY(proposed.endsWith(QStringLiteral("lines.txt")));
        QCOMPARE(opened, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected =
            QByteArray("\r\nVandor : Weekend picks\r\n") + QByteArray(83, '_') +
            "\r\n\r\n01-02-03-04-05-06\r\n10-20-30-40-45-49\r\n\r\n" + kPrintClosingLine + "\r\n";
        QCOMPARE(file.readAll(), expected);
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
