// The frame around its children as a user meets it: the title names the
// current lottery whatever the children do, a child opened while another is
// maximised comes up maximised, Cascade keeps the children usable, Exit asks
// before a modified filter set is lost, and another lottery of the same shape
// takes over only the user-range filters it defines.
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/filters/catalogue.h"
#include "core/filters/category.h"
#include "core/lottery/lottery_file.h"
#include "core/session/window_state.h"
#include "gui/filters/filters_window.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// Open Lottery with `name` chosen in the Select Lottery dialog.
void openLottery(Program& p, const QString& name) {
    // The handler has to be armed before the command runs. The dialog is modal, so runCommand
    // returns only once it is closed, and the timer behind onNextModal fires inside the dialog's
    // own event loop.
    onNextModal([name](QWidget* w) {
        auto* dialog = qobject_cast<CKelOpenLottery*>(w);
        QVERIFY(dialog);
        auto* list = dialog->list();
        // A name that is not in the list leaves the row the dialog had selected, and OK then opens
        // that one; the checks after the call show which lottery was taken.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == name) list->setCurrentRow(i);
        child<QPushButton>(dialog, "okButton")->click();
    });
    p.frame().runCommand(cmd::kOpenLottery);
}

QString titleOf(Program& p) {
    return p.frame().windowTitle();
}

}  // namespace

// Each test builds its own data folder and Program, so nothing carries over between them. The
// program is started before frame() or ws() is used, because both go through the app object that
// start() creates.
class FrameWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void titleNamesTheCurrentLotteryWithAMaximisedChild() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        // The highest number differs too, 49 against 59, so the switch changes the lottery's shape
        // and not just its name.
        data.add("ca649", "Canada Lotto", 49, 6, 1, 7);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        p.frame().resize(1200, 760);
        p.frame().show();
        // This pointer is used before and after the lottery changes, so the test also relies on
        // the child window surviving the switch.
        QMdiSubWindow* stats = p.frame().children().window(kNumberStatsChild);
        p.frame().runCommand(cmd::kNumberStats);
        stats->showMaximized();
        QVERIFY(titleOf(p).contains(QStringLiteral("UK Lotto")));

        openLottery(p, QStringLiteral("Canada Lotto"));
        // Qt adds a maximised child's title to that of its main window, as in "frame - [child]".
        // While stats is maximised only the start can be compared; the exact comparisons wait
        // until no child is maximised.
        QVERIFY2(titleOf(p).startsWith(QStringLiteral("Sorvanta - Canada Lotto")),
                 qPrintable(titleOf(p)));
        QVERIFY(!titleOf(p).contains(QStringLiteral("UK Lotto")));
        stats->showNormal();
        // Restoring the child makes Qt take its addition away again, which must not bring back the
        // title from before the switch.
        QCOMPARE(titleOf(p), QStringLiteral("Sorvanta - Canada Lotto"));
        stats->showMaximized();
        // Tile starts from a maximised child here, so the exact title also shows that no child
        // title is left behind in the frame.
        p.frame().runCommand(cmd::kTile);
        QCOMPARE(titleOf(p), QStringLiteral("Sorvanta - Canada Lotto"));
        p.frame().runCommand(cmd::kCascade);
        QCOMPARE(titleOf(p), QStringLiteral("Sorvanta - Canada Lotto"));
    }

    void titleAfterARestartWithAMaximisedChild() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        // Declared outside the inner block because the first Program, with its own settings, is
        // gone before the second one starts.
        MemorySettingsStore kept;
        {
            Program p;
            QVERIFY(p.startOn(data, "uk659"));
            p.frame().show();
            p.frame().runCommand(cmd::kDrawsStats);
            p.frame().children().window(kDrawsStatsChild)->showMaximized();
            p.frame().shutdown();
            // Copied after shutdown, so that whatever the frame writes while shutting down is part
            // of what the second run reads.
            kept = p.settings;
        }
        Program p;
        p.settings = kept;
        // Uses start and not startOn, which would write the current lottery itself; here it has to
        // come from the first run's settings.
        QVERIFY(p.start(data.path()));
        p.frame().show();
        QVERIFY(p.frame().children().window(kDrawsStatsChild)->isMaximized());
        QVERIFY2(titleOf(p).startsWith(QStringLiteral("Sorvanta - UK Lotto")),
                 qPrintable(titleOf(p)));
    }

    void aChildOpenedWhileAnotherIsMaximisedComesUpMaximised() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        p.frame().resize(1200, 760);
        p.frame().show();
        ChildWindows& children = p.frame().children();
        p.frame().runCommand(cmd::kGroupStats);
        children.window(kGroupStatsChild)->showMaximized();
        const struct {
            int command, child;
        } kOpened[] = {{cmd::kNumberStats, kNumberStatsChild},
                       {cmd::kFiltersWindow, kFiltersChild},
                       {cmd::kNumberPairs, kPairsStatsChild}};
        // Follows the child that was maximised last. In the first round Number Stats must be
        // maximised and Group Stats back in its frame; in the second, Filters takes over from
        // Number Stats.
        int previous = kGroupStatsChild;
        for (const auto& opened : kOpened) {
            p.frame().runCommand(opened.command);
            QVERIFY(children.window(opened.child)->isMaximized());
            QVERIFY(!children.window(previous)->isMaximized());  // back in its frame
            previous = opened.child;
        }
        // Restoring leaves every child with its frame and a usable size.
        children.window(previous)->showNormal();
        // Goes over all children, including those this test never opened, so a child must not lose
        // its title bar or size while hidden either.
        for (int i = 0; i < kChildCount; ++i) {
            QMdiSubWindow* w = children.window(i);
            QVERIFY(!w->isMaximized());
            QVERIFY(w->windowFlags() & Qt::WindowTitleHint);
            QVERIFY2(w->height() >= 150 && w->width() >= 250, qPrintable(QString::number(i)));
        }
    }

    void cascadeKeepsEveryChildUsable() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        p.frame().resize(1280, 800);
        p.frame().show();
        p.frame().runCommand(cmd::kCascade);
        // Child geometry is relative to the viewport of the MDI area, so that size is the measure
        // and not the frame's, which also holds the menu and bars.
        const QSize area = p.frame().findChild<QMdiArea*>()->viewport()->size();
        for (int i = 0; i < kChildCount; ++i) {
            QMdiSubWindow* w = p.frame().children().window(i);
            // With a viewport of 1200 x 640, for example, each child must be at least 600 x 320.
            // The message gives index and size, as in "3: 580x300".
            QVERIFY2(
                w->height() >= area.height() / 2 && w->width() >= area.width() / 2,
                qPrintable(QStringLiteral("%1: %2x%3").arg(i).arg(w->width()).arg(w->height())));
            QVERIFY(QRect(QPoint(0, 0), area).contains(w->geometry()));
        }
    }

    void exitAsksBeforeAModifiedFilterSetIsLost() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        p.frame().show();
        // The state is written directly, past the Filters window, so the modified flag is set by
        // hand as well.
        testing::state(p.ws()).filterSet.groupSelected[cat::kOddEven][2] = 1;
        testing::state(p.ws()).filterSetModified = true;

        p.prompt.queue(Answer::Cancel);  // the program stays, nothing is saved or lost
        QVERIFY(!p.frame().close());
        QVERIFY(p.frame().isVisible());
        QCOMPARE(p.prompt.log.size(), size_t(1));
        QCOMPARE(p.prompt.log.back().kind, std::string("yesnocancel"));
        // The flag has to survive Cancel, or the second close below would have nothing to ask
        // about.
        QVERIFY(p.ws().filterSetModified());

        p.prompt.queue(Answer::No);  // discarded: the program closes without asking again
        QVERIFY(p.frame().close());
        // One question for the cancelled close and one for this one; a repeated question while
        // closing would make it three.
        QCOMPARE(p.prompt.log.size(), size_t(2));
    }

    void exitWithoutChangesAsksNothing() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        p.frame().show();
        QVERIFY(p.frame().close());
        QVERIFY(p.prompt.log.empty());
    }

    // The Filters window of a lottery with other user ranges: the filters it
    // defines stay with their right texts and count, the others are named and gone.
    void userRangeFiltersFollowAnotherLotteryOfTheSameShape() {
        DataFolder data;
        auto uk = data.add("uk649", "UK Lotto", 49, 6, 1, 12);
        auto ca = data.add("ca649", "Canada Lotto", 49, 6, 1, 7);
        UserFilterBlock ukRanges{}, caRanges{};
        // The two lotteries share the range 36 - 48 but differ in the first one, 31 - 35 against 5
        // - 35. Of the two filters selected below, only the second exists in both.
        ukRanges.widthRanges[0] = {31, 35};
        ukRanges.widthRanges[1] = {36, 48};
        caRanges.widthRanges[0] = {5, 35};
        caRanges.widthRanges[1] = {36, 48};
        // Saved before the program starts, so that it finds the ranges in the lottery files when
        // it opens them.
        QVERIFY(saveCurrentLottery(data.fs(), uk, ukRanges));
        QVERIFY(saveCurrentLottery(data.fs(), ca, caRanges));
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelFilt* w = p.frame().filtersWindow();
        testing::state(p.ws()).filterSet.groupSelected[cat::kUserWidth][0] = 1;
        testing::state(p.ws()).filterSet.groupSelected[cat::kUserWidth][1] = 1;
        // The selection was changed behind the window's back, so it has to be told to read it
        // again.
        w->refresh();

        openLottery(p, QStringLiteral("Canada Lotto"));
        QVERIFY(p.prompt.texts().back().find("Width of Line  31 - 35") != std::string::npos);
        QCOMPARE(w->filterList()->count(), 2);  // the header and 36 - 48
        QVERIFY2(w->filterList()->item(1)->text().contains(QStringLiteral("36 - 48")),
                 qPrintable(w->filterList()->item(1)->text()));
        // Counting goes on after the switch returns, so the check keeps the event loop running
        // until it is done, for up to a minute.
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), 60000);
        // One filter is left, so the count must be exactly the size of that group in the catalogue
        // of the lottery now open.
        QCOMPARE(w->counterCount(), p.ws().catalogue().groupSize(cat::kUserWidth, 1));
    }
};

QTEST_MAIN(FrameWindowsTest)
#include "frame_windows_test.moc"
