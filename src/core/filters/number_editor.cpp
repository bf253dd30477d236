#include "core/filters/number_editor.h"

#include <algorithm>
#include <set>

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/filters/number_set_counts.h"

namespace sorvanta {

namespace {

using Numbers = std::array<int, 3>;

int drawBalls(const DrawRecord& d, int balls) {
    int n = 0;
    for (int i = 0; i < balls && i < 6; ++i)
        if (d.numbers[i] > 0) ++n;
    return n;
}

bool drawHolds(const DrawRecord& d, int balls, int number) {
    for (int i = 0; i < drawBalls(d, balls); ++i)
        if (d.numbers[i] == number) return true;
    return false;
}

std::vector<Numbers> pairsOf(const PairFilter& f) {
    std::vector<Numbers> out;
    out.reserve(static_cast<size_t>(f.pairCount()));
    for (int i = 0; i < f.pairCount(); ++i)
        out.push_back({f.first[static_cast<size_t>(i)], f.second[static_cast<size_t>(i)], 0});
    return out;
}

std::vector<Numbers> triadsOf(const TriadFilter& f) {
    std::vector<Numbers> out;
    out.reserve(static_cast<size_t>(f.triadCount()));
    for (int i = 0; i < f.triadCount(); ++i)
        out.push_back({f.numbers[0][static_cast<size_t>(i)], f.numbers[1][static_cast<size_t>(i)],
                       f.numbers[2][static_cast<size_t>(i)]});
    return out;
}

void storePairs(PairFilter& f, const std::vector<Numbers>& list) {
    f.first.fill(0);
    f.second.fill(0);
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kMaxPairs); ++i) {
        f.first[i] = static_cast<std::uint8_t>(list[i][0]);
        f.second[i] = static_cast<std::uint8_t>(list[i][1]);
    }
}

void storeTriads(TriadFilter& f, const std::vector<Numbers>& list) {
    for (auto& row : f.numbers) row.fill(0);
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kMaxTriads); ++i)
        for (size_t j = 0; j < 3; ++j) f.numbers[j][i] = static_cast<std::uint8_t>(list[i][j]);
}

bool isTupleKind(const NumberEditorContext& ctx) {
    return ctx.kind == NumberEditorKind::PairSet || ctx.kind == NumberEditorKind::TriadSet;
}

std::vector<Numbers> tuples(const FilterChoice& c, const NumberEditorContext& ctx) {
    const size_t f = static_cast<size_t>(std::clamp(ctx.setIndex, 0, kPairFilterCount - 1));
    return ctx.kind == NumberEditorKind::PairSet ? pairsOf(c.pairFilters[f])
                                                 : triadsOf(c.triadFilters[f]);
}

void storeTuples(FilterChoice& c, const NumberEditorContext& ctx, const std::vector<Numbers>& l) {
    const size_t f = static_cast<size_t>(std::clamp(ctx.setIndex, 0, kPairFilterCount - 1));
    const int row = ctx.kind == NumberEditorKind::PairSet ? cat::kNumberPairs : cat::kNumberTriads;
    if (ctx.kind == NumberEditorKind::PairSet)
        storePairs(c.pairFilters[f], l);
    else
        storeTriads(c.triadFilters[f], l);
    c.groupSelected[static_cast<size_t>(row)][f] = l.empty() ? 0 : 1;
}

std::vector<int> bonusList(const FilterChoice& c) {
    std::vector<int> out;
    out.reserve(static_cast<size_t>(c.bonusCount()));
    for (int i = 0; i < c.bonusCount(); ++i) out.push_back(c.bonusCombos[static_cast<size_t>(i)]);
    return out;
}

void storeBonus(FilterChoice& c, std::vector<int> list) {
    std::sort(list.begin(), list.end());
    c.bonusCombos.fill(0);
    for (size_t i = 0; i < list.size() && i < c.bonusCombos.size(); ++i) c.bonusCombos[i] = list[i];
}

// Whether the number `n` may be the b-th smallest number of a line.
bool fitsPosition(int n, int b, const NumberEditorContext& ctx) {
    return b <= 0 || (n >= b && n <= b + ctx.highestNumber - ctx.ballsDrawn);
}

bool numberSelected(const FilterChoice& c, const NumberEditorContext& ctx, int n) {
    if (n < 1 || n > 100) return false;
    switch (ctx.kind) {
        case NumberEditorKind::Bankers:
            return c.bankers[static_cast<size_t>(n)] != 0;
        case NumberEditorKind::NumberSet: {
            const size_t i = static_cast<size_t>(ctx.setIndex);
            return i < c.numberSets.size() && c.numberSets[i].member[static_cast<size_t>(n)] != 0;
        }
        case NumberEditorKind::Bonus: {
            const std::vector<int> l = bonusList(c);
            return std::find(l.begin(), l.end(), n) != l.end();
        }
        default:
            return false;
    }
}

void setNumber(FilterChoice& c, const NumberEditorContext& ctx, int n, bool on) {
    switch (ctx.kind) {
        case NumberEditorKind::Bankers:
            c.bankers[static_cast<size_t>(n)] = on ? 1 : 0;
            break;
        case NumberEditorKind::NumberSet:
            editedNumberSet(c, ctx).member[static_cast<size_t>(n)] = on ? 1 : 0;
            break;
        case NumberEditorKind::Bonus: {
            std::vector<int> l = bonusList(c);
            std::erase(l, n);
            if (on) l.push_back(n);
            storeBonus(c, l);
            break;
        }
        default:
            break;
    }
}

void setBar(FilterChoice& c, const NumberEditorContext& ctx, const ChartBar& bar, bool on) {
    if (isTupleKind(ctx)) {
        std::vector<Numbers> l = tuples(c, ctx);
        const Numbers key = bar.numbers;
        std::erase(l, key);
        if (on) l.push_back(key);
        storeTuples(c, ctx, l);
        return;
    }
    for (int i = 0; i < bar.width(); ++i)
        setNumber(c, ctx, bar.numbers[static_cast<size_t>(i)], on);
}

}  // namespace

NumberSet& editedNumberSet(FilterChoice& choice, const NumberEditorContext& ctx) {
    const size_t i = static_cast<size_t>(std::max(0, ctx.setIndex));
    while (choice.numberSets.size() <= i) {
        NumberSet s;
        s.max = ctx.ballsDrawn;
        s.min = ctx.ballsDrawn;
        choice.numberSets.push_back(s);
    }
    return choice.numberSets[i];
}

void dropEmptyNumberSets(FilterChoice& choice) {
    std::erase_if(choice.numberSets, [](const NumberSet& s) { return s.memberCount() == 0; });
}

bool barSelected(const FilterChoice& c, const NumberEditorContext& ctx, const ChartBar& bar) {
    if (ctx.kind == NumberEditorKind::Display) return false;
    if (isTupleKind(ctx)) {
        const std::vector<Numbers> l = tuples(c, ctx);
        return std::find(l.begin(), l.end(), bar.numbers) != l.end();
    }
    for (int i = 0; i < bar.width(); ++i)
        if (!numberSelected(c, ctx, bar.numbers[static_cast<size_t>(i)])) return false;
    return true;
}

void markSelection(const FilterChoice& c, const NumberEditorContext& ctx,
                   std::vector<ChartBar>& bars) {
    for (ChartBar& bar : bars) bar.selected = barSelected(c, ctx, bar);
    if (!isTupleKind(ctx)) return;
    for (const Numbers& t : tuples(c, ctx)) {
        const bool present = std::any_of(bars.begin(), bars.end(),
                                         [&](const ChartBar& b) { return b.numbers == t; });
        if (present) continue;
        ChartBar extra;
        extra.numbers = t;
        extra.selected = true;
        bars.push_back(extra);
    }
    for (size_t i = bars.size(); bars.size() > static_cast<size_t>(kChartPairBars) && i-- > 0;)
        if (!bars[i].selected) bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(i));
}

bool toggleBar(FilterChoice& c, const NumberEditorContext& ctx, const ChartBar& bar) {
    if (ctx.kind == NumberEditorKind::Display) return false;
    const bool on = !barSelected(c, ctx, bar);
    if (on && ctx.kind == NumberEditorKind::NumberSet) {
        const size_t i = static_cast<size_t>(ctx.setIndex);
        const int b = i < c.numberSets.size() ? c.numberSets[i].position : 0;
        if (!fitsPosition(bar.numbers[0], b, ctx)) return false;
    }
    if (on && ctx.kind == NumberEditorKind::Bankers) {
        std::set<int> distinct;
        for (int n = 1; n <= 100; ++n)
            if (c.bankers[static_cast<size_t>(n)]) distinct.insert(n);
        for (int i = 0; i < bar.width(); ++i) distinct.insert(bar.numbers[static_cast<size_t>(i)]);
        if (static_cast<int>(distinct.size()) >= ctx.ballsDrawn) return false;
    }
    if (on && isTupleKind(ctx) && static_cast<int>(tuples(c, ctx).size()) >= kMaxPairs)
        return false;
    setBar(c, ctx, bar, on);
    c.syncNumberFilterSwitches();
    return true;
}

std::array<bool, kRecencyClassCount> legendPressed(const std::vector<ChartBar>& bars, int range) {
    std::array<bool, kRecencyClassCount> pressed{};
    std::array<bool, kRecencyClassCount> any{};
    pressed.fill(true);
    for (const ChartBar& bar : bars) {
        const size_t cls = static_cast<size_t>(legendClass(bar, range));
        any[cls] = true;
        if (!bar.selected) pressed[cls] = false;
    }
    for (size_t i = 0; i < pressed.size(); ++i) pressed[i] = pressed[i] && any[i];
    return pressed;
}

bool applyLegendButton(FilterChoice& c, const NumberEditorContext& ctx,
                       const std::vector<ChartBar>& bars, int range, RecencyClass cls,
                       bool pressed) {
    bool changed = false;
    for (const ChartBar& bar : bars) {
        if (legendClass(bar, range) != cls || barSelected(c, ctx, bar) == pressed) continue;
        if (toggleBar(c, ctx, bar)) changed = true;
    }
    return changed;
}

int drawsCovered(const FilterChoice& c, const NumberEditorContext& ctx, const DrawList& draws,
                 int range) {
    const int n = std::min(range, static_cast<int>(draws.size()));
    int covered = 0;
    for (int i = 0; i < n; ++i) {
        const DrawRecord& d = draws[static_cast<size_t>(i)];
        const int k = drawBalls(d, ctx.ballsDrawn);
        bool passes = false;
        switch (ctx.kind) {
            case NumberEditorKind::Bankers: {
                passes = true;
                for (int b = 1; b <= 100; ++b)
                    if (c.bankers[static_cast<size_t>(b)] && !drawHolds(d, ctx.ballsDrawn, b))
                        passes = false;
                break;
            }
            case NumberEditorKind::NumberSet: {
                const size_t s = static_cast<size_t>(ctx.setIndex);
                if (s >= c.numberSets.size()) break;
                const NumberSet& set = c.numberSets[s];
                if (set.position > 0) {
                    passes = set.position <= k &&
                             set.member[static_cast<size_t>(d.numbers[set.position - 1])] != 0;
                } else {
                    int m = 0;
                    for (int j = 0; j < k; ++j)
                        m += set.member[static_cast<size_t>(d.numbers[j])] != 0;
                    passes = m >= set.min && m <= set.max;
                }
                break;
            }
            case NumberEditorKind::PairSet:
            case NumberEditorKind::TriadSet: {
                const size_t f = static_cast<size_t>(std::clamp(ctx.setIndex, 0, 2));
                const bool pairs = ctx.kind == NumberEditorKind::PairSet;
                const int max = pairs ? c.pairFilters[f].max : c.triadFilters[f].max;
                const int min = pairs ? c.pairFilters[f].min : c.triadFilters[f].min;
                int m = 0;
                for (const Numbers& t : tuples(c, ctx)) {
                    bool all = true;
                    for (int j = 0; j < (pairs ? 2 : 3); ++j)
                        all = all && drawHolds(d, ctx.ballsDrawn, t[static_cast<size_t>(j)]);
                    m += all;
                }
                passes = m >= min && m <= max;
                break;
            }
            case NumberEditorKind::Bonus: {
                const std::vector<int> l = bonusList(c);
                auto chosen = [&](int b) { return std::find(l.begin(), l.end(), b) != l.end(); };
                passes = chosen(d.bonus[0]) && (ctx.bonusBallsDrawn < 2 || chosen(d.bonus[1]));
                break;
            }
            case NumberEditorKind::Display:
                break;
        }
        covered += passes;
    }
    return covered;
}

std::string groupedCount(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string editorSummary(const FilterChoice& c, const NumberEditorContext& ctx,
                          const DrawList& draws, int range) {
    if (ctx.kind == NumberEditorKind::Display) return editortext::kDisplayHint;
    int selected = 0;
    const char* what = "numbers";
    switch (ctx.kind) {
        case NumberEditorKind::Bankers:
            selected = c.bankerCount();
            break;
        case NumberEditorKind::NumberSet: {
            const size_t s = static_cast<size_t>(ctx.setIndex);
            selected = s < c.numberSets.size() ? c.numberSets[s].memberCount() : 0;
            break;
        }
        case NumberEditorKind::PairSet:
            selected = static_cast<int>(tuples(c, ctx).size());
            what = "pairs";
            break;
        case NumberEditorKind::TriadSet:
            selected = static_cast<int>(tuples(c, ctx).size());
            what = "triads";
            break;
        case NumberEditorKind::Bonus:
            selected = c.bonusCount();
            break;
        case NumberEditorKind::Display:
            break;
    }
    if (selected == 0) return editortext::kEditorHint;
    const int j = drawsCovered(c, ctx, draws, range);
    const double share = range > 0 ? j * 100.0 / range : 0.0;
    std::string text = strprintf("This set (%d %s) covers %d", selected, what, j);
    text = strprintf("%s jackpots (%.1f%%)", text.c_str(), share);
    text = strprintf("%s in %d past draws.", text.c_str(), range);
    if (ctx.kind == NumberEditorKind::NumberSet) {
        const NumberSet& set = c.numberSets[static_cast<size_t>(ctx.setIndex)];
        const std::int64_t lines = setLineCount(set, ctx.highestNumber, ctx.ballsDrawn);
        const std::int64_t total = binomial(ctx.highestNumber, ctx.ballsDrawn);
        text += strprintf(
            " Total lines covered = %s (%.1f%%).", groupedCount(lines).c_str(),
            total > 0 ? static_cast<double>(lines) * 100.0 / static_cast<double>(total) : 0.0);
    }
    return text;
}

std::string numberSetLimitMessage() {
    return strprintf("A filter set holds at most %d number sets: a build tests each as one rule.",
                     kMaxNumberSets);
}

std::optional<std::string> editorCheck(const FilterChoice& c, const NumberEditorContext& ctx) {
    if (ctx.kind == NumberEditorKind::NumberSet) {
        if (c.numberSets.size() > static_cast<size_t>(kMaxNumberSets))
            return numberSetLimitMessage();
        for (size_t i = 0; i < c.numberSets.size(); ++i)
            if (c.numberSets[i].position == 0 &&
                c.numberSets[i].memberCount() < c.numberSets[i].min)
                return strprintf(
                    "Set %d has fewer selections than the minimum you have specified.\n\nThis will "
                    "result in no lines being selected.\n\nEither increase the selection or reduce "
                    "the minimum required.",
                    static_cast<int>(i) + 1);
    }
    if (ctx.kind == NumberEditorKind::Bonus && ctx.bonusBallsDrawn >= 2) {
        const int chosen = c.bonusCount() == 0 ? ctx.bonusSetSize : c.bonusCount();
        if (chosen == 1) return std::string("You must select at least 2 bonus balls.");
    }
    return std::nullopt;
}

AddPairResult addPairOrTriad(FilterChoice& c, const NumberEditorContext& ctx,
                             std::vector<int> values) {
    std::vector<Numbers> l = tuples(c, ctx);
    if (static_cast<int>(l.size()) >= kMaxPairs) return AddPairResult::SetFull;
    for (int v : values)
        if (v < 1 || v > ctx.highestNumber) return AddPairResult::InvalidValue;
    std::sort(values.begin(), values.end());
    if (std::adjacent_find(values.begin(), values.end()) != values.end())
        return AddPairResult::SameNumber;
    Numbers key{};
    for (size_t i = 0; i < values.size() && i < 3; ++i) key[i] = values[i];
    if (std::find(l.begin(), l.end(), key) != l.end()) return AddPairResult::AlreadySelected;
    l.push_back(key);
    storeTuples(c, ctx, l);
    return AddPairResult::Added;
}

std::string addPairMessage(AddPairResult result, bool triad) {
    switch (result) {
        case AddPairResult::InvalidValue:
            return "Please enter a value which is valid for this lottery.";
        case AddPairResult::SameNumber:
            return "The same number cannot be entered twice.";
        case AddPairResult::AlreadySelected:
            return triad ? "This number triad has already been selected."
                         : "This number pair has already been selected.";
        case AddPairResult::SetFull:
        case AddPairResult::Added:
            break;
    }
    return {};
}

int addLinesAsSets(FilterChoice& c, const NumberEditorContext& ctx, const LineList& lines) {
    const NumberSet pattern = editedNumberSet(c, ctx);
    bool replaceFirst = pattern.memberCount() == 0;
    int added = 0;
    for (const Line& line : lines) {
        if (c.numberSets.size() >= static_cast<size_t>(kMaxNumberSets) && !replaceFirst) break;
        NumberSet s;
        s.max = pattern.max;
        s.min = pattern.min;
        s.mustPass = pattern.mustPass;
        for (int i = 0; i < ctx.ballsDrawn && i < 6; ++i)
            if (line.numbers[i] > 0 && line.numbers[i] <= 100) s.member[line.numbers[i]] = 1;
        if (replaceFirst) {
            c.numberSets[static_cast<size_t>(ctx.setIndex)] = s;
            replaceFirst = false;
        } else {
            c.numberSets.push_back(s);
        }
        ++added;
    }
    c.syncNumberFilterSwitches();
    return added;
}

std::optional<std::string> loadCandidate(FilterChoice& c, const NumberEditorContext& ctx,
                                         const NumberSetCandidate& candidate, bool replace) {
    NumberSet& set = editedNumberSet(c, ctx);
    if (!replace) {
        int together = 0;
        for (int n = 1; n <= ctx.highestNumber && n <= 100; ++n)
            together +=
                set.member[static_cast<size_t>(n)] || candidate.members[static_cast<size_t>(n)];
        if (together >= ctx.highestNumber)
            return strprintf(
                "You cannot select more than %d numbers.\n\nAdding this set would raise the total "
                "selection\nabove this limit.",
                ctx.highestNumber);
    } else {
        set.member.fill(0);
    }
    for (int n = 1; n <= 100; ++n)
        if (candidate.members[static_cast<size_t>(n)]) set.member[static_cast<size_t>(n)] = 1;
    set.passingLines = 0;
    c.syncNumberFilterSwitches();
    return std::nullopt;
}

void applyToBall(FilterChoice& c, const NumberEditorContext& ctx, int position) {
    NumberSet& set = editedNumberSet(c, ctx);
    set.position = std::clamp(position, 0, ctx.ballsDrawn);
    for (int n = 1; n <= 100; ++n)
        if (!fitsPosition(n, set.position, ctx)) set.member[static_cast<size_t>(n)] = 0;
    set.passingLines = 0;
}

}  // namespace sorvanta
