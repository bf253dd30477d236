// The desktop program and the update server: a small HTTP server inside the
// test serves a tree; the program's start-up downloads, a lottery's new draws,
// the news and special messages, offline use and faults.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "core/session/command_rules.h"
#include "core/session/current_lottery.h"
#include "gui/online/gui_online.h"
#include "gui/online/online_commands.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// A one-request-per-connection HTTP/1.0 server on a free loopback port.
class TestServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        qint64 declaredLength = -1;  // more than the body: the answer is cut short
    };

    TestServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort());
    }
    void set(const QString& path, Answer a) { answers_[path] = std::move(a); }
    void set(const QString& path, const std::string& body) {
        set(path, Answer{200, QByteArray(body.data(), static_cast<qsizetype>(body.size())), -1});
    }

    QStringList requests;
    QStringList agents;

private:
    void serve(QTcpSocket* s) {
        QByteArray& in = pending_[s];
        in += s->readAll();
        if (!in.contains("\r\n\r\n")) return;
        const QList<QByteArray> lines = in.split('\n');
        const QList<QByteArray> first = lines[0].trimmed().split(' ');
        const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        for (const QByteArray& l : lines)
            if (l.toLower().startsWith("user-agent:"))
                agents << QString::fromLatin1(l.mid(11).trimmed());
        requests << path;
        pending_.remove(s);
        const Answer a = answers_.value(path, Answer{404, "not found", -1});
        QByteArray out =
            "HTTP/1.0 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
            QByteArray::number(a.declaredLength >= 0 ? a.declaredLength : a.body.size()) +
            "\r\nConnection: close\r\n\r\n" + a.body;
        s->write(out);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

std::string updateFile(const std::string& lotteries) {
    return "// test tree\r\n[paths]\r\nlottery2=lottery\r\nhistory2=history\r\n"
           "history_full2=full\r\nmessages=news\r\nwebsite=http://www.example.org/site\r\n"
           "[loadlots]3300\r\n" +
           lotteries;
}

const char* kNews =
    "<all>\r\nNews for everybody\r\n# remark\r\n<end>\r\n<special>\r\nFresh draws are "
    "in\r\n<end>\r\n";

std::string lotteryFile(const LotteryDefinition& lot) {
    return serializeLotteryRecord(lot) + std::string(kUserFilterBlockSize, '\0');
}

// Handles the modal dialogs named in `script` as they come, in order: each
// is pressed at its button, and its words are kept.
// A QObject, so that a pending look ends with it.
struct DialogScript : QObject {
    struct Step {
        QString dialog;
        QString button;
    };
    QList<Step> steps;
    QStringList seen;  // the dialogs met, each "name: text of its labels, lists and boxes"

    void run() { next(400); }

private:
    void next(int attempts) {
        QTimer::singleShot(10, this, [this, attempts] {
            if (steps.isEmpty()) return;
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != steps.first().dialog || !modal->isVisible()) {
                if (attempts > 0) next(attempts - 1);
                return;
            }
            QStringList words;
            for (auto* l : modal->findChildren<QLabel*>()) words << l->text();
            for (auto* l : modal->findChildren<QListWidget*>())
                for (int i = 0; i < l->count(); ++i) words << l->item(i)->text();
            for (auto* t : modal->findChildren<QPlainTextEdit*>()) words << t->toPlainText();
            seen << modal->objectName() + QStringLiteral(": ") + words.join(QLatin1Char('|'));
            const Step step = steps.takeFirst();
            if (auto* b = modal->findChild<QPushButton*>(step.button)) b->click();
            next(400);
        });
    }
};

}  // namespace

class OnlineTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartDownloadsMissingLotteriesAndTheCurrentLotterysNewDraws() {
        DataFolder data;
        const LotteryDefinition uk = data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        const LotteryDefinition de = sorvanta::testing::makeLottery("de649", "Germany Lotto");
        const DrawList serverDraws = sorvanta::testing::makeDraws(uk, 7);
        TestServer server;
        server.set(QStringLiteral("/kelupdates/kelupdates.txt"), updateFile("uk649\r\nde649\r\n"));
        server.set(QStringLiteral("/lottery/de649.kel"), lotteryFile(de));
        server.set(QStringLiteral("/history/uk649.hst"), serializeHistory(uk, 1, serverDraws));
        server.set(QStringLiteral("/news/kelmessages.txt"), kNews);

        Program p;
        p.settings.writeText("Settings", "UpdateServer", server.address());
        DialogScript script;
        script.steps = {
            {QStringLiteral("lotteriesAddedDialog"), QStringLiteral("closeButton")},
            {QStringLiteral("historyDownloadDoneDialog"), QStringLiteral("closeButton")},
            {QStringLiteral("webMessagesDialog"), QStringLiteral("closeButton")}};
        script.run();
        QVERIFY(p.startOn(data, "uk649"));

        QCOMPARE(script.seen.size(), 3);
        QVERIFY2(script.seen[0].contains(QStringLiteral("Germany Lotto")),
                 qPrintable(script.seen[0]));
        QVERIFY2(script.seen[1].contains(QStringLiteral("3|new draws")),
                 qPrintable(script.seen[1]));
        QVERIFY2(script.seen[2].endsWith(QStringLiteral("Fresh draws are in")),
                 qPrintable(script.seen[2]));
        QVERIFY(data.fs().exists("de649.kel"));
        QCOMPARE(p.ws().drawCount(), 7);
        QCOMPARE(p.ws().statistics().totalDraws, 7);
        QVERIFY(p.prompt.log.empty());
        QVERIFY(!server.agents.isEmpty());
        for (const QString& agent : server.agents)
            QCOMPARE(agent, QStringLiteral("VandorUser:3.304"));
    }

    // After new draws the special messages are shown without the server's
    // control characters; when they cannot be read, that is reported (it was
    // dropped without a word) and the new draws stay.
    void specialMessagesAreShownCleanOrTheirFailureIsReported() {
        const struct {
            const char* name;
            TestServer::Answer news;
            bool shown;
        } cases[] = {
            {"escape sequences",
             {200,
              "<special>\r\n\x1b]0;owned\x07"
              "Fresh\x1b[2J draws\x08\r\n<end>\r\n",
              -1},
             true},
            {"the news file fails", {500, "oops", -1}, false},
        };
        for (const auto& c : cases) {
            DataFolder data;
            const LotteryDefinition uk = data.add("uk649", "UK Lotto", 49, 6, 0, 4);
            TestServer server;
            server.set(QStringLiteral("/kelupdates/kelupdates.txt"), updateFile("uk649\r\n"));
            server.set(QStringLiteral("/history/uk649.hst"),
                       serializeHistory(uk, 1, sorvanta::testing::makeDraws(uk, 6)));
            server.set(QStringLiteral("/news/kelmessages.txt"), c.news);
            Program p;
            p.settings.writeText("Settings", "UpdateServer", server.address());
            DialogScript script;
            script.steps = {
                {QStringLiteral("historyDownloadDoneDialog"), QStringLiteral("closeButton")}};
            if (c.shown)
                script.steps.append(
                    {QStringLiteral("webMessagesDialog"), QStringLiteral("closeButton")});
            script.run();
            QVERIFY2(p.startOn(data, "uk649"), c.name);
            QCOMPARE(p.ws().drawCount(), 6);
            if (c.shown) {
                QCOMPARE(script.seen.size(), 2);
                QVERIFY2(script.seen[1].endsWith(QStringLiteral(": Fresh draws")),
                         qPrintable(script.seen[1]));
                QVERIFY(p.prompt.log.empty());
            } else {
                QCOMPARE(script.seen.size(), 1);
                QCOMPARE(p.prompt.log.size(), size_t{1});
                QVERIFY2(p.prompt.texts()[0].find("kelmessages.txt") != std::string::npos,
                         p.prompt.texts()[0].c_str());
            }
        }
    }

    // The special messages come after every history download, also when it
    // brought no new draws (they came only with new draws).
    void specialMessagesFollowADownloadWithoutNewDraws() {
        DataFolder data;
        const LotteryDefinition uk = data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        TestServer server;
        server.set(QStringLiteral("/kelupdates/kelupdates.txt"), updateFile("uk649\r\n"));
        server.set(QStringLiteral("/history/uk649.hst"),
                   serializeHistory(uk, 1, sorvanta::testing::makeDraws(uk, 4)));
        server.set(QStringLiteral("/news/kelmessages.txt"), kNews);
        Program p;
        p.settings.writeText("Settings", "UpdateServer", server.address());
        DialogScript script;
        script.steps = {{QStringLiteral("webMessagesDialog"), QStringLiteral("closeButton")}};
        script.run();
        QVERIFY(p.startOn(data, "uk649"));
        QCOMPARE(p.ws().drawCount(), 4);
        QCOMPARE(script.seen.size(), 1);
        QVERIFY2(script.seen[0].endsWith(QStringLiteral("Fresh draws are in")),
                 qPrintable(script.seen[0]));
    }

    // The problems quote the server's own names: the message box shows them as
    // they are, never as rich text.
    void theServersNamesAreNeverRichText() {
        QtPrompt prompt;
        Qt::TextFormat format = Qt::AutoText;
        onNextModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) format = box->textFormat();
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->accept();
        });
        reportOnlineProblems(prompt, {"<img src=\"x\"><b>x</b>: refused: not a lottery file name"});
        QCOMPARE(format, Qt::PlainText);
    }

    void theNewsCommandShowsTheMessagesForEverybody() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        TestServer server;
        server.set(QStringLiteral("/kelupdates/kelupdates.txt"), updateFile("uk649\r\n"));
        Program p;
        p.settings.writeText("Settings", "UpdateServer", server.address());
        QVERIFY(p.startOn(data, "uk649"));  // no new draws: no dialog at all

        DialogScript script;
        script.steps = {{QStringLiteral("webMessagesDialog"), QStringLiteral("closeButton")}};
        script.run();
        p.frame().runCommand(cmd::kNews);
        QCOMPARE(script.seen.size(), 1);
        QVERIFY2(script.seen[0].contains(fromCore(numberedString(308)).trimmed()),
                 qPrintable(script.seen[0]));

        server.set(QStringLiteral("/news/kelmessages.txt"), kNews);
        QString opened;
        p.frame().findChild<GuiOnline*>(QStringLiteral("online"))->openUrl = [&](const QString& u) {
            opened = u;
        };
        script.steps = {{QStringLiteral("webMessagesDialog"), QStringLiteral("visitButton")}};
        script.run();
        p.frame().runCommand(cmd::kNews);
        QCOMPARE(script.seen.size(), 2);
        QVERIFY2(script.seen[1].endsWith(QStringLiteral("News for everybody")),
                 qPrintable(script.seen[1]));
        QCOMPARE(opened, QStringLiteral("http://www.example.org/site"));
    }

    // Without a server nothing is fetched; News and Web Site say that no
    // server is set and where to set one (they did nothing at all).
    void withoutAServerNothingIsAskedOrFetched() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        TestServer server;
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        QVERIFY(p.prompt.log.empty());
        for (int command : {cmd::kNews, cmd::kWebSite}) {
            p.frame().runCommand(command);
            QCOMPARE(p.prompt.log.size(), size_t{1});
            QCOMPARE(p.prompt.log.back().text, std::string(GuiOnline::kNoServerText));
            p.prompt.log.clear();
        }
        QVERIFY(server.requests.isEmpty());
    }

    // "Check for updates now" tries the typed address and says what the server
    // offers; OK says what was set (saving gave no sign before).
    void theUpdateServerDialogChecksAndSaysWhatWasSet() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        TestServer server;
        server.set(QStringLiteral("/kelupdates/kelupdates.txt"), updateFile("uk649\r\nde649\r\n"));
        Program p;
        QVERIFY(p.startOn(data, "uk649"));
        bool shown = false;
        onNextModal([&](QWidget* w) {
            shown = true;
            const auto closer = qScopeGuard([w] {
                if (w->isVisible()) qobject_cast<QDialog*>(w)->reject();
            });
            QCOMPARE(w->objectName(), QStringLiteral("updateServerDialog"));
            w->findChild<QLineEdit*>(QStringLiteral("serverAddress"))
                ->setText(QString::fromStdString(server.address()));
            w->findChild<QPushButton*>(QStringLiteral("checkNowButton"))->click();
            QCOMPARE(p.prompt.log.size(), size_t{1});
            QVERIFY2(p.prompt.log.back().text.find("it offers 2 lotteries, 1 of them not in the "
                                                   "data folder yet") != std::string::npos,
                     p.prompt.log.back().text.c_str());
            QVERIFY(w->isVisible());
            w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        p.frame().runCommand(cmd::kUpdateServer);
        QVERIFY(shown);
        QCOMPARE(p.prompt.log.size(), size_t{2});
        QVERIFY(
            p.prompt.log.back().text.starts_with("The update server is now " + server.address()));
        QCOMPARE(p.settings.readText("Settings", "UpdateServer").value_or(""), server.address());
        QVERIFY(!data.fs().exists("de649.kel"));  // a check writes nothing
    }

    void anUnreachableServerAsksOnceAndTheNewsAsksAgain() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        data.add("de649", "Germany Lotto", 49, 6, 0, 4);
        Program p;
        p.settings.writeText("Settings", "UpdateServer", "http://127.0.0.1:9");
        p.prompt.queueChoice(1);  // Cancel
        QVERIFY(p.startOn(data, "uk649"));
        QCOMPARE(p.prompt.log.size(), size_t{1});
        // Another lottery becomes current: no further question.
        auto de = sorvanta::testing::makeLottery("de649", "Germany Lotto");
        QVERIFY(openChosenLottery(p.ws(), p.settings, de));
        QCOMPARE(p.prompt.log.size(), size_t{1});
        p.prompt.queueChoice(1);
        p.frame().runCommand(cmd::kNews);
        QCOMPARE(p.prompt.log.size(), size_t{2});
    }

    // A broken answer for each download: nothing changes, one message says so.
    void faultyDownloadsChangeNothingAndAreReportedOnce() {
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 0, 4);
        const std::string historyBefore = [&] {
            std::string b;
            readWholeFile(data.fs(), "uk649.hst", b);
            return b;
        }();
        TestServer server;
        server.set(QStringLiteral("/kelupdates/kelupdates.txt"),
                   updateFile("de649\r\nfr649\r\n../evil\r\n"));
        const std::string de =
            lotteryFile(sorvanta::testing::makeLottery("de649", "Germany Lotto"));
        server.set(
            QStringLiteral("/lottery/de649.kel"),
            TestServer::Answer{200, QByteArray(de.data(), 2000), static_cast<qint64>(de.size())});
        server.set(QStringLiteral("/lottery/fr649.kel"), TestServer::Answer{500, "oops", -1});
        server.set(QStringLiteral("/history/uk649.hst"),
                   TestServer::Answer{200, QByteArray(300, 'z'), -1});

        Program p;
        p.settings.writeText("Settings", "UpdateServer", server.address());
        QVERIFY(p.startOn(data, "uk649"));
        QVERIFY(!data.fs().exists("de649.kel"));
        QVERIFY(!data.fs().exists("fr649.kel"));
        std::string historyAfter;
        readWholeFile(data.fs(), "uk649.hst", historyAfter);
        QVERIFY(historyAfter == historyBefore);
        QCOMPARE(p.ws().drawCount(), 4);
        // One report for the start-up downloads (three problems), one for the history.
        QCOMPARE(p.prompt.log.size(), size_t{2});
        const auto texts = p.prompt.texts();
        QVERIFY(texts[0].find("de649.kel") != std::string::npos);
        QVERIFY(texts[0].find("fr649.kel") != std::string::npos);
        QVERIFY(texts[0].find("../evil") != std::string::npos);
        QVERIFY(texts[1].find("uk649.hst") != std::string::npos);
        QCOMPARE(server.requests.count(QStringLiteral("/lottery/de649.kel")), 1);
    }
};

QTEST_MAIN(OnlineTest)
#include "online_test.moc"
