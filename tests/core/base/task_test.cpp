#include "core/base/task.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

namespace sorvanta {
namespace {

// A body that works until it is stopped, reporting as it goes.
void untilStopped(Task::Control& c) {
    for (std::int64_t i = 0; c.running(); ++i) {
        c.progress(static_cast<int>(i % 100), i);
        std::this_thread::yield();
    }
}

TEST(Task, RunsToItsEndReportingProgressThenFinished) {
    Task task;
    std::vector<std::pair<int, std::int64_t>> reports;
    std::vector<std::string> order;
    std::thread::id worker;
    std::atomic<bool> runningAtFinish{true};
    TaskCallbacks cb;
    cb.progress = [&](int percent, std::int64_t count) { reports.emplace_back(percent, count); };
    cb.finished = [&] {
        order.push_back("finished");
        worker = std::this_thread::get_id();
        runningAtFinish = task.running();
    };
    task.start(
        [&](Task::Control& c) {
            for (int p = 1; p <= 4; ++p) c.progress(p * 25, p * 10);
            EXPECT_TRUE(c.report([&] { order.push_back("result"); }));
            order.push_back("body");
        },
        cb);
    task.join();
    EXPECT_EQ(reports,
              (std::vector<std::pair<int, std::int64_t>>{{25, 10}, {50, 20}, {75, 30}, {100, 40}}));
    EXPECT_EQ(order, (std::vector<std::string>{"result", "body", "finished"}));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_FALSE(runningAtFinish);
    EXPECT_FALSE(task.running());
    EXPECT_TRUE(task.ended());

    // The same task runs again; start joins nothing left over.
    int second = 0;
    task.start([&](Task::Control&) { ++second; }, {});
    task.join();
    EXPECT_EQ(second, 1);
}

TEST(Task, StopIsAnsweredAndEndsTheReports) {
    Task task;
    std::atomic<int> progress{0}, finished{0};
    std::atomic<bool> reportAfterStop{false};
    TaskCallbacks cb;
    cb.progress = [&](int, std::int64_t) { ++progress; };
    cb.finished = [&] { ++finished; };
    std::promise<void> reporting;
    task.start(
        [&](Task::Control& c) {
            c.progress(0, 0);
            reporting.set_value();
            untilStopped(c);
            reportAfterStop = c.report([] {});
        },
        cb);
    reporting.get_future().wait();
    EXPECT_TRUE(task.running());
    task.stop();
    const int atStop = progress;
    task.join();
    EXPECT_EQ(progress, atStop);
    EXPECT_FALSE(reportAfterStop);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(task.running());
}

TEST(Task, AReportMayStopItsOwnTask) {
    Task task;
    int progress = 0, finished = 0;
    TaskCallbacks cb;
    cb.progress = [&](int, std::int64_t count) {
        ++progress;
        if (count == 3) task.stop();
    };
    cb.finished = [&] { ++finished; };
    task.start(untilStopped, cb);
    task.join();
    EXPECT_EQ(progress, 4);
    EXPECT_EQ(finished, 1);
}

TEST(Progress, PartMapsPerCentsIntoItsRangeAndKeepsTheFlagAndNotes) {
    std::vector<std::pair<int, std::int64_t>> reports;
    std::vector<std::string> notes;
    std::atomic<bool> running{true};
    const Progress whole{
        &running, [&](int percent, std::int64_t count) { reports.emplace_back(percent, count); },
        [&](const std::string& text) { notes.push_back(text); }};
    struct Case {
        int from, to, percent, expected;
    };
    for (const Case& c : {Case{0, 40, 0, 0}, Case{0, 40, 50, 20}, Case{0, 40, 100, 40},
                          Case{40, 80, 25, 50}, Case{80, 100, 100, 100}, Case{30, 30, 70, 30}}) {
        reports.clear();
        whole.part(c.from, c.to)(c.percent, 7);
        ASSERT_EQ(reports.size(), 1U) << c.from << ".." << c.to;
        EXPECT_EQ(reports[0], std::make_pair(c.expected, std::int64_t{7}))
            << c.from << ".." << c.to << " at " << c.percent;
    }
    // A part of a part: 50..100 of 0..40 is 20..40.
    reports.clear();
    whole.part(0, 40).part(50, 100)(50, 1);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{30, 1}}));

    const Progress inner = whole.part(10, 20);
    inner.note("pass 1");
    EXPECT_EQ(notes, std::vector<std::string>{"pass 1"});
    EXPECT_FALSE(inner.stopped());
    running = false;
    EXPECT_TRUE(inner.stopped());

    // Without a flag or receivers nothing is reported and nothing stops.
    const Progress none;
    none(50, 1);
    none.note("x");
    none.part(0, 50)(10, 1);
    EXPECT_FALSE(none.stopped());
}

TEST(Task, TheReporterCarriesTheFlagAndNoReportAfterStop) {
    Task task;
    std::vector<std::pair<int, std::int64_t>> reports;
    std::vector<std::string> notes;
    TaskCallbacks cb;
    cb.progress = [&](int percent, std::int64_t count) { reports.emplace_back(percent, count); };
    cb.note = [&](const std::string& text) { notes.push_back(text); };
    std::promise<void> reported, stopped;
    std::atomic<bool> sawStop{false};
    task.start(
        [&](Task::Control& c) {
            const Progress p = c.reporter();
            p.note("first");
            p.part(50, 100)(50, 3);
            reported.set_value();
            stopped.get_future().wait();
            sawStop = p.stopped();
            p(90, 4);
            p.note("late");
        },
        cb);
    reported.get_future().wait();
    task.stop();
    stopped.set_value();
    task.join();
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{75, 3}}));
    EXPECT_EQ(notes, std::vector<std::string>{"first"});
}

TEST(Task, DestructorStopsAndJoins) {
    std::atomic<int> finished{0};
    std::atomic<bool> returned{false};
    {
        Task task;
        TaskCallbacks cb;
        cb.finished = [&] { ++finished; };
        task.start(
            [&](Task::Control& c) {
                untilStopped(c);
                returned = true;
            },
            cb);
    }
    EXPECT_TRUE(returned);
    EXPECT_EQ(finished, 1);

    // A task never started, and one whose run was joined, are destroyed at once.
    { Task idle; }
    Task done;
    done.start([](Task::Control&) {});
    done.join();
}

// A stopped task whose body is slow to notice (held at a gate here) does not
// hold up the next one: the reaper keeps it and joins it once it has ended.
TEST(TaskReaper, AStoppedSlowTaskDoesNotBlockARestart) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<int> slowFinished{0};
    TaskReaper reaper;

    auto slow = std::make_unique<Task>();
    TaskCallbacks slowCb;
    slowCb.finished = [&] { ++slowFinished; };
    slow->start([open](Task::Control&) { open.wait(); }, slowCb);
    reaper.retire(std::move(slow));  // returns while the body is held
    EXPECT_EQ(reaper.size(), 1u);

    auto next = std::make_unique<Task>();
    std::promise<std::int64_t> counted;
    next->start([&](Task::Control& c) { c.report([&] { counted.set_value(42); }); });
    EXPECT_EQ(counted.get_future().get(), 42);
    next->join();
    EXPECT_EQ(slowFinished, 0);

    gate.set_value();
    while (reaper.size() > 0) {
        reaper.reap();
        std::this_thread::yield();
    }
    EXPECT_EQ(slowFinished, 1);
    reaper.retire(nullptr);
    EXPECT_EQ(reaper.size(), 0u);
}

TEST(TaskReaper, DestructorJoinsTheTasksLeft) {
    std::atomic<int> returned{0};
    {
        TaskReaper reaper;
        for (int i = 0; i < 3; ++i) {
            auto task = std::make_unique<Task>();
            task->start([&](Task::Control& c) {
                untilStopped(c);
                ++returned;
            });
            reaper.retire(std::move(task));
        }
    }
    EXPECT_EQ(returned, 3);
}

}  // namespace
}  // namespace sorvanta
