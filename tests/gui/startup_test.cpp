// Start-up of the desktop program: the stored lottery, the chooser, the
// command-line file, and the ends of the start-up.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <functional>

#include "core/base/numbered_strings.h"
#include "core/base/profile_file.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/session/current_lottery.h"
#include "core/session/data_folder.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void storedLotteryOpensWithTitleStatusAndUseList() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 10);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        CMainFrame& f = p.frame();
        QCOMPARE(f.windowTitle(), QStringLiteral("Sorvanta - UK Lotto"));
        QCOMPARE(child<QLabel>(&f, "statusShape")->text(),
                 QStringLiteral("6 balls + 1 bonus ball, 59 numbers"));
        QCOMPARE(child<QLabel>(&f, "statusFilterFile")->text(), QStringLiteral("vandor.f59"));
        auto* use = child<QComboBox>(&f, "useList");
        QCOMPARE(use->count(), 3);
        QCOMPARE(use->itemText(0), QStringLiteral("Last Draw"));
        QCOMPARE(use->itemText(1), QStringLiteral("Last   2 Draws"));
        QCOMPARE(use->itemText(2), QStringLiteral("All 3 Draws"));
        QCOMPARE(use->currentIndex(), 2);
        QCOMPARE(child<QLabel>(&f, "totalDraws")->text(), QStringLiteral("3"));
        QVERIFY(p.prompt.log.empty());
        QVERIFY(QFile::exists(data.path() + QStringLiteral("/vandor.f59")));
        QCOMPARE(QDir::currentPath(), data.path());  // the working directory
    }

    void withoutLotteryTheChooserOpensAndItsChoiceIsRecorded() {
        DataFolder data;
        data.add("aaa", "Alpha Lotto", 45, 6, 0, 4);
        data.add("bbb", "Beta Lotto", 49, 6, 0, 2, 3);
        Program p;
        p.settings.controlIniPath =
            (data.path() + QStringLiteral("/../ctl-startup.ini")).toStdString();
        QStringList shown;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<CKelOpenLottery*>(w);
            QVERIFY(dialog);
            for (int i = 0; i < dialog->list()->count(); ++i)
                shown << dialog->list()->item(i)->text();
            QCOMPARE(dialog->list()->currentRow(), 0);
            QTest::keyClick(dialog->list(), Qt::Key_Down);  // over the separator
            QCOMPARE(dialog->list()->currentRow(), 2);
            child<QPushButton>(dialog, "okButton")->click();
        });
        QVERIFY(p.start(data.path()));
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0], QStringLiteral("Beta Lotto"));  // opened before
        QVERIFY(shown[1].startsWith(QStringLiteral("---")));
        QCOMPARE(shown[2], QStringLiteral("Alpha Lotto"));
        QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - Alpha Lotto"));
        QCOMPARE(p.settings.readText("Settings", "CurrentLottery"),
                 std::optional<std::string>("aaa.kel"));
        DiskFileSystem root("/");
        QCOMPARE(readProfileValue(root, p.settings.controlIniPath, "Screen Saver.Pelarind",
                                  "LotterySize"),
                 std::optional<std::string>("45"));
        QFile::remove(QString::fromStdString(p.settings.controlIniPath));
    }

    void cancellingTheChooserEndsTheRunNormally() {
        DataFolder data;
        data.add("aaa", "Alpha Lotto", 45, 6, 0, 4);
        Program p;
        onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!p.start(data.path()));
        QCOMPARE(p.app->exitCode(), 0);
        QVERIFY(!p.frame().isVisible());
        QVERIFY(!p.settings.readText("Settings", "CurrentLottery"));
        QVERIFY(p.settings.readText("Display", "Main"));  // the shutdown ran
    }

    void aHistoryFileArgumentOpensItsLottery() {
        DataFolder data;
        data.add("uk649", "UK Lotto 6/49", 49, 6, 1, 5);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 5);
        {
            Program p;
            QVERIFY(p.startOn(data, "ca649", QStringLiteral("\"/somewhere/else/uk649.hst\"")));
            QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - UK Lotto 6/49"));
        }  // one program at a time holds the data folder

        Program q;
        QVERIFY(q.startOn(data, "ca649", QStringLiteral("/somewhere/else/xx649.hst")));
        QCOMPARE(q.frame().windowTitle(), QStringLiteral("Sorvanta - Canada Lotto"));
    }

    void aDataFolderWithoutLotteriesGetsTheBundledOnesAndTheChooser() {
        DataFolder data;
        Program p;
        QStringList shown;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<CKelOpenLottery*>(w);
            QVERIFY(dialog);
            for (int i = 0; i < dialog->list()->count(); ++i)
                shown << dialog->list()->item(i)->text();
            dialog->reject();
        });
        QVERIFY(!p.start(data.path()));
        QCOMPARE(p.app->exitCode(), 0);
        QVERIFY(QFile::exists(data.path() + QStringLiteral("/uk659.kel")));
        QVERIFY(QFile::exists(data.path() + QStringLiteral("/demo649.hst")));
        QVERIFY(shown.contains(QStringLiteral("UK Lotto")));
        QVERIFY(p.prompt.log.empty());
    }

    void aDataFolderThatCannotBeMadeEndsWithString307() {
        DataFolder data;
        QFile file(data.path() + QStringLiteral("/plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Program p;
        QVERIFY(!p.start(data.path() + QStringLiteral("/plain-file/sub")));
        QCOMPARE(p.app->exitCode(), 1);
        QCOMPARE(p.prompt.log.back().text, std::string("Error initialising Vandor <5>"));
    }

    // Another program holds the data folder: the second one opens it read-only
    // (its saves are refused, nothing of the folder changes) or quits.
    void aDataFolderInUseOpensReadOnlyOrQuits() {
        qputenv("SORVANTA_LOCK_WAIT_MS", "0");
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        DataFolderLock held;
        QVERIFY(held.acquire(data.path().toStdString(), 0));
        const std::string kel = [&] {
            std::string bytes;
            readWholeFile(data.fs(), "uk659.kel", bytes);
            return bytes;
        }();
        {
            Program quits;
            quits.prompt.queueChoice(1);
            QVERIFY(!quits.startOn(data, "uk659"));
            QCOMPARE(quits.prompt.log.front().kind, std::string("choose:DataFolderInUse"));
        }
        {
            Program reads;
            reads.prompt.queueChoice(0);
            QVERIFY(reads.startOn(data, "uk659"));
            QVERIFY(reads.frame().windowTitle().endsWith(QStringLiteral("(read-only)")));
            QVERIFY(reads.app->workspace().fs().readOnly());
            reads.frame().close();
        }
        std::string after;
        readWholeFile(data.fs(), "uk659.kel", after);
        QVERIFY(after == kel);
        held.release();
        // With the folder free, the program takes its lock and asks nothing.
        Program owns;
        QVERIFY(owns.startOn(data, "uk659"));
        QVERIFY(!owns.app->workspace().fs().readOnly());
        QVERIFY(owns.prompt.log.empty());
        qunsetenv("SORVANTA_LOCK_WAIT_MS");
    }

    // A lock file that cannot be made is not "in use": the question says what
    // stands in the way instead.
    void aLockFileThatCannotBeMadeSaysWhy() {
        qputenv("SORVANTA_LOCK_WAIT_MS", "0");
        const struct {
            const char* name;
            std::function<void(const QString& lockPath)> plant;
            const char* why;
        } cases[] = {
            {"a folder", [](const QString& p) { QDir().mkpath(p); }, "is not a file"},
            {"a symbolic link",
             [](const QString& p) { QFile::link(QStringLiteral("/nonexistent/x"), p); },
             "is a symbolic link"},
        };
        for (const auto& c : cases) {
            DataFolder data;
            data.add("uk659", "UK Lotto", 59, 6, 1, 3);
            c.plant(data.path() + QLatin1Char('/') + QLatin1String(kDataFolderLockName));
            Program quits;
            quits.prompt.queueChoice(1);
            QVERIFY2(!quits.startOn(data, "uk659"), c.name);
            QVERIFY2(!quits.prompt.log.empty(), c.name);
            const std::string& text = quits.prompt.log.front().text;
            QVERIFY2(text.find(c.why) != std::string::npos, text.c_str());
            QVERIFY2(text.find("in use") == std::string::npos, text.c_str());
        }
        qunsetenv("SORVANTA_LOCK_WAIT_MS");
    }

    // A second start on a folder this user's program runs on hands its file to
    // that program, which opens it; the question is left for other holders.
    void aSecondStartHandsItsFileToTheRunningProgram() {
        qputenv("SORVANTA_LOCK_WAIT_MS", "0");
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        data.add("uk649", "Lotto 649", 49, 6, 1, 3);
        Program running;
        QVERIFY(running.startOn(data, "uk659"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.vandor.Sorvanta"));
        QCOMPARE(QString::fromLatin1(running.ws().lottery().name), QStringLiteral("UK Lotto"));
        {
            Program second;
            QVERIFY(!second.start(data.path(), data.path() + QStringLiteral("/uk649.hst")));
            QVERIFY(second.app->handedOver());
            QCOMPARE(second.app->exitCode(), 0);
            QVERIFY(second.prompt.log.empty());  // no read-only question
        }
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(running.ws().lottery().name),
                                  QStringLiteral("Lotto 649"), 20000);
        // A name no lottery of the folder has: said, and the lottery stays.
        {
            Program second;
            QVERIFY(!second.start(data.path(), QStringLiteral("/elsewhere/nosuch.kel")));
            QVERIFY(second.app->handedOver());
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            running.prompt.saw("No lottery of the data folder matches nosuch.kel."), 20000);
        QCOMPARE(QString::fromLatin1(running.ws().lottery().name), QStringLiteral("Lotto 649"));
        running.frame().close();
        qunsetenv("SORVANTA_LOCK_WAIT_MS");
    }

    void playDaysShowInTheTitle() {
        DataFolder data;
        auto lot = data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        lot.playDays() = 8 | 64;
        testing::writeLotteryFiles(data.fs(), lot);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        const QLocale l = QLocale::system();
        QCOMPARE(p.frame().windowTitle(),
                 QStringLiteral("Sorvanta - UK Lotto <%1 %2 only>")
                     .arg(l.dayName(3, QLocale::ShortFormat), l.dayName(6, QLocale::ShortFormat)));
    }

    void theCommandLineIsReadByItsRules() {
        using Action = StartCommand::Action;
        auto args = [](const char* line) {
            return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        struct Case {
            const char* line;
            Action action;
            const char* dataFolder;
            const char* argument;
            bool splash;
        };
        const Case cases[] = {
            {"sorvanta", Action::Start, "", "", true},
            {"sorvanta --data /d --no-splash x.kel", Action::Start, "/d", "x.kel", false},
            {"sorvanta --data=/d x.hst", Action::Start, "/d", "x.hst", true},
            {"sorvanta --help", Action::Help, "", "", true},
            {"sorvanta -h", Action::Help, "", "", true},
            {"sorvanta --version", Action::Version, "", "", true},
            {"sorvanta --bogus-option", Action::Error, "", "", true},
            {"sorvanta a.kel b.kel", Action::Error, "", "", true},
            {"sorvanta --data", Action::Error, "", "", true},
        };
        qunsetenv("SORVANTA_NO_SPLASH");
        for (const Case& c : cases) {
            const StartCommand r = parseStartCommand(args(c.line));
            QVERIFY2(r.action == c.action, c.line);
            if (c.action != Action::Start) continue;
            QCOMPARE(r.options.dataFolder, QString::fromLatin1(c.dataFolder));
            QCOMPARE(r.options.argument, QString::fromLatin1(c.argument));
            QCOMPARE(r.options.splash, c.splash);
        }
        QVERIFY(parseStartCommand(args("sorvanta --bogus-option"))
                    .text.contains(QStringLiteral("bogus-option")));
        QVERIFY(parseStartCommand(args("sorvanta --help"))
                    .text.contains(QStringLiteral("--no-splash")));
    }

    void theProgramRefusesAnUnknownOption() {
        // Before any window opens: exit status 1 and one line on stderr.
        QProcess run;
        run.start(QStringLiteral(SORVANTA_GUI_PATH), {QStringLiteral("--bogus-option")});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("bogus-option")), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QProcess help;
        help.start(QStringLiteral(SORVANTA_GUI_PATH), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(60000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().contains("Usage: sorvanta"));
    }

    // A history whose newest record is damaged: the program opens with every
    // other draw, its message box names the file, the count and the copy.
    void aDamagedHistoryRecordIsLeftOutAndSaid() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        const QString hst = data.path() + QStringLiteral("/uk659.hst");
        QFile file(hst);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray original = file.readAll();
        file.seek(0);
        file.write("x");
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray damaged = file.readAll();
        file.close();
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        QCOMPARE(p.ws().drawCount(), 5);
        const std::string path = hst.toStdString();
        QVERIFY(p.prompt.saw(strprintf(kHistoryDamagedKept, path.c_str(), "1 damaged record was", 5,
                                       (path + ".damaged").c_str())));
        QFile copy(hst + QStringLiteral(".damaged"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
        QVERIFY(damaged != original);
    }

    // The file argument names its lottery in any case; one that names no
    // lottery is said, and a copied lottery file is kept.
    void theArgumentIsMatchedInAnyCaseAndACopyIsKept() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 3);
        {
            Program p;
            QVERIFY(p.startOn(data, "ca649", QStringLiteral("/somewhere/UK659.HST")));
            QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - UK Lotto"));
            QVERIFY(p.prompt.log.empty());
        }
        QVERIFY(QFile::copy(data.path() + QStringLiteral("/uk659.kel"),
                            data.path() + QStringLiteral("/uk659x.kel")));
        {
            Program p;
            // The copy is not used: the chooser opens, and is cancelled.
            onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
            QVERIFY(!p.startOn(data, "uk659x", QStringLiteral("/somewhere/xx649.hst")));
            QVERIFY(
                p.prompt.saw(strprintf(kNoLotteryOfArgument, "/somewhere/xx649.hst", "xx649.kel")));
            const std::string copy = (data.path() + QStringLiteral("/uk659x.kel")).toStdString();
            QVERIFY(p.prompt.saw(strprintf(kLotteryFileOfOtherStem, copy.c_str(), "uk659.hst")));
            QVERIFY(QFile::exists(data.path() + QStringLiteral("/uk659x.kel")));
        }
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
