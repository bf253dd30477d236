#include "core/predict/pass_filters.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

#include "core/engine/build_plan.h"
#include "core/engine/combination_walker.h"
#include "core/engine/parallel_walk.h"
#include "core/engine/test_order.h"

namespace sorvanta {

namespace {

constexpr int kStatusRange = 100;

// The status selection as it stood at a draw: `since` of each group is the
// number of draws back to its last occurrence (1 = the draw itself).
GroupSelection selectionAsOf(
    const Catalogue& catalogue, PassKind kind, const DrawGroups& draw,
    const std::array<std::array<int, kMaxGroups>, kGroupCategoryCount>& since, int overduePercent) {
    GroupSelection sel{};
    for (int c = 0; c < kGroupCategoryCount; ++c)
        for (int g = 0; g < kMaxGroups; ++g) {
            const auto uc = static_cast<size_t>(c);
            const auto ug = static_cast<size_t>(g);
            // Cold: the draw's own groups in every category ("With Last Draw"
            // too, which has no status of its own).
            if (kind == PassKind::Cold) {
                sel[uc][ug] = draw[uc] == g;
                continue;
            }
            if (!statusSelectable(catalogue, c, g)) continue;
            const double every = groupEvery(catalogue, c, g);
            const double e = every * (100 + overduePercent) / 100.0;
            const int n = since[uc][ug];
            switch (kind) {
                case PassKind::Neutral:
                    sel[uc][ug] = (every == 0 || n <= e) && n > 1;
                    break;
                case PassKind::Overdue:
                    sel[uc][ug] = every > 0 && n > e;
                    break;
                case PassKind::LongOverdue:
                    sel[uc][ug] = every > 0 && n > 1.5 * e;
                    break;
                default:
                    break;
            }
        }
    return sel;
}

}  // namespace

std::string passKindWord(PassKind kind) {
    switch (kind) {
        case PassKind::Cold:
            return "cold";
        case PassKind::Neutral:
            return "neutral";
        case PassKind::Overdue:
            return "overdue";
        case PassKind::LongOverdue:
            return "long overdue";
        case PassKind::Current:
            break;
    }
    return "the current";
}

std::optional<PassKind> passKindFromWord(const std::string& word) {
    if (word == "cold") return PassKind::Cold;
    if (word == "neutral") return PassKind::Neutral;
    if (word == "overdue") return PassKind::Overdue;
    if (word == "long-overdue") return PassKind::LongOverdue;
    return std::nullopt;
}

GroupSelection statusGroups(const Catalogue& catalogue, const PredictHistory& history,
                            int overduePercent, PassKind kind) {
    GroupSelection sel{};
    if (history.size() == 0 || kind == PassKind::Current) return sel;
    const GroupStatus wanted = kind == PassKind::Cold      ? GroupStatus::Cold
                               : kind == PassKind::Neutral ? GroupStatus::Neutral
                               : kind == PassKind::Overdue ? GroupStatus::Overdue
                                                           : GroupStatus::LongOverdue;
    for (int c = 0; c < kGroupCategoryCount; ++c)
        for (int g = 0; g < kMaxGroups; ++g)
            if (statusSelectable(catalogue, c, g))
                sel[static_cast<size_t>(c)][static_cast<size_t>(g)] =
                    historyGroupStatus(catalogue, history, c, g, overduePercent) == wanted;
    return sel;
}

int selectStatusGroups(FilterChoice& choice, const GroupSelection& groups) {
    int n = 0;
    for (size_t c = 0; c < kGroupCategoryCount; ++c)
        for (size_t g = 0; g < kMaxGroups; ++g)
            if (groups[c][g]) {
                choice.groupSelected[c][g] = 1;
                ++n;
            }
    return n;
}

int selectedGroupCount(const GroupSelection& groups) {
    int n = 0;
    for (const auto& row : groups) n += static_cast<int>(std::count(row.begin(), row.end(), true));
    return n;
}

PassCounts jackpotsWon(const Catalogue& catalogue, const PredictHistory& history,
                       int overduePercent, PassKind kind, int range, const FilterChoice* current) {
    PassCounts won{};
    const int total = history.size();
    if (total == 0) return won;
    const int start = std::min(range, total - 1);  // index of the start draw
    GroupSelection sel{};
    if (kind == PassKind::Current && current)
        for (int c = 0; c < kGroupCategoryCount; ++c)
            for (int g = 0; g < kMaxGroups; ++g)
                sel[static_cast<size_t>(c)][static_cast<size_t>(g)] =
                    current->groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] != 0;
    // Oldest-first position of each group's latest occurrence (-1: none yet).
    std::array<std::array<int, kMaxGroups>, kGroupCategoryCount> last{};
    for (auto& row : last) row.fill(-1);
    std::array<std::array<int, kMaxGroups>, kGroupCategoryCount> since{};
    for (int idx = total - 1; idx >= 0; --idx) {
        const DrawGroups& d = history.groups[static_cast<size_t>(idx)];
        const int pos = total - 1 - idx;
        if (idx < start) {
            int k = 0;
            for (size_t c = 0; c < kGroupCategoryCount; ++c)
                if (d[c] >= 0 && d[c] < kMaxGroups && sel[c][static_cast<size_t>(d[c])]) ++k;
            ++won[static_cast<size_t>(k)];
        }
        for (size_t c = 0; c < kGroupCategoryCount; ++c)
            if (d[c] >= 0 && d[c] < kMaxGroups) last[c][static_cast<size_t>(d[c])] = pos;
        if (idx > start || kind == PassKind::Current) continue;
        for (size_t c = 0; c < kGroupCategoryCount; ++c)
            for (size_t g = 0; g < kMaxGroups; ++g)
                since[c][g] = last[c][g] < 0 ? pos + 2 : pos - last[c][g] + 1;
        sel = selectionAsOf(catalogue, kind, d, since, overduePercent);
    }
    return won;
}

int passRange(PassKind kind, int statsRange) {
    return kind == PassKind::Current ? statsRange : kStatusRange;
}

std::string passFiltersCaption(PassKind kind) {
    switch (kind) {
        case PassKind::Cold:
            return "Statistics for cold filter categories";
        case PassKind::Neutral:
            return "Statistics for neutral filter categories";
        case PassKind::Overdue:
            return "Statistics for overdue filtercategories";
        case PassKind::LongOverdue:
            return "Statistics for long overdue filter categories";
        case PassKind::Current:
            break;
    }
    return "Statistics for current filter categories";
}

std::string passFiltersLine(PassKind kind, int drawCount, int statsRange) {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "The jackpots won when applying %s filters to each of the past %d draws",
                  passKindWord(kind).c_str(), std::min(drawCount, passRange(kind, statsRange)));
    return buf;
}

PassChoice passChoiceFromRows(const std::array<bool, kPassRows>& checked, int active) {
    PassChoice p;
    int smallest = -1;
    for (int k = 0; k <= active && k < kPassRows; ++k)
        if (checked[static_cast<size_t>(k)]) {
            p.passCountAllowed[static_cast<size_t>(k)] = 1;
            if (smallest < 0) smallest = k;
        }
    p.failTolerance = smallest < 0 ? 0 : active - smallest;
    return p;
}

std::array<bool, kPassRows> rowsOfChoice(const FilterChoice& choice) {
    std::array<bool, kPassRows> rows{};
    for (size_t k = 0; k < rows.size(); ++k) rows[k] = choice.passCountAllowed[k] != 0;
    return rows;
}

PassChoice acceptMostSuccessful(const PassCounts& won, int acceptCount, int selectedGroups) {
    std::vector<int> taken(won.begin(), won.begin() + kGroupCategoryCount);
    std::sort(taken.begin(), taken.end(), std::greater<>());
    taken.resize(static_cast<size_t>(std::clamp(acceptCount, 0, kGroupCategoryCount)));
    PassChoice p;
    for (int k = 0; k < kGroupCategoryCount; ++k) {
        const auto it = std::find(taken.begin(), taken.end(), won[static_cast<size_t>(k)]);
        if (it == taken.end()) continue;
        taken.erase(it);
        p.passCountAllowed[static_cast<size_t>(k)] = 1;
        if (p.failTolerance == 0) p.failTolerance = selectedGroups - k;
    }
    return p;
}

std::optional<std::int64_t> countPassingLines(const FilterChoice& choice,
                                              const Catalogue& catalogue, const DrawList& draws,
                                              int statsRange, const Progress& progress,
                                              int threads) {
    if (!catalogue.valid()) return 0;
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const CombinationWalker walker(makeWalkPlan(set, catalogue));
    std::atomic<bool> never{true};
    ParallelWalkOptions options;
    options.collect = false;
    options.threads = threads;
    options.running = progress.running ? progress.running : &never;
    std::int64_t count = 0, done = 0;
    const std::int64_t total = std::max<std::int64_t>(walker.totalLines(), 1);
    int lastPercent = -1;
    const bool complete = walkInOrder(walker, options, [&](size_t t, WalkTaskResult& r) {
        count += r.count;
        done += walker.tasks()[t].lines;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent != lastPercent) {
            lastPercent = percent;
            progress(percent, count);
        }
    });
    if (!complete) return std::nullopt;
    return count;
}

std::vector<std::int64_t> linesBuiltByPassCount(
    const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws, int statsRange,
    const Progress& progress, const std::function<void(int k, std::int64_t lines)>& row,
    int threads) {
    const int active = choice.activeCategoryCount();
    std::vector<std::int64_t> out(static_cast<size_t>(active) + 1, -1);
    for (int k = 0; k <= active; ++k) {
        FilterChoice c = choice;
        c.passCountAllowed.fill(0);
        c.passCountAllowed[static_cast<size_t>(k)] = 1;
        c.failTolerance = active - k;
        c.minFailures = 0;
        const Progress inner = progress.part(k * 100 / (active + 1), (k + 1) * 100 / (active + 1));
        const auto n = countPassingLines(c, catalogue, draws, statsRange, inner, threads);
        if (!n) break;
        out[static_cast<size_t>(k)] = *n;
        if (row) row(k, *n);
    }
    return out;
}

}  // namespace sorvanta
