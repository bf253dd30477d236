// The reductions of the Filters window: the setup dialog, the Building Reduced
// List and Minimum List progress, the results, the Reduced Guarantee choice and
// Restore; the lines and every figure shown are those of sorvanta-cli reduce on
// the same list and seed.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_stats_check.h"
#include "core/lottery/lottery_file.h"
#include "core/reduction/reduction_stats.h"
#include "core/reduction/reduction_texts.h"
#include "gui/filters/filters_window.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/reduction/improve_dialog.h"
#include "gui/reduction/minimum_list_dialog.h"
#include "gui/reduction/reduced_guarantee_dialog.h"
#include "gui/reduction/reduction_commands.h"
#include "gui/reduction/reduction_progress_dialog.h"
#include "gui/reduction/reduction_results_dialog.h"
#include "gui/reduction/reduction_setup_dialog.h"
#include "gui/ui/help_window.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

constexpr int kLong = 120000;
constexpr std::uint32_t kSeed = 7;

CKelFilt* window(Program& p) {
    return p.frame().filtersWindow();
}
ReductionController* controller(Program& p) {
    return p.frame().findChild<ReductionController*>(QStringLiteral("reductionController"));
}

// Builds the lines with no odd number and one low number: C(12, 1) C(12, 5) = 9,504.
void buildList(Program& p) {
    CKelFilt* w = window(p);
    FilterSet& s = testing::state(p.ws()).filterSet;
    s.groupSelected[cat::kOddEven][0] = 1;
    s.groupSelected[cat::kLowHigh][1] = 1;
    w->filterSetChanged();
    QVERIFY(w->buildLines());
    QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
    QVERIFY(p.ws().lineCount() > 1000);
}

// Saves the current lines as line set `title` of the lottery's line set file.
void saveLines(Program& p, const QString& title) {
    onNextModal([title](QWidget* d) {
        child<QLineEdit>(d, "titleEdit")->setText(title);
        child<QPushButton>(d, "okButton")->click();
    });
    p.frame().runCommand(cmd::kSaveCurrentLines);
    QCOMPARE(p.ws().currentLineSetTitle(), toCore(title));
}

struct CliReduction {
    nlohmann::json json;
    std::vector<Line> lines;
};

// sorvanta-cli reduce on line set `title` of the program's line set file.
CliReduction cliReduce(Program& p, const DataFolder& data, const std::string& title,
                       const QStringList& target) {
    CliReduction out;
    // The running program holds its data folder: the command line works on a copy.
    QTemporaryDir copy;
    const QDir from(data.path());
    for (const QString& name : from.entryList(QDir::Files))
        if (name != QStringLiteral("sorvanta.lock"))
            QFile::copy(from.filePath(name), copy.filePath(name));
    const QString lineFile = copy.filePath(fromCore(p.ws().lineSetFileName()));
    const QString outFile = copy.filePath(QStringLiteral("cli-out.txt"));
    QProcess cli;
    QStringList args = {QStringLiteral("--data"),      copy.path(),
                        QStringLiteral("-l"),          QStringLiteral("uk649"),
                        QStringLiteral("--seed"),      QString::number(kSeed),
                        QStringLiteral("--json"),      QStringLiteral("reduce"),
                        QStringLiteral("--lines"),     lineFile,
                        QStringLiteral("--title"),     fromCore(title),
                        QStringLiteral("--out"),       outFile,
                        QStringLiteral("--out-title"), QStringLiteral("Reduced")};
    args += target;
    cli.start(QStringLiteral(SORVANTA_CLI_PATH), args);
    if (!cli.waitForFinished(kLong) || cli.exitCode() != 0) {
        qWarning() << cli.readAllStandardError();
        return out;
    }
    out.json = nlohmann::json::parse(cli.readAllStandardOutput().toStdString());
    QFile f(outFile);
    if (!f.open(QIODevice::ReadOnly)) return out;
    ScriptedPrompt prompt;
    LineList lines;
    readLineSetSection(splitTextLines(f.readAll().toStdString()), "Reduced", p.ws().lottery(),
                       prompt, lines);
    out.lines = lines.toVector();
    return out;
}

ReductionStats statsOf(const nlohmann::json& j) {
    ReductionStats s;
    for (size_t i = 0; i < 5; ++i) {
        s.bestMatch[i] = j["bestMatch"][i].get<std::int64_t>();
        s.mostEntries[i] = j["mostEntries"][i].get<std::int64_t>();
        s.guaranteed[i] = j["guaranteed"][i].get<std::int64_t>();
    }
    return s;
}

// Every figure of the results dialog against the command line's.
void compareResults(CKelPermResults* d, const nlohmann::json& j, bool optimum, int m,
                    std::optional<GuaranteeLevel> level, bool levelsRecorded) {
    ResultsInput in;
    in.fullCount = j["full"].get<std::int64_t>();
    in.reducedCount = j["reduced"].get<std::int64_t>();
    in.stats = statsOf(j);
    in.optimumResult = optimum;
    in.numbersCorrect = m;
    in.level = level;
    in.levelsRecorded = levelsRecorded;
    const ResultsTexts t = resultsTexts(in);
    QCOMPARE(d->windowTitle(), QStringLiteral("List Reduction Results"));
    QCOMPARE(d->fullCountLabel()->text(), fromCore(t.fullCount));
    QCOMPARE(d->reducedCountLabel()->text(), fromCore(t.reducedCount));
    QCOMPARE(d->ratioLabel()->text(), fromCore(t.ratio));
    for (const ResultsRow& row : t.rows) {
        QCOMPARE(d->rows()->percentage(row.correct)->text(), fromCore(row.percentage));
        QCOMPARE(d->rows()->text(row.correct)->text(), fromCore(row.text));
        QCOMPARE(d->rows()->label(row.correct)->text(), fromCore(row.label));
    }
    QCOMPARE(d->summaryLabel()->text(), fromCore(t.summary));
    QCOMPARE(d->guaranteeButton()->isEnabled(), t.reducedGuaranteeEnabled);
}

// Answers the setup dialog: the checks of its opening state, then `choose`, then OK.
void answerSetup(std::function<void(CKelPerm*)> choose) {
    onNextModal([choose](QWidget* w) {
        auto* d = qobject_cast<CKelPerm*>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Line Set Reduction Setup"));
        QVERIFY(d->standardButton()->isChecked());
        QVERIFY(d->entriesButton(0)->isChecked());
        QVERIFY(d->correctButton(3)->isChecked());
        QCOMPARE(d->optimiseCombo()->currentText(), QStringLiteral("Minimum entries"));
        QCOMPARE(d->passesCombo()->currentText(), QStringLiteral("100"));
        choose(d);
        child<QPushButton>(d, "okButton")->click();
    });
}

void choosePasses(CKelPerm* d, int passes) {
    QComboBox* c = d->passesCombo();
    c->setCurrentIndex(c->findData(passes));
    emit c->activated(c->currentIndex());
}

}  // namespace

class ReductionTest : public QObject {
    Q_OBJECT
private slots:
    void standardReductionMatchesTheCommandLine() {
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        QVERIFY(r);
        r->setSeed(kSeed);
        QVERIFY(!w->button(CKelFilt::ReduceButton)->isEnabled());
        buildList(p);
        saveLines(p, QStringLiteral("Even"));
        const std::vector<Line> full = p.ws().filterSet().lines.toVector();
        QVERIFY(w->button(CKelFilt::ReduceButton)->isEnabled());
        QVERIFY(!w->button(CKelFilt::RestoreButton)->isEnabled());

        // K = 1, M = 3, 20 passes, to the end.
        QString helpPage;
        answerSetup([&helpPage](CKelPerm* d) {
            child<QPushButton>(d, "helpButton")->click();  // opens over the modal dialog
            if (auto* help = d->findChild<HelpWindow*>()) helpPage = help->currentPage();
            choosePasses(d, 20);
        });
        w->button(CKelFilt::ReduceButton)->click();
        QCOMPARE(helpPage, QStringLiteral("reduction.html"));
        QVERIFY(r->running());
        QVERIFY(w->busy());
        CKelPermbox* progress = r->progressDialog();
        QVERIFY(progress);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Building Reduced List"));
        QCOMPARE(child<QLabel>(progress, "targetLabel")->text(),
                 QStringLiteral("Target: at least 1 line having 3 numbers correct."));
        QCOMPARE(child<QLabel>(progress, "optimisingLabel")->text(),
                 QStringLiteral("Optimising for: minimum entries"));
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        QVERIFY(!w->busy());
        QVERIFY(!r->progressDialog());
        CKelPermResults* results = r->resultsDialog();
        QVERIFY(results);
        QVERIFY(results->isVisible());

        const CliReduction cli =
            cliReduce(p, data, "Even",
                      {QStringLiteral("--standard"), QStringLiteral("--correct"),
                       QStringLiteral("3"), QStringLiteral("--passes"), QStringLiteral("20")});
        QVERIFY(!cli.lines.empty());
        QCOMPARE(p.ws().filterSet().lines.toVector(), cli.lines);
        QCOMPARE(p.ws().lineCount(), static_cast<std::int64_t>(cli.lines.size()));
        QCOMPARE(p.ws().secondSet().lines.toVector(), full);
        compareResults(results, cli.json, false, 3, std::nullopt, false);
        QVERIFY(w->summary()->content().lines.startsWith(
            fromCore(groupThousands(static_cast<std::int64_t>(cli.lines.size())))));
        QVERIFY(!w->button(CKelFilt::ReduceButton)->isEnabled());
        QVERIFY(w->button(CKelFilt::RestoreButton)->isEnabled());
        results->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());

        // Restore, then two entries with four correct on maximum returns.
        w->button(CKelFilt::RestoreButton)->click();
        QCOMPARE(p.ws().filterSet().lines.toVector(), full);
        QCOMPARE(p.ws().lineCount(), static_cast<std::int64_t>(full.size()));
        QCOMPARE(p.ws().reductionState(), 0);
        QVERIFY(!w->button(CKelFilt::RestoreButton)->isEnabled());
        answerSetup([](CKelPerm* d) {
            d->entriesButton(1)->click();
            d->correctButton(4)->click();
            d->optimiseCombo()->setCurrentIndex(1);
            emit d->optimiseCombo()->activated(1);
            choosePasses(d, 10);
        });
        w->button(CKelFilt::ReduceButton)->click();
        QVERIFY(r->progressDialog());
        QCOMPARE(child<QLabel>(r->progressDialog(), "targetLabel")->text(),
                 QStringLiteral("Target: at least 2 lines having 4 numbers correct."));
        QCOMPARE(child<QLabel>(r->progressDialog(), "optimisingLabel")->text(),
                 QStringLiteral("Optimising for : Maximum return"));
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        const CliReduction again = cliReduce(
            p, data, "Even",
            {QStringLiteral("--standard"), QStringLiteral("--entries"), QStringLiteral("2"),
             QStringLiteral("--correct"), QStringLiteral("4"), QStringLiteral("--optimise"),
             QStringLiteral("returns"), QStringLiteral("--passes"), QStringLiteral("10")});
        QCOMPARE(p.ws().filterSet().lines.toVector(), again.lines);
        QVERIFY(r->resultsDialog());
        compareResults(r->resultsDialog(), again.json, false, 4, std::nullopt, false);
        QCOMPARE(p.ws().reductionState(), 4);
    }

    void stopHalfWayKeepsTheBestListSoFar() {
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        buildList(p);
        const std::vector<Line> full = p.ws().filterSet().lines.toVector();
        answerSetup([](CKelPerm* d) { choosePasses(d, 100000); });  // far more than it gets to
        w->button(CKelFilt::ReduceButton)->click();
        CKelPermbox* progress = r->progressDialog();
        QVERIFY(progress);
        // Stop once a best list is shown.
        QTRY_VERIFY_WITH_TIMEOUT(!progress->sizeLabel()->text().isEmpty(), kLong);
        const std::int64_t shown = progress->sizeLabel()->text().toLongLong();
        progress->stopButton()->click();
        QVERIFY(!progress->stopButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        QVERIFY(!w->busy());
        const std::vector<Line> kept = p.ws().filterSet().lines.toVector();
        QVERIFY(!kept.empty());
        QVERIFY(static_cast<std::int64_t>(kept.size()) <= shown);  // never worse than shown
        QCOMPARE(p.ws().secondSet().lines.toVector(), full);
        // The results are those of the list kept, and it keeps the guarantee.
        const ReductionStats s = computeReductionStats(full, kept, 6, 49);
        QVERIFY(s.guaranteed[1] >= 1 || s.guaranteed[2] >= 1 || s.guaranteed[3] >= 1);
        nlohmann::json j = {{"full", full.size()},
                            {"reduced", kept.size()},
                            {"bestMatch", s.bestMatch},
                            {"mostEntries", s.mostEntries},
                            {"guaranteed", s.guaranteed}};
        QVERIFY(r->resultsDialog());
        compareResults(r->resultsDialog(), j, false, 3, std::nullopt, false);

        // Restore brings every line back.
        w->button(CKelFilt::RestoreButton)->click();
        QTRY_VERIFY(!r->resultsDialog());
        QCOMPARE(p.ws().filterSet().lines.toVector(), full);
    }

    // "Line S&tats" on a reduced list shows the reduction statistics against the
    // full list, without the questions meant for a list that is not reduced;
    // those carry the caption "Line Set Statistics".
    void lineStatsOfAReducedListShowsItsReductionStatistics() {
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        r->setSeed(kSeed);
        buildList(p);
        const std::vector<Line> full = p.ws().filterSet().lines.toVector();

        p.prompt.queueChoice(-1);  // Cancel
        w->button(CKelFilt::StatsButton)->click();
        QCOMPARE(p.prompt.log.size(), size_t{1});
        QCOMPARE(p.prompt.log.back().kind, std::string("choose:Line Set Statistics"));
        QCOMPARE(p.prompt.log.back().text, lineStatsQuestion(true, p.ws().totalLines()));
        QVERIFY(!w->busy());

        answerSetup([](CKelPerm* d) { choosePasses(d, 20); });
        w->button(CKelFilt::ReduceButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        QVERIFY(r->resultsDialog());
        const ResultsTexts shown = resultsTexts(r->reduction().results());
        r->resultsDialog()->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());

        p.prompt.log.clear();
        QVERIFY(w->button(CKelFilt::StatsButton)->isEnabled());
        w->button(CKelFilt::StatsButton)->click();
        QVERIFY(p.prompt.log.empty());
        QVERIFY(!w->busy());
        CKelPermResults* results = r->resultsDialog();
        QVERIFY(results);
        QCOMPARE(results->windowTitle(), QStringLiteral("List Reduction Results"));
        QCOMPARE(results->reducedCountLabel()->text(), fromCore(shown.reducedCount));
        QCOMPARE(results->summaryLabel()->text(), fromCore(shown.summary));
        results->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());

        // A list reduced by other means (One Click) is counted against its full list.
        const std::vector<Line> few(full.begin(), full.begin() + 40);
        WorkspaceState& st = testing::state(p.ws());
        st.filterSet.lines.clear();
        QVERIFY(st.filterSet.lines.assign(few));
        st.lineCount = 40;
        QVERIFY(st.secondSet.lines.assign(full));
        st.reductionState = 3;
        w->button(CKelFilt::StatsButton)->click();
        QVERIFY(p.prompt.log.empty());
        QVERIFY(r->resultsDialog());
        ResultsInput in;
        in.fullCount = static_cast<std::int64_t>(full.size());
        in.reducedCount = 40;
        in.stats = computeReductionStats(full, few, 6, 49);
        const ResultsTexts t = resultsTexts(in);
        QCOMPARE(r->resultsDialog()->fullCountLabel()->text(), fromCore(t.fullCount));
        QCOMPARE(r->resultsDialog()->reducedCountLabel()->text(), fromCore(t.reducedCount));
        for (const ResultsRow& row : t.rows)
            QCOMPARE(r->resultsDialog()->rows()->text(row.correct)->text(), fromCore(row.text));
        QVERIFY(!r->resultsDialog()->guaranteeButton()->isEnabled());
        r->resultsDialog()->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());
    }

    // Closing the program while a reduction runs: Yes stops it at once and no
    // progress or results window outlives the main window.
    void closingDuringAReductionStopsIt() {
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        p.frame().show();
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        buildList(p);
        answerSetup([](CKelPerm* d) { choosePasses(d, 100000); });
        w->button(CKelFilt::ReduceButton)->click();
        QVERIFY(r->running());
        QVERIFY(r->progressDialog());
        p.prompt.log.clear();
        p.prompt.queue(Answer::Yes);
        QVERIFY(p.frame().close());
        QCOMPARE(p.prompt.log.size(), size_t{1});
        QVERIFY(!r->running());
        QVERIFY(!w->busy());
        QVERIFY(!r->resultsDialog() || !r->resultsDialog()->isVisible());
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName() + top->windowTitle()));
    }

    void minimumListLevelsMatchTheCommandLine() {
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        buildList(p);
        saveLines(p, QStringLiteral("Even"));
        const std::vector<Line> full = p.ws().filterSet().lines.toVector();

        answerSetup([](CKelPerm* d) {
            d->optimumButton()->click();
            for (int i = 1; i < 5; ++i) QVERIFY(!d->entriesButton(i)->isEnabled());
            QVERIFY(!d->passesCombo()->isEnabled());
            QVERIFY(d->correctButton(5)->isEnabled());
        });
        w->button(CKelFilt::ReduceButton)->click();
        QVERIFY(r->minimumDialog());
        QCOMPARE(r->minimumDialog()->windowTitle(), QStringLiteral("Minimum List - 3 Correct"));
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        QCOMPARE(p.ws().reductionState(), 3 + 6);

        const QStringList target = {QStringLiteral("--optimum"), QStringLiteral("--correct"),
                                    QStringLiteral("3")};
        const CliReduction cli = cliReduce(p, data, "Even", target);
        QCOMPARE(p.ws().filterSet().lines.toVector(), cli.lines);
        const auto& levels = r->reduction().levels();
        QCOMPARE(static_cast<int>(levels.size()), static_cast<int>(cli.json["levels"].size()));
        for (size_t i = 0; i < levels.size(); ++i) {
            QCOMPARE(levels[i].lineCount, cli.json["levels"][i]["lineCount"].get<std::int64_t>());
            QCOMPARE(levels[i].percent, cli.json["levels"][i]["percent"].get<double>());
        }
        QCOMPARE(levels.back().percent, 100.0);
        CKelPermResults* results = r->resultsDialog();
        QVERIFY(results);
        compareResults(results, cli.json, true, 3, levels.back(), true);
        QVERIFY(results->guaranteeButton()->isEnabled());

        // Reduced Guarantee: one row per level, the last in force; keep the second.
        results->guaranteeButton()->click();
        CKelReducedGuar* g = r->guaranteeDialog();
        QVERIFY(g);
        QCOMPARE(g->list()->count(), static_cast<int>(levels.size()));
        for (int i = 0; i < g->list()->count(); ++i)
            QCOMPARE(g->list()->item(i)->text(),
                     fromCore(guaranteeLevelRow(levels[static_cast<size_t>(i)])));
        QCOMPARE(g->selectedLevel(), static_cast<int>(levels.size()) - 1);
        QCOMPARE(child<QLabel>(g, "probabilityLabel")->text(),
                 QStringLiteral(
                     "Probability that these entries will\ncontain at least 3 correct numbers."));
        g->list()->setCurrentRow(1);
        child<QPushButton>(g, "okButton")->click();
        QTRY_VERIFY(!r->guaranteeDialog());
        QCOMPARE(p.ws().lineCount(), levels[1].lineCount);
        const CliReduction second =
            cliReduce(p, data, "Even",
                      target + QStringList{QStringLiteral("--keep-level"), QStringLiteral("2")});
        QCOMPARE(p.ws().filterSet().lines.toVector(), second.lines);
        compareResults(results, second.json, true, 3, levels[1], true);
        QCOMPARE(second.json["level"].get<int>(), 1);
        results->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());
        QCOMPARE(p.ws().filterSet().lines.toVector(), second.lines);  // sorted

        // Restore forgets the levels.
        w->button(CKelFilt::RestoreButton)->click();
        QCOMPARE(p.ws().filterSet().lines.toVector(), full);
        QVERIFY(r->reduction().levels().empty());
    }

    void improveMatchesTheCommandLine() {
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        r->setSeed(kSeed);
        r->setImproveSteps(60);
        buildList(p);
        saveLines(p, QStringLiteral("Even"));
        const std::vector<Line> full = p.ws().filterSet().lines.toVector();
        // Four correct: the minimum list of these lines has room to shrink.
        answerSetup([](CKelPerm* d) {
            d->optimumButton()->click();
            d->correctButton(4)->click();
        });
        w->button(CKelFilt::ReduceButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        CKelPermResults* results = r->resultsDialog();
        QVERIFY(results);
        const std::int64_t minimumCount = p.ws().lineCount();
        QVERIFY(results->improveButton()->isEnabled());

        results->improveButton()->click();
        CKelImprove* d = r->improveDialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Improve the List - 4 Correct"));
        QCOMPARE(d->bestLabel()->text(), fromCore(countText(minimumCount)));
        QVERIFY(!d->stopButton()->isEnabled());
        QVERIFY(!d->fromListBox()->isChecked());  // any combination, as the command line
        d->startButton()->click();
        QVERIFY(r->running());
        QVERIFY(!d->fromListBox()->isEnabled());
        QVERIFY(w->busy());
        QVERIFY(!results->okButton()->isEnabled());
        QVERIFY(d->stopButton()->isEnabled());
        QVERIFY(!d->startButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        QVERIFY(!w->busy());

        const CliReduction cli = cliReduce(
            p, data, "Even",
            {QStringLiteral("--optimum"), QStringLiteral("--correct"), QStringLiteral("4"),
             QStringLiteral("--improve-steps"), QStringLiteral("60")});
        QCOMPARE(cli.json["improve"]["minimumList"].get<std::int64_t>(), minimumCount);
        QCOMPARE(p.ws().filterSet().lines.toVector(), cli.lines);
        QVERIFY(p.ws().lineCount() < minimumCount);
        compareResults(results, cli.json, true, 4, std::nullopt, false);
        QVERIFY(!results->guaranteeButton()->isEnabled());
        QVERIFY(results->okButton()->isEnabled());
        QVERIFY(results->improveButton()->isEnabled());  // once more from the shorter list
        QCOMPARE(d->bestLabel()->text(), fromCore(countText(p.ws().lineCount())));
        QVERIFY(d->statusLabel()->text().contains(QStringLiteral("checked again")));
        // The window gives the same lower bound as the command line.
        const auto bound = cli.json["improve"]["lowerBound"].get<std::int64_t>();
        QVERIFY(bound > 0);
        QVERIFY(d->statusLabel()->text().contains(
            QStringLiteral("can be shorter than %1 line").arg(fromCore(countText(bound)))));
        QVERIFY(d->startButton()->isEnabled());

        // Closing the results closes the improvement; Restore brings the full list back.
        results->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());
        QTRY_VERIFY(!r->improveDialog());
        w->button(CKelFilt::RestoreButton)->click();
        QCOMPARE(p.ws().filterSet().lines.toVector(), full);
    }

    void aStoppedMinimumListKeepsALevelItReached() {
        // A list of a million lines (one odd number: 1,062,600), so that the run is
        // still going after its first levels: Stop keeps the levels reached.
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        FilterSet& s = testing::state(p.ws()).filterSet;
        s.groupSelected[cat::kOddEven][1] = 1;
        w->filterSetChanged();
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        saveLines(p, QStringLiteral("One odd"));
        ReductionRequest request;
        request.mode = ReductionMode::Optimum;
        request.numbersCorrect = 3;
        QVERIFY(r->start(request));
        CKelMinWin* d = r->minimumDialog();
        QVERIFY(d);
        // The first level (over 50 %) is recorded with the eighth line. The
        // dialog closes itself (and goes) once the run has ended: ask first.
        QTRY_VERIFY_WITH_TIMEOUT(!r->running() || d->foundLabel()->text().toInt() >= 8, kLong);
        if (r->running()) {
            // The run has the lines until its end is handled on this thread (a
            // run that already ended on a busy machine has given them back).
            QVERIFY(p.ws().filterSet().lines.empty());
            QVERIFY(d->bar()->percent() >= 50);
            d->stopButton()->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);
        QCOMPARE(p.ws().secondSet().lines.count(), 1062600);
        const bool stopped = r->reduction().levelIndex() < 0;

        const auto levels = r->reduction().levels();
        QVERIFY(!levels.empty());
        CKelPermResults* results = r->resultsDialog();
        QVERIFY(results);
        QVERIFY(results->guaranteeButton()->isEnabled());
        results->guaranteeButton()->click();
        CKelReducedGuar* g = r->guaranteeDialog();
        QVERIFY(g);
        const int last = static_cast<int>(levels.size()) - 1;
        QCOMPARE(g->selectedLevel(), stopped ? -1 : last);  // none is in force after Stop
        g->list()->setCurrentRow(last);
        emit g->list()->itemDoubleClicked(g->list()->item(last));
        QTRY_VERIFY(!r->guaranteeDialog());
        QCOMPARE(p.ws().lineCount(), levels.back().lineCount);
        // The minimum list is built in the same order however far it runs.
        const CliReduction cli = cliReduce(
            p, data, "One odd",
            {QStringLiteral("--optimum"), QStringLiteral("--correct"), QStringLiteral("3"),
             QStringLiteral("--keep-level"), QString::number(last + 1)});
        QCOMPARE(p.ws().filterSet().lines.toVector(), cli.lines);
        compareResults(results, cli.json, true, 3, levels.back(), true);
    }

    void aMinimumListStoppedLateLeavesItsStatisticsUncounted() {
        // M = 4 over 1,062,600 lines needs thousands of lines: the run is still
        // going when Stop is pressed with 40 lines or more, and counting those
        // over the full list is more than Stop waits for.
        DataFolder data;
        data.add("uk649", "Lotto", 49, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = window(p);
        ReductionController* r = controller(p);
        FilterSet& s = testing::state(p.ws()).filterSet;
        s.groupSelected[cat::kOddEven][1] = 1;
        w->filterSetChanged();
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        const std::int64_t fullCount = p.ws().filterSet().lines.count();
        ReductionRequest request;
        request.mode = ReductionMode::Optimum;
        request.numbersCorrect = 4;
        QVERIFY(r->start(request));
        CKelMinWin* d = r->minimumDialog();
        QVERIFY(d);
        QTRY_VERIFY_WITH_TIMEOUT(d->foundLabel()->text().toInt() >= 40, kLong);
        QVERIFY(r->running());
        QVERIFY(fullCount * 40 > kStoppedStatsWork);
        d->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r->running(), kLong);

        // The reduced list is kept; its figures are said not to be counted.
        CKelPermResults* results = r->resultsDialog();
        QVERIFY(results);
        const std::int64_t kept = p.ws().lineCount();
        QVERIFY(kept >= 40);
        QCOMPARE(p.ws().secondSet().lines.count(), fullCount);
        QCOMPARE(results->reducedCountLabel()->text(), fromCore(groupThousands(kept)));
        QCOMPARE(results->summaryLabel()->text(), QString::fromUtf8(kStatsNotCountedText));
        for (int j = 2; j <= 6; ++j) {
            QCOMPARE(results->rows()->text(j)->text(), QStringLiteral("Not counted:"));
            QCOMPARE(results->rows()->percentage(j)->text(), QString());
        }
        results->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());

        // Line Stats counts them.
        w->button(CKelFilt::StatsButton)->click();
        results = r->resultsDialog();
        QVERIFY(results);
        ResultsInput in = r->reduction().results();
        in.stats = computeReductionStats(p.ws().secondSet().lines, p.ws().filterSet().lines, 6, 49);
        in.statsCounted = true;
        const ResultsTexts t = resultsTexts(in);
        QCOMPARE(results->summaryLabel()->text(), fromCore(t.summary));
        for (const ResultsRow& row : t.rows) {
            QCOMPARE(results->rows()->text(row.correct)->text(), fromCore(row.text));
            QCOMPARE(results->rows()->percentage(row.correct)->text(), fromCore(row.percentage));
        }
        QVERIFY(results->rows()->text(4)->text() != QStringLiteral("Not counted:"));
        results->okButton()->click();
        QTRY_VERIFY(!r->resultsDialog());
    }

    void setupRulesOfAFiveNumberLottery() {
        ReductionSetup setup = ReductionSetup::initial(5, true);
        CKelPerm d(setup);
        QVERIFY(!d.correctButton(5)->isEnabled());
        d.optimumButton()->click();
        QVERIFY(!d.entriesButton(4)->isEnabled());
        QVERIFY(!d.correctButton(5)->isEnabled());
        d.standardButton()->click();
        QVERIFY(d.entriesButton(4)->isEnabled());
        QVERIFY(d.passesCombo()->isEnabled());
        QVERIFY(!d.correctButton(5)->isEnabled());
        QCOMPARE(d.setup().code(), 3);

        // Six balls without the memory for five-number counters: the minimum list
        // offers at most four correct.
        CKelPerm six(ReductionSetup::initial(6, false));
        six.correctButton(5)->click();
        QVERIFY(six.correctButton(5)->isChecked());
        six.optimumButton()->click();
        QVERIFY(six.correctButton(4)->isChecked());
        QVERIFY(!six.correctButton(5)->isEnabled());
        QCOMPARE(six.setup().code(), 4 + 6);
        six.standardButton()->click();
        QVERIFY(six.correctButton(5)->isEnabled());

        // The results of a five-number lottery have no "6 correct." row.
        ResultsInput in;
        in.fullCount = 10;
        in.reducedCount = 2;
        in.ballsDrawn = 5;
        CKelPermResults results(resultsTexts(in), 5);
        QVERIFY(results.rows()->label(5));
        QVERIFY(!results.rows()->label(6));
    }
};

QTEST_MAIN(ReductionTest)
#include "reduction_test.moc"
