// The relay that brings the reports of long work to the user-interface thread.
#include "gui/ui/task_relay.h"

#include <QSignalSpy>
#include <QThread>
#include <thread>

#include "core/base/task.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;

namespace {

// A report made on a worker thread waits in the event queue of the relay's thread until that
// thread's loop runs. The tests use this delay: the QTRY macros let reports in, and a plain join
// does not.
class TaskRelayTest : public QObject {
    Q_OBJECT
private slots:
    void reportsArriveOnTheRelaysThreadInOrder() {
        TaskRelay relay;
        QList<QPair<int, qint64>> progress;
        QStringList notes;
        QList<QThread*> threads;
        QList<int> own;
        bool finished = false;
        connect(&relay, &TaskRelay::progressed, &relay, [&](int percent, qint64 count) {
            progress.append({percent, count});
            threads.append(QThread::currentThread());
        });
        connect(&relay, &TaskRelay::noted, &relay,
                [&](const QString& text) { notes.append(text); });
        connect(&relay, &TaskRelay::finished, &relay, [&] {
            finished = true;
            threads.append(QThread::currentThread());
        });
        Task task;
        TaskCallbacks callbacks = relay.begin();
        // bind wraps the function so that a worker may call it while its body runs on the relay's
        // thread. The body can therefore append to the lists without a lock.
        auto row = relay.bind([&](int k, const std::string& text) {
            own.append(k);
            notes.append(QString::fromStdString(text));
        });
        task.start(
            [row](Task::Control& c) {
                const Progress p = c.reporter();
                p.note("Reading");
                p(10, 100);
                row(3, std::string("row three"));
                // The part covers 50 to 100 percent of the whole, so its own 100 percent arrives
                // as 100; the count of 200 passes unchanged.
                p.part(50, 100)(100, 200);
            },
            std::move(callbacks));
        // Finished is itself a queued report and comes after the others, so once it is seen the
        // lists are complete.
        QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);
        task.join();
        QCOMPARE(progress, (QList<QPair<int, qint64>>{{10, 100}, {100, 200}}));
        QCOMPARE(notes, (QStringList{QStringLiteral("Reading"), QStringLiteral("row three")}));
        QCOMPARE(own, QList<int>{3});
        for (QThread* t : threads) QCOMPARE(t, QThread::currentThread());
    }

    void aRunBegunOverDropsTheReportsOfTheEarlierOne() {
        TaskRelay relay;
        QList<qint64> counts;
        int finished = 0;
        QList<int> own;
        connect(&relay, &TaskRelay::progressed, &relay,
                [&](int, qint64 count) { counts.append(count); });
        connect(&relay, &TaskRelay::finished, &relay, [&] { ++finished; });

        // Reports made, still queued, when the next run begins: dropped.
        TaskCallbacks first = relay.begin();
        auto firstOwn = relay.bind([&](int k) { own.append(k); });
        // Joined at once, with no event loop running in between, so the three reports are still
        // waiting when the second run begins.
        std::thread([&] {
            first.progress(50, 1);
            firstOwn(1);
            first.finished();
        }).join();
        TaskCallbacks second = relay.begin();
        auto secondOwn = relay.bind([&](int k) { own.append(k); });
        std::thread([&] {
            second.progress(50, 2);
            secondOwn(2);
            second.finished();
        }).join();
        // One finish, not two: the first run's was dropped along with its progress and its bound
        // call.
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 30000);
        QCOMPARE(counts, QList<qint64>{2});
        QCOMPARE(own, QList<int>{2});

        // retire() drops those of the run in progress.
        TaskCallbacks third = relay.begin();
        std::thread([&] { third.progress(10, 3); }).join();
        // Ends the third run's reporting while its progress report is still queued.
        relay.retire();
        TaskCallbacks fourth = relay.begin();
        std::thread([&] { fourth.finished(); }).join();
        // The fourth run's finish was queued after the third's report. Once it has arrived, a
        // report of 3 would have been seen too, so its absence shows it was dropped.
        QTRY_COMPARE_WITH_TIMEOUT(finished, 2, 30000);
        QCOMPARE(counts, QList<qint64>{2});
    }
};

}  // namespace

QTEST_MAIN(TaskRelayTest)
#include "task_relay_test.moc"
