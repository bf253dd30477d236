// Export History Data and Import History Data from the menu: the file
// dialogs, the format explanation, duplicates, refused lines and aborts.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"
#include "support/real_data.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// A started program on a 6/49 lottery with one bonus ball and five draws that
// carry prize figures, with the file dialogs answered by the test.
struct TransferFixture {
    DataFolder data;
    Program p;
    QString exportPath;
    QString importPath;
    QString proposedExport;
    QString importTitle;
    QString importFilter;

    bool start() {
        LotteryDefinition lot = sorvanta::testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
        DrawList draws = sorvanta::testing::makeDraws(lot, 5);
        for (size_t i = 0; i < draws.size(); ++i) {
            const auto n = static_cast<std::int32_t>(i);
            draws[i].prizes[prizeSlot(3, 0)] = {120000 + n, 25};
            draws[i].prizes[prizeSlot(5, 1)] = {2 + n, 98000};
            draws[i].prizes[kJackpotSlot] = {i == 1 ? 0 : 1, i == 1 ? 0 : 4000000 + n};
            // A bonus ball of the main set is never one of the numbers.
            while (std::find(draws[i].numbers, draws[i].numbers + 6, draws[i].bonus[0]) !=
                   draws[i].numbers + 6)
                draws[i].bonus[0] = static_cast<std::int16_t>(draws[i].bonus[0] % 49 + 1);
        }
        sorvanta::testing::writeLotteryFiles(data.fs(), lot, &draws);
        if (!p.startOn(data, "uk649")) return false;
        exportPath = data.path() + QStringLiteral("/export/uk649.txt");
        QDir().mkpath(data.path() + QStringLiteral("/export"));
        importPath = exportPath;
        FrameServices& s = p.frame().services();
        s.chooseSaveFile = [this](const QString& proposed) {
            proposedExport = proposed;
            return exportPath;
        };
        s.chooseOpenFile = [this](const QString& title, const QString& filter) {
            importTitle = title;
            importFilter = filter;
            return importPath;
        };
        return true;
    }
    QByteArray historyBytes() {
        QFile f(data.path() + QStringLiteral("/uk649.hst"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A line of the import file: a date in the program's date order, numbers and
    // an optional tail.
    std::string line(int day, int month, const char* rest) {
        return formatDate({day, month, 2024}, p.ws().dateOrder()) + " " + rest;
    }
    void writeImport(const std::string& text) {
        importPath = data.path() + QStringLiteral("/import.txt");
        QFile f(importPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : p.prompt.log) n += e.kind == kind;
        return n;
    }
};

}  // namespace

class HistoryTransferTest : public QObject {
    Q_OBJECT
private slots:
    void exportedHistoryImportsBackUnchanged() {
        TransferFixture t;
        QVERIFY(t.start());
        const QByteArray before = t.historyBytes();
        t.p.frame().updateCommands();
        QVERIFY(t.p.frame().commands().action(cmd::kExportHistory)->isEnabled());
        t.p.frame().runCommand(cmd::kExportHistory);
        QCOMPARE(QFileInfo(t.proposedExport).fileName(), QStringLiteral("uk649.txt"));
        QFile exported(t.exportPath);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = exported.readAll().split('\n');
        QCOMPARE(lines.size(), 6);  // five lines and the end
        QVERIFY(lines[0].endsWith("\r"));
        QVERIFY(t.p.prompt.log.empty());

        // Every draw is a duplicate; "&Accept the new entry" (the default) each time.
        t.p.frame().runCommand(cmd::kImportHistory);
        QCOMPARE(t.p.prompt.log.front().kind, std::string("okcancel"));
        QCOMPARE(t.p.prompt.log.front().text,
                 formatNumbered(
                     242, t.p.ws().dateOrder() == kMonthFirst ? "MM/DD/YYYY" : "DD/MM/YYYY", "",
                     t.p.ws().dateOrder() == kMonthFirst ? "MM/DD/YYYY" : "DD/MM/YYYY", ""));
        QCOMPARE(t.importTitle, QStringLiteral("Import From Text File"));
        QCOMPARE(t.importFilter, QStringLiteral("Text files (*.txt)"));
        QCOMPARE(t.count("choose:duplicate-date"), 5);
        QCOMPARE(t.p.prompt.log.back().text, std::string("Imported data  for 5 lottery draws."));
        QCOMPARE(t.historyBytes(), before);
        QCOMPARE(t.p.ws().drawCount(), 5);
    }

    void refusedLineSkipsOrAborts() {
        TransferFixture t;
        QVERIFY(t.start());
        const QByteArray before = t.historyBytes();
        const std::string refused = t.line(16, 3, "05 10 15 20 25 99 35");  // 99: no 6/49 number
        t.writeImport("Date Numbers Bonus\r\n" + t.line(9, 3, "05 10 15 20 25 30 35") + "\r\n" +
                      refused + "\r\n" +
                      t.line(23, 3, "01 02 03 04 05 06 07 0 0 0 0 0 0 3 25 0 0") + "\r\n" +
                      t.line(30, 3, "41 42 43 44 45 46 47") + "\r\n");

        // Cancel at the refused line: the import stops and nothing changes.
        t.p.prompt.queue(Answer::Ok);      // the format explanation
        t.p.prompt.queue(Answer::Cancel);  // string 264
        t.p.frame().runCommand(cmd::kImportHistory);
        QCOMPARE(t.p.prompt.log.back().text, formatNumbered(264, refused.c_str()) +
                                                 "\n\nLine 3: number 99 is not from 1 to 49.");
        QCOMPARE(t.historyBytes(), before);
        QCOMPARE(t.p.ws().drawCount(), 5);

        // OK skips the line; the other new draws (one with too few payout
        // values, refused too) join the history and the statistics follow. The
        // background counter, reading the draws, is held meanwhile.
        t.p.prompt.log.clear();
        std::vector<int> counter;  // 1 stopped, 2 restarted (draws in use at that time)
        testing::ScriptedObserver observer(t.p.ws());
        observer.onPause = [&](bool withLastDraw) {
            counter.push_back(withLastDraw ? 1 : -1);
            return true;
        };
        observer.onResume = [&] { counter.push_back(100 + t.p.ws().statsRange()); };
        t.p.frame().runCommand(cmd::kImportHistory);  // unscripted answers: OK
        QCOMPARE(counter, (std::vector<int>{1, 107}));
        QCOMPARE(t.count("okcancel"), 3);  // explanation, 264, 276
        QCOMPARE(t.p.prompt.log.back().text, std::string("Imported data  for 2 lottery draws."));
        QCOMPARE(t.p.ws().drawCount(), 7);
        QCOMPARE(t.p.ws().statsRange(), 7);
        QCOMPARE(t.p.ws().statistics().statsRange, 7);
        QCOMPARE(child<QLabel>(&t.p.frame(), "totalDraws")->text(), QStringLiteral("7"));
        QCOMPARE(std::string(t.p.ws().drawList()[0].date),
                 formatDate({30, 3, 2024}, t.p.ws().dateOrder()));
    }

    void duplicatesRejectedOrCancelled() {
        TransferFixture t;
        QVERIFY(t.start());
        const QByteArray before = t.historyBytes();
        const std::string existing = fieldText(t.p.ws().drawList()[0].date);
        const std::string older = fieldText(t.p.ws().drawList()[1].date);
        const DrawRecord kept = t.p.ws().drawList()[0];
        t.writeImport(existing + " 01 02 03 04 05 06 07\r\n" + older + " 11 12 13 14 15 16 17\r\n" +
                      t.line(9, 3, "05 10 15 20 25 30 35") + "\r\n");

        // "&Cancel history import": nothing changes.
        t.p.prompt.queueChoice(3);
        t.p.frame().runCommand(cmd::kImportHistory);
        QCOMPARE(t.count("choose:duplicate-date"), 1);
        QCOMPARE(t.historyBytes(), before);

        // "&Reject all duplicate entries": asked once, the new draw alone is added.
        t.p.prompt.log.clear();
        t.p.prompt.queueChoice(2);
        t.p.frame().runCommand(cmd::kImportHistory);
        QCOMPARE(t.count("choose:duplicate-date"), 1);
        QCOMPARE(t.p.prompt.log.back().text, std::string("Imported data  for 1 lottery draws."));
        QCOMPARE(t.p.ws().drawCount(), 6);
        QVERIFY(std::memcmp(&t.p.ws().drawList()[1], &kept, sizeof kept) ==
                0);  // the old draw stayed
    }

    // Real histories with their prize figures (the full record form of
    // EuroMillions and the compact form of the French Loto) survive the round trip.
    void realHistoriesRoundTrip() {
        if (!sorvanta::testing::realDataAvailable()) QSKIP("real histories not available");
        for (const char* stem : {"euromill", "frloto"}) {
            const auto real = sorvanta::testing::realLottery(stem);
            QVERIFY(real);
            DataFolder data;
            sorvanta::testing::writeLotteryFiles(data.fs(), real->lottery, &real->draws);
            Program p;
            QVERIFY(p.startOn(data, stem));
            const QString path = data.path() + QStringLiteral("/round-trip.txt");
            p.frame().services().chooseSaveFile = [&](const QString&) { return path; };
            p.frame().services().chooseOpenFile = [&](const QString&, const QString&) {
                return path;
            };
            QFile history(data.path() + QStringLiteral("/") + QString::fromLatin1(stem) +
                          QStringLiteral(".hst"));
            QVERIFY(history.open(QIODevice::ReadOnly));
            const QByteArray before = history.readAll();
            history.close();

            p.frame().runCommand(cmd::kExportHistory);
            p.prompt.queueChoice(1);  // "Accept all &duplicate entries"
            p.frame().runCommand(cmd::kImportHistory);
            QCOMPARE(p.prompt.log.back().text,
                     formatNumbered(246, static_cast<int>(real->draws.size())));
            QVERIFY(history.open(QIODevice::ReadOnly));
            QVERIFY2(history.readAll() == before, stem);
        }
    }

    void importInSelectedDrawsModeAsksFirst() {
        TransferFixture t;
        QVERIFY(t.start());
        child<QPushButton>(&t.p.frame(), "selectDatesButton")->click();
        QVERIFY(t.p.ws().selectedDrawMode());
        t.p.prompt.queue(Answer::No);
        t.p.frame().runCommand(cmd::kImportHistory);
        QCOMPARE(t.p.prompt.log.back().text, std::string(numberedString(108)));
        QCOMPARE(t.count("okcancel"), 0);
        QVERIFY(t.p.ws().selectedDrawMode());
    }
};

QTEST_MAIN(HistoryTransferTest)
#include "history_transfer_test.moc"
