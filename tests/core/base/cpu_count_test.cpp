/*
 * Checks how a thread count is worked out from what the process may use, and how much memory it
 * may take. The quota and meminfo parsers get literal texts, so their cases give the same answer
 * on any machine. The other tests ask the running Linux system, so they compare results with each
 * other, with a bound or with the kernel's affinity mask instead of fixed numbers.
 */
#include "core/base/cpu_count.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace sorvanta {
namespace {

TEST(CpuCount, CgroupQuotaTextsGiveTheCpusRoundedUp) {
    struct Case {
        const char* text;
        std::optional<int> cpus;
    };
    // Each text is a quota and a period, and the result is their quotient rounded up: 150000 /
    // 100000 gives 2 and 1 / 100000 still gives 1. No limit ("max"), a zero period, a negative
    // quota and unreadable text give no value, which is different from a limit of 0.
    const std::vector<Case> v2 = {
        {"max 100000\n", std::nullopt},
        {"400000 100000\n", 4},
        {"150000 100000", 2},
        {"50000 100000\n", 1},
        {"1 100000", 1},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {"x 100000", std::nullopt},
        {"100000 0", std::nullopt},
        {"-1 100000", std::nullopt},
    };
    for (const Case& c : v2) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cpuLimitFromCpuMax(c.text), c.cpus);
    }
    // Here quota and period arrive as two texts, and a quota of -1 means no limit. 250000 / 100000
    // is 2.5 and rounds up to 3.
    EXPECT_EQ(cpuLimitFromCfsQuota("-1\n", "100000\n"), std::nullopt);
    EXPECT_EQ(cpuLimitFromCfsQuota("300000\n", "100000\n"), 3);
    EXPECT_EQ(cpuLimitFromCfsQuota("250000", "100000"), 3);
    EXPECT_EQ(cpuLimitFromCfsQuota("", "100000"), std::nullopt);
}

TEST(CpuCount, MeminfoTextsGiveTheAvailableBytes) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> bytes;
    };
    // The number counts only with its kB unit and is multiplied by 1024. An available 0 is a real
    // value, while a missing line, a non-number or a missing unit gives none.
    const std::vector<Case> cases = {
        {"MemTotal:       24000000 kB\nMemFree:   100 kB\nMemAvailable:   19000000 kB\n",
         std::int64_t{19000000} * 1024},
        {"MemAvailable: 0 kB", 0},
        {"MemTotal:       24000000 kB\nMemFree:   100 kB\n", std::nullopt},
        {"MemAvailable:   many kB\n", std::nullopt},
        {"MemAvailable:   12\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(memAvailableFromMeminfo(c.text), c.bytes);
    }
    const auto now = availableMemoryBytes();
    ASSERT_TRUE(now.has_value());
    EXPECT_GT(*now, 0);
}

TEST(CpuCount, ARequestedCountWinsOverTheAllowedCpus) {
    EXPECT_GE(allowedCpuCount(), 1);
    // Zero and negative requests both mean "use the allowed CPUs"; from 1 upwards the request is
    // taken as it is.
    EXPECT_EQ(resolveThreadCount(0), allowedCpuCount());
    EXPECT_EQ(resolveThreadCount(-3), allowedCpuCount());
    EXPECT_EQ(resolveThreadCount(1), 1);
    EXPECT_EQ(resolveThreadCount(7), 7);
}

// The count follows the affinity mask, not the machine's processors: a child
// restricted to one CPU, and one restricted to two, count that many.
TEST(CpuCount, TheAffinityMaskLimitsTheCount) {
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(sched_getaffinity(0, sizeof(mine), &mine), 0);
    std::vector<int> allowed;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &mine)) allowed.push_back(c);
    const int unrestricted = allowedCpuCount();
    // Only an upper bound holds here, as the count may be smaller than the mask.
    EXPECT_LE(unrestricted, static_cast<int>(allowed.size()));
    for (size_t keep : {size_t{1}, size_t{2}}) {
        // A size this machine cannot show is skipped: the child needs that many CPUs in its mask
        // and a count that nothing else holds below it.
        if (allowed.size() < keep || static_cast<size_t>(unrestricted) < keep) continue;
        SCOPED_TRACE(keep);
        // The mask is changed in a child so that the test process keeps its own; the count comes
        // back as the exit status.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (size_t i = 0; i < keep; ++i) CPU_SET(allowed[i], &set);
            // _exit skips the exit handlers and stream flushes the child inherited from the test
            // process. Status 100 matches neither expected count, so a failed call fails the test.
            if (sched_setaffinity(0, sizeof(set), &set) != 0) _exit(100);
            _exit(allowedCpuCount());
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(keep));
    }
}

}  // namespace
}  // namespace sorvanta
