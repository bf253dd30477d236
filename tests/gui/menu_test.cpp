// The menu bar, the standard tool bar and the enabling rules in the running frame.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "gui/ui/child_windows.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// The menu's entries as text: "-" for a separator, "Title >" for a popup.
QStringList entries(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << a->text() + QStringLiteral(" >");
        else
            out << a->text();
    }
    return out;
}

QStringList texts(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* t : items) out << QString::fromUtf8(t);
    return out;
}

QMenu* topMenu(CMainFrame& f, const QString& title) {
    for (QAction* a : f.menuBar()->actions())
        if (a->text() == title) return a->menu();
    return nullptr;
}

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

    DataFolder data_;
    std::unique_ptr<Program> program_;

    CMainFrame& start(int draws) {
        data_.add("uk659", "UK Lotto", 59, 6, 1, draws);
        program_ = std::make_unique<Program>();
        if (!program_->startOn(data_, "uk659")) qFatal("start-up failed");
        program_->frame().updateCommands();
        return program_->frame();
    }

private slots:
    void cleanup() { program_.reset(); }

    void menusFollowTheCommandTable() {
        CMainFrame& f = start(3);
        QStringList titles;
        for (QAction* a : f.menuBar()->actions()) titles << a->text();
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Zorvex"),
                                      QStringLiteral("&Analysis"), QStringLiteral("&Window"),
                                      QStringLiteral("&Help")}));
        QCOMPARE(entries(topMenu(f, QStringLiteral("&File"))),
                 texts({"Open Lotter&y", "&Edit Lottery", "Ne&w Lottery", "-", "&Open Filter File",
                        "&New Filter File", "-", "&File Transfers >", "-", "Print &Lines >",
                        "Print &Group Statistics >", "Print Draws &Statistics >",
                        "Print N&umber Statistics >", "Print Number P&air Statistics >",
                        "Print Number &Triad Statistics >", "-", "E&xit"}));
        QCOMPARE(entries(topMenu(f, QStringLiteral("&Zorvex"))),
                 texts({"&Quick Start Wizard", "&Hot and Cold Filters", "Hot Num&ber Sets",
                        "&Remove Current Filters", "-", "&Copy filter set", "&Paste filter set",
                        "Load &Filter Set", "Load &Line Set", "-", "&Save Current Filters",
                        "S&ave Current Lines", "-", "&Delete Filter Set", "D&elete Line Set",
                        "L&ine Editor", "-", "Da&te Format... >", "&Language..."}));
        QCOMPARE(entries(topMenu(f, QStringLiteral("&Analysis"))),
                 texts({"&Line Analyser", "-", "&History", "&Winning Numbers", "Winning &Filters",
                        "-", "F&ilters Window", "-", "&Group Statistics", "&Draws Statistics",
                        "&Number Statistics", "Number &Pairs", "Number &Triads", "-",
                        "&Import History Data", "&Export History Data", "Import &Results File...",
                        "Export Results &File...", "&Update Draws"}));
        // Without xdg-email in this environment the support mail is not offered.
        const QStringList help = entries(topMenu(f, QStringLiteral("&Help")));
        QCOMPARE(help.first(), QStringLiteral("&Contents"));
        QCOMPARE(help.last(), QStringLiteral("&About Vandor..."));
        QVERIFY(help.contains(QStringLiteral("&Vandor on the Web >")));
        QVERIFY(!entries(topMenu(f, QStringLiteral("&Analysis")))
                     .contains(QStringLiteral("One Click Prediction")));
    }

    void theStandardToolBarHasItsTwentyTwoEntries() {
        CMainFrame& f = start(3);
        const QList<QAction*> actions = f.standardToolBar()->actions();
        QCOMPARE(actions.size(), 22);
        QCOMPARE(actions[0]->objectName(), QStringLiteral("cmd32795"));
        QVERIFY(actions[4]->isSeparator());
        QCOMPARE(actions[21]->objectName(), QStringLiteral("cmd32834"));
        for (QAction* a : actions)
            if (!a->isSeparator()) {
                QVERIFY(!a->icon().isNull());
                QVERIFY(!a->toolTip().isEmpty());
            }
    }

    void enablingRulesAndCheckMarks() {
        CMainFrame& f = start(8);
        CommandTable& c = f.commands();
        QVERIFY(!c.action(cmd::kOpenLottery)->isEnabled());  // a single lottery
        QVERIFY(c.action(cmd::kNewLottery)->isEnabled());
        QVERIFY(c.action(cmd::kEditLottery)->isEnabled());
        QVERIFY(c.action(cmd::kNumberStats)->isEnabled());
        QVERIFY(c.action(cmd::kNumberPairs)->isEnabled());
        QVERIFY(c.action(cmd::kNumberStatsToFile)->isEnabled());
        QVERIFY(c.action(cmd::kPrintNumberStats)->isEnabled());
        QVERIFY(c.action(cmd::kHistory)->isEnabled());
        // Commands whose features come later stay visible and disabled.
        QVERIFY(c.action(cmd::kWinningNumbers)->isEnabled());
        for (int id : {cmd::kQuickStartWizard, cmd::kLoadFilterSet})
            QVERIFY2(!c.action(id)->isEnabled(), qPrintable(QString::number(id)));

        QVERIFY(c.action(cmd::kLineAnalyser)->isEnabled());
        QVERIFY(!c.action(cmd::kLineAnalyser)->isChecked());

        f.runCommand(cmd::kNumberPairs);
        QVERIFY(c.action(cmd::kNumberPairs)->isChecked());
        QVERIFY(!c.action(cmd::kFiltersWindow)->isChecked());
        QCOMPARE(f.helpContext(), 9);
        f.runCommand(cmd::kFiltersWindow);
        QVERIFY(c.action(cmd::kFiltersWindow)->isChecked());
        QCOMPARE(f.helpContext(), 8);
    }

    void helpShowsTheTopicOfTheWindowInUse() {
        CMainFrame& f = start(3);
        f.runCommand(cmd::kGroupStats);
        f.runCommand(cmd::kHelpOnTopic);
        QCOMPARE(f.helpWindow()->currentPage(), QStringLiteral("statistics.html"));
        f.runCommand(cmd::kHelpFilterCategories);
        QCOMPARE(f.helpWindow()->currentPage(), QStringLiteral("filter-categories.html"));
        f.runCommand(cmd::kHelpContents);
        QCOMPARE(f.helpWindow()->currentPage(), QStringLiteral("index.html"));
        for (int context : {7, 8, 9, 10, 11, 12, 13, 15, 16, 17})
            QVERIFY2(!HelpWindow::pageOfContext(context).isEmpty(),
                     qPrintable(QString::number(context)));
        f.helpWindow()->close();
    }

    // F1 in a modeless window opens that window's topic (one F1 path: the
    // frame's F1 and the window's never compete), and F1 in the frame the frame's.
    void f1InAModelessWindowOpensItsTopic() {
        CMainFrame& f = start(3);
        const struct {
            int command;
            const char* window;
            const char* page;
        } cases[] = {{cmd::kLineAnalyser, "lineAnalyser", "line-analyser.html"},
                     {cmd::kWinningNumbers, "winningNumbersChart", "winning-numbers.html"}};
        for (const auto& c : cases) {
            f.runCommand(c.command);
            QWidget* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(c.window) && w->isVisible()) window = w;
            QVERIFY2(window, c.window);
            f.runCommand(cmd::kGroupStats);  // the frame's context moves on
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_F1);
            QVERIFY(f.helpWindow()->isVisible());
            QCOMPARE(f.helpWindow()->currentPage(), QString::fromLatin1(c.page));
            f.helpWindow()->close();
            window->close();
        }
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F1);
        QVERIFY(f.helpWindow()->isVisible());
        QCOMPARE(f.helpWindow()->currentPage(), QStringLiteral("statistics.html"));
        f.helpWindow()->close();
    }

    void commandsCarryTheHelpContextsOfTheirWindows() {
        CMainFrame& f = start(3);
        const CommandTable& c = f.commands();
        const struct {
            int id, context;
        } cases[] = {{cmd::kOpenLottery, 7},
                     {cmd::kNewLottery, 7},
                     {cmd::kEditLottery, 7},
                     {cmd::kFiltersWindow, 8},
                     {cmd::kGroupStats, 9},
                     {cmd::kNumberTriads, 9},
                     {cmd::kGroupStatsToFile, 10},
                     {cmd::kTriadStatsToFile, 10},
                     {cmd::kHistory, 11},
                     {cmd::kWinningFilters, 15},
                     {cmd::kHotAndColdFilters, 67},
                     {cmd::kHotNumberSets, 68},
                     {cmd::kLoadFilterSet, 16},
                     {cmd::kSaveCurrentFilters, 16},
                     {cmd::kDeleteFilterSet, 16},
                     {cmd::kOpenFilterFile, 16},
                     {cmd::kNewFilterFile, 16},
                     {cmd::kHelpDataFiles, 16},
                     {cmd::kHelpFilterCategories, 17},
                     {cmd::kHelpFiltersWindow, 8},
                     {cmd::kHelpLineAnalyser, 13},
                     {cmd::kHelpLineEditor, 12},
                     {cmd::kHelpStatistics, 9},
                     {cmd::kLoadLineSet, 0},
                     {cmd::kImportHistory, 0},
                     {cmd::kTile, 0},
                     {cmd::kHelpOnTopic, 0}};
        for (const auto& k : cases)
            QVERIFY2(c.helpContext(k.id) == k.context, qPrintable(QString::number(k.id)));
        for (auto it = c.actions().begin(); it != c.actions().end(); ++it)
            if (const int context = c.helpContext(it.key()); context > 0)
                QVERIFY2(!HelpWindow::pageOfContext(context).isEmpty(),
                         qPrintable(QString::number(it.key())));

        // Choosing a window from the Window menu's list keeps the help context.
        f.runCommand(cmd::kGroupStats);
        QMenu* window = topMenu(f, QStringLiteral("&Window"));
        emit window->aboutToShow();
        f.findChild<QAction*>(QStringLiteral("windowChild0"))->trigger();
        QCOMPARE(f.children().activeIndex(), 0);
        QCOMPARE(f.helpContext(), 9);
        // A help topic command shows its topic and leaves the frame's context alone.
        f.runCommand(cmd::kHelpFilterCategories);
        QCOMPARE(f.helpWindow()->currentPage(), HelpWindow::pageOfContext(17));
        QCOMPARE(f.helpContext(), 9);
        f.helpWindow()->close();
    }

    void windowMenuListsTheChildren() {
        CMainFrame& f = start(3);
        QMenu* window = topMenu(f, QStringLiteral("&Window"));
        emit window->aboutToShow();
        QAction* triads = f.findChild<QAction*>(QStringLiteral("windowChild5"));
        QVERIFY(triads);
        triads->trigger();
        QCOMPARE(f.children().activeIndex(), 5);
        emit window->aboutToShow();
        QVERIFY(f.findChild<QAction*>(QStringLiteral("windowChild5"))->isChecked());
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
