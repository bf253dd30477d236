#include "core/predict/one_click.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "core/engine/number_filters.h"
#include "core/predict/line_builder.h"

namespace sorvanta {

namespace {

constexpr int kBonusWindow = 100;
constexpr int kStatusWindow = 100;
constexpr int kMaxPasses = 3;

int bonusCountFor(int setSize) {
    const double m = setSize;
    if (setSize < 16) return (setSize + 1) / 2;  // trunc(M * 0.5 + 0.5)
    if (setSize <= 29) return static_cast<int>(m * 0.9 * 0.5);
    if (setSize <= 40) return static_cast<int>(m * 0.85 * 0.5);
    return static_cast<int>(m * 0.8 * 0.5);
}

const char* statusName(PassKind kind) {
    switch (kind) {
        case PassKind::Cold:
            return "cold";
        case PassKind::Neutral:
            return "neutral";
        default:
            return "overdue";
    }
}

DrawList drawsOf(const PredictHistory& h) {
    return DrawList(h.draws.begin(), h.draws.end());
}

}  // namespace

std::string oneClickTooFewDrawsText() {
    return "You must have data on at least 10 draws before you can use the One Click feature.";
}

std::vector<int> oneClickBonusChoice(const LotteryDefinition& lottery,
                                     const PredictHistory& history) {
    std::vector<int> picks;
    if (!lottery.separateBonusSet || lottery.bonusBallsDrawn <= 0) return picks;
    const int setSize = std::clamp(lottery.bonusSetSize, 0, 99);
    std::array<int, 100> seen{};
    const int window = std::min(kBonusWindow, history.size());
    for (int i = 0; i < window; ++i)
        for (int b = 0; b < std::min(lottery.bonusBallsDrawn, 2); ++b) {
            const int n = history.draws[static_cast<size_t>(i)].bonus[b];
            if (n >= 1 && n <= setSize) ++seen[static_cast<size_t>(n)];
        }
    const int distinct =
        static_cast<int>(std::count_if(seen.begin(), seen.end(), [](int v) { return v > 0; }));
    const int count = std::min(bonusCountFor(setSize), distinct);
    for (int i = 0; i < count; ++i) {
        // The most frequent left; max_element keeps the first (lowest) of equals.
        const auto it = std::max_element(seen.begin(), seen.end());
        picks.push_back(static_cast<int>(it - seen.begin()));
        *it = 0;
    }
    std::sort(picks.begin(), picks.end());
    return picks;
}

std::optional<OneClickLines> oneClickLines(const OneClickInput& in, const Progress& progress) {
    OneClickLines out;
    const Catalogue& catalogue = *in.catalogue;
    const DrawList draws = drawsOf(in.history);
    const int statsRange = static_cast<int>(draws.size());
    const double total = static_cast<double>(in.lottery->totalLines());
    out.bonusChoice = oneClickBonusChoice(*in.lottery, in.history);
    FilterChoice base;
    for (size_t i = 0; i < out.bonusChoice.size() && i < base.bonusCombos.size(); ++i)
        base.bonusCombos[i] = out.bonusChoice[i];

    out.acceptCount = 3;
    for (;;) {
        ++out.passes;
        std::optional<LineList> lines;
        int stageIndex = 0;
        for (const PassKind status : {PassKind::Cold, PassKind::Neutral, PassKind::Overdue}) {
            const int from = ((out.passes - 1) * 3 + stageIndex) * 100 / (kMaxPasses * 3);
            const int to = ((out.passes - 1) * 3 + stageIndex + 1) * 100 / (kMaxPasses * 3);
            ++stageIndex;
            char text[96];
            std::snprintf(text, sizeof text, "Building lines with the %s filters (pass %d)",
                          statusName(status), out.passes);
            progress.note(text);
            OneClickStage stage;
            stage.pass = out.passes;
            stage.status = status;
            stage.acceptCount = out.acceptCount;
            FilterChoice choice = base;
            const GroupSelection groups =
                statusGroups(catalogue, in.history, in.overduePercent, status);
            stage.selectedGroups = selectStatusGroups(choice, groups);
            const PassCounts won =
                jackpotsWon(catalogue, in.history, in.overduePercent, status, kStatusWindow);
            stage.tolerance = acceptMostSuccessful(won, out.acceptCount, stage.selectedGroups);
            choice.failTolerance = stage.tolerance.failTolerance;
            choice.passCountAllowed = stage.tolerance.passCountAllowed;
            stage.choice = choice;
            if (stage.selectedGroups == 0 && lines) {
                // Nothing has this status: the lines stay as they are.
                stage.skipped = true;
                stage.lines = lines->count();
                out.stages.push_back(stage);
                continue;
            }
            std::optional<LineList> next =
                status == PassKind::Cold ? buildPassingLines(choice, catalogue, draws, statsRange,
                                                             progress.part(from, to), in.threads)
                                         : filterLines(*lines, choice, catalogue, draws, statsRange,
                                                       progress.part(from, to), in.threads);
            if (!next) return std::nullopt;
            lines = std::move(next);
            stage.lines = lines->count();
            out.stages.push_back(stage);
            out.lastChoice = choice;
            if (lines->empty()) break;  // nothing left for the next stage to narrow
        }
        if (out.passes < kMaxPasses) {
            const double share = static_cast<double>(lines->count()) * 100.0 / total;
            if (share > 5) {
                --out.acceptCount;
                if (out.acceptCount > 1) continue;
            } else if (share < 0.5) {
                ++out.acceptCount;
                if (out.acceptCount < 7) continue;
            }
        }
        out.lines = std::move(*lines);
        break;
    }
    out.lines.sort();
    if (!out.bonusChoice.empty())
        assignBonusNumbers(out.lines, out.lastChoice, in.lottery->bonusBallsDrawn);
    progress(100, out.lines.count());
    return out;
}

OneClickRange rangeOfLevels(int correct, const std::vector<GuaranteeLevel>& levels) {
    OneClickRange r;
    r.correct = correct;
    double best = 1e9;
    for (const GuaranteeLevel& level : levels) {
        const double distance = std::fabs(level.percent - 50);
        if (distance < best) {
            best = distance;
            r.minEntries = level.lineCount;
        }
        if (level.percent == 100) r.maxEntries = level.lineCount;
    }
    return r;
}

namespace {

std::optional<MinimumListResult> minimumList(const LineList& lines, int correct,
                                             const LotteryDefinition& lottery,
                                             const Progress& progress, int threads) {
    LineList full;
    if (!full.copyFrom(lines)) return std::nullopt;
    MinimumListSettings settings;
    settings.ballsDrawn = lottery.ballsDrawn;
    settings.highestNumber = lottery.highestNumber;
    settings.numbersCorrect = correct;
    settings.optimiseFor = OptimiseFor::MinimumEntries;
    settings.threads = threads;
    auto run = MinimumListRun::prepare(full, settings, nullptr);
    if (!run) return std::nullopt;
    MinimumListResult result = run->execute(progress);
    if (result.stopped || progress.stopped()) return std::nullopt;
    return result;
}

}  // namespace

std::optional<std::vector<OneClickRange>> oneClickRanges(const LineList& lines,
                                                         const LotteryDefinition& lottery,
                                                         const Progress& progress, int threads) {
    std::vector<OneClickRange> out;
    for (int c = kOneClickMinTarget; c <= kOneClickMaxTarget; ++c) {
        char text[96];
        std::snprintf(text, sizeof text, "Finding the entries needed for %d correct", c);
        progress.note(text);
        const int from = (c - 2) * 25;
        auto result = minimumList(lines, c, lottery, progress.part(from, from + 25), threads);
        if (!result) return std::nullopt;
        out.push_back(rangeOfLevels(c, result->levels));
        const OneClickRange& r = out.back();
        if (c == 3 && r.maxEntries > 100) break;
        if (c == 4 && (lottery.ballsDrawn != 6 || r.maxEntries > 250)) break;
    }
    progress(100, 0);
    return out;
}

std::string oneClickChoiceText(const OneClickRange& range) {
    char buf[128];
    std::snprintf(buf, sizeof buf,
                  "I want to play between %lld and %lld entries for at least %d correct",
                  static_cast<long long>(range.minEntries),
                  static_cast<long long>(range.maxEntries), range.correct);
    return buf;
}

std::optional<MinimumListResult> oneClickReduce(const LineList& lines, int correct,
                                                const LotteryDefinition& lottery,
                                                const std::vector<int>& bonusChoice,
                                                const Progress& progress, int threads) {
    char text[96];
    std::snprintf(text, sizeof text, "Building the list for %d correct", correct);
    progress.note(text);
    auto result = minimumList(lines, correct, lottery, progress, threads);
    if (!result) return std::nullopt;
    result->reducedList.sort();
    if (!bonusChoice.empty()) {
        FilterChoice choice;
        for (size_t i = 0; i < bonusChoice.size() && i < choice.bonusCombos.size(); ++i)
            choice.bonusCombos[i] = bonusChoice[i];
        assignBonusNumbers(result->reducedList, choice, lottery.bonusBallsDrawn);
    }
    return result;
}

}  // namespace sorvanta
