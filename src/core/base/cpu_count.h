#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvanta {

// The number of CPUs this process may run on: the CPUs of its affinity mask,
// fewer where its cgroup (v2 cpu.max, v1 cpu.cfs_quota_us) allows less CPU time
// than that, at least 1. Read afresh on every call (a few system calls), as the
// mask may change while the program runs: every worker sizes its threads by it.
int allowedCpuCount();

// The thread count a worker uses for `requested`: requested itself when it is
// 1 or more, else allowedCpuCount().
int resolveThreadCount(int requested);

// The CPUs a cgroup v2 `cpu.max` text ("max 100000", "250000 100000") allows,
// rounded up; nullopt for no limit or an unreadable text.
std::optional<int> cpuLimitFromCpuMax(std::string_view text);

// The CPUs a cgroup v1 quota and period (cpu.cfs_quota_us, cpu.cfs_period_us)
// allow, rounded up; nullopt for no limit (quota -1) or unreadable texts.
std::optional<int> cpuLimitFromCfsQuota(std::string_view quota, std::string_view period);

// The memory this process may still take, in bytes: MemAvailable of
// /proc/meminfo, lowered to what a cgroup v2 memory.max leaves above its
// memory.current; nullopt when neither can be read.
std::optional<std::int64_t> availableMemoryBytes();

// MemAvailable of a /proc/meminfo text, in bytes; nullopt when missing.
std::optional<std::int64_t> memAvailableFromMeminfo(std::string_view text);

}  // namespace sorvanta
