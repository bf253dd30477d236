#include "core/base/cpu_count.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace sorvanta {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<std::int64_t> wholeNumber(std::string_view s) {
    s = trimmed(s);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> limitFromQuota(std::int64_t quota, std::int64_t period) {
    if (quota <= 0 || period <= 0) return std::nullopt;
    const std::int64_t cpus = (quota + period - 1) / period;
    return static_cast<int>(std::clamp<std::int64_t>(cpus, 1, 1 << 20));
}

std::optional<std::string> fileText(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int affinityCount() {
    // A mask wide enough for the machine; doubled while the kernel's is wider.
    for (int cpus = 1024; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set) break;
        const size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const int rc = sched_getaffinity(0, size, set);
        const int count = rc == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (rc == 0) return count;
        if (errno != EINVAL) break;
    }
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int>(hw);
}

// The cgroup paths of this process: the v2 path ("0::/a/b") and the v1 path of
// the cpu controller ("4:cpu,cpuacct:/a/b").
struct CgroupPaths {
    std::optional<std::string> v2;
    std::optional<std::string> v1Cpu;
};

CgroupPaths cgroupPaths() {
    CgroupPaths paths;
    const auto text = fileText("/proc/self/cgroup");
    if (!text) return paths;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            paths.v2 = path;
            continue;
        }
        std::istringstream names(controllers);
        std::string name;
        while (std::getline(names, name, ','))
            if (name == "cpu") paths.v1Cpu = path;
    }
    return paths;
}

// The folders from `root + path` up to `root`: a limit set on any of them holds.
std::vector<std::string> foldersUp(const std::string& root, std::string path) {
    std::vector<std::string> folders;
    while (!path.empty() && path != "/") {
        folders.push_back(root + path);
        const size_t slash = path.rfind('/');
        path = slash == std::string::npos ? std::string() : path.substr(0, slash);
    }
    folders.push_back(root);
    return folders;
}

std::optional<int> cgroupLimit() {
    const CgroupPaths paths = cgroupPaths();
    std::optional<int> limit;
    const auto tighten = [&limit](std::optional<int> l) {
        if (l && (!limit || *l < *limit)) limit = l;
    };
    if (paths.v2) {
        for (const std::string& folder : foldersUp("/sys/fs/cgroup", *paths.v2))
            if (const auto text = fileText(folder + "/cpu.max")) tighten(cpuLimitFromCpuMax(*text));
    }
    if (paths.v1Cpu) {
        for (const char* root : {"/sys/fs/cgroup/cpu,cpuacct", "/sys/fs/cgroup/cpu"}) {
            for (const std::string& folder : foldersUp(root, *paths.v1Cpu)) {
                const auto quota = fileText(folder + "/cpu.cfs_quota_us");
                const auto period = fileText(folder + "/cpu.cfs_period_us");
                if (quota && period) tighten(cpuLimitFromCfsQuota(*quota, *period));
            }
        }
    }
    return limit;
}

}  // namespace

std::optional<int> cpuLimitFromCpuMax(std::string_view text) {
    text = trimmed(text);
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view quota = text.substr(0, space);
    if (quota == "max") return std::nullopt;
    const auto q = wholeNumber(quota);
    const auto p = wholeNumber(text.substr(space + 1));
    if (!q || !p) return std::nullopt;
    return limitFromQuota(*q, *p);
}

std::optional<int> cpuLimitFromCfsQuota(std::string_view quota, std::string_view period) {
    const auto q = wholeNumber(quota);
    const auto p = wholeNumber(period);
    if (!q || !p) return std::nullopt;
    return limitFromQuota(*q, *p);
}

int allowedCpuCount() {
    int cpus = std::max(1, affinityCount());
    if (const auto limit = cgroupLimit()) cpus = std::min(cpus, *limit);
    return std::max(1, cpus);
}

std::optional<std::int64_t> memAvailableFromMeminfo(std::string_view text) {
    constexpr std::string_view kKey = "MemAvailable:";
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;
        line = trimmed(line.substr(kKey.size()));
        if (line.size() < 3 || line.substr(line.size() - 3) != " kB") return std::nullopt;
        const auto kb = wholeNumber(line.substr(0, line.size() - 3));
        if (!kb || *kb < 0) return std::nullopt;
        return *kb * 1024;
    }
    return std::nullopt;
}

std::optional<std::int64_t> availableMemoryBytes() {
    std::optional<std::int64_t> bytes;
    if (const auto text = fileText("/proc/meminfo")) bytes = memAvailableFromMeminfo(*text);
    if (const auto v2 = cgroupPaths().v2) {
        for (const std::string& folder : foldersUp("/sys/fs/cgroup", *v2)) {
            const auto max = fileText(folder + "/memory.max");
            const auto current = fileText(folder + "/memory.current");
            if (!max || !current) continue;
            const auto m = wholeNumber(*max);
            const auto c = wholeNumber(*current);
            if (!m || !c) continue;  // "max": no limit here
            const std::int64_t left = std::max<std::int64_t>(*m - *c, 0);
            if (!bytes || left < *bytes) bytes = left;
        }
    }
    return bytes;
}

int resolveThreadCount(int requested) {
    return requested >= 1 ? requested : allowedCpuCount();
}

}  // namespace sorvanta
