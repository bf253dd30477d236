// Update Draws from the menu and the draws tool bar: a lottery's results
// source on a local server, the progress window and its Stop, a lottery
// without a source.
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "core/session/command_rules.h"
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

struct UpdateFixture {
    DataFolder data;
    Program p;
    sorvanta::testing::TempDir site;
    std::unique_ptr<sorvanta::testing::UpdateServerProcess> server;

    bool start() {
        data.add("ca649", "Canada Lotto 6/49", 49, 6, 1, 0);
        writeSite("draws.zip", sorvanta::testing::makeZip({{"649.csv", kDraws, ""}}));
        writeSite("slow.csv", kDraws);
        server = std::make_unique<sorvanta::testing::UpdateServerProcess>(
            site.path(), std::vector<std::string>{"slow.csv"});
        if (server->address().empty()) return false;
        return p.startOn(data, "ca649");
    }
    void writeSite(const char* name, const std::string& bytes) {
        QFile f(QString::fromStdString((site.path() / name).string()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void setSource(const std::string& name) {
        QFile f(data.path() + QStringLiteral("/results-sources.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const std::string text = name.empty()
                                     ? "[ca649]\n"
                                     : "[ca649]\nsource = " + server->address() + "/" + name + "\n";
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string lastMessage() const { return p.prompt.log.empty() ? "" : p.prompt.log.back().text; }
};

}  // namespace

class UpdateDrawsTest : public QObject {
    Q_OBJECT
private slots:
    void fetchesTheSourceAndStopChangesNothing() {
        UpdateFixture t;
        QVERIFY(t.start());
        QAction* update = t.p.frame().commands().action(cmd::kUpdateDraws);
        QVERIFY(update);
        t.p.frame().updateCommands();
        QVERIFY(update->isEnabled());
        auto* bar = t.p.frame().findChild<QToolBar*>(QStringLiteral("drawsToolBar"));
        QVERIFY(bar);
        QVERIFY(bar->actions().contains(update));

        t.setSource("draws.zip");
        update->trigger();
        QCOMPARE(t.p.ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("3 new draws added, 0 already held") != std::string::npos,
                 t.lastMessage().c_str());
        // Again: nothing new.
        t.p.frame().runCommand(cmd::kUpdateDraws);
        QCOMPARE(t.p.ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("0 new draws added, 3 already held") != std::string::npos,
                 t.lastMessage().c_str());

        // A slow server: the progress window's Stop ends it, nothing changes.
        t.setSource("slow.csv");
        // The window shows what it downloads; Stop once a few bytes came in.
        bool sawProgress = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* progress =
                t.p.frame().findChild<QProgressDialog*>(QStringLiteral("updateDrawsProgress"));
            if (!progress || !progress->isVisible() ||
                !progress->labelText().contains(QStringLiteral("slow.csv")))
                return;
            sawProgress = true;
            poll.stop();
            auto* stopButton = progress->findChild<QPushButton*>();
            QVERIFY(stopButton);
            QCOMPARE(stopButton->text(), QStringLiteral("Stop"));
            stopButton->click();
        });
        poll.start(20);
        t.p.frame().runCommand(cmd::kUpdateDraws);
        poll.stop();
        QVERIFY(sawProgress);
        QCOMPARE(t.p.ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("stopped: the history is unchanged") != std::string::npos,
                 t.lastMessage().c_str());

        // A lottery without a source says so.
        t.setSource("");
        t.p.frame().runCommand(cmd::kUpdateDraws);
        QCOMPARE(t.p.ws().drawCount(), 3);
        QVERIFY2(t.lastMessage().find("has no results source") != std::string::npos,
                 t.lastMessage().c_str());
    }
};

QTEST_MAIN(UpdateDrawsTest)
#include "update_draws_test.moc"
