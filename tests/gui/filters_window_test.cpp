// The Filters window: composing a filter set by groups, the live line count,
// saving and loading filter sets and line sets, builds that stop and finish,
// the build option dialogs, the group and user range dialogs.
#include "gui/filters/filters_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <future>

#include "core/base/binomial.h"
#include "core/base/cpu_count.h"
#include "core/engine/build_options.h"
#include "core/engine/line_counter.h"
#include "core/filters/filter_list.h"
#include "core/lottery/lottery_file.h"
#include "core/session/current_lottery.h"
#include "core/session/filter_editing.h"
#include "gui/filters/advanced_build_dialog.h"
#include "gui/filters/build_options_dialog.h"
#include "gui/filters/build_progress_dialog.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/filters/group_dialog.h"
#include "gui/filters/history_filter_dialog.h"
#include "gui/filters/user_ranges_dialog.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/real_data.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

constexpr int kLong = 60000;

CKelFilt* window(Program& p) {
    return p.frame().filtersWindow();
}

// Selects the category row named `name` (expanding its heading first) and presses "&Add".
void add(CKelFilt* w, int heading, const QString& name) {
    w->expandHeading(heading);
    QListWidget* list = w->categoryList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name) list->setCurrentRow(i);
    QCOMPARE(list->currentItem()->text(), name);
    w->button(CKelFilt::AddButton)->click();
}

// Checks the given groups in the open group dialog and presses OK.
void chooseGroups(CKelFilt* w, std::initializer_list<int> groups, bool lock = false) {
    CKelGroups* d = w->groupDialog();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    for (int g : groups) d->groupBox(g)->setChecked(true);
    if (lock) child<QCheckBox>(d, "lockBox")->setChecked(true);
    child<QPushButton>(d, "okButton")->click();
}

QStringList entryTexts(CKelFilt* w) {
    QStringList out;
    for (int i = 1; i < w->filterList()->count(); ++i) out << w->filterList()->item(i)->text();
    return out;
}

std::int64_t countWithEngine(Workspace& ws) {
    // The same count as sorvanta-cli count: the engine's counter, run to its end.
    LineCounter counter;
    std::promise<std::int64_t> done;
    LineCounterCallbacks cb;
    cb.counted = [&](std::int64_t n) { done.set_value(n); };
    counter.start(ws.filterSet(), ws.catalogue(), ws.drawList(), ws.statsRange(), cb, 2);
    return done.get_future().get();
}

// A data folder with UK Lotto 6/59 and its real draws; false when the data is missing.
bool addUkLotto(DataFolder& data) {
    const auto uk = sorvanta::testing::realLottery("uk659");
    if (!uk) return false;
    auto lot = sorvanta::testing::makeLottery("uk659", "UK Lotto", 59, 6, 1);
    lot.statsRange = 100;
    sorvanta::testing::writeLotteryFiles(data.fs(), lot, &uk->draws);
    return true;
}

}  // namespace

class FiltersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void composingByGroupsUpdatesTheListAndTheCount() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        QCOMPARE(w->filterList()->count(), 1);  // the header
        QVERIFY(!w->button(CKelFilt::BuildButton)->isEnabled());
        QCOMPARE(w->summary()->content().counter, QStringLiteral("(13,983,816)"));

        add(w, kGroupHeadingItem, QStringLiteral("Odd - Even"));
        QCOMPARE(w->groupDialog()->windowTitle(), QStringLiteral("Odd - Even"));
        QCOMPARE(w->groupDialog()->rowCount(), 7);
        QVERIFY(!child<QCheckBox>(w->groupDialog(), "lockBox")->isEnabled());  // no tolerance
        chooseGroups(w, {3, 2});
        QCOMPARE(entryTexts(w).size(), 2);
        QVERIFY(entryTexts(w)[0].startsWith(QStringLiteral("  Odd - Even\t2 - 4\t")));
        QVERIFY(entryTexts(w)[1].startsWith(QStringLiteral("  Odd - Even\t3 - 3\t")));
        QCOMPARE(p.ws().filterSetTitle(), std::string("Untitled"));
        QVERIFY(p.ws().filterSetModified());
        QVERIFY(w->button(CKelFilt::BuildButton)->isEnabled());
        QVERIFY(w->summary()->content().filters.startsWith(QStringLiteral("2 Filters: Untitled")));
        QVERIFY(w->summary()->content().draws.contains(QStringLiteral("jackpot")));

        // The counter restarts on the edit and ends at the group sizes' sum.
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), std::int64_t(3187800 + 4655200));
        QCOMPARE(w->summary()->content().counter, QStringLiteral("(7,843,000) 56.086%"));

        // A second category by double-click: the count narrows while the user goes on.
        w->expandHeading(kSpacingHeadingItem);
        QListWidget* cats = w->categoryList();
        QListWidgetItem* second =
            cats->findItems(QStringLiteral("2nd to 3rd"), Qt::MatchExactly).value(0);
        QVERIFY(second);
        emit cats->itemActivated(second);
        QCOMPARE(w->groupDialog()->windowTitle(), QStringLiteral("Space filter - 2nd to 3rd"));
        chooseGroups(w, {0, 1});
        QVERIFY(w->counting());
        QVERIFY(w->summary()->content().counting);
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), countWithEngine(p.ws()));
        QVERIFY(w->counterCount() < 7843000);
        QCOMPARE(entryTexts(w).size(), 4);
        QVERIFY(entryTexts(w)[2].startsWith(QStringLiteral(" +2nd to 3rd\t0\t")));

        // Remove: the entry at the same place is selected next.
        w->filterList()->setCurrentRow(1);
        w->button(CKelFilt::RemoveButton)->click();
        QCOMPARE(entryTexts(w).size(), 3);
        QCOMPARE(w->filterList()->currentRow(), 1);
        QVERIFY(entryTexts(w)[0].contains(QStringLiteral("3 - 3")));
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), countWithEngine(p.ws()));

        // Every group of a category: the question, and Yes removes them.
        add(w, kGroupHeadingItem, QStringLiteral("Prime Numbers"));
        p.prompt.queue(Answer::Yes);
        chooseGroups(w, {0, 1, 2, 3, 4, 5, 6});
        QVERIFY(
            p.prompt.saw("All the filters have been selected in\ncategory \"Prime "
                         "Numbers\".\n\nRemove these filters?"));
        QVERIFY(!p.ws().filterSet().categoryActive(cat::kPrime));
        QCOMPARE(entryTexts(w).size(), 3);

        // The plain-key accelerator of "R&emove".
        QApplication::setActiveWindow(&p.frame());
        w->filterList()->setFocus();
        w->filterList()->setCurrentRow(1);
        QTest::keyClick(w->filterList(), Qt::Key_E);
        QCOMPARE(entryTexts(w).size(), 2);
    }

    void theTwoMessagesOpenNothing() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 0);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        add(w, kGroupHeadingItem, QStringLiteral("Outer - Inner"));
        QCOMPARE(p.prompt.log.back().text, std::string(filtertext::kOuterInnerMissing));
        QVERIFY(!w->groupDialog());
        add(w, kGroupHeadingItem, QStringLiteral("With Last Draw"));
        QCOMPARE(p.prompt.log.back().text, std::string("Data on previous draws is not available."));
        QVERIFY(!w->groupDialog());
        // A heading chosen with "&Add" expands instead.
        w->categoryList()->setCurrentRow(0);
        w->button(CKelFilt::AddButton)->click();
        QTRY_COMPARE(w->categoryList()->item(1)->text(), QStringLiteral("Width of Line"));

        // "&Add" follows the chosen category: the chart's editors, the History
        // Filter dialog and the group dialogs.
        w->expandHeading(kNumberHeadingItem);
        const std::pair<QString, bool> rows[] = {{QStringLiteral("Bankers"), true},
                                                 {QStringLiteral("Number Sets"), true},
                                                 {QStringLiteral("History Filter"), true},
                                                 {QStringLiteral("Number filters"), true}};
        for (const auto& [name, enabled] : rows) {
            QList<QListWidgetItem*> found = w->categoryList()->findItems(name, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            w->categoryList()->setCurrentItem(found.front());
            QVERIFY2(w->button(CKelFilt::AddButton)->isEnabled() == enabled, qPrintable(name));
        }
        w->setNumberFilterEditor([](int, int) {});
        w->categoryList()->setCurrentItem(
            w->categoryList()->findItems(QStringLiteral("Bankers"), Qt::MatchExactly).front());
        QVERIFY(w->button(CKelFilt::AddButton)->isEnabled());
    }

    void savingAndLoadingFilterAndLineSets() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        CommandTable& c = p.frame().commands();
        add(w, kGroupHeadingItem, QStringLiteral("Odd - Even"));
        chooseGroups(w, {3});
        add(w, kGroupHeadingItem, QStringLiteral("Low - High"));
        chooseGroups(w, {2, 3});
        p.frame().updateCommands();
        QVERIFY(c.action(cmd::kSaveCurrentFilters)->isEnabled());

        // Save Current Filters through its dialog.
        onNextModal([](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Save Filter Set"));
            QVERIFY(child<QRadioButton>(d, "newSetButton")->isChecked());
            QVERIFY(!child<QRadioButton>(d, "updateSetButton")->isEnabled());
            QVERIFY(child<QLineEdit>(d, "titleEdit")->text().isEmpty());
            QTest::keyClicks(child<QLineEdit>(d, "titleEdit"), QStringLiteral("Bal[anced]"));
            child<QPushButton>(d, "okButton")->click();
        });
        p.frame().runCommand(cmd::kSaveCurrentFilters);
        QCOMPARE(p.ws().filterSetTitle(), std::string("Balanced"));
        QVERIFY(!p.ws().filterSetModified());
        QVERIFY(w->summary()->content().filters.contains(QStringLiteral("Balanced")));
        QFile file(data.path() + QStringLiteral("/vandor.f49"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("\r\n[Balanced]6.1\r\nCategory 0, group 3\r\nCategory 1, group 2\r\n"
                            "Category 1, group 3\r\n\r\n"));

        // Build, then save the lines.
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        const std::int64_t built = p.ws().lineCount();
        QVERIFY(built > 0);
        QCOMPARE(built, p.ws().filterSet().lines.count());
        p.frame().updateCommands();
        QVERIFY(c.action(cmd::kSaveCurrentLines)->isEnabled());
        onNextModal([](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Save Line Set"));
            QVERIFY(
                child<QLineEdit>(d, "titleEdit")->text().isEmpty());  // "Untitled" is offered empty
            QVERIFY(!child<QRadioButton>(d, "updateSetButton")->isEnabled());
            child<QLineEdit>(d, "titleEdit")->setText(QStringLiteral("Odd three"));
            child<QPushButton>(d, "okButton")->click();
        });
        p.frame().runCommand(cmd::kSaveCurrentLines);
        QCOMPARE(p.ws().currentLineSetTitle(), std::string("Odd three"));

        // Copy puts the clipboard form there.
        p.frame().runCommand(cmd::kCopyFilterSet);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("[Balanced]6.1\n")));

        // Remove everything, then load both back.
        p.frame().runCommand(cmd::kRemoveCurrentFilters);
        QCOMPARE(w->filterList()->count(), 1);
        QCOMPARE(p.ws().lineCount(), 0);
        p.frame().updateCommands();
        QVERIFY(c.action(cmd::kLoadFilterSet)->isEnabled());
        QVERIFY(c.action(cmd::kLoadLineSet)->isEnabled());
        p.prompt.queueChoice(0);
        p.frame().runCommand(cmd::kLoadFilterSet);
        QCOMPARE(entryTexts(w).size(), 3);
        QCOMPARE(p.ws().filterSetTitle(), std::string("Balanced"));
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), built);

        p.prompt.queueChoice(0);
        p.frame().runCommand(cmd::kLoadLineSet);
        QCOMPARE(p.ws().lineCount(), built);
        QCOMPARE(p.ws().currentLineSetTitle(), std::string("Odd three"));
        QVERIFY(w->summary()->content().lines.startsWith(fromCore(groupThousands(built)) +
                                                         QStringLiteral(" Lines: Odd three")));

        // Paste onto the loaded set: Replace or Add; Add keeps the groups once.
        QGuiApplication::clipboard()->setText(copied);
        p.prompt.queueChoice(1);
        p.frame().runCommand(cmd::kPasteFilterSet);
        QCOMPARE(p.prompt.log.back().text,
                 std::string("You already have some filters loaded. Do you want\nto replace these "
                             "filters or add to them?"));
        QCOMPARE(entryTexts(w).size(), 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("not a filter set"));
        p.frame().runCommand(cmd::kPasteFilterSet);
        QCOMPARE(
            p.prompt.log.back().text,
            std::string("The clip board does not contain a valid filter set for this lottery."));

        // A new run of the program loads both back from the files.
        p.frame().close();
        Program again;
        QVERIFY(again.startOn(data, "ca649"));
        CKelFilt* w2 = window(again);
        QCOMPARE(w2->filterList()->count(), 1);
        again.prompt.queueChoice(0);
        again.frame().runCommand(cmd::kLoadFilterSet);
        QCOMPARE(entryTexts(w2).size(), 3);
        again.prompt.queueChoice(0);
        again.frame().runCommand(cmd::kLoadLineSet);
        QCOMPARE(again.ws().lineCount(), built);
        QTRY_VERIFY_WITH_TIMEOUT(!w2->counting(), kLong);
        QCOMPARE(w2->counterCount(), built);
    }

    void deletingTheCurrentSetOffersToSaveItAtTheEnd() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        add(w, kGroupHeadingItem, QStringLiteral("Odd - Even"));
        chooseGroups(w, {2, 3});
        onNextModal([](QWidget* d) {
            child<QLineEdit>(d, "titleEdit")->setText(QStringLiteral("Mine"));
            child<QPushButton>(d, "okButton")->click();
        });
        p.frame().runCommand(cmd::kSaveCurrentFilters);
        QCOMPARE(p.ws().filterSetTitle(), std::string("Mine"));
        p.prompt.queueChoice(0);
        p.frame().runCommand(cmd::kDeleteFilterSet);
        QCOMPARE(p.ws().filterSetTitle(), std::string("Untitled"));
        p.prompt.log.clear();
        p.prompt.queue(Answer::No);
        p.frame().close();
        QCOMPARE(p.prompt.texts(),
                 (std::vector<std::string>{"Save changes to filter set\n'Untitled' ?"}));
        // Exit may be cancelled, as for any modified set.
        QCOMPARE(p.prompt.log.front().kind, std::string("yesnocancel"));

        // A set saved and unchanged since: the end of the run asks nothing.
        Program again;
        QVERIFY(again.startOn(data, "ca649"));
        add(window(again), kGroupHeadingItem, QStringLiteral("Odd - Even"));
        chooseGroups(window(again), {3});
        onNextModal([](QWidget* d) {
            child<QLineEdit>(d, "titleEdit")->setText(QStringLiteral("Kept"));
            child<QPushButton>(d, "okButton")->click();
        });
        again.frame().runCommand(cmd::kSaveCurrentFilters);
        again.prompt.log.clear();
        again.frame().close();
        QVERIFY(again.prompt.log.empty());
    }

    // Closing the program during a build asks whether to stop it: No keeps the
    // build and the program going; Yes stops the build at once and closes, and
    // no window of the program stays behind.
    void closingDuringABuildAsksToStopIt() {
        DataFolder data;
        data.add("ca659", "Big Lotto", 59, 6, 0, 30);
        Program p;
        QVERIFY(p.startOn(data, "ca659"));
        p.frame().show();
        CKelFilt* w = window(p);
        FilterSet& s = testing::state(p.ws()).filterSet;
        s.groupSelected[cat::kOddEven][3] = 1;
        w->filterSetChanged();
        QVERIFY(w->buildLines());
        QTRY_VERIFY(w->progressDialog() && w->progressDialog()->isVisible());

        p.prompt.queue(Answer::No);
        QVERIFY(!p.frame().close());
        QCOMPARE(p.prompt.log.back().kind, std::string("yesno"));
        QCOMPARE(p.prompt.log.back().text, std::string(kStopWorkOnClose));
        QVERIFY(p.frame().isVisible());
        QVERIFY(w->busy());  // the build goes on
        QVERIFY(w->progressDialog()->isVisible());
        w->progressDialog()->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QVERIFY(w->buildLines());
        QVERIFY(w->busy());
        p.prompt.log.clear();
        p.prompt.queue(Answer::Yes);
        QVERIFY(p.frame().close());
        QCOMPARE(p.prompt.log.size(), size_t{1});
        QVERIFY(!w->busy());
        QVERIFY(!p.frame().isVisible());
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName() + top->windowTitle()));
    }

    void aBuildThatIsStoppedAndOneThatFinishes() {
        DataFolder data;
        data.add("ca659", "Big Lotto", 59, 6, 0, 30);
        Program p;
        QVERIFY(p.startOn(data, "ca659"));
        CKelFilt* w = window(p);
        FilterSet& s = testing::state(p.ws()).filterSet;
        s.groupSelected[cat::kOddEven][3] = 1;  // a third of all lines pass
        w->filterSetChanged();

        QVERIFY(w->buildLines());
        QVERIFY(w->busy());
        for (int b = 0; b < CKelFilt::ButtonCount; ++b)
            QVERIFY(!w->button(static_cast<CKelFilt::Button>(b))->isEnabled());
        QVERIFY(!w->categoryList()->isEnabled());
        p.frame().updateCommands();
        QVERIFY(!p.frame().commands().action(cmd::kLoadFilterSet)->isEnabled());
        QVERIFY(!p.frame().commands().action(cmd::kOpenLottery)->isEnabled());
        QVERIFY(!p.frame().drawsToolBar()->isEnabled());
        CKelBuild* progress = w->progressDialog();
        QVERIFY(progress);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Building Lines..."));
        QCOMPARE(child<QLabel>(progress, "checkingLabel")->text(),
                 QStringLiteral("Checking 45,057,474 lottery lines...."));
        QCOMPARE(progress->stopButton()->text(), QStringLiteral("&Stop Build"));
        progress->stopButton()->click();
        QVERIFY(!progress->stopButton()->isEnabled());
        QCOMPARE(progress->stopButton()->text(), QStringLiteral("Stopping\u2026"));
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QVERIFY(!w->progressDialog());
        const std::int64_t kept = s.lines.count();
        QVERIFY(kept <= 4060 * 3654);  // three of the 30 odd and three of the 29 even numbers
        QCOMPARE(p.ws().lineCount(), kept);
        QCOMPARE(p.ws().currentLineSetTitle(), kept > 0 ? std::string("Untitled") : std::string());
        QVERIFY(w->button(CKelFilt::BuildButton)->isEnabled());
        QCOMPARE(w->ball()->frame(), SpinningBall::kRestFrame);

        // A narrower set that finishes: the list holds what the counter counted.
        s.groupSelected[cat::kLowHigh][0] = 1;
        s.groupSelected[cat::kPrime][3] = 1;
        w->filterSetChanged();
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QCOMPARE(p.ws().lineCount(), w->counterCount());
        QCOMPARE(s.lines.count(), w->counterCount());
        QCOMPARE(p.ws().currentLineSetTitle(), std::string("Untitled"));
        QVERIFY(
            w->summary()->content().lines.startsWith(fromCore(groupThousands(w->counterCount()))));
    }

    void bonusNumbersAreAssignedAfterABuild() {
        DataFolder data;
        auto lot = sorvanta::testing::makeLottery("eu550", "Euro Test", 30, 5, 1, true, 10);
        const DrawList draws = sorvanta::testing::makeDraws(lot, 12);
        sorvanta::testing::writeLotteryFiles(data.fs(), lot, &draws);
        Program p;
        QVERIFY(p.startOn(data, "eu550"));
        CKelFilt* w = window(p);
        FilterSet& s = testing::state(p.ws()).filterSet;
        s.bonusCombos[0] = 3;
        s.bonusCombos[1] = 7;
        w->filterSetChanged();
        // Only Bonus Balls: no build and no draw result.
        QVERIFY(!w->button(CKelFilt::BuildButton)->isEnabled());
        QVERIFY(w->summary()->content().draws.isEmpty());
        s.groupSelected[cat::kOddEven][0] = 1;
        w->filterSetChanged();
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QCOMPARE(s.lines.count(), binomial(15, 5));
        std::vector<int> bonus;
        for (const Line& l : s.lines) bonus.push_back(l.bonus[0]);
        QCOMPARE(bonus[0], 3);
        QCOMPARE(bonus[1], 7);
        QCOMPARE(bonus[2], 3);
    }

    void advancedModesFollowTheCurrentList() {
        DataFolder data;
        data.add("t525", "Small", 25, 5, 0, 20);
        Program p;
        QVERIFY(p.startOn(data, "t525"));
        CKelFilt* w = window(p);
        FilterSet& s = testing::state(p.ws()).filterSet;
        s.groupSelected[cat::kOddEven][3] = 1;
        w->filterSetChanged();

        // Build Options: the advanced setting and the number-set tolerance rules.
        onNextModal([](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Build Options"));
            QVERIFY(child<QRadioButton>(d, "passAllButton")->isChecked());
            QVERIFY(!child<QSpinBox>(d, "failMaxSpin")->isEnabled());
            // A group filter is chosen: its pass filters may be set.
            QVERIFY(child<QPushButton>(d, "passFiltersButton")->isEnabled());
            QCOMPARE(child<QLabel>(d, "passFiltersText")->text(),
                     QStringLiteral("No pass filters currently selected"));
            child<QCheckBox>(d, "advancedCheck")->setChecked(true);
            child<QPushButton>(d, "okButton")->click();
        });
        w->button(CKelFilt::OptionsButton)->click();
        QVERIFY(w->advancedBuildEnabled());

        // With an empty list only the two modes that need no list are offered.
        p.prompt.queueChoice(0);
        QVERIFY(w->buildLines());
        QCOMPARE(p.prompt.log.back().kind, std::string("choose:") + kAdvancedBuildChoice);
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        const std::int64_t odd3 = s.lines.count();
        QCOMPARE(odd3, std::int64_t(18876));

        // With lines all five; Add Previous (OR) with another group.
        s.groupSelected[cat::kOddEven][3] = 0;
        s.groupSelected[cat::kOddEven][4] = 1;
        w->filterSetChanged();
        p.prompt.queueChoice(3);
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QCOMPARE(s.lines.count(), odd3 + 8580);
        QCOMPARE(p.ws().lineCount(), odd3 + 8580);
        // Cancel leaves the list as it is.
        p.prompt.queueChoice(-1);
        QVERIFY(!w->buildLines());
        QCOMPARE(s.lines.count(), odd3 + 8580);
        QVERIFY(!w->busy());

        // The dialog itself: the combining buttons are disabled when only two modes are offered.
        Choice two;
        two.id = kAdvancedBuildChoice;
        two.options = {"&Normal Build", "&List Lines which Fail Filters"};
        CKelAdvBuild d(two);
        QVERIFY(d.modeButton(0)->isEnabled());
        QVERIFY(d.modeButton(1)->isEnabled());
        for (int i = 2; i < 5; ++i) QVERIFY(!d.modeButton(i)->isEnabled());
        QCOMPARE(d.modeButton(4)->text(), QStringLiteral("&Exclude Common Lines from Build"));
        d.show();
        d.modeButton(1)->click();
        QCOMPARE(d.chosen(), 1);
        Choice five = two;
        five.options.resize(5);
        CKelAdvBuild all(five);
        for (int i = 0; i < 5; ++i) QVERIFY(all.modeButton(i)->isEnabled());
    }

    void buildOptionsSpinRules() {
        BuildOptions o;
        o.setFailMax = 2;
        o.setFailMin = 1;
        CKelBuildOpt d(o, 3, true, false);
        QVERIFY(d.tolerateButton()->isChecked());
        QCOMPARE(d.failMaxSpin()->maximum(), 3);
        d.failMaxSpin()->setValue(0);
        QCOMPARE(d.failMinSpin()->value(), 0);  // B falls with A
        d.failMaxSpin()->setValue(3);
        d.failMinSpin()->setValue(2);
        QCOMPARE(d.options().setFailMax, 3);
        QCOMPARE(d.options().setFailMin, 2);
        d.passAllButton()->setChecked(true);
        QVERIFY(!d.failMaxSpin()->isEnabled());
        QCOMPARE(d.options().setFailMax, 0);
        QCOMPARE(d.options().setFailMin, 0);
    }

    // Build Options' Threads: "All" (every CPU the program may use) until set;
    // OK keeps the count for the window's builds and counts, Cancel does not.
    void buildOptionsThreads() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        QCOMPARE(w->buildThreads(), 0);
        onNextModal([](QWidget* d) {
            auto* spin = child<QSpinBox>(d, "threadsSpin");
            QCOMPARE(spin->value(), 0);
            QCOMPARE(spin->text(), QStringLiteral("All (%1)").arg(allowedCpuCount()));
            spin->setValue(2);
            child<QPushButton>(d, "okButton")->click();
        });
        w->showBuildOptions();
        QCOMPARE(w->buildThreads(), 2);
        onNextModal([](QWidget* d) {
            auto* spin = child<QSpinBox>(d, "threadsSpin");
            QCOMPARE(spin->value(), 2);
            spin->setValue(5);
            static_cast<QDialog*>(d)->reject();
        });
        w->showBuildOptions();
        QCOMPARE(w->buildThreads(), 2);
    }

    void userRangesThroughTheGroupDialog() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        add(w, kUserHeadingItem, QStringLiteral("Sum of Line"));
        CKelGroups* g = w->groupDialog();
        QCOMPARE(g->windowTitle(), QStringLiteral("User defined - Sum of Line"));
        QCOMPARE(g->rowCount(), 0);
        onNextModal([](QWidget* d) {
            auto* u = qobject_cast<CKelUser*>(d);
            QVERIFY(u);
            QCOMPARE(u->windowTitle(), QStringLiteral("User defined - Sum of Line"));
            child<QPushButton>(u, "newButton")->click();
            QCOMPARE(u->lowSpin()->value(), 21);
            QCOMPARE(u->highSpin()->value(), 279);
            QVERIFY(!child<QPushButton>(u, "okButton")->isEnabled());
            u->highSpin()->setValue(120);
            emit u->highSpin()->editingFinished();
            child<QPushButton>(u, "setButton")->click();
            child<QPushButton>(u, "newButton")->click();
            QCOMPARE(u->lowSpin()->value(), 121);
            u->lowSpin()->stepUp();
            u->highSpin()->setValue(200);
            emit u->highSpin()->editingFinished();
            child<QPushButton>(u, "setButton")->click();
            QCOMPARE(u->list()->count(), 2);
            QCOMPARE(u->list()->item(1)->text(), QStringLiteral("122 - 200"));
            // Edit the first; its high spin moved up onto the second jumps to the free run above.
            u->list()->setCurrentRow(0);
            child<QPushButton>(u, "editButton")->click();
            u->highSpin()->stepUp();
            QCOMPARE(u->lowSpin()->value(), 21);
            QCOMPARE(u->highSpin()->value(), 121);
            u->highSpin()->stepUp();
            QCOMPARE(u->lowSpin()->value(), 201);
            QCOMPARE(u->highSpin()->value(), 279);
            child<QPushButton>(u, "cancelButton")->click();  // abandons the edit only
            QVERIFY(u->isVisible());
            child<QPushButton>(u, "okButton")->click();
        });
        child<QPushButton>(g, "editFiltersButton")->click();
        QCOMPARE(p.ws().userFilters().sumRanges[0].low, 21);
        QCOMPARE(p.ws().userFilters().sumRanges[1].high, 200);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->groupBox(1)->text(), QStringLiteral("122 - 200"));
        QCOMPARE(p.ws().catalogue().groupLabel(cat::kUserSum, 0), std::string("21 - 120"));
        chooseGroups(w, {1});
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        QCOMPARE(w->counterCount(), countWithEngine(p.ws()));
        QCOMPARE(w->counterCount(), p.ws().catalogue().groupSize(cat::kUserSum, 1));

        // Ranges in use cannot be edited.
        add(w, kUserHeadingItem, QStringLiteral("Sum of Line"));
        child<QPushButton>(w->groupDialog(), "editFiltersButton")->click();
        QVERIFY(p.prompt.log.back().text.starts_with(
            "One or more \"Sum of Line\" user filters are currently in use."));
        w->groupDialog()->close();
    }

    void aModalDialogOfTheFrameClosesTheGroupDialogUnchanged() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        CKelFilt* w = window(p);
        add(w, kGroupHeadingItem, QStringLiteral("Odd - Even"));
        QPointer<CKelGroups> g = w->groupDialog();
        QVERIFY(g && g->isVisible());
        g->groupBox(3)->setChecked(true);
        onNextModal([](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("About Sorvanta"));
            d->close();
        });
        p.frame().runCommand(cmd::kAbout);
        QTRY_VERIFY(!g || !g->isVisible());
        QCOMPARE(entryTexts(w).size(), 0);  // the unconfirmed choice was not applied
        QVERIFY(!hasFilters(p.ws().filterSet()));
    }

    void historyFilterDialog() {
        FilterChoice c;
        c.historyAccept = 1;
        c.historyMatch[4] = 1;  // not in use: shown unchecked
        CKelHistFilt d(c, 5, 37);
        QCOMPARE(d.windowTitle(), QStringLiteral("History Filter"));
        QVERIFY(d.acceptMatching());
        QVERIFY(!d.countBox(4)->isChecked());
        QVERIFY(d.countBox(6)->isHidden());
        QCOMPARE(child<QLabel>(&d, "drawsLabel")->text(),
                 QStringLiteral("numbers in the 37 currently selected draws."));
        d.countBox(3)->setChecked(true);
        d.countBox(6)->setChecked(true);
        child<QRadioButton>(&d, "rejectButton")->setChecked(true);
        const auto m = d.matches();
        QVERIFY(m[3]);
        QVERIFY(!m[6]);  // hidden for five balls
        QVERIFY(!d.acceptMatching());
    }

    void realHistoryCountsMatchTheEngine() {
        DataFolder data;
        if (!addUkLotto(data)) QSKIP("real data missing");
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        CKelFilt* w = window(p);
        QCOMPARE(p.ws().statsRange(), 100);
        add(w, kGroupHeadingItem, QStringLiteral("Sum of Line"));
        chooseGroups(w, {5, 6, 7});
        add(w, kGroupHeadingItem, QStringLiteral("With Last Draw"));
        QVERIFY(w->groupDialog()->findChild<QLabel*>(QStringLiteral("lastDrawNumbers")));
        chooseGroups(w, {0, 1});
        add(w, kGroupHeadingItem, QStringLiteral("Odd - Even"));
        chooseGroups(w, {2, 3, 4});
        QTRY_VERIFY_WITH_TIMEOUT(!w->counting(), kLong);
        const std::int64_t counted = w->counterCount();
        QCOMPARE(counted, countWithEngine(p.ws()));
        std::array<int, 5> positions{};
        const int matches = countMatchingDraws(p.ws().filterSet(), p.ws().catalogue(),
                                               p.ws().drawList(), 100, positions);
        QVERIFY(w->summary()->content().draws.startsWith(
            QStringLiteral("- %1 jackpots (%2").arg(matches).arg(positions[0])));
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QCOMPARE(p.ws().lineCount(), counted);
    }
};

QTEST_MAIN(FiltersWindowTest)
#include "filters_window_test.moc"
