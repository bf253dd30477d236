// The draws tool bar: the "Use:" list, Selected Draws mode and its date lists.
#include "gui/history/draws_tool_bar.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/session/draws_in_use.h"
#include "core/session/history_edit.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

class DrawsToolBarTest : public QObject {
    Q_OBJECT

    DataFolder data_;
    std::unique_ptr<Program> program_;

    Program& start(int draws, int statsRange = 0) {
        auto lot = sorvanta::testing::makeLottery("uk659", "UK Lotto", 59, 6, 1);
        lot.statsRange = statsRange;
        const DrawList list = sorvanta::testing::makeDraws(lot, draws);
        sorvanta::testing::writeLotteryFiles(data_.fs(), lot, &list);
        program_ = std::make_unique<Program>();
        program_->settings.writeInt("Settings", "DateFormat", 1);
        if (!program_->startOn(data_, "uk659")) qFatal("start-up failed");
        return *program_;
    }

private slots:
    void cleanup() { program_.reset(); }

    void aSingleDrawGivesOneEntry() {
        Program& p = start(1);
        auto* use = child<QComboBox>(&p.frame(), "useList");
        QCOMPARE(use->count(), 1);
        QCOMPARE(use->itemText(0), QStringLiteral("Last Draw"));
        QVERIFY(use->isEnabled());
    }

    void noDrawsDisableTheListAndTheStatistics() {
        Program& p = start(0);
        auto* use = child<QComboBox>(&p.frame(), "useList");
        QCOMPARE(use->count(), 0);
        QVERIFY(!use->isEnabled());
        p.frame().updateCommands();
        for (int id : {cmd::kGroupStats, cmd::kNumberStats, cmd::kDrawsStats, cmd::kNumberPairs,
                       cmd::kNumberTriads, cmd::kExportHistory, cmd::kNumberStatsToFile})
            QVERIFY2(!p.frame().commands().action(id)->isEnabled(),
                     qPrintable(QString::number(id)));
        QVERIFY(p.ws().statsReports()[StatsView::NumberStats].lines.empty());
    }

    void aStoredRangeIsShownAndChoosingChangesTheDrawsInUse() {
        Program& p = start(20, 7);
        auto* use = child<QComboBox>(&p.frame(), "useList");
        QCOMPARE(use->count(), 20);
        QCOMPARE(use->currentIndex(), 6);
        QCOMPARE(p.frame().statWindow(3)->report().title,
                 std::string("Vandor - Winning Number Statistics [Last 7 from 20 draws]"));
        use->setFocus();
        use->setCurrentIndex(2);
        emit use->activated(2);
        QCOMPARE(p.ws().statsRange(), 3);
        QCOMPARE(p.ws().lottery().statsRange, 3);
        QCOMPARE(p.frame().statWindow(3)->report().title,
                 std::string("Vandor - Winning Number Statistics [Last 3 from 20 draws]"));
    }

    // The bar follows draws changed by another path than its own controls (here
    // the session's operations themselves): the draws in use, then a draw added
    // to the history.
    void theBarFollowsChangesMadeElsewhere() {
        Program& p = start(20, 7);
        auto* use = child<QComboBox>(&p.frame(), "useList");
        auto* total = child<QLabel>(&p.frame(), "totalDraws");
        chooseDrawsInUse(p.ws(), 2);
        QCOMPARE(use->currentIndex(), 2);
        QCOMPARE(p.frame().statWindow(3)->report().title,
                 std::string("Vandor - Winning Number Statistics [Last 3 from 20 draws]"));
        HistoryEditSession session(p.ws());
        DrawRecord next = p.ws().drawList().front();
        setFieldText(next.date, "01/01/2030");
        QVERIFY(session.addDraw(next) >= 0);
        QVERIFY(session.finish());
        QCOMPARE(use->count(), 21);
        QVERIFY(total->text().contains(QStringLiteral("21")));
    }

    void aLongHistoryOffersStepsAndTakesATypedCount() {
        Program& p = start(4210, 137);
        auto* use = child<QComboBox>(&p.frame(), "useList");
        QVERIFY(use->count() < 60);
        QCOMPARE(use->itemText(0), QStringLiteral("Last Draw"));
        const int total = p.ws().drawCount();
        QVERIFY(total > 3000);
        QCOMPARE(use->itemText(use->count() - 1), QStringLiteral("All %1 Draws").arg(total));
        QCOMPARE(use->currentText(),
                 QStringLiteral("Last 137 Draws"));  // the count in use is offered
        QVERIFY(use->findText(QStringLiteral("Last 100 Draws")) >= 0);
        // Choosing an entry puts its count in use.
        const int hundred = use->findText(QStringLiteral("Last 100 Draws"));
        use->setCurrentIndex(hundred);
        emit use->activated(hundred);
        QCOMPARE(p.ws().statsRange(), 100);
        // Any count can be typed; one above the total puts every draw in use.
        use->setFocus();
        for (const auto& [typed, range] : {std::pair{"2345", 2345}, {"99999", total}, {"7", 7}}) {
            use->lineEdit()->selectAll();
            QTest::keyClicks(use->lineEdit(), QString::fromLatin1(typed));
            QTest::keyClick(use->lineEdit(), Qt::Key_Return);
            QCOMPARE(p.ws().statsRange(), range);
        }
        QCOMPARE(use->currentText(), QStringLiteral("Last   7 Draws"));
        // Nothing usable typed: the count in use stays.
        use->lineEdit()->selectAll();
        QTest::keyClicks(use->lineEdit(), QStringLiteral("abc"));
        QTest::keyClick(use->lineEdit(), Qt::Key_Return);
        QCOMPARE(p.ws().statsRange(), 7);
    }

    void selectedDrawsNarrowTheHistoryUntilLeft() {
        Program& p = start(10, 4);
        CMainFrame& f = p.frame();
        auto* button = child<QPushButton>(&f, "selectDatesButton");
        auto* from = child<QComboBox>(&f, "fromDates");
        auto* to = child<QComboBox>(&f, "toDates");
        auto* total = child<QLabel>(&f, "totalDraws");
        QCOMPARE(button->text(), QStringLiteral("Select Draws"));
        QVERIFY(!from->isEnabled());
        QCOMPARE(from->count(), 1);
        QCOMPARE(from->currentText(), QStringLiteral("30/12/2023"));
        QCOMPARE(to->currentText(), QStringLiteral("02/03/2024"));

        button->click();
        QCOMPARE(button->text(), QStringLiteral("All Draws"));
        QVERIFY(from->isEnabled() && to->isEnabled() && total->isEnabled());
        QCOMPARE(p.ws().drawCount(), 10);  // unchanged dates keep every draw
        QCOMPARE(p.ws().statsRange(), 10);
        QCOMPARE(from->count(), 10);

        // A later first date drops the older draws.
        const int later = from->findText(QStringLiteral("27/01/2024"));
        QVERIFY(later >= 0);
        from->setCurrentIndex(later);
        emit from->activated(later);
        QCOMPARE(p.ws().drawCount(), 6);
        QCOMPARE(total->text(), QStringLiteral("6"));
        QCOMPARE(child<QComboBox>(&f, "useList")->count(), 6);

        button->click();
        QCOMPARE(button->text(), QStringLiteral("Select Draws"));
        QCOMPARE(p.ws().drawCount(), 10);
        QCOMPARE(p.ws().statsRange(), 4);  // the range chosen before
        QVERIFY(!from->isEnabled());
    }

    void aDateCanBeTypedOrPickedInACalendar() {
        Program& p = start(10, 4);
        CMainFrame& f = p.frame();
        DrawsToolBar* bar = f.drawsToolBar();
        auto* from = child<QComboBox>(&f, "fromDates");
        auto* to = child<QComboBox>(&f, "toDates");
        QVERIFY(!bar->fromCalendarButton()->isEnabled());
        child<QPushButton>(&f, "selectDatesButton")->click();
        QVERIFY(bar->fromCalendarButton()->isEnabled() && bar->toCalendarButton()->isEnabled());

        // A typed date of a draw; a day between draws takes the next draw.
        from->lineEdit()->selectAll();
        QTest::keyClicks(from->lineEdit(), QStringLiteral("27/01/2024"));
        QTest::keyClick(from->lineEdit(), Qt::Key_Return);
        QCOMPARE(p.ws().drawCount(), 6);
        QCOMPARE(from->currentText(), QStringLiteral("27/01/2024"));
        from->lineEdit()->selectAll();
        QTest::keyClicks(from->lineEdit(), QStringLiteral("28/01/2024"));
        QTest::keyClick(from->lineEdit(), Qt::Key_Return);
        QCOMPARE(p.ws().drawCount(), 5);
        QCOMPARE(from->currentText(), QStringLiteral("03/02/2024"));
        // Text that is no date changes nothing.
        to->lineEdit()->selectAll();
        QTest::keyClicks(to->lineEdit(), QStringLiteral("soon"));
        QTest::keyClick(to->lineEdit(), Qt::Key_Return);
        QCOMPARE(p.ws().drawCount(), 5);
        QCOMPARE(to->currentText(), QStringLiteral("02/03/2024"));

        // The calendar spans the list's dates and shows the chosen one; a day
        // picked there (Return on it) takes the last draw on or before it.
        QMenu* menu = bar->toCalendarButton()->menu();
        QVERIFY(menu);
        emit menu->aboutToShow();
        auto* calendar = menu->findChild<QCalendarWidget*>();
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 2));
        QCOMPARE(calendar->minimumDate(), QDate(2024, 2, 3));
        QCOMPARE(calendar->maximumDate(), QDate(2024, 3, 2));
        emit calendar->activated(QDate(2024, 2, 20));
        QCOMPARE(to->currentText(), QStringLiteral("17/02/2024"));
        QCOMPARE(p.ws().drawCount(), 3);
    }

    void theDateFormatCommandsRewriteTheDates() {
        Program& p = start(3);
        CMainFrame& f = p.frame();
        auto* to = child<QComboBox>(&f, "toDates");
        QCOMPARE(to->currentText(), QStringLiteral("02/03/2024"));
        f.updateCommands();
        QVERIFY(f.commands().action(cmd::kDayFirstDates)->isChecked());
        f.runCommand(cmd::kDayFirstDates);  // already checked: nothing happens
        QCOMPARE(p.ws().dateOrder(), 1);
        f.runCommand(cmd::kMonthFirstDates);
        QCOMPARE(p.ws().dateOrder(), 2);
        QCOMPARE(to->currentText(), QStringLiteral("03/02/2024"));
        QVERIFY(f.commands().action(cmd::kMonthFirstDates)->isChecked());
        QVERIFY(!f.commands().action(cmd::kDayFirstDates)->isChecked());
        f.shutdown();
        QCOMPARE(p.settings.readInt("Settings", "DateFormat", 0), 2);
    }

    void hidingAndShowingTheBarPutsAllDrawsInUse() {
        Program& p = start(12, 5);
        CMainFrame& f = p.frame();
        f.runCommand(cmd::kDrawsToolBar);
        QVERIFY(f.drawsToolBar()->isHidden());
        QVERIFY(!f.commands().action(cmd::kDrawsToolBar)->isChecked());
        QCOMPARE(p.ws().statsRange(), 5);
        f.runCommand(cmd::kDrawsToolBar);
        QVERIFY(!f.drawsToolBar()->isHidden());
        QCOMPARE(p.ws().statsRange(), 12);
        QVERIFY(f.commands().action(cmd::kDrawsToolBar)->isChecked());
    }
};

QTEST_MAIN(DrawsToolBarTest)
#include "draws_tool_bar_test.moc"
