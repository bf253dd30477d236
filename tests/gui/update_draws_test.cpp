// Update Draws from the menu, the draws tool bar and the empty-history hint: a
// lottery's results source on a local server, the progress dialog and its
// Stop, a lottery without a source; the check when a lottery opens, offered
// once and remembered, with its progress and Stop in the status bar.
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "core/session/command_rules.h"
#include "core/session/window_state.h"
#include "gui/history/update_draws_dialog.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"
#include "support/update_server.h"
#include "support/zip_archive.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

const char* kDraws =
    "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\n"
    "2024-05-04,1,12,19,27,33,41,2\n"
    "2024-05-08,5,11,22,30,38,44,9\n"
    "2024-05-11,3,14,15,26,35,48,7\n";

constexpr int kLong = 60000;  // ms: a busy machine under a sanitizer

struct UpdateFixture {
    DataFolder data;
    std::unique_ptr<Program> program = std::make_unique<Program>();
    sorvanta::testing::TempDir site;
    std::unique_ptr<sorvanta::testing::UpdateServerProcess> server;

    UpdateFixture() {
        data.add("ca649", "Canada Lotto 6/49", 49, 6, 1, 0);
        data.add("uk649", "UK Lotto", 49, 6, 1, 0);
        writeSite("draws.zip", sorvanta::testing::makeZip({{"649.csv", kDraws, ""}}));
        writeSite("slow.csv", kDraws);
        server = std::make_unique<sorvanta::testing::UpdateServerProcess>(
            site.path(), std::vector<std::string>{"slow.csv"});
    }
    Program& p() { return *program; }
    bool start(const std::string& stem = "ca649") {
        if (server->address().empty()) return false;
        program = std::make_unique<Program>();
        return program->startOn(data, stem);
    }
    void writeSite(const char* name, const std::string& bytes) {
        QFile f(QString::fromStdString((site.path() / name).string()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The sources file: each lottery's entry as `text` gives it, "URL" standing
    // for the local server's address.
    void writeSources(std::string text) {
        for (size_t at; (at = text.find("URL")) != std::string::npos;)
            text.replace(at, 3, server->address());
        QFile f(data.path() + QStringLiteral("/results-sources.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string sourcesText() const {
        QFile f(data.path() + QStringLiteral("/results-sources.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    void setSource(const std::string& name) {
        writeSources(name.empty() ? "[ca649]\n" : "[ca649]\nsource = URL/" + name + "\n");
    }
    std::string lastMessage() { return p().prompt.log.empty() ? "" : p().prompt.log.back().text; }
    QWidget* bar(const char* name) { return child<QWidget>(p().frame().statusBar(), name); }
    QString status() { return p().frame().statusBar()->currentMessage(); }
};

// Presses the Update Draws dialog's Stop once it shows the slow download.
void stopOnceDownloading(bool& sawProgress) {
    onModalNamed(QStringLiteral("updateDrawsDialog"), [&sawProgress](QWidget* w) {
        auto* dialog = qobject_cast<CKelUpdateDraws*>(w);
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->stepText().contains(QStringLiteral("slow.csv")), kLong);
        sawProgress = true;
        auto* stop = child<QPushButton>(dialog, "stopButton");
        QVERIFY(stop);
        stop->click();
        QCOMPARE(stop->text(), QStringLiteral("Stopping\u2026"));
    });
}

}  // namespace

class UpdateDrawsTest : public QObject {
    Q_OBJECT
private slots:
    void fetchesTheSourceAndStopChangesNothing() {
        UpdateFixture t;
        t.setSource("draws.zip");
        QVERIFY(t.start());
        QAction* update = t.p().frame().commands().action(cmd::kUpdateDraws);
        QVERIFY(update);
        t.p().frame().updateCommands();
        QVERIFY(update->isEnabled());
        auto* toolBar = t.p().frame().findChild<QToolBar*>(QStringLiteral("drawsToolBar"));
        QVERIFY(toolBar);
        QVERIFY(toolBar->actions().contains(update));

        update->trigger();
        QCOMPARE(t.p().ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("3 new draws added, 0 already held") != std::string::npos,
                 t.lastMessage().c_str());
        // Again: nothing new.
        t.p().frame().runCommand(cmd::kUpdateDraws);
        QCOMPARE(t.p().ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("0 new draws added, 3 already held") != std::string::npos,
                 t.lastMessage().c_str());

        // A slow server: the dialog's Stop ends it, nothing changes.
        t.setSource("slow.csv");
        bool sawProgress = false;
        stopOnceDownloading(sawProgress);
        t.p().frame().runCommand(cmd::kUpdateDraws);
        QVERIFY(sawProgress);
        QVERIFY(!t.p().frame().findChild<CKelUpdateDraws*>());
        QCOMPARE(t.p().ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("stopped: the history is unchanged") != std::string::npos,
                 t.lastMessage().c_str());

        // A lottery without a source says so, and where to give one.
        t.setSource("");
        t.p().frame().runCommand(cmd::kUpdateDraws);
        QCOMPARE(t.p().ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("has no results source") != std::string::npos,
                 t.lastMessage().c_str());
        QVERIFY2(t.lastMessage().find("Lottery Settings > Results Source") != std::string::npos,
                 t.lastMessage().c_str());
    }

    // The no-draws hint of the statistics windows offers the lottery's
    // source, and Import Results File always.
    void emptyHistoryHintOffersTheSource() {
        UpdateFixture t;
        t.writeSources("[ca649]\npublisher = Local Draws\nsource = URL/draws.zip\n\n[uk649]\n");
        QVERIFY(t.start());
        CKelStat* stat = t.p().frame().statWindow(kNumberStatsChild);
        QVERIFY(stat);
        auto* fetch = child<QPushButton>(stat, "hintFetchButton");
        auto* import = child<QPushButton>(stat, "hintImportButton");
        QVERIFY(fetch && import);
        QVERIFY(stat->showsNoDrawsHint());
        QVERIFY(!fetch->isHidden());
        QVERIFY(!import->isHidden());
        QCOMPARE(fetch->text().remove(QLatin1Char('&')),
                 QStringLiteral("Fetch the Draws from Local Draws"));
        // The buttons sit below the hint's text, inside the page.
        QVERIFY(fetch->y() > stat->headerHeight() + 3 * fetch->fontMetrics().height());

        fetch->click();  // Update Draws
        QTRY_COMPARE_WITH_TIMEOUT(t.p().ws().drawCount(), 3, kLong);
        QVERIFY(!stat->showsNoDrawsHint());
        QVERIFY(fetch->isHidden());
        QVERIFY(import->isHidden());

        // A lottery whose entry has no source: only the import.
        t.start("uk649");
        stat = t.p().frame().statWindow(kNumberStatsChild);
        QVERIFY(stat->showsNoDrawsHint());
        QVERIFY(child<QPushButton>(stat, "hintFetchButton")->isHidden());
        QVERIFY(!child<QPushButton>(stat, "hintImportButton")->isHidden());
    }

    // Asked once per lottery, in the status bar; the answer is stored with the
    // sources; with a yes every opening checks in the background.
    void checkOnOpenIsOfferedOnceAndRemembered() {
        UpdateFixture t;
        t.writeSources("[ca649]\nsource = URL/draws.zip\n\n[uk649]\nsource = URL/draws.zip\n");
        QVERIFY(t.start());
        QWidget* offer = t.bar("drawsCheckOffer");
        QVERIFY(offer);
        QVERIFY(offer->isVisible());
        // The whole question is the tool tip; the text shortens itself to the room.
        const QString question = child<QLabel>(offer, "drawsCheckOfferText")->toolTip();
        QVERIFY2(question.contains(QStringLiteral("new draws of Canada Lotto 6/49 each time")),
                 qPrintable(question));
        QCOMPARE(t.p().ws().drawCount(), 0);  // nothing online before the answer
        // Later: not stored, asked again next time.
        child<QPushButton>(offer, "drawsCheckLater")->click();
        QVERIFY(!offer->isVisible());
        QVERIFY(t.sourcesText().find("check-on-open") == std::string::npos);

        QVERIFY(t.start());
        offer = t.bar("drawsCheckOffer");
        QVERIFY(offer->isVisible());
        child<QPushButton>(offer, "drawsCheckYes")->click();
        QVERIFY(!offer->isVisible());
        QVERIFY2(t.sourcesText().find("[ca649]\ncheck-on-open = yes") != std::string::npos,
                 t.sourcesText().c_str());
        // The answer starts the first check.
        QTRY_COMPARE_WITH_TIMEOUT(t.p().ws().drawCount(), 3, kLong);
        QTRY_VERIFY_WITH_TIMEOUT(t.status().contains(QStringLiteral("3 new draws added")), kLong);
        QVERIFY(!t.bar("drawsCheckProgress")->isVisible());

        // Opened again: no question, the check runs and finds nothing new.
        QVERIFY(t.start());
        QVERIFY(!t.bar("drawsCheckOffer")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(t.status().contains(QStringLiteral("has no new draws")), kLong);
        QCOMPARE(t.p().ws().drawCount(), 3);

        // No: stored, and the lottery is neither asked about nor checked again.
        QVERIFY(t.start("uk649"));
        offer = t.bar("drawsCheckOffer");
        QVERIFY(offer->isVisible());
        child<QPushButton>(offer, "drawsCheckNo")->click();
        QVERIFY(t.sourcesText().find("[uk649]\ncheck-on-open = no") != std::string::npos);
        QVERIFY(t.start("uk649"));
        QVERIFY(!t.bar("drawsCheckOffer")->isVisible());
        QVERIFY(!t.bar("drawsCheckProgress")->isVisible());
        QCOMPARE(t.p().ws().drawCount(), 0);
    }

    // The check on a slow source: its progress in the status bar, the window
    // free meanwhile, Stop ends it with nothing changed.
    void checkOnOpenStops() {
        UpdateFixture t;
        t.writeSources("[ca649]\ncheck-on-open = yes\nsource = URL/slow.csv\n");
        QVERIFY(t.start());
        QWidget* progress = t.bar("drawsCheckProgress");
        QVERIFY(progress);
        QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), kLong);
        // The window is not blocked: a command runs while the check waits.
        QVERIFY(!QApplication::activeModalWidget());
        t.p().frame().runCommand(cmd::kMonthFirstDates);
        QCOMPARE(t.p().ws().dateOrder(), 2);
        auto* stop = child<QPushButton>(progress, "drawsCheckStop");
        stop->click();
        QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), kLong);
        QVERIFY2(t.status().contains(QStringLiteral("stopped")), qPrintable(t.status()));
        QCOMPARE(t.p().ws().drawCount(), 0);
    }

    // Another lottery opened while a check runs: the check stops, its draws
    // reach no lottery, and the new lottery's own check runs.
    void anotherLotteryDuringACheck() {
        UpdateFixture t;
        t.writeSources(
            "[ca649]\ncheck-on-open = yes\nsource = URL/slow.csv\n\n"
            "[uk649]\ncheck-on-open = yes\nsource = URL/draws.zip\n");
        QVERIFY(t.start());
        QTRY_VERIFY_WITH_TIMEOUT(t.bar("drawsCheckProgress")->isVisible(), kLong);
        emit t.p().frame().openFileRequested(QStringLiteral("uk649.kel"));
        QCOMPARE(QString::fromLatin1(t.p().ws().lottery().name), QStringLiteral("UK Lotto"));
        QTRY_COMPARE_WITH_TIMEOUT(t.p().ws().drawCount(), 3, kLong);
        QTRY_VERIFY_WITH_TIMEOUT(t.status().contains(QStringLiteral("3 new draws added")), kLong);
        QVERIFY(!t.bar("drawsCheckProgress")->isVisible());
        QVERIFY(!QFile::exists(t.data.path() + QStringLiteral("/ca649.hst")) ||
                QFile(t.data.path() + QStringLiteral("/ca649.hst")).size() == 0);
    }
};

QTEST_MAIN(UpdateDrawsTest)
#include "update_draws_test.moc"
