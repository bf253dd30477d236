#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "core/base/file_system.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_space.h"
#include "core/session/line_set_operations.h"
#include "core/session/workspace.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

// Save and Load of the current lines with the file work on a task, as the
// desktop program runs them.
class LineSetJobs : public ::testing::Test {
protected:
    LineSetJobs() : ws_(fs_, prompt_) {
        auto& s = testing::state(ws_);
        s.lottery.ballsDrawn = 6;
        s.lottery.highestNumber = 49;
        s.lineSetFileName = "Kellines.649";
        appendEveryLine(s.filterSet.lines, 6, 20);  // 38,760 lines
        s.lineCount = s.filterSet.lines.count();
    }
    // Runs the job's task to its end; with `stop`, Stop comes with the first
    // progress report (the work is then past its first 65,536 lines).
    // With `scan`, the reading of the titles on the task instead.
    template <class Job>
    void run(Job& job, bool stop = false, bool scan = false) {
        std::promise<void> done;
        TaskCallbacks cb;
        if (stop) cb.progress = [&job](int, std::int64_t) { job.stop(); };
        cb.finished = [&] { done.set_value(); };
        if (scan)
            job.startScan(cb);
        else
            job.start(cb);
        done.get_future().wait();
    }
    static SaveLineSetDialog answer(const char* title) {
        return [title](const SaveLineSetQuery&) {
            return std::optional<SaveLineSetAnswer>(SaveLineSetAnswer{title, false});
        };
    }
    MemoryFileSystem fs_;
    ScriptedPrompt prompt_;
    Workspace ws_;
};

TEST_F(LineSetJobs, SaveThenLoadReplacingAndAdding) {
    {
        LineSetSaveJob save(ws_);
        save.scanNow();
        ASSERT_TRUE(succeeded(prompt_, save.ask(ws_, answer("Twenty"))));
        run(save);
        ASSERT_TRUE(succeeded(prompt_, save.finish(ws_)));
    }
    EXPECT_EQ(ws_.currentLineSetTitle(), "Twenty");
    const std::string saved = fs_.files["Kellines.649"];
    EXPECT_EQ(saved.substr(0, 31), "\r\n[Twenty]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n");

    // Replace: the second set is emptied, the reduction ends.
    auto& s = testing::state(ws_);
    s.secondSet.lines.append(Line{{1, 2, 3, 4, 5, 6}, {0, 0}});
    s.reductionState = 1;
    prompt_.queueChoice(0);  // "Twenty"
    prompt_.queueChoice(0);  // Replace
    LoadLineSetResult r;
    {
        LineSetLoadJob load(ws_);
        run(load, false, true);
        ASSERT_TRUE(load.ask(ws_));
        run(load);
        r = load.finish(ws_);
    }
    EXPECT_TRUE(r.loaded && r.replaced);
    EXPECT_EQ(ws_.filterSet().lines.count(), 38'760);
    EXPECT_EQ(ws_.lineCount(), 38'760);
    EXPECT_TRUE(ws_.secondSet().lines.empty());
    EXPECT_EQ(ws_.reductionState(), 0);

    // Add: the lines read go after those held.
    prompt_.queueChoice(0);
    prompt_.queueChoice(1);
    {
        LineSetLoadJob load(ws_);
        load.scanNow();
        ASSERT_TRUE(load.ask(ws_));
        run(load);
        r = load.finish(ws_);
    }
    EXPECT_FALSE(r.replaced);
    EXPECT_EQ(ws_.lineCount(), 2 * 38'760);
    EXPECT_EQ(fs_.files["Kellines.649"], saved);
}

TEST_F(LineSetJobs, StopChangesNothing) {
    auto& s = testing::state(ws_);
    s.filterSet.lines.clear();
    appendEveryLine(s.filterSet.lines, 6, 30);  // 593,775 lines
    {
        LineSetSaveJob save(ws_);
        save.scanNow();
        ASSERT_TRUE(succeeded(prompt_, save.ask(ws_, answer("First"))));
        run(save);
        ASSERT_TRUE(succeeded(prompt_, save.finish(ws_)));
    }
    const std::string before = fs_.files["Kellines.649"];
    {
        LineSetSaveJob save(ws_);
        run(save, false, true);
        ASSERT_TRUE(succeeded(prompt_, save.ask(ws_, answer("Second"))));
        run(save, true);
        EXPECT_FALSE(succeeded(prompt_, save.finish(ws_)));
    }
    EXPECT_EQ(fs_.files["Kellines.649"], before);
    EXPECT_EQ(ws_.currentLineSetTitle(), "First");

    testing::state(ws_).filterSet.lines.clear();
    testing::state(ws_).lineCount = 0;
    prompt_.queueChoice(0);
    LineSetLoadJob load(ws_);
    load.scanNow();
    ASSERT_TRUE(load.ask(ws_));
    run(load, true);
    EXPECT_FALSE(load.finish(ws_).loaded);
    EXPECT_TRUE(ws_.filterSet().lines.empty());
    EXPECT_EQ(ws_.lineCount(), 0);
    for (const auto& entry : prompt_.log) EXPECT_NE(entry.kind, "inform");
}

// The desktop program's Save Line Set on disk: a set added to the file makes a
// new file renamed over the old one (a second name of the old file keeps its
// bytes), as every other write of a line set file does.
TEST(LineSetSaveOnDisk, AnAddedSetReplacesTheFileWhole) {
    testing::TempDir dir;
    DiskFileSystem fs(dir.str());
    ScriptedPrompt prompt;
    Workspace ws(fs, prompt);
    auto& s = testing::state(ws);
    s.lottery.ballsDrawn = 6;
    s.lottery.highestNumber = 49;
    s.lineSetFileName = "Kellines.649";
    appendEveryLine(s.filterSet.lines, 6, 20);
    s.lineCount = s.filterSet.lines.count();
    const auto save = [&](const char* title) {
        LineSetSaveJob job(ws);
        job.scanNow();
        if (!succeeded(ws.prompt(), job.ask(ws, [title](const SaveLineSetQuery&) {
                return std::optional<SaveLineSetAnswer>(SaveLineSetAnswer{title, false});
            })))
            return false;
        std::promise<void> done;
        TaskCallbacks cb;
        cb.finished = [&] { done.set_value(); };
        job.start(cb);
        done.get_future().wait();
        return succeeded(ws.prompt(), job.finish(ws));
    };
    ASSERT_TRUE(save("One"));
    std::string one;
    ASSERT_TRUE(readWholeFile(fs, "Kellines.649", one));
    std::filesystem::create_hard_link(dir.path() / "Kellines.649", dir.path() / "second-name");
    ASSERT_TRUE(save("Two"));
    std::string both, kept;
    ASSERT_TRUE(readWholeFile(fs, "Kellines.649", both));
    ASSERT_TRUE(readWholeFile(fs, "second-name", kept));
    EXPECT_TRUE(both.size() == 2 * one.size() - 2 && both.compare(0, one.size(), one) == 0)
        << both.size() << " bytes";
    EXPECT_TRUE(kept == one) << "the file was changed in place";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);  // no temporary file
}

}  // namespace
}  // namespace sorvanta
