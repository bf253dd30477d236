// Window state between runs: the settings file, placements, window order, bar
// state and date order.
#include "core/session/window_state.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QToolBar>

#include "gui/ui/child_windows.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_settings_store.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

class WindowStateTest : public QObject {
    Q_OBJECT

    static void clearSettings() {
        QtSettingsStore store;
        store.qsettings().clear();
        store.sync();
    }

private slots:
    void init() { clearSettings(); }

    void closingAndStartingAgainRestoresLotteryWindowsAndDateOrder() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 5);
        QRect triadsRect;
        {
            Program p;
            onNextModal([](QWidget* w) {
                auto* list = w->findChild<QListWidget*>(QStringLiteral("lotteryList"));
                for (int i = 0; i < list->count(); ++i)
                    if (list->item(i)->text() == QStringLiteral("Canada Lotto"))
                        list->setCurrentRow(i);
                w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            });
            QVERIFY(p.start(data.path(), QString(), true));
            CMainFrame& f = p.frame();
            f.setGeometry(40, 30, 1100, 760);
            f.runCommand(cmd::kMonthFirstDates);
            f.runCommand(cmd::kStandardToolBar);  // hide it
            QVERIFY(f.standardToolBar()->isHidden());
            f.children().window(kTriadsStatsChild)->setGeometry(30, 40, 500, 300);
            triadsRect = f.children().window(kTriadsStatsChild)->geometry();
            f.runCommand(cmd::kNumberStats);
            f.runCommand(cmd::kGroupStats);
            QCOMPARE(f.children().activeIndex(), kGroupStatsChild);
            f.close();
        }
        QSettings ini(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vandor"),
                      QStringLiteral("Sorvanta"));
        QCOMPARE(ini.value(QStringLiteral("Settings/CurrentLottery")).toString(),
                 QStringLiteral("ca649.kel"));
        QCOMPARE(ini.value(QStringLiteral("Settings/DateFormat")).toString(), QStringLiteral("2"));
        QVERIFY(ini.value(QStringLiteral("Display/WindowOrder"))
                    .toString()
                    .startsWith(QStringLiteral("1,3")));
        QVERIFY(ini.value(QStringLiteral("Display/Main"))
                    .toString()
                    .endsWith(QStringLiteral(",40,30,1140,790")));
        QVERIFY(ini.contains(QStringLiteral("BarState")));  // the [General] section

        Program q;
        QVERIFY(q.start(data.path(), QString(), true));
        CMainFrame& f = q.frame();
        QCOMPARE(f.windowTitle(), QStringLiteral("Sorvanta - Canada Lotto"));
        QCOMPARE(q.ws().dateOrder(), 2);
        QCOMPARE(f.geometry(), QRect(40, 30, 1100, 760));
        QVERIFY(f.standardToolBar()->isHidden());
        QCOMPARE(f.children().creationOrder().front(), kGroupStatsChild);
        QCOMPARE(f.children().creationOrder()[1], kNumberStatsChild);
        QCOMPARE(f.children().activeIndex(), kGroupStatsChild);
        QCOMPARE(f.children().window(kTriadsStatsChild)->geometry(), triadsRect);
    }

    void aMissingChildPlacementMeansDefaultWindows() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        MemorySettingsStore settings;
        settings.writeText("Settings", "CurrentLottery", "uk659.kel");
        for (int i = 0; i < kChildCount; ++i)
            savePlacement(
                settings, kChildPlacementNames[static_cast<size_t>(i)],
                WindowPlacement{0, 1, -1, -1, -1, -1, 10 * i, 10 * i, 10 * i + 300, 10 * i + 200});
        settings.writeText("Display", "WindowOrder", "3,0");
        {
            Program p;
            p.settings = settings;
            QVERIFY(p.start(data.path()));
            QCOMPARE(p.frame().children().creationOrder(), (std::vector<int>{3, 0, 1, 2, 4, 5}));
            QCOMPARE(p.frame().children().window(4)->geometry(), QRect(40, 40, 300, 200));
        }
        settings.remove("Display", "TriadsStats");
        Program p;
        p.settings = settings;
        QVERIFY(p.start(data.path()));
        QCOMPARE(p.frame().children().creationOrder(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(p.frame().children().activeIndex(), kFiltersChild);
    }

    void aMainPlacementBelowTheMinimumOpensCentredAtTheMinimum() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        Program p;
        savePlacement(p.settings, "Main", WindowPlacement{2, 3, -1, -1, -1, -1, 0, 0, 200, 150});
        QVERIFY(p.startOn(data, "uk659"));
        const QSize minimum = p.frame().frameMinimumSize();
        QCOMPARE(p.frame().size(), minimum);
        QVERIFY(!p.frame().isMaximized());
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(p.frame().geometry().center().x() / 4, desktop.center().x() / 4);
    }

    void shareLengthGivesMinimumsFirst_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<std::vector<int>>("minimums");
        QTest::addColumn<std::vector<int>>("parts");
        QTest::newRow("equal, remainder to the first")
            << 10 << std::vector<int>{0, 0, 0} << std::vector<int>{4, 3, 3};
        QTest::newRow("one wide part")
            << 1280 << std::vector<int>{568, 100, 100} << std::vector<int>{568, 356, 356};
        QTest::newRow("a minimum met only after another is fixed")
            << 900 << std::vector<int>{500, 250, 0} << std::vector<int>{500, 250, 150};
        QTest::newRow("minimums beyond the length")
            << 500 << std::vector<int>{300, 300} << std::vector<int>{300, 300};
    }
    void shareLengthGivesMinimumsFirst() {
        QFETCH(int, length);
        QFETCH(std::vector<int>, minimums);
        QFETCH(std::vector<int>, parts);
        QCOMPARE(shareLength(length, minimums), parts);
    }

    void tileFillsTheClientAreaWithoutGrowingTheFrame() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        CMainFrame& f = p.frame();
        f.resize(1280, 800);
        f.children().window(kDrawsStatsChild)->showMaximized();
        f.children().window(kPairsStatsChild)->showMinimized();
        f.runCommand(cmd::kNumberStats);
        f.runCommand(cmd::kTile);
        QCOMPARE(f.size(), QSize(1280, 800));
        const QSize area = f.findChild<QMdiArea*>()->viewport()->size();
        QVERIFY(f.children().window(kPairsStatsChild)->isMinimized());
        QVERIFY(!f.children().window(kDrawsStatsChild)->isMaximized());
        // The active child top left; the five others beside and below it, none overlapping.
        QCOMPARE(f.children().window(kNumberStatsChild)->geometry().topLeft(), QPoint(0, 0));
        std::vector<QRect> rects;
        for (int i = 0; i < kChildCount; ++i) {
            if (i == kPairsStatsChild) continue;
            QMdiSubWindow* w = f.children().window(i);
            const QRect r = w->geometry();
            QVERIFY2(QRect(QPoint(0, 0), area).contains(r), qPrintable(w->objectName()));
            QVERIFY(r.width() >= w->minimumSizeHint().width());
            for (const QRect& other : rects) QVERIFY(!other.intersects(r));
            rects.push_back(r);
        }
        int covered = 0;
        for (const QRect& r : rects) covered += r.width() * r.height();
        QCOMPARE(covered, area.width() * area.height());
    }

    void tileInASmallAreaKeepsEveryChildUsable() {
        // A frame as small as 1280x800 at a scale of 1.5: the grid takes as many
        // children as keep their content readable, and cascades the others.
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        CMainFrame& f = p.frame();
        f.resize(853, 533);
        f.show();
        for (int command : {cmd::kNumberStats, cmd::kGroupStats, cmd::kDrawsStats,
                            cmd::kNumberPairs, cmd::kNumberTriads})
            f.runCommand(command);
        QMdiSubWindow* active = f.children().window(kTriadsStatsChild);
        f.runCommand(cmd::kTile);
        const QSize area = f.findChild<QMdiArea*>()->viewport()->size();
        QCOMPARE(active->geometry().topLeft(), QPoint(0, 0));
        QVERIFY(f.findChild<QMdiArea*>()->activeSubWindow() == active);
        const int title = active->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, active);
        for (int i = 0; i < kChildCount; ++i) {
            QMdiSubWindow* w = f.children().window(i);
            if (!w->isVisible()) continue;
            const QRect r = w->geometry();
            const QFontMetrics fm(w->widget()->font());
            const QString name =
                w->objectName() + QStringLiteral(" %1x%2").arg(r.width()).arg(r.height());
            QVERIFY2(QRect(QPoint(0, 0), area).contains(r), qPrintable(name));
            QVERIFY2(r.width() >= fm.averageCharWidth() * 30, qPrintable(name));
            QVERIFY2(r.height() >= fm.height() * 8 + title, qPrintable(name));
        }
    }

    void childrenCannotBeClosed() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        QMdiSubWindow* w = p.frame().children().window(kPairsStatsChild);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
    }
};

QTEST_MAIN(WindowStateTest)
#include "support/memory_settings_store.h"
#include "window_state_test.moc"
