#include "core/engine/combination_walker.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "core/base/binomial.h"

namespace sorvanta {

namespace {

constexpr std::uint64_t bit(int n) {
    return std::uint64_t{1} << n;
}
// Bits lo..hi (empty when hi < lo); lo, hi within 0..63.
constexpr std::uint64_t bitRange(int lo, int hi) {
    if (hi < lo) return 0;
    const std::uint64_t upper = hi >= 63 ? ~std::uint64_t{0} : (bit(hi + 1) - 1);
    return upper & ~(bit(lo) - 1);
}
int highestBit(std::uint64_t m) {
    return m ? 63 - std::countl_zero(m) : -1;
}
int lowestBit(std::uint64_t m) {
    return m ? std::countr_zero(m) : 64;
}

}  // namespace

std::shared_ptr<const CombinationWalker::PartitionStates> CombinationWalker::partitionStates(
    int classes, int balls) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::shared_ptr<const PartitionStates>> cache;
    std::lock_guard lock(mutex);
    auto& slot = cache[{classes, balls}];
    if (slot) return slot;

    auto ps = std::make_shared<PartitionStates>();
    const auto c = static_cast<size_t>(classes);
    // States are the class counts of the first j numbers, j <= k-1, found from
    // the empty one; a state's counts are packed four bits per class.
    auto packed = [](const std::array<int, 12>& counts) {
        std::uint64_t key = 0;
        for (int v : counts) key = (key << 4) | static_cast<std::uint64_t>(v);
        return key;
    };
    std::vector<std::array<int, 12>> states{std::array<int, 12>{}};
    ps->totals = {0};
    std::unordered_map<std::uint64_t, int> ids{{0, 0}};
    for (size_t st = 0; st < states.size(); ++st) {
        if (ps->totals[st] == balls - 1) continue;
        ps->trans.resize(states.size() * c, 0);
        for (size_t cl = 0; cl < c; ++cl) {
            auto next = states[st];
            ++next[cl];
            auto [it, added] = ids.emplace(packed(next), static_cast<int>(states.size()));
            if (added) {
                states.push_back(next);
                ps->totals.push_back(ps->totals[st] + 1);
            }
            ps->trans[st * c + cl] = static_cast<std::uint16_t>(it->second);
        }
    }
    ps->trans.resize(states.size() * c, 0);
    // The line a last number completes, as its multiset of counts: the group
    // depends on nothing else.
    std::map<std::array<int, 12>, std::uint16_t> multisetIds;
    ps->multisetAfter.assign(states.size() * c, 0);
    for (size_t st = 0; st < states.size(); ++st) {
        if (ps->totals[st] != balls - 1) continue;
        for (size_t cl = 0; cl < c; ++cl) {
            auto full = states[st];
            ++full[cl];
            if (balls == 5) full[c] = 1;
            auto key = full;
            std::sort(key.begin(), key.end());
            auto [it, added] =
                multisetIds.emplace(key, static_cast<std::uint16_t>(ps->multisets.size()));
            if (added) ps->multisets.push_back(full);
            ps->multisetAfter[st * c + cl] = it->second;
        }
    }
    slot = ps;
    return slot;
}

void CollectingSink::leaf(const std::uint8_t* prefix, std::uint64_t bits) {
    Line l{};
    for (int i = 0; i < balls - 1; ++i) l.numbers[i] = prefix[i];
    while (bits) {
        l.numbers[balls - 1] = static_cast<std::uint8_t>(std::countr_zero(bits));
        out->push_back(l);
        bits &= bits - 1;
    }
}

CombinationWalker::CombinationWalker(const WalkPlan& plan)
    : n_(plan.highest), k_(plan.balls), lineTests_(plan.lineTests) {
    if (k_ < 5 || k_ > 6 || n_ < k_ || n_ > 62) throw std::invalid_argument("lottery shape");
    all_ = bitRange(1, n_);
    allowedGroup_ = plan.allowedGroupFailures;
    allowedSet_ = plan.allowedSetFailures;

    // Strict rules first: they end most prefixes and leaves early.
    std::vector<const WalkRule*> ordered;
    for (const auto& r : plan.rules)
        if (r.role == RuleRole::Strict) ordered.push_back(&r);
    for (const auto& r : plan.rules)
        if (r.role != RuleRole::Strict) ordered.push_back(&r);
    if (ordered.size() > kMaxRules) throw std::invalid_argument("too many rules");

    int slots = 0;
    for (const WalkRule* in : ordered) {
        Rule r;
        r.kind = in->kind;
        r.role = in->role;
        r.index = in->index;
        r.members = in->members & all_;
        r.pass = in->pass;
        if (r.kind == RuleKind::Count || r.kind == RuleKind::Partition) r.slot = slots++;
        if (r.role == RuleRole::GroupCounted) r.failBit = groupCounted_++;
        if (r.role == RuleRole::SetCounted) r.failBit = setCounted_++;
        compileRule(*in, r);
        rules_.push_back(std::move(r));
    }
    maxGroupFails_ = std::min(highestBit(allowedGroup_), groupCounted_);
    maxSetFails_ = std::min(highestBit(allowedSet_), setCounted_);

    // Tasks by the first two numbers.
    for (int a = 1; a <= n_ - k_ + 1; ++a)
        for (int b = a + 1; b <= n_ - k_ + 2; ++b) {
            Task t;
            t.first = static_cast<std::uint8_t>(a);
            t.second = static_cast<std::uint8_t>(b);
            t.lines = binomial(n_ - b, k_ - 2);
            t.firstRank = total_;
            total_ += t.lines;
            tasks_.push_back(t);
        }
}

void CombinationWalker::compileRule(const WalkRule& in, Rule& r) {
    const int n = n_;
    switch (r.kind) {
        case RuleKind::Count: {
            r.pass &= bitRange(0, 6);
            r.minPass = lowestBit(r.pass);
            for (int x = 0; x <= n; ++x) {
                const std::uint64_t above = all_ & ~(bit(x + 1) - 1);
                r.above[static_cast<size_t>(x)] =
                    static_cast<std::uint8_t>(std::popcount(r.members & above));
                r.nonAbove[static_cast<size_t>(x)] =
                    static_cast<std::uint8_t>(std::popcount(above & ~r.members));
            }
            break;
        }
        case RuleKind::Sum:
        case RuleKind::Width: {
            const int size = static_cast<int>(in.passValue.size());
            r.passBelow.assign(static_cast<size_t>(size) + 1, 0);
            r.minPass = 1 << 20;
            for (int v = 0; v < size; ++v) {
                const bool p = in.passValue[static_cast<size_t>(v)];
                r.passBelow[static_cast<size_t>(v) + 1] = r.passBelow[static_cast<size_t>(v)] + p;
                if (p) {
                    if (r.maxPass < 0) r.minPass = v;
                    r.maxPass = v;
                }
            }
            auto passes = [&](int v) {
                return v >= 0 && v < size && in.passValue[static_cast<size_t>(v)];
            };
            if (r.kind == RuleKind::Sum) {
                // By the sum of the first k-1 numbers.
                const int maxPrefix = (k_ - 1) * n;
                r.leaf.assign(static_cast<size_t>(maxPrefix) + 1, 0);
                for (int s = 0; s <= maxPrefix; ++s)
                    for (int x = 1; x <= n; ++x)
                        if (passes(s + x)) r.leaf[static_cast<size_t>(s)] |= bit(x);
            } else {
                // By the first number.
                r.leaf.assign(static_cast<size_t>(n) + 1, 0);
                for (int first = 1; first <= n; ++first)
                    for (int x = first + 1; x <= n; ++x)
                        if (passes(x - first)) r.leaf[static_cast<size_t>(first)] |= bit(x);
            }
            break;
        }
        case RuleKind::Consecutive:
            break;
        case RuleKind::Spacing: {
            r.maxPass = highestBit(r.pass);
            // By the number before the last.
            r.leaf.assign(static_cast<size_t>(n) + 1, 0);
            for (int prev = 1; prev <= n; ++prev)
                for (int x = prev + 1; x <= n; ++x)
                    if ((r.pass >> (x - prev - 1)) & 1) r.leaf[static_cast<size_t>(prev)] |= bit(x);
            // A gap that a line of k numbers does not have never passes.
            if (r.index < 0 || r.index + 1 >= k_) r.pass = 0, r.maxPass = -1;
            break;
        }
        case RuleKind::Partition: {
            // States: the class counts of the first j numbers, j <= k-1.
            r.classes = in.classes;
            r.classOf = in.classOf;
            const int c = in.classes;
            if (c < 1 || c > 11) throw std::invalid_argument("partition classes");
            r.states = partitionStates(c, k_);
            const PartitionStates& ps = *r.states;
            std::vector<std::uint64_t> classMask(static_cast<size_t>(c), 0);
            for (int x = 1; x <= n; ++x) classMask[r.classOf[static_cast<size_t>(x)]] |= bit(x);
            std::vector<bool> passes(ps.multisets.size());
            for (size_t m = 0; m < ps.multisets.size(); ++m) {
                const int g = in.groupOfCounts(ps.multisets[m]);
                passes[m] = g >= 0 && ((r.pass >> g) & 1);
            }
            r.leaf.assign(ps.totals.size(), 0);
            for (size_t st = 0; st < ps.totals.size(); ++st) {
                if (ps.totals[st] != k_ - 1) continue;
                for (int cl = 0; cl < c; ++cl)
                    if (passes[ps.multisetAfter[st * static_cast<size_t>(c) +
                                                static_cast<size_t>(cl)]])
                        r.leaf[st] |= classMask[static_cast<size_t>(cl)];
            }
            break;
        }
        case RuleKind::Position:
            if (r.index < 1 || r.index > k_) r.members = 0;
            break;
    }
}

int CombinationWalker::step(const Node& p, Node& c, int d, int x) const {
    c.x = p.x;
    c.x[static_cast<size_t>(d)] = static_cast<std::uint8_t>(x);
    c.mask = p.mask | bit(x);
    c.sum = p.sum + x;
    c.cons = d == 0 ? 0 : (p.cons << 1) | unsigned(p.x[static_cast<size_t>(d - 1)] + 1 == x);
    c.groupFailed = p.groupFailed;
    c.setFailed = p.setFailed;
    c.groupFails = p.groupFails;
    c.setFails = p.setFails;
    c.dead = false;
    const int r = k_ - 1 - d;  // numbers still to come after x
    for (const Rule& rule : rules_) {
        bool ok = true;
        bool fromHere = false;
        switch (rule.kind) {
            case RuleKind::Count: {
                const int cnt =
                    p.count[static_cast<size_t>(rule.slot)] + int((rule.members >> x) & 1);
                c.count[static_cast<size_t>(rule.slot)] = static_cast<std::uint8_t>(cnt);
                const int lo = cnt + std::max(0, r - rule.nonAbove[static_cast<size_t>(x)]);
                const int hi = cnt + std::min(r, int(rule.above[static_cast<size_t>(x)]));
                ok = (rule.pass & bitRange(lo, hi)) != 0;
                // The most members any larger x at this depth could still lead to.
                const int reach = p.count[static_cast<size_t>(rule.slot)] +
                                  std::min(r + 1, int(rule.above[static_cast<size_t>(x - 1)]));
                fromHere = reach < rule.minPass;
                break;
            }
            case RuleKind::Sum: {
                const int minTotal = c.sum + r * x + r * (r + 1) / 2;
                const int maxTotal = c.sum + r * n_ - r * (r - 1) / 2;
                ok = anyPass(rule, minTotal, maxTotal);
                fromHere = minTotal > rule.maxPass;
                break;
            }
            case RuleKind::Width: {
                const int first = c.x[0];
                const int minWidth = d == 0 ? k_ - 1 : x - first + r;
                const int maxWidth = n_ - first;
                ok = anyPass(rule, minWidth, maxWidth);
                fromHere = d == 0 ? maxWidth < rule.minPass : minWidth > rule.maxPass;
                break;
            }
            case RuleKind::Consecutive:
                continue;
            case RuleKind::Spacing:
                if (rule.index + 1 == d) {
                    const int skipped = x - p.x[static_cast<size_t>(d - 1)] - 1;
                    ok = (rule.pass >> skipped) & 1;
                    fromHere = skipped > rule.maxPass;
                } else if (rule.maxPass < 0) {
                    ok = false;  // a gap this lottery's lines do not have
                }
                break;
            case RuleKind::Partition:
                c.part[static_cast<size_t>(rule.slot)] =
                    rule.states->trans[static_cast<size_t>(p.part[static_cast<size_t>(rule.slot)]) *
                                           static_cast<size_t>(rule.classes) +
                                       rule.classOf[static_cast<size_t>(x)]];
                continue;
            case RuleKind::Position:
                if (rule.index - 1 == d)
                    ok = (rule.members >> x) & 1;
                else if (rule.members == 0)
                    ok = false;
                break;
        }
        if (ok) continue;
        switch (rule.role) {
            case RuleRole::Strict:
                return fromHere ? kDeadFromHere : kDead;
            case RuleRole::GroupCounted:
                if (!((c.groupFailed >> rule.failBit) & 1)) {
                    c.groupFailed |= bit(rule.failBit);
                    if (++c.groupFails > maxGroupFails_) return kDead;
                }
                break;
            case RuleRole::SetCounted:
                if (!((c.setFailed >> rule.failBit) & 1)) {
                    c.setFailed |= bit(rule.failBit);
                    if (++c.setFails > maxSetFails_) return kDead;
                }
                break;
        }
    }
    return kAlive;
}

std::uint64_t CombinationWalker::leafMask(const Node& c, int x) const {
    const std::uint64_t valid = all_ & ~((bit(1) << x) - 1);
    std::uint64_t accepted = valid;
    MaskCounter groupFails, setFails;
    for (const Rule& rule : rules_) {
        if (rule.role == RuleRole::GroupCounted && ((c.groupFailed >> rule.failBit) & 1)) continue;
        if (rule.role == RuleRole::SetCounted && ((c.setFailed >> rule.failBit) & 1)) continue;
        std::uint64_t m = ~std::uint64_t{0};
        switch (rule.kind) {
            case RuleKind::Count: {
                const int cnt = c.count[static_cast<size_t>(rule.slot)];
                m = (((rule.pass >> cnt) & 1) ? ~rule.members : 0) |
                    (((rule.pass >> (cnt + 1)) & 1) ? rule.members : 0);
                break;
            }
            case RuleKind::Sum:
                m = rule.leaf[static_cast<size_t>(c.sum)];
                break;
            case RuleKind::Width:
                m = rule.leaf[c.x[0]];
                break;
            case RuleKind::Consecutive: {
                const unsigned pattern0 = k_ == 6 ? (c.cons << 1) : (c.cons << 2);
                const unsigned pattern1 = k_ == 6 ? pattern0 | 1 : pattern0 | 2;
                const std::uint64_t next = bit(x + 1);
                m = (((rule.pass >> pattern0) & 1) ? ~next : 0) |
                    (((rule.pass >> pattern1) & 1) ? next : 0);
                break;
            }
            case RuleKind::Spacing:
                if (rule.index == k_ - 2) m = rule.leaf[static_cast<size_t>(x)];
                break;
            case RuleKind::Partition:
                m = rule.leaf[c.part[static_cast<size_t>(rule.slot)]];
                break;
            case RuleKind::Position:
                if (rule.index == k_) m = rule.members;
                break;
        }
        switch (rule.role) {
            case RuleRole::Strict:
                accepted &= m;
                if (!accepted) return 0;
                break;
            case RuleRole::GroupCounted:
                groupFails.add(~m & accepted);
                break;
            case RuleRole::SetCounted:
                setFails.add(~m & accepted);
                break;
        }
    }
    if (groupCounted_ > 0) {
        std::uint64_t ok = 0;
        for (int f = c.groupFails; f <= maxGroupFails_; ++f)
            if ((allowedGroup_ >> f) & 1) ok |= groupFails.equal(f - c.groupFails);
        accepted &= ok;
    } else if (!(allowedGroup_ & 1)) {
        accepted = 0;
    }
    if (setCounted_ > 0) {
        std::uint64_t ok = 0;
        for (int f = c.setFails; f <= maxSetFails_; ++f)
            if ((allowedSet_ >> f) & 1) ok |= setFails.equal(f - c.setFails);
        accepted &= ok;
    } else if (!(allowedSet_ & 1)) {
        accepted = 0;
    }
    if (accepted && !lineTests_.empty()) {
        std::array<std::uint8_t, 6> numbers = c.x;
        std::uint64_t bits = accepted;
        while (bits) {
            const int last = std::countr_zero(bits);
            bits &= bits - 1;
            numbers[static_cast<size_t>(k_ - 1)] = static_cast<std::uint8_t>(last);
            const std::uint64_t mask = c.mask | bit(last);
            for (const auto& t : lineTests_)
                if (!t->passes(numbers.data(), mask)) {
                    accepted &= ~bit(last);
                    break;
                }
        }
    }
    return accepted;
}

}  // namespace sorvanta
