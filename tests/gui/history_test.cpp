// The History dialog, the Winning Line Editor and the small draw dialogs:
// keeping a lottery's history by hand, the editor's checks and typing aids.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/session/history_edit.h"
#include "gui/history/duplicate_date_dialog.h"
#include "gui/history/history_dialog.h"
#include "gui/history/line_entry_dialog.h"
#include "gui/history/winning_draw_view.h"
#include "gui/history/winning_line_editor.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/qt_prompt.h"
#include "gui_test_support.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// Runs `handler` on the next modal dialog of type T.
template <typename T>
void onModal(std::function<void(T*)> handler) {
    onNextModal([handler](QWidget* w) {
        auto* d = qobject_cast<T*>(w);
        if (!d) {
            qWarning("unexpected modal window %s", qPrintable(w->objectName()));
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
            return;
        }
        handler(d);
        // A failed check returns early: close what is still open.
        if (d->isVisible()) d->reject();
    });
}

QString dateText(const CalendarDate& d, int dateOrder = kDayFirst) {
    return QString::fromStdString(formatDate(d, dateOrder));
}
QString dateDigits(const CalendarDate& d, int dateOrder) {
    return dateText(d, dateOrder).remove(QLatin1Char('/'));
}

QLineEdit* edit(QWidget* w, const QString& name) {
    return w->findChild<QLineEdit*>(name);
}

// A workspace on a data folder without the main frame: a 6/49 lottery with one
// bonus ball from the main set and six weekly draws up to 2 March 2024.
struct Bench {
    DataFolder data;
    ScriptedPrompt prompt;
    Workspace ws{data.fs(), prompt};

    explicit Bench(int balls = 6, int bonus = 1, int draws = 6) {
        testing::state(ws).lottery = data.add("uk649", "UK Lotto", 49, balls, bonus, draws);
        loadHistory(data.fs(), prompt, testing::state(ws).lottery, testing::state(ws).dateOrder, {},
                    testing::state(ws).drawList);
        testing::state(ws).statsRange = ws.drawCount();
    }
    std::string lastMessage() const { return prompt.log.empty() ? "" : prompt.log.back().text; }
};

// Fills the editor with a good new draw dated 9 March 2024.
void fillGoodDraw(CKelWinline& e) {
    edit(&e, QStringLiteral("dateEdit"))->setText(QStringLiteral("09/03/2024"));
    const char* numbers[] = {"04", "17", "21", "33", "40", "48"};
    for (int i = 0; i < 6; ++i)
        edit(&e, QStringLiteral("number%1").arg(i + 1))->setText(QString::fromLatin1(numbers[i]));
    edit(&e, QStringLiteral("bonus1"))->setText(QStringLiteral("11"));
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Tonight's draw typed in with its prizes, corrected, and a draw deleted:
    // the file, the draws tool bar and the statistics windows follow.
    void keepHistoryByHand() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 1, 5);
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        CKelStat* numberStats = p.frame().statWindow(kNumberStatsChild);
        const auto reportBefore = numberStats->report().lines;
        const CalendarDate tonight = today();
        const CalendarDate yesterday = dateOfDayNumber(dayNumber(tonight) - 1);
        const int order = p.ws().dateOrder();  // from the locale's short date pattern
        bool histSeen = false, addSeen = false, editSeen = false;

        onModal<CKelHist>([&](CKelHist* h) {
            histSeen = true;
            QCOMPARE(h->property("dialogId").toInt(), 155);
            QListWidget* list = h->list();
            QCOMPARE(list->count(), 5);
            QCOMPARE(list->currentRow(), 0);
            QVERIFY(child<QPushButton>(h, "analyseButton")->isEnabled());  // to the line analyser

            // Two draws typed in a row: the editor stays open after each save.
            onModal<CKelWinline>([&](CKelWinline* e) {
                addSeen = true;
                QLineEdit* date = edit(e, QStringLiteral("dateEdit"));
                QTest::keyClicks(date, dateDigits(tonight, order).left(4));
                QCOMPARE(date->text(), dateDigits(tonight, order).left(2) + QLatin1Char('/') +
                                           dateDigits(tonight, order).mid(2, 2) + QLatin1Char('/'));
                QTest::keyClicks(date, dateDigits(tonight, order).mid(4));
                QCOMPARE(date->text(), dateText(tonight, order));
                QCOMPARE(e->focusWidget(), edit(e, QStringLiteral("number1")));
                const char* numbers[] = {"07", "13", "22", "29", "38", "44", "02"};
                for (int i = 0; i < 6; ++i)
                    QTest::keyClicks(edit(e, QStringLiteral("number%1").arg(i + 1)),
                                     QString::fromLatin1(numbers[i]));
                QCOMPARE(e->focusWidget(), edit(e, QStringLiteral("bonus1")));
                QTest::keyClicks(edit(e, QStringLiteral("bonus1")), QStringLiteral("02"));
                edit(e, QStringLiteral("winners19"))->setText(QStringLiteral("1"));
                edit(e, QStringLiteral("winnings19"))->setText(QStringLiteral("1.234.567"));
                edit(e, QStringLiteral("winners%1").arg(prizeSlot(3, 0)))
                    ->setText(QStringLiteral("98,765"));
                edit(e, QStringLiteral("winnings%1").arg(prizeSlot(3, 0)))
                    ->setText(QStringLiteral("30"));
                child<QPushButton>(e, "saveButton")->click();
                QVERIFY2(p.prompt.log.empty(),
                         p.prompt.log.empty() ? "" : p.prompt.log.back().text.c_str());
                QVERIFY(e->isVisible());
                QCOMPARE(date->text(), QString());
                QCOMPARE(p.ws().drawCount(), 6);

                date->setText(dateText(yesterday, order));
                for (int i = 0; i < 6; ++i)
                    edit(e, QStringLiteral("number%1").arg(i + 1))->setText(QString::number(i + 1));
                edit(e, QStringLiteral("bonus1"))->setText(QStringLiteral("9"));
                child<QPushButton>(e, "saveButton")->click();
                QCOMPARE(p.ws().drawCount(), 7);
                child<QPushButton>(e, "closeButton")->click();
            });
            child<QPushButton>(h, "addLineButton")->click();
            QCOMPARE(list->count(), 7);
            QCOMPARE(list->currentRow(), 1);  // the last draw saved
            QCOMPARE(list->item(0)->text(),
                     dateText(tonight, order).leftJustified(12) +
                         QStringLiteral("\t07\t13\t22\t29\t38\t44\t02\t$1,234,567"));

            // Correct tonight's jackpot; the edited line takes its new text.
            list->setCurrentRow(0);
            onModal<CKelWinline>([&](CKelWinline* e) {
                editSeen = true;
                QCOMPARE(edit(e, QStringLiteral("winnings19"))->text(),
                         QStringLiteral("$1,234,567"));
                QCOMPARE(edit(e, QStringLiteral("winners%1").arg(prizeSlot(3, 0)))->text(),
                         QStringLiteral("98,765"));
                edit(e, QStringLiteral("winnings19"))->setText(QStringLiteral("2,500,000"));
                child<QPushButton>(e, "saveButton")->click();
                QVERIFY(!e->isVisible());
            });
            child<QPushButton>(h, "editLineButton")->click();
            QCOMPARE(list->count(), 7);
            QVERIFY(list->item(0)->text().endsWith(QStringLiteral("$2,500,000")));

            // Delete yesterday's draw (answered OK).
            list->setCurrentRow(1);
            p.prompt.queue(Answer::Ok);
            child<QPushButton>(h, "deleteLineButton")->click();
            QCOMPARE(p.prompt.log.back().text,
                     "Delete the entry for " + formatDate(yesterday, order) + " ?");
            QCOMPARE(list->count(), 6);
            QCOMPARE(list->currentRow(), 1);
            child<QPushButton>(h, "closeButton")->click();
        });
        p.frame().runCommand(cmd::kHistory);
        QVERIFY(histSeen && addSeen && editSeen);
        QCOMPARE(p.frame().helpContext(), 11);

        // Saved once, with the corrected prizes; every draw stays in use.
        DrawList onDisk;
        ScriptedPrompt quiet;
        loadHistory(data.fs(), quiet, p.ws().lottery(), kDayFirst, {}, onDisk);
        QCOMPARE(onDisk.size(), size_t{6});
        QCOMPARE(std::string(onDisk[0].date), formatDate(tonight, kDayFirst));
        QCOMPARE(onDisk[0].prizes[kJackpotSlot].winners, 1);
        QCOMPARE(onDisk[0].prizes[kJackpotSlot].winnings, 2500000);
        QCOMPARE(onDisk[0].prizes[prizeSlot(3, 0)].winners, 98765);
        QCOMPARE(p.ws().statsRange(), 6);
        QCOMPARE(child<QLabel>(&p.frame(), "totalDraws")->text(), QStringLiteral("6"));
        QVERIFY(numberStats->report().lines != reportBefore);
        QCOMPARE(p.ws().statistics().statsRange, 6);
    }

    void editorChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("focus");
        const CalendarDate tomorrow = dateOfDayNumber(dayNumber(today()) + 1);
        QTest::newRow("tomorrow") << "dateEdit" << dateText(tomorrow) << 269 << "dateEdit";
        QTest::newRow("year 05") << "dateEdit"
                                 << "01/03/05" << 186 << "dateEdit";
        QTest::newRow("year 1959") << "dateEdit"
                                   << "01/03/1959" << 57 << "dateEdit";
        QTest::newRow("31 April") << "dateEdit"
                                  << "31/04/2024" << 36 << "dateEdit";
        QTest::newRow("existing date") << "dateEdit"
                                       << "24/02/2024" << 37 << "dateEdit";
        QTest::newRow("number 50") << "number3"
                                   << "50" << 272 << "number3";
        QTest::newRow("same number") << "number5"
                                     << "17" << 35 << "number5";
        QTest::newRow("bonus is a number") << "bonus1"
                                           << "48" << 35 << "bonus1";
        QTest::newRow("over the limit") << "winnings19"
                                        << "2,000,000,001" << 34 << "winnings19";
        QTest::newRow("the limit") << "winnings19"
                                   << "2,000,000,000" << 0 << "dateEdit";
    }

    void editorChecks() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(QString, focus);
        Bench b;
        HistoryEditSession session(b.ws);
        CKelWinline e(session, -1);
        QSignalSpy saved(&e, &CKelWinline::drawSaved);
        e.show();
        fillGoodDraw(e);
        edit(&e, field)->setText(text);
        child<QPushButton>(&e, "saveButton")->click();
        if (message == 0) {
            QVERIFY(b.prompt.log.empty());
            QCOMPARE(saved.count(), 1);
            QCOMPARE(b.ws.drawList()[0].prizes[kJackpotSlot].winnings, 2000000000);
        } else {
            QCOMPARE(b.lastMessage(), message == 37
                                          ? std::string("An entry for 24/02/2024 already exists.")
                                          : std::string(numberedString(message)));
            QCOMPARE(saved.count(), 0);
            QCOMPARE(b.ws.drawCount(), 6);
            QVERIFY(e.isVisible());  // the editor keeps its contents
            QCOMPARE(edit(&e, field)->text(), text);
        }
        QCOMPARE(e.focusWidget()->objectName(), focus);
    }

    void editingAndTypingAids() {
        Bench b;
        HistoryEditSession session(b.ws);
        {
            // Saved unchanged: no duplicate message, the editor closes.
            CKelWinline e(session, 2);
            QSignalSpy saved(&e, &CKelWinline::drawSaved);
            e.show();
            QCOMPARE(edit(&e, QStringLiteral("dateEdit"))->text(), QStringLiteral("17/02/2024"));
            child<QPushButton>(&e, "saveButton")->click();
            QVERIFY(b.prompt.log.empty());
            QCOMPARE(saved.count(), 1);
            QCOMPARE(saved[0][0].toInt(), 2);
            QCOMPARE(e.result(), int(QDialog::Accepted));
        }
        {
            CKelWinline e(session, -1);
            e.show();
            e.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&e));
            // Money typed with "." groups is shown again with "," groups.
            QLineEdit* jackpot = edit(&e, QStringLiteral("winnings19"));
            jackpot->setFocus();
            QTest::keyClicks(jackpot, QStringLiteral("1.234.567"));
            edit(&e, QStringLiteral("winners19"))->setFocus();
            QCOMPARE(jackpot->text(), QStringLiteral("$1,234,567"));
            QTest::keyClicks(edit(&e, QStringLiteral("winners19")), QStringLiteral("many"));
            jackpot->setFocus();
            QCOMPARE(edit(&e, QStringLiteral("winners19"))->text(), QString());
            // A number field takes two digits, then the next field has the focus
            // with its text selected.
            edit(&e, QStringLiteral("number2"))->setText(QStringLiteral("33"));
            edit(&e, QStringLiteral("number1"))->setFocus();
            QTest::keyClicks(edit(&e, QStringLiteral("number1")), QStringLiteral("05"));
            QCOMPARE(QApplication::focusWidget(), edit(&e, QStringLiteral("number2")));
            QCOMPARE(edit(&e, QStringLiteral("number2"))->selectedText(), QStringLiteral("33"));
            // Letters do not go into number fields.
            QTest::keyClicks(edit(&e, QStringLiteral("number3")), QStringLiteral("x"));
            QCOMPARE(edit(&e, QStringLiteral("number3"))->text(), QString());
        }
        {
            // A date typed with its separators, then the numbers with a Tab after
            // each out of habit: every field gets what was typed for it.
            CKelWinline e(session, -1);
            e.show();
            e.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&e));
            QLineEdit* date = edit(&e, QStringLiteral("dateEdit"));
            date->clear();
            date->setFocus();
            QTest::keyClicks(date, QStringLiteral("12/01/2024"));
            QCOMPARE(date->text(), QStringLiteral("12/01/2024"));
            QCOMPARE(QApplication::focusWidget(), edit(&e, QStringLiteral("number1")));
            QCOMPARE(edit(&e, QStringLiteral("number1"))->text(), QString());
            for (int i = 1; i <= 3; ++i) {
                QWidget* field = QApplication::focusWidget();
                QCOMPARE(field, edit(&e, QStringLiteral("number%1").arg(i)));
                QTest::keyClicks(field, QStringLiteral("%1").arg(10 + i));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(edit(&e, QStringLiteral("number%1").arg(i))->text(),
                         QStringLiteral("%1").arg(10 + i));
            QCOMPARE(QApplication::focusWidget(), edit(&e, QStringLiteral("number4")));
            // A Tab in a field that was not filled moves on as always.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), edit(&e, QStringLiteral("number5")));
        }
    }

    void fieldsFollowTheLottery() {
        Bench b(5, 0, 3);
        testing::state(b.ws).lottery.multipleDailyDraws = 1;
        HistoryEditSession session(b.ws);
        CKelWinline e(session, -1);
        e.show();
        QVERIFY(!edit(&e, QStringLiteral("number6"))->isVisible());
        QVERIFY(!edit(&e, QStringLiteral("bonus1"))->isVisible());
        QVERIFY(!child<QLabel>(&e, "bonusLabel")->isVisible());
        QVERIFY(edit(&e, QStringLiteral("drawOfDayEdit"))->isVisible());
        QCOMPARE(edit(&e, QStringLiteral("drawOfDayEdit"))->text(), QStringLiteral("1"));
        // Only the categories the lottery pays (3, 4, 5 correct) and the jackpot.
        for (int slot = 0; slot < kPrizeSlotCount; ++slot) {
            const bool paid = slot == kJackpotSlot || slot == prizeSlot(3, 0) ||
                              slot == prizeSlot(4, 0) || slot == prizeSlot(5, 0);
            if (QLineEdit* w = edit(&e, QStringLiteral("winners%1").arg(slot))) {
                QCOMPARE(w->isEnabled(), paid);
                QCOMPARE(edit(&e, QStringLiteral("winnings%1").arg(slot))->isEnabled(), paid);
            }
        }
        QCOMPARE(
            e.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^winnings\\d+$"))).size(),
            20);

        Bench none(6, 0, 2);
        HistoryEditSession s2(none.ws);
        CKelHist h(s2, nullptr);
        QCOMPARE(h.property("dialogId").toInt(), 278);
        QCOMPARE(h.list()->item(0)->text(),
                 QStringLiteral("02/03/2024  \t01\t07\t12\t23\t34\t45\t"));
    }

    void deletingAndSelectedDrawsMode() {
        Bench b(6, 1, 3);
        HistoryEditSession session(b.ws);
        {
            CKelHist h(session, [](const DrawRecord&) {});
            QListWidget* list = h.list();
            QVERIFY(child<QPushButton>(&h, "analyseButton")->isEnabled());
            list->setCurrentRow(2);
            child<QPushButton>(&h, "deleteLineButton")->click();  // fallback answer: OK
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->currentRow(), 1);  // the new last line
            b.prompt.queue(Answer::Cancel);
            child<QPushButton>(&h, "deleteLineButton")->click();
            QCOMPARE(list->count(), 2);
            child<QPushButton>(&h, "deleteLineButton")->click();
            child<QPushButton>(&h, "deleteLineButton")->click();
            QCOMPARE(list->count(), 0);
            QVERIFY(!child<QPushButton>(&h, "editLineButton")->isEnabled());
            QVERIFY(!child<QPushButton>(&h, "deleteLineButton")->isEnabled());
            QVERIFY(!child<QPushButton>(&h, "analyseButton")->isEnabled());
            QVERIFY(child<QPushButton>(&h, "addLineButton")->isEnabled());
            QVERIFY(h.changed());
        }
        QCOMPARE(b.ws.drawCount(), 0);

        Bench s;
        testing::state(s.ws).selectedDrawMode = true;
        HistoryEditSession selected(s.ws);
        CKelHist h(selected, nullptr);
        QCOMPARE(h.list()->count(), 6);
        for (const char* name : {"addLineButton", "editLineButton", "deleteLineButton"})
            QVERIFY(!child<QPushButton>(&h, name)->isEnabled());
        emit h.list()->itemDoubleClicked(h.list()->item(0));  // opens nothing
        QVERIFY(!QApplication::activeModalWidget());
    }

    void drawViewAndLineEntry() {
        Bench b;
        DrawRecord d = b.ws.drawList()[1];
        d.prizes[prizeSlot(5, 1)] = {2, 150000};  // no jackpot winner: a rollover
        CKelWinDraw view(b.ws.lottery(), d);
        QCOMPARE(view.windowTitle(), QStringLiteral("Winning Line - Lottery Draw"));
        QCOMPARE(edit(&view, QStringLiteral("dateEdit"))->text(), QStringLiteral("24/02/2024"));
        QVERIFY(edit(&view, QStringLiteral("number1"))->isReadOnly());
        QCOMPARE(edit(&view, QStringLiteral("winnings19"))->text(), QStringLiteral("Rollover"));
        QCOMPARE(edit(&view, QStringLiteral("winnings%1").arg(prizeSlot(5, 1)))->text(),
                 QStringLiteral("$150,000"));
        QVERIFY(!edit(&view, QStringLiteral("winners%1").arg(prizeSlot(3, 1)))->isEnabled());

        LotteryDefinition euro = sorvanta::testing::makeLottery("euro", "Euro", 50, 5, 2, true, 12);
        CKelEntry entry(euro, b.prompt, {3, 9, 17, 33, 40, 0, 2, 11});
        QVERIFY(!edit(&entry, QStringLiteral("number6"))->isEnabled());
        QVERIFY(edit(&entry, QStringLiteral("bonus2"))->isEnabled());
        edit(&entry, QStringLiteral("number2"))->setText(QStringLiteral("40"));
        entry.show();
        child<QPushButton>(&entry, "saveButton")->click();
        QCOMPARE(b.lastMessage(), std::string(numberedString(35)));
        QCOMPARE(entry.focusWidget(), edit(&entry, QStringLiteral("number5")));
        edit(&entry, QStringLiteral("number2"))->setText(QStringLiteral("8"));
        edit(&entry, QStringLiteral("bonus1"))->setText(QStringLiteral("12"));
        child<QPushButton>(&entry, "saveButton")->click();
        QCOMPARE(entry.result(), int(QDialog::Accepted));
        QCOMPARE(entry.values(), (LineValues{3, 8, 17, 33, 40, 0, 11, 12}));
    }

    void duplicateDateDialog() {
        Choice question;
        question.id = "duplicate-date";
        question.text = "An entry for 02/03/2024 already exists.";
        onModal<CKelDupdate>([](CKelDupdate* d) {
            QCOMPARE(child<QLabel>(d, "duplicateDate")->text(), QStringLiteral("02/03/2024"));
            QVERIFY(child<QRadioButton>(d, "choice1")->isChecked());
            QCOMPARE(child<QRadioButton>(d, "choice3")->text(),
                     QStringLiteral("&Reject all duplicate entries"));
            child<QRadioButton>(d, "choice3")->setChecked(true);
            child<QPushButton>(d, "okButton")->click();
        });
        QCOMPARE(CKelDupdate::ask(question, nullptr), 2);
        onModal<CKelDupdate>([](CKelDupdate* d) { d->reject(); });
        QCOMPARE(CKelDupdate::ask(question, nullptr), -1);

        // The program's message boxes ask the import's question with this dialog.
        QtPrompt prompt;
        registerHistoryChoices(prompt);
        onModal<CKelDupdate>([](CKelDupdate* d) {
            child<QRadioButton>(d, "choice2")->click();
            child<QPushButton>(d, "okButton")->click();
        });
        QCOMPARE(prompt.choose(question), 1);
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
