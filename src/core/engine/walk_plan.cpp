#include "core/engine/walk_plan.h"

#include <bit>

namespace sorvanta {

namespace {

bool ruleAccepts(const WalkRule& r, const std::uint8_t* x, int k, std::uint64_t mask) {
    switch (r.kind) {
        case RuleKind::Count:
            return (r.pass >> std::popcount(mask & r.members)) & 1;
        case RuleKind::Sum: {
            int s = 0;
            for (int i = 0; i < k; ++i) s += x[i];
            return s < static_cast<int>(r.passValue.size()) && r.passValue[static_cast<size_t>(s)];
        }
        case RuleKind::Width: {
            const int w = x[k - 1] - x[0];
            return w >= 0 && w < static_cast<int>(r.passValue.size()) &&
                   r.passValue[static_cast<size_t>(w)];
        }
        case RuleKind::Consecutive: {
            unsigned bits = 0;
            for (int i = 0; i < 5; ++i) {
                const int next = i + 1 < k ? x[i + 1] : 0;
                bits = (bits << 1) | unsigned(x[i] + 1 == next);
            }
            return (r.pass >> bits) & 1;
        }
        case RuleKind::Spacing: {
            if (r.index + 1 >= k) return false;
            const int s = x[r.index + 1] - x[r.index] - 1;
            return s >= 0 && s < 64 && ((r.pass >> s) & 1);
        }
        case RuleKind::Partition: {
            std::array<int, 12> counts{};
            for (int i = 0; i < k; ++i) ++counts[r.classOf[x[i]]];
            if (k == 5) counts[static_cast<size_t>(r.classes)] = 1;
            const int g = r.groupOfCounts(counts);
            return g >= 0 && ((r.pass >> g) & 1);
        }
        case RuleKind::Position:
            return r.index >= 1 && r.index <= k && ((r.members >> x[r.index - 1]) & 1);
    }
    return false;
}

bool allowed(std::uint64_t failuresMask, int failures) {
    return failures < 64 && ((failuresMask >> failures) & 1);
}

}  // namespace

bool planAcceptsLine(const WalkPlan& plan, const std::uint8_t* x) {
    const int k = plan.balls;
    std::uint64_t mask = 0;
    for (int i = 0; i < k; ++i) mask |= std::uint64_t{1} << x[i];
    int groupFailures = 0, setFailures = 0;
    for (const WalkRule& r : plan.rules) {
        if (ruleAccepts(r, x, k, mask)) continue;
        switch (r.role) {
            case RuleRole::Strict:
                return false;
            case RuleRole::GroupCounted:
                ++groupFailures;
                break;
            case RuleRole::SetCounted:
                ++setFailures;
                break;
        }
    }
    if (!allowed(plan.allowedGroupFailures, groupFailures)) return false;
    if (!allowed(plan.allowedSetFailures, setFailures)) return false;
    for (const auto& t : plan.lineTests)
        if (!t->passes(x, mask)) return false;
    return true;
}

}  // namespace sorvanta
