// Open, New and Edit Lottery from the menu, with the dialogs' checks and messages.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/session/current_lottery.h"
#include "gui/lottery/lottery_settings_dialog.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/lottery/weekdays_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

LotteryDefinition readRecord(DataFolder& data, const std::string& file) {
    ScriptedPrompt prompt;
    LotteryDefinition lot{};
    readLotteryRecord(data.fs(), prompt, file, lot);
    return lot;
}

}  // namespace

class LotteryCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // A lottery made current by another path than the lottery commands (here
    // the session's operation itself): the title, the status bar's shape, the
    // draws tool bar and the command states follow it.
    void theFrameFollowsALotteryOpenedElsewhere() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        const LotteryDefinition canada = data.add("ca649", "Canada Lotto", 49, 6, 1, 0);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        QVERIFY(p.frame().commands().action(cmd::kNumberStats)->isEnabled());
        QVERIFY(openChosenLottery(p.ws(), p.settings, canada));
        QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - Canada Lotto"));
        QCOMPARE(child<QLabel>(&p.frame(), "statusShape")->text(),
                 fromUtf8(lotteryShapeText(p.ws().lottery())));
        QCOMPARE(child<QComboBox>(&p.frame(), "useList")->count(), 0);
        QVERIFY(!p.frame().commands().action(cmd::kNumberStats)->isEnabled());
    }

    void openLotterySavesTheOldAndCountsTheNew() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 12);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 7);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        testing::state(p.ws()).statsRange = 5;  // chosen in "Use:" during the run

        onNextModal([](QWidget* w) {
            auto* dialog = qobject_cast<CKelOpenLottery*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Lottery"));
            auto* list = dialog->list();
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text() == QStringLiteral("Canada Lotto")) list->setCurrentRow(i);
            child<QPushButton>(dialog, "okButton")->click();
        });
        p.frame().runCommand(cmd::kOpenLottery);
        QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - Canada Lotto"));
        QCOMPARE(p.frame().helpContext(), 7);
        QCOMPARE(p.ws().drawCount(), 7);
        QCOMPARE(p.ws().lottery().openCount(), 1);
        QCOMPARE(readRecord(data, "uk659.kel").statsRange, 5);
        QCOMPARE(p.settings.readText("Settings", "CurrentLottery"),
                 std::optional<std::string>("ca649.kel"));

        p.frame().shutdown();
        QCOMPARE(readRecord(data, "ca649.kel").openCount(), 1);
    }

    void openLotteryIsDisabledWithASingleLottery() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 2);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        p.frame().updateCommands();
        QVERIFY(!p.frame().commands().action(cmd::kOpenLottery)->isEnabled());
    }

    void selectedDrawsQuestionGuardsTheLotteryCommands() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 7);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        child<QPushButton>(&p.frame(), "selectDatesButton")->click();
        QVERIFY(p.ws().selectedDrawMode());
        for (int id : {cmd::kOpenLottery, cmd::kNewLottery, cmd::kEditLottery}) {
            p.prompt.queue(Answer::No);
            p.frame().runCommand(id);
            QCOMPARE(p.prompt.log.back().text, std::string(numberedString(108)));
            QVERIFY(p.ws().selectedDrawMode());
            QVERIFY(!QApplication::activeModalWidget());
        }
        p.prompt.queue(Answer::Yes);
        onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        p.frame().runCommand(cmd::kEditLottery);
        QVERIFY(!p.ws().selectedDrawMode());
    }

    void newLotteryChecksAndCreatesTheFile() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));

        onNextModal([&p](QWidget* w) {
            auto* d = qobject_cast<CKelSettings*>(w);
            QVERIFY(d);
            QCOMPARE(child<QSpinBox>(d, "ballsDrawn")->value(), 6);
            QCOMPARE(child<QComboBox>(d, "highestNumber")->currentText(), QStringLiteral("25"));
            QCOMPARE(child<QLineEdit>(d, "currencySign")->text(), QStringLiteral("$"));
            QVERIFY(child<QPushButton>(d, "couponLayoutButton")->isEnabled());
            QVERIFY(!child<QCheckBox>(d, "prizeN0")->isEnabled());
            QVERIFY(!child<QRadioButton>(d, "jackpotPlus1")->isEnabled());

            // Bonus balls without a bonus category: string 27.
            child<QSpinBox>(d, "bonusBalls")->setValue(1);
            QVERIFY(child<QRadioButton>(d, "jackpotPlus1")->isEnabled());
            QVERIFY(child<QCheckBox>(d, "prizeB1_3")->isEnabled());
            child<QLineEdit>(d, "lotteryName")->setText(QStringLiteral("Big Draw"));
            child<QLineEdit>(d, "fileName")->setText(QStringLiteral("Big.649"));
            child<QCheckBox>(d, "prizeN3")->setChecked(true);
            child<QPushButton>(d, "okButton")->click();
            QCOMPARE(p.prompt.log.back().text, std::string(numberedString(27)));
            QVERIFY(d->isVisible());

            // Changing the balls clears the ticks.
            child<QCheckBox>(d, "prizeB1_3")->setChecked(true);
            child<QSpinBox>(d, "ballsDrawn")->setValue(5);
            QVERIFY(!child<QCheckBox>(d, "prizeB1_3")->isChecked());
            QVERIFY(!child<QCheckBox>(d, "prizeN3")->isChecked());
            QCOMPARE(child<QRadioButton>(d, "jackpotAll")->text(),
                     QStringLiteral("All 5 numbers correct"));

            child<QCheckBox>(d, "prizeN3")->setChecked(true);
            child<QCheckBox>(d, "prizeB1_3")->setChecked(true);
            child<QLineEdit>(d, "currencySign")->clear();
            child<QPushButton>(d, "okButton")->click();
            QCOMPARE(p.prompt.log.back().text, std::string(numberedString(177)));
            QVERIFY(child<QLineEdit>(d, "currencySign")->hasFocus() || !d->isActiveWindow());

            child<QLineEdit>(d, "currencySign")->setText(QStringLiteral("kr"));
            child<QCheckBox>(d, "placeBefore")->setChecked(false);
            QCOMPARE(child<QLabel>(d, "currencyExample")->text(), QStringLiteral("123,456 kr"));
            child<QPushButton>(d, "okButton")->click();
        });
        p.frame().runCommand(cmd::kNewLottery);
        QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - Big Draw"));
        QVERIFY(QFile::exists(data.path() + QStringLiteral("/big.kel")));
        QCOMPARE(QFileInfo(data.path() + QStringLiteral("/big.kel")).size(), qint64(3328));
        const LotteryDefinition lot = readRecord(data, "big.kel");
        QCOMPARE(lot.ballsDrawn, 5);
        QCOMPARE(lot.bonusBallsDrawn, 1);
        QCOMPARE(lot.prizeFlags, 0x20u | 0x40u | kJackpot5);
        QCOMPARE(fieldText(lot.filterFile), std::string("vandor.f25"));
        QCOMPARE(p.settings.readText("Settings", "CurrentLottery"),
                 std::optional<std::string>("big.kel"));
        QVERIFY(p.ws().structureChanged());
    }

    void newLotteryRefusesANameInUse() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        onNextModal([&p](QWidget* w) {
            child<QLineEdit>(w, "lotteryName")->setText(QStringLiteral("Again"));
            child<QLineEdit>(w, "fileName")->setText(QStringLiteral("UK659"));
            child<QCheckBox>(w, "prizeN3")->setChecked(true);
            child<QPushButton>(w, "okButton")->click();
            QCOMPARE(p.prompt.log.back().text, std::string(numberedString(134)));
            child<QPushButton>(w, "cancelButton")->click();
        });
        p.frame().runCommand(cmd::kNewLottery);
        QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - UK Lotto"));
    }

    void multipleDailyDrawsNeedsAYes() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        onNextModal([&p](QWidget* w) {
            auto* box = child<QCheckBox>(w, "multipleDaily");
            p.prompt.queue(Answer::No);
            box->click();
            QVERIFY(!box->isChecked());
            QCOMPARE(p.prompt.log.back().kind, std::string("yesnocancel"));
            p.prompt.queue(Answer::Yes);
            box->click();
            QVERIFY(box->isChecked());
            child<QPushButton>(w, "cancelButton")->click();
        });
        p.frame().runCommand(cmd::kEditLottery);
    }

    void editLotteryLocksTheShapeAndSetsPlayDays() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelSettings*>(w);
            QVERIFY(d);
            QCOMPARE(child<QLineEdit>(d, "fileName")->text(), QStringLiteral("uk659"));
            for (const char* name : {"fileName", "ballsDrawn", "bonusBalls", "highestNumber",
                                     "jackpotAll", "jackpotPlus1", "sameBallSet", "bonusSetSize"})
                QVERIFY2(!child<QWidget>(d, name)->isEnabled(), name);
            child<QLineEdit>(d, "lotteryName")->setText(QStringLiteral("UK Lotto Plus"));
            onNextModal([](QWidget* days) {
                auto* wd = qobject_cast<CKelWeekdays*>(days);
                QVERIFY(wd);
                QVERIFY(child<QRadioButton>(wd, "playAll")->isChecked());
                QVERIFY(!child<QCheckBox>(wd, "monday")->isEnabled());
                child<QRadioButton>(wd, "playSelected")->setChecked(true);
                QVERIFY(child<QCheckBox>(wd, "monday")->isEnabled());
                child<QCheckBox>(wd, "wednesday")->setChecked(true);
                child<QCheckBox>(wd, "saturday")->setChecked(true);
                child<QPushButton>(wd, "okButton")->click();
            });
            child<QPushButton>(d, "playDaysButton")->click();
            child<QPushButton>(d, "okButton")->click();
        });
        p.frame().runCommand(cmd::kEditLottery);
        QCOMPARE(p.ws().lottery().playDays(), 8 | 64);
        const QLocale l = QLocale::system();
        QCOMPARE(p.frame().windowTitle(),
                 QStringLiteral("Sorvanta - UK Lotto Plus <%1 %2 only>")
                     .arg(l.dayName(3, QLocale::ShortFormat), l.dayName(6, QLocale::ShortFormat)));
        // Every draw of the made-up history falls on a Saturday.
        QCOMPARE(p.ws().drawCount(), 6);
    }

    // A kept lottery whose separate bonus set is smaller than a new one may have
    // (the record check takes 1..60) shows its size and is confirmed as it is.
    void editLotteryKeepsASmallSeparateBonusSet() {
        for (const int size : {5, 8, 12}) {
            DataFolder data;
            auto lot = sorvanta::testing::makeLottery("star550", "Stars", 50, 5, 2);
            lot.separateBonusSet = 1;
            lot.bonusSetSize = size;
            sorvanta::testing::writeLotteryFiles(data.fs(), lot);
            Program p;
            QVERIFY(p.startOn(data, "star550"));
            bool shown = false;
            onNextModal([&](QWidget* w) {
                auto* d = qobject_cast<CKelSettings*>(w);
                QVERIFY(d);
                auto* spin = child<QSpinBox>(d, "bonusSetSize");
                QCOMPARE(spin->value(), size);
                QCOMPARE(spin->text(), QString::number(size));
                QVERIFY(!spin->isEnabled());
                child<QLineEdit>(d, "lotteryName")->setText(QStringLiteral("Stars Renamed"));
                child<QPushButton>(d, "okButton")->click();
                shown = true;
                if (d->isVisible()) d->reject();
            });
            p.frame().runCommand(cmd::kEditLottery);
            QVERIFY(shown);
            QVERIFY2(p.prompt.log.empty(),
                     p.prompt.log.empty() ? "" : p.prompt.log.front().text.c_str());
            QCOMPARE(QString::fromLatin1(p.ws().lottery().name), QStringLiteral("Stars Renamed"));
            QCOMPARE(p.ws().lottery().bonusSetSize, size);
        }
    }

    void chooserShowsNoHistoryDataAndKeysSkipTheSeparator() {
        DataFolder data;
        data.add("aaa", "Alpha", 45, 6, 0, 0, 2);
        data.add("bbb", "Beta", 45, 6, 0, 3, 0);
        data.add("ccc", "Gamma", 45, 6, 0, 3, 0);
        ScriptedPrompt prompt;
        Workspace ws(data.fs(), prompt);
        CKelOpenLottery dialog(ws);
        auto* list = dialog.list();
        QCOMPARE(list->count(), 4);
        QVERIFY(!(list->item(1)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(dialog.entries()[0].newestDraw, std::string("No history data"));
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Up);  // wraps to the last line
        QCOMPARE(list->currentRow(), 3);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
    }
};

QTEST_MAIN(LotteryCommandsTest)
#include "lottery_commands_test.moc"
