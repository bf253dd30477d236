// Import Results File and Export Results File from the menu: the preview
// dialog, its settings, the refused rows, Cancel and the one-step import.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "core/session/command_rules.h"
#include "gui/history/results_import_dialog.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

struct ResultsFixture {
    DataFolder data;
    Program p;
    QString importPath;
    QString savePath;

    bool start() {
        data.add("uk649", "UK Lotto", 49, 6, 1, 0);
        if (!p.startOn(data, "uk649")) return false;
        p.frame().services().chooseOpenFile = [this](const QString&, const QString&) {
            return importPath;
        };
        p.frame().services().chooseSaveFile = [this](const QString&) { return savePath; };
        return true;
    }
    void write(const char* name, const QByteArray& text) {
        importPath = data.path() + QStringLiteral("/../") + QLatin1String(name);
        QFile f(importPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

// Ten new draws, newest first, one with a number out of range.
QByteArray newDraws() {
    return "Draw,Day,Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Jackpot,Winners\n"
           "10,Sat,11/05/2024,3,14,15,26,35,48,(7),5200000,1\n"
           "9,Sat,04/05/2024,1,12,19,27,33,41,(2),0,0\n"
           "8,Sat,27/04/2024,5,11,22,30,38,52,(9),0,0\n"
           "7,Sat,20/04/2024,7,9,23,31,37,45,(4),3800000,2\n"
           "6,Sat,13/04/2024,2,10,18,25,36,40,(44),0,0\n"
           "5,Sat,06/04/2024,6,16,21,29,34,47,(13),0,0\n"
           "4,Sat,30/03/2024,4,8,17,28,39,43,(1),0,0\n"
           "3,Sat,23/03/2024,13,20,24,32,42,49,(5),0,0\n"
           "2,Sat,16/03/2024,3,11,19,27,35,43,(8),0,0\n"
           "1,Sat,09/03/2024,1,9,18,26,34,42,(10),0,0\n";
}

}  // namespace

class ResultsImportTest : public QObject {
    Q_OBJECT
private slots:
    void previewThenImportInOneStep() {
        ResultsFixture t;
        QVERIFY(t.start());
        t.write("results.csv", newDraws());
        t.p.frame().updateCommands();
        QVERIFY(t.p.frame().commands().action(cmd::kImportResultsFile)->isEnabled());
        QVERIFY(!t.p.frame().commands().action(cmd::kExportResultsFile)->isEnabled());
        // Cancel first: nothing changes.
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelResultsImport*>(w);
            QVERIFY(d);
            child<QPushButton>(d, "cancelButton")->click();
        });
        t.p.frame().runCommand(cmd::kImportResultsFile);
        QCOMPARE(t.p.ws().drawCount(), 0);
        QVERIFY(t.p.prompt.log.empty());

        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelResultsImport*>(w);
            QVERIFY(d);
            auto* table = child<QTableWidget>(d, "previewTable");
            QCOMPARE(table->rowCount(), 10);
            QVERIFY(table->horizontalHeaderItem(3)->text().endsWith(QStringLiteral("main")));
            QVERIFY(table->horizontalHeaderItem(9)->text().endsWith(QStringLiteral("bonus")));
            QCOMPARE(table->item(0, 3)->background().color(),
                     CKelResultsImport::roleColour(ColumnRole::Main));
            // The row with 52 is refused, tinted and listed with its reason.
            QVERIFY(table->item(2, 3)->background().color() !=
                    CKelResultsImport::roleColour(ColumnRole::Main));
            auto* refused = child<QListWidget>(d, "refusedList");
            QCOMPARE(refused->count(), 1);
            QCOMPARE(refused->item(0)->text(),
                     QStringLiteral("Row 4: main number 52 is out of range 1-49"));
            QVERIFY(child<QLabel>(d, "summary")->text().contains(QStringLiteral("9 new draws")));
            QVERIFY(child<QLabel>(d, "questions")->isHidden());
            QVERIFY(child<QPushButton>(d, "okButton")->isEnabled());
            child<QPushButton>(d, "okButton")->click();
        });
        t.p.frame().runCommand(cmd::kImportResultsFile);
        QCOMPARE(t.p.ws().drawCount(), 9);
        QCOMPARE(t.p.prompt.log.back().text,
                 std::string("9 draws added, 0 replaced, 0 left as they were. 1 row of the "
                             "file was refused."));
        QCOMPARE(t.p.ws().drawList()[0].prizes[19].winners, 1);

        // Exported as CSV, the history reads back unchanged: every draw is held.
        t.savePath = t.data.path() + QStringLiteral("/../all.csv");
        t.p.frame().runCommand(cmd::kExportResultsFile);
        QVERIFY(QFile::exists(t.savePath));
        t.importPath = t.savePath;
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelResultsImport*>(w);
            QVERIFY(d);
            const QString summary = child<QLabel>(d, "summary")->text();
            QVERIFY2(summary.contains(QStringLiteral("9 draws the history holds already")),
                     qPrintable(summary));
            QVERIFY(!child<QPushButton>(d, "okButton")->isEnabled());
            child<QPushButton>(d, "cancelButton")->click();
        });
        t.p.frame().runCommand(cmd::kImportResultsFile);
    }

    void anUnsureLayoutAsksAndTheUserSettlesIt() {
        ResultsFixture t;
        QVERIFY(t.start());
        // Dates that read day first and month first alike.
        t.write("unsure.txt",
                "01/02/2024 3 9 14 22 31 40 41\n"
                "01/03/2024 2 8 15 21 33 44 45\n"
                "04/03/2024 1 8 16 21 37 44 45\n");
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelResultsImport*>(w);
            QVERIFY(d);
            QVERIFY(!child<QLabel>(d, "questions")->isHidden());
            QVERIFY(child<QLabel>(d, "questions")->text().contains(QStringLiteral("date format")));
            child<QComboBox>(d, "dateFormat")->setCurrentIndex(2);  // m/d/y
            child<QPushButton>(d, "applyButton")->click();
            QVERIFY(child<QLabel>(d, "questions")->isHidden());
            child<QPushButton>(d, "okButton")->click();
        });
        t.p.frame().runCommand(cmd::kImportResultsFile);
        QCOMPARE(t.p.ws().drawCount(), 3);
        // Month first: 3 April is the newest of the three.
        QVERIFY(std::string(t.p.ws().drawList()[0].date).find("03") != std::string::npos);
        QVERIFY(std::string(t.p.ws().drawList()[0].date).find("04") != std::string::npos);
    }

    // A file of two eras: the message says which dates fit, and the button
    // beside it sets the date range to them, after which the draws import.
    void theDatesThatFitAreOffered() {
        ResultsFixture t;
        QVERIFY(t.start());
        QByteArray eras = "date,n1,n2,n3,n4,n5,n6,bonus\n";
        for (int day = 0; day < 100; ++day) {
            const int a = day % 7 + 1, highest = (day < 60 ? 49 : 59) - day % 3;
            eras += QStringLiteral("%1-%2-%3,%4,%5,%6,%7,%8,%9,%10\n")
                        .arg(2000 + day / 336)
                        .arg(day / 28 % 12 + 1, 2, 10, QLatin1Char('0'))
                        .arg(day % 28 + 1, 2, 10, QLatin1Char('0'))
                        .arg(a)
                        .arg(a + 8)
                        .arg(a + 16)
                        .arg(a + 24)
                        .arg(a + 32)
                        .arg(highest)
                        .arg(a + 4)
                        .toLatin1();
        }
        t.write("eras.csv", eras);
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelResultsImport*>(w);
            QVERIFY(d);
            auto* questions = child<QLabel>(d, "questions");
            QVERIFY2(questions->text().contains(
                         QStringLiteral("Import the draws from 2000-01-01 to 2000-03-04 alone.")),
                     qPrintable(questions->text()));
            QVERIFY(!child<QPushButton>(d, "okButton")->isEnabled());
            auto* useFit = child<QPushButton>(d, "useFittingDates");
            QVERIFY(!useFit->isHidden());
            useFit->click();
            QCOMPARE(child<QLineEdit>(d, "fromDate")->text(), QStringLiteral("2000-01-01"));
            QCOMPARE(child<QLineEdit>(d, "toDate")->text(), QStringLiteral("2000-03-04"));
            QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(d, "okButton")->isEnabled(), 30000);
            QVERIFY(questions->isHidden());
            QVERIFY(useFit->isHidden());
            child<QPushButton>(d, "okButton")->click();
        });
        t.p.frame().runCommand(cmd::kImportResultsFile);
        QCOMPARE(t.p.ws().drawCount(), 60);
    }
};

QTEST_MAIN(ResultsImportTest)
#include "results_import_test.moc"
