// The winning numbers chart and the number-filter editors: bankers chosen by
// clicking bars (the Filters window's count equals sorvanta-cli count of the
// same set), a pair and a triad through their dialogs, a number set with its
// limits, Winning Sets loaded, Hot Number Sets from the clipboard and from the
// history, and the Bonus Balls choice after a build; the line set analysis from
// the list of lines and the chart's print; a modal dialog of the frame closing
// the chart.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>

#include "core/base/binomial.h"
#include "core/filters/category.h"
#include "core/filters/hot_number_sets.h"
#include "core/filters/number_set_counts.h"
#include "core/session/command_rules.h"
#include "core/session/current_lottery.h"
#include "core/stats/winning_sets.h"
#include "gui/chart/chart_commands.h"
#include "gui/chart/chart_view.h"
#include "gui/chart/numbers_dialog.h"
#include "gui/chart/pair_triad_dialog.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/print/print_job.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

constexpr int kLong = 60000;

CKelNumbers* openEditor(Program& p, int category, int sub = 0) {
    p.frame().filtersWindow()->chooseCategory(category, sub);
    return ChartCommands::openChartWindow();
}

// Clicks the bar of `index` with the mouse.
void clickBar(CKelNumbers* chart, int index) {
    QTest::mouseClick(chart->chart(), Qt::LeftButton, {}, chart->chart()->barCentre(index));
}

int barOfNumber(CKelNumbers* chart, int n) {
    const auto& bars = chart->figures().bars;
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i].numbers[0] == n) return static_cast<int>(i);
    return -1;
}

// sorvanta-cli count of the current filter set, in its clipboard form.
std::int64_t cliCount(Program& p, const DataFolder& data, const std::string& stem) {
    const QString file = data.path() + QStringLiteral("/set.txt");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    f.write(QByteArray::fromStdString(p.frame().filtersWindow()->filterCommands().copyFilterSet()));
    f.close();
    QProcess cli;
    cli.start(
        QStringLiteral(SORVANTA_CLI_PATH),
        {QStringLiteral("--data"), data.path(), QStringLiteral("-l"), fromCore(stem),
         QStringLiteral("--json"), QStringLiteral("count"), QStringLiteral("--filter-text"), file});
    if (!cli.waitForFinished(kLong) || cli.exitCode() != 0) {
        qWarning() << cli.readAllStandardError();
        return -1;
    }
    return nlohmann::json::parse(cli.readAllStandardOutput().toStdString())["count"]
        .get<std::int64_t>();
}

// Prints to a PDF file of the chosen paper without showing a dialog.
class PdfUi : public PrintJobUi {
public:
    QString file;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int pages = 0;
    QStringList pageLabels;
    bool choosePrinter(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(pageSize);
        printer.setPageOrientation(orientation);
        return true;
    }
    bool preview(QWidget*, QPrinter&, const QString&,
                 const std::function<void(QPrinter*)>&) override {
        return true;
    }
    void jobStarted(QWidget*, const QString&, const QString&, const QString&) override {}
    void pageStarting(const QString& label) override {
        ++pages;
        pageLabels << label;
    }
    bool cancelled() override { return false; }
    void jobEnded() override {}
};

}  // namespace

class WinningChartTest : public QObject {
    Q_OBJECT
private slots:
    void bankersByClickingBarsAndTheCountFollows() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = p.frame().filtersWindow();

        // The menu's chart is a display: clicking selects nothing.
        p.frame().runCommand(cmd::kWinningNumbers);
        CKelNumbers* display = ChartCommands::openChartWindow();
        QVERIFY(display);
        QVERIFY(display->kind() == NumberEditorKind::Display);
        QCOMPARE(display->figures().bars.size(), size_t(49));
        QCOMPARE(display->windowTitle(), QStringLiteral("Winning Numbers - Last 40 from 40 Draws"));
        QCOMPARE(p.frame().helpContext(), 58);
        clickBar(display, 3);
        QVERIFY(!display->figures().bars[3].selected);
        QCOMPARE(display->summaryText(),
                 QStringLiteral("Place the mouse cursor over a bar to display data."));
        display->chooseRange(10);
        QCOMPARE(display->windowTitle(), QStringLiteral("Winning Numbers - Last 10 from 40 Draws"));
        display->close();

        CKelNumbers* chart = openEditor(p, cat::kBankers);
        QVERIFY(chart);
        QVERIFY(chart->kind() == NumberEditorKind::Bankers);
        clickBar(chart, barOfNumber(chart, 7));
        clickBar(chart, barOfNumber(chart, 21));
        QVERIFY(chart->figures().bars[static_cast<size_t>(barOfNumber(chart, 7))].selected);
        QVERIFY(chart->summaryText().startsWith(QStringLiteral("This set (2 numbers) covers ")));
        // The window's set is untouched until OK.
        QCOMPARE(p.ws().filterSet().bankerCount(), 0);
        child<QPushButton>(chart, "okButton")->click();
        QCOMPARE(p.ws().filterSet().bankerCount(), 2);
        QVERIFY(p.ws().filterSet().bankers[7] && p.ws().filterSet().bankers[21]);
        QVERIFY(w->filterList()->item(1)->text().startsWith(QStringLiteral("  Bankers\t7,21\t")));
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), binomial(47, 4));
        QCOMPARE(cliCount(p, data, "ca649"), w->counterCount());

        // Double-clicking the entry opens the editor on the bankers again; a
        // sixth banker is refused.
        chart = openEditor(p, cat::kBankers, 0);
        for (int n : {1, 2, 3, 4}) clickBar(chart, barOfNumber(chart, n));
        QCOMPARE(chart->edited().bankerCount(), 5);  // 7, 21 and 1, 2, 3; 4 refused
        child<QPushButton>(chart, "cancelButton")->click();
        QCOMPARE(p.ws().filterSet().bankerCount(), 2);
    }

    void theRangeListStaysShortAndTakesATypedCount() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 400);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        p.frame().runCommand(cmd::kWinningNumbers);
        CKelNumbers* chart = ChartCommands::openChartWindow();
        QVERIFY(chart);
        const int total = p.ws().drawCount();
        auto* range = child<QComboBox>(chart, "rangeList");
        QVERIFY(range->count() < 40);
        QCOMPARE(range->itemText(range->count() - 1), QStringLiteral("All %1 Draws").arg(total));
        const int fifty = range->findText(QStringLiteral("Last  50 Draws"));
        QVERIFY2(fifty >= 0, qPrintable(range->itemText(15)));
        emit range->activated(fifty);
        QCOMPARE(chart->windowTitle(),
                 QStringLiteral("Winning Numbers - Last 50 from %1 Draws").arg(total));
        range->lineEdit()->selectAll();
        QTest::keyClicks(range->lineEdit(), QStringLiteral("123"));
        QTest::keyClick(range->lineEdit(), Qt::Key_Return);
        QCOMPARE(chart->windowTitle(),
                 QStringLiteral("Winning Numbers - Last 123 from %1 Draws").arg(total));
        QCOMPARE(range->currentText(), QStringLiteral("Last 123 Draws"));
        chart->close();
    }

    void pairAndTriadThroughTheirDialogs() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelNumbers* chart = openEditor(p, cat::kNumberPairs);
        QVERIFY(chart);
        QVERIFY(chart->figures().bars.size() <= 28);
        // A value outside the lottery keeps the dialog open; then 9 and 5.
        bool firstTry = true;
        std::function<void(QWidget*)> enter = [&](QWidget* modal) {
            auto* d = qobject_cast<CKelGetPair*>(modal);
            if (!d) return;
            d->setValues(firstTry ? std::vector<int>{50, 5} : std::vector<int>{9, 5});
            if (firstTry) onNextModal(enter);
            firstTry = false;
            child<QPushButton>(d, "okButton")->click();
        };
        onNextModal(enter);
        child<QPushButton>(chart, "newPairButton")->click();
        QVERIFY(p.prompt.saw("Please enter a value which is valid for this lottery."));
        QCOMPARE(chart->edited().pairFilters[0].pairCount(), 1);
        QCOMPARE(int(chart->edited().pairFilters[0].first[0]), 5);
        QCOMPARE(int(chart->edited().pairFilters[0].second[0]), 9);
        // The pair shows at the end of the chart when it is not among the 28.
        QVERIFY(std::any_of(chart->figures().bars.begin(), chart->figures().bars.end(),
                            [](const ChartBar& b) {
                                return b.selected && b.numbers[0] == 5 && b.numbers[1] == 9;
                            }));
        child<QSpinBox>(chart, "noMoreThanSpin")->setValue(1);
        child<QSpinBox>(chart, "atLeastSpin")->setValue(1);
        child<QPushButton>(chart, "okButton")->click();
        QVERIFY(p.ws().filterSet().pairFilterInUse(0));
        QCOMPARE(p.ws().filterSet().pairFilters[0].min, 1);

        chart = openEditor(p, cat::kNumberTriads);
        onNextModal([](QWidget* modal) {
            auto* d = qobject_cast<CKelGetPair*>(modal);
            QVERIFY(d);
            d->setValues({30, 2, 17});
            child<QPushButton>(d, "okButton")->click();
        });
        child<QPushButton>(chart, "newPairButton")->click();
        child<QSpinBox>(chart, "noMoreThanSpin")->setValue(1);
        child<QPushButton>(chart, "okButton")->click();
        QVERIFY(p.ws().filterSet().triadFilterInUse(0));
        QCOMPARE(int(p.ws().filterSet().triadFilters[0].numbers[1][0]), 17);
        CKelFilt* w = p.frame().filtersWindow();
        QCOMPARE(w->filterList()->count(), 3);  // header, the pair filter, the triad filter
    }

    void numberSetWithLimitsAndWinningSets() {
        // Random draws (the fixture's draws hardly share numbers).
        DataFolder data;
        auto lot = sorvanta::testing::makeLottery("ca649", "Canada Lotto", 49, 6, 1);
        DrawList draws = sorvanta::testing::makeDraws(lot, 40);
        std::mt19937 rng(7);
        for (DrawRecord& d : draws) {
            std::vector<int> pool(49);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 6);
            for (int i = 0; i < 6; ++i)
                d.numbers[i] = static_cast<std::int16_t>(pool[static_cast<size_t>(i)]);
            d.bonus[0] = static_cast<std::int16_t>(pool[6]);
        }
        sorvanta::testing::writeLotteryFiles(data.fs(), lot, &draws);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelNumbers* chart = openEditor(p, cat::kNumberSets);
        QVERIFY(chart);
        for (int n : {3, 9, 14, 22, 31, 40, 44, 47}) clickBar(chart, barOfNumber(chart, n));
        child<QSpinBox>(chart, "noMoreThanSpin")->setValue(3);
        child<QSpinBox>(chart, "atLeastSpin")->setValue(2);
        QVERIFY(chart->summaryText().contains(QStringLiteral("Total lines covered = ")));
        child<QPushButton>(chart, "okButton")->click();
        QCOMPARE(p.ws().filterSet().numberSets.size(), size_t(1));
        const NumberSet& s = p.ws().filterSet().numberSets[0];
        QCOMPARE(s.memberCount(), 8);
        QCOMPARE(s.max, 3);
        QCOMPARE(s.min, 2);
        CKelFilt* w = p.frame().filtersWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), setLineCount(s, 49, 6));

        // A second set: fewer members than its "at least" blocks OK.
        chart = openEditor(p, cat::kNumberSets);
        QCOMPARE(chart->setIndex(), 1);
        clickBar(chart, barOfNumber(chart, 5));
        child<QSpinBox>(chart, "noMoreThanSpin")->setValue(4);
        child<QSpinBox>(chart, "atLeastSpin")->setValue(2);
        child<QPushButton>(chart, "okButton")->click();
        QVERIFY(
            p.prompt.saw("Set 2 has fewer selections than the minimum you have specified.\n\nThis "
                         "will result in no lines being selected.\n\nEither increase the "
                         "selection or reduce the minimum required."));
        QVERIFY(chart->isVisible());

        // Winning Sets over the newest 30 draws for "at least" 1, the first
        // loaded (Add).
        child<QSpinBox>(chart, "atLeastSpin")->setValue(1);
        chart->chooseRange(30);
        WinningSetsRequest r{49, 6, 30, 1, 4};
        const std::vector<NumberSetCandidate> expected = findWinningSets(p.ws().drawList(), r);
        QVERIFY(!expected.empty());
        p.prompt.queueChoice(1);  // "&Add" in "Load Number Set"
        std::function<void(QWidget*)> load = [&](QWidget* modal) {
            if (modal->objectName() != QLatin1String("winningSetsDialog")) {
                onNextModal(load);
                return;
            }
            QCOMPARE(modal->windowTitle(), QStringLiteral("Winning Number Sets (Last 30 Draws)"));
            child<QPushButton>(modal, "loadSetButton")->click();
            child<QPushButton>(modal, "closeButton")->click();
        };
        onNextModal(load);
        child<QPushButton>(chart, "winningSetsButton")->click();
        QVERIFY(chart->winningSets() == expected);
        const NumberSet& edited = chart->edited().numberSets[1];
        QVERIFY(edited.member[5]);
        for (int n = 1; n <= 49; ++n)
            if (expected[0].members[static_cast<size_t>(n)])
                QVERIFY(edited.member[static_cast<size_t>(n)]);
        child<QPushButton>(chart, "cancelButton")->click();
    }

    // "Ne&xt Set" makes an empty set after the last; OK drops it instead of
    // refusing it, and a new set starts with both limits at the balls drawn.
    void anEmptySetLeftByNextSetIsDropped() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelNumbers* chart = openEditor(p, cat::kNumberSets);
        QVERIFY(chart);
        QCOMPARE(child<QSpinBox>(chart, "noMoreThanSpin")->value(), 6);
        QCOMPARE(child<QSpinBox>(chart, "atLeastSpin")->value(), 6);
        for (int n : {4, 8, 15, 16, 23, 42, 45}) clickBar(chart, barOfNumber(chart, n));
        child<QPushButton>(chart, "nextSetButton")->click();
        QCOMPARE(chart->setIndex(), 1);
        QCOMPARE(child<QSpinBox>(chart, "atLeastSpin")->value(), 6);
        child<QPushButton>(chart, "previousSetButton")->click();
        QCOMPARE(chart->setIndex(), 0);
        child<QPushButton>(chart, "okButton")->click();
        QVERIFY(p.prompt.log.empty());
        QVERIFY(!chart->isVisible());
        QCOMPARE(p.ws().filterSet().numberSets.size(), size_t(1));
        QCOMPARE(p.ws().filterSet().numberSets[0].memberCount(), 7);
        QCOMPARE(p.ws().filterSet().numberSets[0].min, 6);
    }

    // One limit of number sets, said where sets are made: "Ne&xt Set" past the
    // last set a filter set holds, and "&Add Lines" with more lines than fit.
    void theNumberSetLimitIsSaidWhereSetsAreMade() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        auto& s = sorvanta::testing::state(p.ws());
        for (int i = 0; i < 40; ++i)
            s.filterSet.lines.append(
                Line{{static_cast<std::uint8_t>(i + 1), 42, 43, 44, 45, 46}, {0, 0}});
        s.lineCount = s.filterSet.lines.count();
        CKelNumbers* chart = openEditor(p, cat::kNumberSets);
        QVERIFY(chart);
        child<QPushButton>(chart, "addLinesButton")->click();
        QCOMPARE(chart->edited().numberSets.size(), size_t(kMaxNumberSets));
        QVERIFY(p.prompt.saw(numberSetLimitMessage() + " 32 of the 40 lines became number sets."));
        for (int i = 0; i < kMaxNumberSets - 1; ++i)
            child<QPushButton>(chart, "nextSetButton")->click();
        QCOMPARE(chart->setIndex(), kMaxNumberSets - 1);
        p.prompt.log.clear();
        child<QPushButton>(chart, "nextSetButton")->click();
        QCOMPARE(chart->setIndex(), kMaxNumberSets - 1);
        QCOMPARE(p.prompt.log.size(), size_t(1));
        QCOMPARE(p.prompt.log.back().text, numberSetLimitMessage());
        child<QPushButton>(chart, "okButton")->click();
        QCOMPARE(p.ws().filterSet().numberSets.size(), size_t(kMaxNumberSets));
    }

    void hotNumberSetsFromTheClipboardAndTheHistory() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 60);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        QGuiApplication::clipboard()->setText(
            QStringLiteral("HotNumSets:ca649;2,1,4,5,6;1,0,11,12"));
        p.frame().runCommand(cmd::kHotNumberSets);
        QCOMPARE(p.ws().filterSet().numberSets.size(), size_t(2));
        QCOMPARE(p.ws().filterSet().numberSets[1].max, 1);
        QCOMPARE(p.frame().helpContext(), 68);

        // Another lottery's sets: "Wrong Lottery", nothing changes.
        QGuiApplication::clipboard()->setText(QStringLiteral("HotNumSets:uk659;2,1,4,5,6"));
        p.frame().runCommand(cmd::kHotNumberSets);
        QVERIFY(p.prompt.saw(hottext::kWrongLottery));
        QCOMPARE(p.ws().filterSet().numberSets.size(), size_t(2));

        // From the newest 50 draws, added to the changed set.
        QGuiApplication::clipboard()->setText(QStringLiteral("no sets here"));
        p.prompt.queueChoice(1);  // Add
        p.frame().runCommand(cmd::kHotNumberSets);
        const std::vector<NumberSet> fromHistory =
            hotSetsFromHistory(p.ws().drawList(), 49, 6, recencyThresholdsOf(p.ws().lottery()));
        QCOMPARE(p.ws().filterSet().numberSets.size(), 2 + fromHistory.size());
        QVERIFY(p.ws().filterSet().numberSets[2].member == fromHistory[0].member);
        CKelFilt* w = p.frame().filtersWindow();
        QCOMPARE(w->filterList()->count(), 1 + static_cast<int>(2 + fromHistory.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
    }

    // "Analyse" in the list of lines: the chart over the lines (counts of
    // lines, no range list, the set's title in the caption), numbers and pairs
    // as sorvanta-cli would count them; its "&Print" through the print routine.
    void lineSetAnalysisFromTheListOfLinesAndItsPrint() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        auto& s = testing::state(p.ws());
        std::mt19937 rng(5);
        std::vector<int> pool(49);
        std::iota(pool.begin(), pool.end(), 1);
        for (int i = 0; i < 300; ++i) {
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 6);
            Line l{};
            for (int j = 0; j < 6; ++j)
                l.numbers[j] = static_cast<std::uint8_t>(pool[static_cast<size_t>(j)]);
            s.filterSet.lines.append(l);
        }
        s.lineCount = s.filterSet.lines.count();
        s.currentLineSetTitle = "Weekend picks";
        auto ui = std::make_unique<PdfUi>();
        QTemporaryDir dir;
        ui->file = dir.filePath(QStringLiteral("chart.pdf"));
        PdfUi* pdf = ui.get();
        setPrintJobUi(std::move(ui));

        CKelList list(p.ws(), &p.frame());
        list.show();
        bool seen = false;
        onNextModal([&](QWidget* modal) {
            auto* chart = qobject_cast<CKelNumbers*>(modal);
            QVERIFY(chart);
            seen = true;
            QVERIFY(chart->lineSetAnalysis());
            QCOMPARE(chart->windowTitle(),
                     QStringLiteral("Analysis of Line Set Weekend picks - 300 lines"));
            QVERIFY(!child<QComboBox>(chart, "rangeList")->isVisible());
            const ChartFigures& f = chart->figures();
            QCOMPARE(f.bars.size(), size_t(49));
            for (int n = 1; n <= 49; ++n) {
                int count = 0;
                for (const Line& l : p.ws().filterSet().lines)
                    count += static_cast<int>(std::count(l.numbers, l.numbers + 6, n));
                QCOMPARE(f.bars[static_cast<size_t>(n - 1)].count, count);
            }
            QCOMPARE(f.expected.front(), 300.0 * 6 / 49);
            chart->chooseChartKind(ChartKind::Pairs);
            QVERIFY(!chart->figures().bars.empty());
            for (const ChartBar& bar : chart->figures().bars) QVERIFY(bar.count >= 2);
            chart->toggleZoom();  // never for pairs
            QVERIFY(chart->windowTitle().endsWith(QStringLiteral("300 lines")));
            chart->chooseChartKind(ChartKind::Numbers);

            // Printed on one A4 page.
            child<QPushButton>(chart, "printButton")->click();
            QCOMPARE(pdf->pages, 1);
            QCOMPARE(pdf->pageLabels, QStringList{QStringLiteral("Printing bar chart")});
            QVERIFY(QFile(pdf->file).size() > 1000);
            // A page too small for the chart abandons the printout with its message.
            pdf->pageSize = QPageSize(QPageSize::A5);
            pdf->pages = 0;
            child<QPushButton>(chart, "printButton")->click();
            QCOMPARE(pdf->pages, 0);
            QVERIFY(
                p.prompt.saw("The paper size selected for the printer\nis too small to "
                             "accommodate this image."));
            chart->reject();
        });
        child<QPushButton>(&list, "analyseButton")->click();
        QVERIFY(seen);
        setPrintJobUi(nullptr);
    }

    // A modal dialog of the frame closes the open chart as Cancel does (the
    // editor's choice is not written); the chart's own dialogs leave it open.
    void aModalDialogOfTheFrameClosesTheChart() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        QPointer<CKelNumbers> chart = openEditor(p, cat::kNumberPairs);
        QVERIFY(chart);
        clickBar(chart, 0);
        // "&New Pair" (its own dialog) keeps it open.
        onNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        chart->newPairOrTriad();
        QVERIFY(chart && chart->isVisible());
        // The About box of the frame closes it; the pair chosen is not applied.
        onNextModal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("About Sorvanta"));
            modal->close();
        });
        p.frame().runCommand(cmd::kAbout);
        QTRY_VERIFY(!chart || !chart->isVisible());
        QCOMPARE(p.ws().filterSet().choice().pairFilters[0].pairCount(), 0);
    }

    void bonusBallsChoiceAfterABuild() {
        DataFolder data;
        auto lot = sorvanta::testing::makeLottery("mini", "Mini", 30, 5, 1, true, 10);
        const DrawList draws = sorvanta::testing::makeDraws(lot, 20);
        sorvanta::testing::writeLotteryFiles(data.fs(), lot, &draws);
        Program p;
        QVERIFY(p.startOn(data, "mini"));
        CKelFilt* w = p.frame().filtersWindow();
        CKelNumbers* chart = openEditor(p, cat::kBankers);
        clickBar(chart, barOfNumber(chart, 4));
        child<QPushButton>(chart, "okButton")->click();
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        // No bonus numbers chosen: the Bonus Balls choice opens.
        QTRY_VERIFY(ChartCommands::openChartWindow() != nullptr);
        chart = ChartCommands::openChartWindow();
        QVERIFY(chart->kind() == NumberEditorKind::Bonus);
        QCOMPARE(chart->figures().bars.size(), size_t(10));
        QVERIFY(chart->windowTitle().startsWith(QStringLiteral("Winning Bonus Numbers - Last ")));
        clickBar(chart, 1);
        clickBar(chart, 6);
        child<QPushButton>(chart, "okButton")->click();
        QCOMPARE(p.ws().filterSet().bonusCount(), 2);
        QCOMPARE(p.ws().filterSet().bonusCombos[0], 2);
        QCOMPARE(p.ws().filterSet().bonusCombos[1], 7);
        QCOMPARE(p.ws().lineCount(), binomial(29, 4));
        for (const Line& l : p.ws().filterSet().lines) QVERIFY(l.bonus[0] == 2 || l.bonus[0] == 7);
    }
};

QTEST_MAIN(WinningChartTest)
#include "winning_chart_test.moc"
