// The lines windows driven as a user drives them: Selected Lottery Lines after
// a build (sort, select, save, check against a real history, a winning draw),
// Line Stats in both modes ending in Winning Entries, the Line Analyser from
// its command and from History, and the Line Editor.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/filters/line_classifier.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_editor.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_stats_check.h"
#include "core/lottery/lottery_file.h"
#include "gui/filters/filters_window.h"
#include "gui/history/history_dialog.h"
#include "gui/history/winning_draw_view.h"
#include "gui/lines/line_analyser_window.h"
#include "gui/lines/line_editor_dialog.h"
#include "gui/lines/line_list_model.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/lines/uniform_list_view.h"
#include "gui/lines/winning_entries_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/combinations.h"
#include "support/real_data.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

constexpr int kLong = 120000;

// A data folder with a real lottery and its draws, `range` of them in use.
bool addReal(DataFolder& data, const std::string& stem, int range) {
    auto real = sorvanta::testing::realLottery(stem);
    if (!real) return false;
    real->lottery.statsRange = range;
    sorvanta::testing::writeLotteryFiles(data.fs(), real->lottery, &real->draws);
    return true;
}

QString text(QWidget* w, const char* name) {
    return child<QLabel>(w, name)->text();
}

// The figures that Winning Entries shows: per table row the label, actual and
// winning draws, and the "Show all" totals.
struct Shown {
    QStringList rows;
    QString entries, value, draws, lines;
};
Shown shownFigures(CKelWinners* d) {
    Shown s;
    d->showDisplay(0);
    QTableWidget* t = d->expectedTable();
    // Every label and figure is shown whole.
    const QFontMetrics fm(t->font());
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString cell = t->item(r, c)->text();
            if (fm.horizontalAdvance(cell) + 6 > t->columnWidth(c))
                s.rows << QStringLiteral("cut: ") + cell;
        }
    for (int r = 0; r < t->rowCount(); ++r)
        s.rows << t->item(r, 0)->text() + QLatin1Char('|') + t->item(r, 1)->text() +
                      QLatin1Char('|') + t->item(r, 2)->text() + QLatin1Char('|') +
                      t->item(r, 3)->text();
    s.entries = text(d, "winningEntriesLabel");
    s.value = text(d, "valueLabel");
    s.draws = text(d, "drawsCheckedLabel");
    s.lines = text(d, "entriesCheckedLabel");
    return s;
}
Shown reportFigures(const Workspace& ws, const CheckReport& r) {
    Shown s;
    for (const ExpectedRow& row : r.expected)
        s.rows << fromCore(row.label) + QLatin1Char('|') + QString::asprintf("%.2f", row.expected) +
                      QLatin1Char('|') + QString::number(row.actual) + QLatin1Char('|') +
                      QString::number(row.winningDraws);
    const DisplaySelection all =
        selectDisplay(ws.lottery(), r.results, displayItems(ws.lottery()).front());
    s.entries = fromCore(groupThousands(all.winningEntries));
    s.value = fromCore(all.valueText);
    s.draws = QString::number(r.draws());
    s.lines = fromCore(groupThousands(r.lines()));
    return s;
}
void compareShown(const Shown& a, const Shown& b) {
    QCOMPARE(a.rows, b.rows);
    QCOMPARE(a.entries, b.entries);
    QCOMPARE(a.value, b.value);
    QCOMPARE(a.draws, b.draws);
    QCOMPARE(a.lines, b.lines);
}

// Builds the lines of a filter set that keeps a few thousand lines of a 6/49 lottery.
void buildFewThousand(Program& p) {
    CKelFilt* w = p.frame().filtersWindow();
    FilterSet& s = sorvanta::testing::state(p.ws()).filterSet;
    s.groupSelected[cat::kOddEven][3] = 1;
    s.groupSelected[cat::kLowHigh][3] = 1;
    s.groupSelected[cat::kConsecutive][0] = 1;
    s.groupSelected[cat::kPrime][2] = 1;
    s.groupSelected[cat::kSum][5] = 1;
    w->filterSetChanged();
    QVERIFY(w->buildLines());
    QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
    QVERIFY(p.ws().lineCount() > 100);
}

void setLines(Workspace& ws, std::initializer_list<LineValues> lines) {
    auto& s = sorvanta::testing::state(ws);
    s.filterSet.lines.clear();
    for (const LineValues& v : lines) s.filterSet.lines.append(toLine(v));
    s.lineCount = s.filterSet.lines.count();
    s.currentLineSetTitle = "Mine";
}

}  // namespace

class LinesWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void viewSortSelectSaveAndCheckOnARealHistory() {
        DataFolder data;
        if (!addReal(data, "uk649", 150)) QSKIP("real data missing");
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        buildFewThousand(p);
        Workspace& ws = p.ws();
        const std::int64_t count = ws.lineCount();
        const CheckReport expected = checkLinesNow(ws.lottery(), ws.drawList(), ws.statsRange(),
                                                   ws.filterSet().lines, nullptr);
        QVERIFY(expected.hasWinningEntries());
        bool viewed = false, winners = false, drawShown = false, saved = false;

        onModalNamed(QStringLiteral("selectedLines"), [&](QWidget* m) {
            const auto closer = qScopeGuard([m] {
                if (m->isVisible()) qobject_cast<QDialog*>(m)->reject();
            });
            auto* d = qobject_cast<CKelList*>(m);
            QVERIFY(d);
            QCOMPARE(d->model()->rowCount(), static_cast<int>(count));
            QVERIFY(!d->button("saveButton")->isEnabled());
            QVERIFY(!d->button("sortButton")->isEnabled());
            QVERIFY(d->button("printButton")->isEnabled());
            QCOMPARE(text(d, "selectedLabel"), QString());

            d->button("selectAllButton")->click();
            QCOMPARE(text(d, "selectedLabel"), QStringLiteral("%1 entries selected.").arg(count));
            QVERIFY(d->button("saveButton")->isEnabled());
            d->button("selectAllButton")->click();
            QCOMPARE(text(d, "selectedLabel"), QString());

            // The whole list against the real draws: Winning Entries as the check gives it.
            onModalNamed(QStringLiteral("winningEntries"), [&](QWidget* m2) {
                const auto closer2 = qScopeGuard([m2] {
                    if (m2->isVisible()) qobject_cast<QDialog*>(m2)->reject();
                });
                auto* e = qobject_cast<CKelWinners*>(m2);
                QVERIFY(e);
                compareShown(shownFigures(e), reportFigures(ws, expected));
                // A level that lists its entries; the first one's draw.
                const auto items = displayItems(ws.lottery());
                for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
                    e->showDisplay(i);
                    if (e->viewDrawButton()->isEnabled()) break;
                }
                QVERIFY(e->viewDrawButton()->isEnabled());
                QTreeWidgetItem* first = e->entryList()->topLevelItem(0);
                e->entryList()->setCurrentItem(first);
                const QString date = first->text(0);
                onModalNamed(QStringLiteral("winningDrawView"), [&](QWidget* m3) {
                    QCOMPARE(child<QLineEdit>(m3, "dateEdit")->text(), date.left(10));
                    drawShown = true;
                    qobject_cast<QDialog*>(m3)->reject();
                });
                e->viewDraw();
                winners = true;
                e->accept();
            });
            d->button("checkButton")->click();
            QTRY_VERIFY_WITH_TIMEOUT(winners, kLong);
            QCOMPARE(text(d, "drawsLabel"), QStringLiteral("150"));
            QCOMPARE(text(d, "expectedLabel"), QString::asprintf("%.4f", expected.expectedPerLine));
            QVERIFY(d->model()->hasWins());
            QVERIFY(d->model()
                        ->data(d->model()->index(0), Qt::DisplayRole)
                        .toString()
                        .contains(QStringLiteral("\t\t")));

            // Most wins first, then fewest first.
            QVERIFY(d->button("sortButton")->isEnabled());
            d->sortList();
            QCOMPARE(d->button("sortButton")->text(), QStringLiteral("Sort Asc."));
            const int last = d->model()->rowCount() - 1;
            QVERIFY(d->model()->winsAt(0) >= d->model()->winsAt(last));
            d->sortList();
            QCOMPARE(d->button("sortButton")->text(), QStringLiteral("Sort Desc."));
            QVERIFY(d->model()->winsAt(0) <= d->model()->winsAt(last));

            // Three lines saved as a new line set.
            auto* sel = d->list()->selectionModel();
            sel->select(QItemSelection(d->model()->index(0), d->model()->index(2)),
                        QItemSelectionModel::ClearAndSelect);
            QCOMPARE(text(d, "selectedLabel"), QStringLiteral("3 entries selected."));
            onModalNamed(QStringLiteral("saveLineSetDialog"), [&](QWidget* m4) {
                child<QLineEdit>(m4, "titleEdit")->setText(QStringLiteral("Three of them"));
                child<QPushButton>(m4, "okButton")->click();
                saved = true;
            });
            d->button("saveButton")->click();
            QVERIFY(saved);
            viewed = true;
            d->accept();
        });
        p.frame().filtersWindow()->button(CKelFilt::ViewButton)->click();
        QVERIFY(viewed);
        QVERIFY(drawShown);
        std::string file;
        QVERIFY(readWholeFile(data.fs(), lineSetFileNameFor(ws.lottery()), file));
        const auto titles = lineSetTitles(splitTextLines(file));
        QCOMPARE(titles.back(), std::string("Three of them"));
        QCOMPARE(ws.currentLineSetTitle(), std::string("Untitled"));  // a part is a new set
    }

    void lineStatsOfBothModesEndsInWinningEntries() {
        // Mode 3: the lines passing the filters of a real 6/49 lottery.
        {
            DataFolder data;
            if (!addReal(data, "uk649", 120)) QSKIP("real data missing");
            Program p;
            QVERIFY(p.startOn(data, "uk649"));
            buildFewThousand(p);
            Workspace& ws = p.ws();
            const CheckReport expected = checkLinesNow(ws.lottery(), ws.drawList(), ws.statsRange(),
                                                       ws.filterSet().lines, nullptr);
            bool shown = false;
            onModalNamed(QStringLiteral("winningEntries"), [&](QWidget* m) {
                compareShown(shownFigures(qobject_cast<CKelWinners*>(m)),
                             reportFigures(ws, expected));
                shown = true;
                qobject_cast<QDialog*>(m)->accept();
            });
            p.frame().filtersWindow()->button(CKelFilt::StatsButton)->click();
            QVERIFY(p.prompt.saw(lineStatsQuestion(true, ws.totalLines())));
            QTRY_VERIFY_WITH_TIMEOUT(shown, kLong);
            QTRY_VERIFY(!p.frame().filtersWindow()->busy());
            QCOMPARE(ws.lineCount(), expected.lines());  // the list stays
        }
        // Mode 2: every line of a real 5/44 lottery, no filters.
        {
            DataFolder data;
            if (!addReal(data, "tx544", 100)) QSKIP("real data missing");
            Program p;
            QVERIFY(p.startOn(data, "tx544"));
            Workspace& ws = p.ws();
            setLines(ws, {{1, 2, 3, 4, 5, 0, 0, 0}});
            p.frame().filtersWindow()->filterSetChanged();
            LineList all;
            testing::forEachCombination(44, 5, [&](const std::uint8_t* c) {
                Line l{};
                std::copy(c, c + 6, l.numbers);
                all.append(l);
            });
            const CheckReport expected =
                checkLinesNow(ws.lottery(), ws.drawList(), ws.statsRange(), all, nullptr);
            bool shown = false;
            onModalNamed(QStringLiteral("winningEntries"), [&](QWidget* m) {
                compareShown(shownFigures(qobject_cast<CKelWinners*>(m)),
                             reportFigures(ws, expected));
                shown = true;
                qobject_cast<QDialog*>(m)->accept();
            });
            p.frame().filtersWindow()->button(CKelFilt::StatsButton)->click();
            QVERIFY(p.prompt.saw(lineStatsQuestion(false, ws.totalLines())));
            QTRY_VERIFY_WITH_TIMEOUT(shown, kLong);
            QCOMPARE(expected.lines(), std::int64_t{1086008});
        }
    }

    void lineAnalyserFromItsCommandAndFromHistory() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 1, 12);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        Workspace& ws = p.ws();
        QAction* action = p.frame().commands().action(cmd::kLineAnalyser);
        p.frame().runCommand(cmd::kLineAnalyser);
        auto* a = p.frame().findChild<CKelLan*>();
        QVERIFY(a);
        QVERIFY(a->isVisible() && !a->isModal());
        p.frame().updateCommands();
        QVERIFY(action->isChecked());

        // Two digits move on; a number out of range and a repeated one are refused.
        a->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a));
        a->field(0)->setFocus();
        QTest::keyClicks(a->field(0), QStringLiteral("07"));
        QVERIFY(a->field(1)->hasFocus());
        const QStringList typed = {QStringLiteral("12"), QStringLiteral("50"), QStringLiteral("3"),
                                   QStringLiteral("44"), QStringLiteral("30")};
        for (int i = 0; i < 5; ++i) a->field(i + 1)->setText(typed[i]);
        a->loadFilters();
        QCOMPARE(p.prompt.log.back().text,
                 std::string("Please enter a value which is valid for this lottery."));
        QVERIFY(!hasFilters(ws.filterSet()));
        a->field(2)->setText(QStringLiteral("12"));
        a->loadFilters();
        QCOMPARE(p.prompt.log.back().text, std::string("The same number cannot be entered twice."));
        a->field(2)->setText(QStringLiteral("19"));
        a->loadFilters();
        // The Filters window holds the groups of the sorted line 3 7 12 19 30 44.
        QVERIFY(hasFilters(ws.filterSet()));
        const Line typedLine = toLine({3, 7, 12, 19, 30, 44, 0, 0});
        const LineGroups groups = ws.catalogue().classifier().classify(typedLine.numbers);
        for (int c : {cat::kOddEven, cat::kLowHigh, cat::kSum}) {
            const int g = groups[static_cast<size_t>(c)];
            QVERIFY(g >= 0);
            QCOMPARE(
                int(ws.filterSet().groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)]),
                1);
        }

        // A random line: six different numbers, ascending.
        a->seedRandom(3);
        child<QPushButton>(a, "randomButton")->click();
        int previous = 0;
        for (int i = 0; i < 6; ++i) {
            const int n = a->field(i)->text().toInt();
            QVERIFY(n > previous && n <= 49);
            QCOMPARE(a->field(i)->text().size(), 2);
            previous = n;
        }
        p.prompt.queueChoice(0);     // replace the filters of the typed line,
        p.prompt.queue(Answer::No);  // without saving them
        a->loadFilters();
        QVERIFY(hasFilters(ws.filterSet()));

        // The command again closes it.
        p.frame().runCommand(cmd::kLineAnalyser);
        QTRY_VERIFY(!p.frame().findChild<CKelLan*>());
        p.frame().updateCommands();
        QVERIFY(!action->isChecked());

        // History's "A&nalyse" sends the selected draw to a new analyser, which
        // opens over History (usable on top of it); History stays open.
        bool historyStayed = false;
        onModalNamed(QStringLiteral("historyDialog"), [&](QWidget* m) {
            auto* h = qobject_cast<CKelHist*>(m);
            const auto closer = qScopeGuard([h] {
                if (h->isVisible()) h->reject();
            });
            h->list()->setCurrentRow(1);
            child<QPushButton>(h, "analyseButton")->click();
            QVERIFY(h->isVisible());
            auto* shown = p.frame().findChild<CKelLan*>();
            QVERIFY(shown && shown->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(shown));
            const DrawRecord& draw = ws.drawList()[1];
            std::vector<int> numbers(draw.numbers, draw.numbers + 6);
            std::sort(numbers.begin(), numbers.end());
            for (int i = 0; i < 6; ++i)
                QCOMPARE(shown->field(i)->text().toInt(), numbers[static_cast<size_t>(i)]);
            historyStayed = true;
        });
        p.frame().runCommand(cmd::kHistory);
        QVERIFY(historyStayed);
        a = p.frame().findChild<CKelLan*>();
        QVERIFY(a);

        // Another lottery opened: an empty analyser in its place.
        QPointer<CKelLan> old = a;
        emit p.frame().lotteryOpened();
        QTRY_VERIFY(!old);
        a = p.frame().findChild<CKelLan*>();
        QVERIFY(a);
        QCOMPARE(a->field(0)->text(), QString());
    }

    void lineEditorEditsPastesCopiesAndWritesBack() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 0, 8);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        Workspace& ws = p.ws();
        setLines(ws, {{5, 9, 14, 22, 31, 40, 0, 0}, {1, 2, 3, 4, 5, 6, 0, 0}});
        bool done = false;
        int loaded = 0;
        onModalNamed(QStringLiteral("lineEditor"), [&](QWidget* m) {
            const auto closer = qScopeGuard([m] {
                if (m->isVisible()) qobject_cast<QDialog*>(m)->reject();
            });
            auto* e = qobject_cast<CKelLineEdit*>(m);
            QVERIFY(e);
            QCOMPARE(e->editor().count(), 2);
            QCOMPARE(text(e, "countLabel"), QStringLiteral("2"));
            QCOMPARE(e->currentRow(), 0);  // in line order: 1 2 3 4 5 6 first
            QVERIFY(!child<QPushButton>(e, "loadHistoryButton")->isEnabled());

            // Add a line through the entry dialog; it goes to its place in order.
            onModalNamed(QStringLiteral("lineEntryDialog"), [](QWidget* d) {
                const char* v[] = {"02", "08", "15", "27", "33", "48"};
                for (int i = 0; i < 6; ++i)
                    child<QLineEdit>(d, qPrintable(QStringLiteral("number%1").arg(i + 1)))
                        ->setText(QString::fromLatin1(v[i]));
                child<QPushButton>(d, "saveButton")->click();
            });
            child<QPushButton>(e, "addButton")->click();
            QCOMPARE(e->editor().count(), 3);
            QCOMPARE(e->currentRow(), 1);
            // Edit it into another line.
            onModalNamed(QStringLiteral("lineEntryDialog"), [](QWidget* d) {
                child<QLineEdit>(d, "number6")->setText(QStringLiteral("49"));
                child<QPushButton>(d, "saveButton")->click();
            });
            child<QPushButton>(e, "editButton")->click();
            QCOMPARE(e->editor().lines()[1], toLine({2, 8, 15, 27, 33, 49, 0, 0}));

            // Paste from a spreadsheet: the same line twice in two orders, one
            // number out of range.
            QGuiApplication::clipboard()->setText(
                QStringLiteral("10,20,30,40,41,42\r\n42;41;40;30;20;10\r\n\"01\" \"02\" \"03\" "
                               "\"04\" \"05\" \"50\"\n7\t8\t9\t10\t11\t12\n"));
            child<QPushButton>(e, "pasteButton")->click();
            QCOMPARE(e->editor().count(), 5);
            QCOMPARE(p.prompt.log.back().text,
                     std::string("1 pasted row does not fit this lottery and was skipped.\n\n"
                                 "1 pasted line is already in the list and was skipped."));

            // Copy in each format.
            const struct {
                const char* button;
                QString first;
            } formats[] = {{"commaButton", QStringLiteral("01,02,03,04,05,06\r\n")},
                           {"dashButton", QStringLiteral("01-02-03-04-05-06\r\n")},
                           {"spaceButton", QStringLiteral("01 02 03 04 05 06\r\n")}};
            for (const auto& f : formats) {
                const char* name = f.button;
                onModalNamed(QStringLiteral("lineFormat"), [name](QWidget* d) {
                    child<QRadioButton>(d, name)->setChecked(true);
                    child<QPushButton>(d, "okButton")->click();
                });
                child<QPushButton>(e, "copyButton")->click();
                const QString copied = QGuiApplication::clipboard()->text();
                QVERIFY(copied.startsWith(f.first));
                QCOMPARE(copied.count(QStringLiteral("\r\n")), 5);
            }

            // Delete one, delete all, load the history.
            e->selectRow(0);
            child<QPushButton>(e, "deleteButton")->click();
            QCOMPARE(e->editor().count(), 4);
            p.prompt.queue(Answer::Yes);
            child<QPushButton>(e, "deleteAllButton")->click();
            QCOMPARE(e->editor().count(), 0);
            QVERIFY(child<QPushButton>(e, "loadHistoryButton")->isEnabled());
            child<QPushButton>(e, "loadHistoryButton")->click();
            loaded = e->editor().count();  // a repeated draw is reported, not taken
            QVERIFY(loaded > 0 && loaded <= ws.statsRange());
            done = true;
            child<QPushButton>(e, "doneButton")->click();
        });
        p.frame().runCommand(cmd::kLineEditor);
        QVERIFY(done);
        QCOMPARE(ws.lineCount(), static_cast<std::int64_t>(loaded));
        QCOMPARE(ws.currentLineSetTitle(), std::string("Untitled"));
        const Line newest =
            toLine({ws.drawList()[0].numbers[0], ws.drawList()[0].numbers[1],
                    ws.drawList()[0].numbers[2], ws.drawList()[0].numbers[3],
                    ws.drawList()[0].numbers[4], ws.drawList()[0].numbers[5], 0, 0});
        bool found = false;
        for (const Line& l : ws.filterSet().lines) found = found || l == newest;
        QVERIFY(found);

        // Delete All and Done: no lines, no title.
        onModalNamed(QStringLiteral("lineEditor"), [&](QWidget* m) {
            p.prompt.queue(Answer::Yes);
            child<QPushButton>(m, "deleteAllButton")->click();
            child<QPushButton>(m, "doneButton")->click();
        });
        p.frame().runCommand(cmd::kLineEditor);
        QCOMPARE(ws.lineCount(), std::int64_t{0});
        QCOMPARE(ws.currentLineSetTitle(), std::string());
    }
};

QTEST_MAIN(LinesWindowsTest)
#include "lines_windows_test.moc"
