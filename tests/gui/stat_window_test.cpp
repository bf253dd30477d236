// The statistics windows: header, scrolling, the sort button and Send to File.
#include "gui/stats/stat_window.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include "core/base/numbered_strings.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

class StatWindowTest : public QObject {
    Q_OBJECT

    DataFolder data_;
    std::unique_ptr<Program> program_;

    CMainFrame& start(int draws, int bonus = 1) {
        data_.add("uk659", "UK Lotto", 59, 6, bonus, draws);
        program_ = std::make_unique<Program>();
        program_->settings.writeInt("Settings", "DateFormat", 1);
        if (!program_->startOn(data_, "uk659")) qFatal("start-up failed");
        return program_->frame();
    }

private slots:
    void cleanup() { program_.reset(); }

    void headerAndTitleFollowTheView() {
        CMainFrame& f = start(30);
        CKelStat* numbers = f.statWindow(kNumberStatsChild);
        QCOMPARE(numbers->windowTitle(), QStringLiteral("Winning Numbers"));
        QCOMPARE(numbers->report().headerLines.size(), size_t(3));  // with a bonus ball
        QCOMPARE(numbers->report().lines.size(), size_t(59));
        numbers->resize(900, numbers->height());  // room for the sort row beside the header
        QCOMPARE(numbers->headerHeight(), 3 * numbers->lineHeight() + 10);
        QCOMPARE(f.statWindow(kGroupStatsChild)->windowTitle(), QStringLiteral("Group Statistics"));
        QCOMPARE(f.statWindow(kDrawsStatsChild)->windowTitle(), QStringLiteral("Draws Statistics"));
        QCOMPARE(f.statWindow(kPairsStatsChild)->windowTitle(), QStringLiteral("Winning Pairs"));
        QCOMPARE(f.statWindow(kTriadsStatsChild)->windowTitle(), QStringLiteral("Winning Triads"));
        QVERIFY(!f.statWindow(kGroupStatsChild)->sortButton());
        QVERIFY(!f.statWindow(kDrawsStatsChild)->sortButton());
    }

    void scrollingByKeysWheelAndBars() {
        CMainFrame& f = start(30);
        QMdiSubWindow* sub = f.children().window(kNumberStatsChild);
        sub->showNormal();
        sub->resize(500, 300);
        CKelStat* w = f.statWindow(kNumberStatsChild);
        QVERIFY(w->verticalBar()->isVisible());
        QVERIFY(w->horizontalBar()->isVisible());  // the bonus columns need more width
        const int line = w->lineHeight();
        const int whole = (w->height() - w->headerHeight() - w->horizontalBar()->height()) / line;
        QCOMPARE(w->maxVerticalOffset(), (59 - whole + 6) * line);

        QTest::keyClick(w, Qt::Key_Down);
        QCOMPARE(w->verticalOffset(), line);
        QTest::keyClick(w, Qt::Key_Up);
        QTest::keyClick(w, Qt::Key_Up);
        QCOMPARE(w->verticalOffset(), 0);  // clamped
        QTest::keyClick(w, Qt::Key_PageDown);
        const int page = ((w->height() - w->headerHeight()) / line - 1) * line;
        QCOMPARE(w->verticalOffset(), page);
        QCOMPARE(w->verticalBar()->value(), page * 100 / w->maxVerticalOffset());
        QTest::keyClick(w, Qt::Key_Right);  // Left and Right do not scroll
        QCOMPARE(w->horizontalOffset(), 0);

        QWheelEvent wheel(QPointF(50, 150), w->mapToGlobal(QPointF(50, 150)), QPoint(),
                          QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        QCOMPARE(w->verticalOffset(), page + 2 * line);

        w->verticalBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(w->verticalOffset(), w->maxVerticalOffset());
        QCOMPARE(w->verticalBar()->value(), 100);
        w->horizontalBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w->horizontalOffset(), std::min(line, w->maxHorizontalOffset()));

        // Growing the window hides the bars and resets their offsets.
        sub->resize(1200, 2000);
        QVERIFY(!w->verticalBar()->isVisible());
        QCOMPARE(w->verticalOffset(), 0);
        QCOMPARE(w->horizontalOffset(), 0);
    }

    void theSortButtonSwitchesTheOrderOfThreeWindows() {
        CMainFrame& f = start(40);
        CKelStat* numbers = f.statWindow(kNumberStatsChild);
        CKelStat* pairs = f.statWindow(kPairsStatsChild);
        QCOMPARE(numbers->sortButton()->text(), QStringLiteral("Draw Intervals"));
        const std::vector<std::string> byTimes = numbers->report().lines;
        numbers->sortButton()->click();
        QVERIFY(program_->ws().statsReports().sortByIntervals);
        QCOMPARE(numbers->sortButton()->text(), QStringLiteral("Times Drawn"));
        QCOMPARE(pairs->sortButton()->text(), QStringLiteral("Times Drawn"));
        QVERIFY(numbers->report().lines != byTimes);
        pairs->sortButton()->click();
        QCOMPARE(numbers->report().lines, byTimes);
        QCOMPARE(numbers->sortButton()->text(), QStringLiteral("Draw Intervals"));
    }

    void sendToFileWritesTheReportAndOpensIt() {
        CMainFrame& f = start(12);
        QString proposed, opened;
        const QString target = data_.path() + QStringLiteral("/my numbers.txt");
        f.services().chooseSaveFile = [&](const QString& p) {
            proposed = p;
            return target;
        };
        f.services().openFile = [&](const QString& p) { opened = p; };
        f.runCommand(cmd::kNumberStatsToFile);
        QCOMPARE(proposed, data_.path() + QStringLiteral("/numstats.txt"));
        QCOMPARE(opened, target);
        QCOMPARE(f.helpContext(), 10);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(
            bytes.startsWith("\r\nVandor - Winning Number Statistics [Last 12 from 12 draws]\r\n"));
        QVERIFY(bytes.contains(QByteArray(83, '_')));

        // A path that cannot be written is reported and nothing is opened.
        opened.clear();
        f.services().chooseSaveFile = [&](const QString&) {
            return data_.path() + QStringLiteral("/no such folder/x.txt");
        };
        f.runCommand(cmd::kPairStatsToFile);
        QVERIFY(opened.isEmpty());
        QVERIFY(program_->prompt.log.back().text.find("File error") != std::string::npos ||
                program_->prompt.log.back().text.find("unknown error") != std::string::npos);

        // Cancel writes nothing.
        f.services().chooseSaveFile = [](const QString&) { return QString(); };
        const auto messages = program_->prompt.log.size();
        f.runCommand(cmd::kTriadStatsToFile);
        QCOMPARE(program_->prompt.log.size(), messages);
    }
};

QTEST_MAIN(StatWindowTest)
#include "stat_window_test.moc"
