#include "core/filters/filter_list.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/filters/catalogue.h"
#include "core/filters/number_set_counts.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/group_status.h"
#include "core/stats/recent_draws.h"

namespace sorvanta {
namespace {

// Positions (1 = newest) of the newest draws that `matches`: at most five,
// among the `limit` newest draws (-1: the whole history).
template <class Match>
RecentDraws newestMatchingDraws(const DrawList* draws, int limit, Match matches) {
    RecentDraws r{};
    if (!draws) return r;
    int found = 0;
    const size_t end =
        limit < 0 ? draws->size() : std::min(draws->size(), static_cast<size_t>(limit));
    for (size_t i = 0; i < end && found < kRecentSlots; ++i)
        if (matches((*draws)[i])) r[static_cast<size_t>(found++)] = static_cast<int>(i) + 1;
    return r;
}

// The draw's main numbers as a membership table over every byte value.
std::array<bool, 256> drawMembers(const DrawRecord& d) {
    std::array<bool, 256> in{};
    for (std::int16_t n : d.numbers)
        if (n > 0 && n <= 255) in[static_cast<size_t>(n)] = true;
    return in;
}

double ratio(std::int64_t total, std::int64_t part) {
    return part > 0 ? static_cast<double>(total) / static_cast<double>(part) : 0.0;
}

std::string joinNumbers(const std::vector<int>& numbers, const char* separator) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) out += separator;
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::string groupEntry(int c, int g, const FilterEntryContext& ctx) {
    const Catalogue& cat = *ctx.catalogue;
    RecentDraws recent{};
    if (ctx.statistics && ctx.statistics->hasGroups)
        recent = ctx.statistics->group(c, g).recentDraws;
    return strprintf("%s%s\t%s\t%s\t%s", c <= cat::kLastGrid ? " " : "+",
                     std::string(cat.categoryName(c)).c_str(), cat.groupLabel(c, g).c_str(),
                     cat.groupEveryText(c, g).c_str(), drawHistoryText(recent).c_str());
}

std::string bankersEntry(const FilterChoice& s, const FilterEntryContext& ctx) {
    std::vector<int> bankers;
    for (int n = 1; n <= 100; ++n)
        if (s.bankers[static_cast<size_t>(n)]) bankers.push_back(n);
    const int n = ctx.catalogue->highest(), k = ctx.catalogue->balls();
    const RecentDraws recent = newestMatchingDraws(ctx.draws, -1, [&](const DrawRecord& d) {
        const auto in = drawMembers(d);
        return std::all_of(bankers.begin(), bankers.end(),
                           [&](int b) { return in[static_cast<size_t>(b)]; });
    });
    return strprintf(" %s\t%s\t%6.1f\t%s", std::string(fixedCategoryName(cat::kBankers)).c_str(),
                     joinNumbers(bankers, ",").c_str(),
                     ratio(binomial(n, k), bankerLineCount(n, k, static_cast<int>(bankers.size()))),
                     drawHistoryText(recent).c_str());
}

std::string numberSetEntry(int index, const FilterChoice& s, const FilterEntryContext& ctx) {
    const NumberSet& ns = s.numberSets[static_cast<size_t>(index - 1)];
    const int n = ctx.catalogue->highest(), k = ctx.catalogue->balls();
    const std::int64_t passing = ns.passingLines > 0 ? ns.passingLines : setLineCount(ns, n, k);
    const RecentDraws recent =
        newestMatchingDraws(ctx.draws, ctx.statsRange, [&](const DrawRecord& d) {
            std::uint8_t line[6]{};
            for (int j = 0; j < 6; ++j)
                line[j] = static_cast<std::uint8_t>(std::clamp<int>(d.numbers[j], 0, 100));
            return numberSetPasses(ns, line, k);
        });
    const std::string name(fixedCategoryName(cat::kNumberSets));
    const double every = ratio(binomial(n, k), passing);
    if (ns.position > 0)
        return strprintf(" %s\t%03d %2d (%s %d)\t%6.1f\t%s", name.c_str(), index, ns.memberCount(),
                         "Ball", ns.position, every, drawHistoryText(recent).c_str());
    return strprintf(" %s\t%03d %2d (%d-%d)\t%6.1f\t%s", name.c_str(), index, ns.memberCount(),
                     ns.min, ns.max, every, drawHistoryText(recent).c_str());
}

std::string pairEntry(int f, const FilterChoice& s, const FilterEntryContext& ctx) {
    const PairFilter& p = s.pairFilters[static_cast<size_t>(f - 1)];
    const int count = p.pairCount();
    const RecentDraws recent = newestMatchingDraws(ctx.draws, -1, [&](const DrawRecord& d) {
        const auto in = drawMembers(d);
        int held = 0;
        for (int i = 0; i < count; ++i)
            held += in[p.first[static_cast<size_t>(i)]] && in[p.second[static_cast<size_t>(i)]];
        return held >= p.min && held <= p.max;
    });
    return strprintf(" %s\t%02d  %2d (%d-%d)\t\t%s",
                     std::string(fixedCategoryName(cat::kNumberPairs)).c_str(), f, count, p.min,
                     p.max, drawHistoryText(recent).c_str());
}

std::string triadEntry(int f, const FilterChoice& s, const FilterEntryContext& ctx) {
    const TriadFilter& t = s.triadFilters[static_cast<size_t>(f - 1)];
    const int count = t.triadCount();
    const RecentDraws recent = newestMatchingDraws(ctx.draws, -1, [&](const DrawRecord& d) {
        const auto in = drawMembers(d);
        int held = 0;
        for (size_t i = 0; i < static_cast<size_t>(count); ++i)
            held += in[t.numbers[0][i]] && in[t.numbers[1][i]] && in[t.numbers[2][i]];
        return held >= t.min && held <= t.max;
    });
    return strprintf(" %s\t%02d  %2d (%d-%d)\t\t%s",
                     std::string(fixedCategoryName(cat::kNumberTriads)).c_str(), f, count, t.min,
                     t.max, drawHistoryText(recent).c_str());
}

std::string historyEntry(const FilterChoice& s) {
    std::vector<int> counts;
    for (int j = 2; j <= 6; ++j)
        if (s.historyMatch[static_cast<size_t>(j)]) counts.push_back(j);
    return strprintf(" %s\t%s ", std::string(fixedCategoryName(cat::kHistory)).c_str(),
                     s.historyAccept ? "A" : "R") +
           joinNumbers(counts, ",");
}

std::string bonusEntry(const FilterChoice& s, const FilterEntryContext& ctx) {
    const int count = s.bonusCount();
    std::array<bool, 101> chosen{};
    for (int i = 0; i < count; ++i)
        chosen[static_cast<size_t>(std::clamp(s.bonusCombos[static_cast<size_t>(i)], 0, 100))] =
            true;
    const RecentDraws recent = newestMatchingDraws(ctx.draws, -1, [&](const DrawRecord& d) {
        const int balls = std::clamp(ctx.bonusBallsDrawn, 1, 2);
        for (int b = 0; b < balls; ++b) {
            const int x = d.bonus[b];
            if (x <= 0 || x > 100 || !chosen[static_cast<size_t>(x)]) return false;
        }
        return true;
    });
    return strprintf(" %s\t%02d\t%6.1f\t%s",
                     std::string(fixedCategoryName(cat::kBonusBalls)).c_str(), count,
                     count > 0 ? static_cast<double>(ctx.bonusSetSize) / count : 0.0,
                     drawHistoryText(recent).c_str());
}

bool mustPassEntry(int itemData, const FilterChoice& s) {
    const int c = entryCategory(itemData), sub = entrySub(itemData);
    if (isGroupCategory(c)) return s.mustPass[static_cast<size_t>(c)] != 0;
    if (c == cat::kNumberSets && sub >= 1 && sub <= static_cast<int>(s.numberSets.size()))
        return s.numberSets[static_cast<size_t>(sub - 1)].mustPass != 0;
    return false;
}

}  // namespace

std::vector<CategoryListItem> categoryListItems(const Catalogue& catalogue, int expandedHeading) {
    struct Heading {
        int item;
        CategoryHeading heading;
        std::vector<int> categories;
    };
    std::vector<Heading> headings = {
        {kUserHeadingItem, CategoryHeading::User, {cat::kUserWidth, cat::kUserSum}},
        {kNumberHeadingItem, CategoryHeading::Number, {}},
        {kSpacingHeadingItem, CategoryHeading::Spacing, {}},
        {kGroupHeadingItem, CategoryHeading::Group, {}}};
    for (int c = cat::kBankers; c <= cat::kBonusBalls; ++c)
        if (c != cat::kBonusBalls || catalogue.separateBonusSet())
            headings[1].categories.push_back(c);
    for (int c = cat::kFirstSpacing; c <= cat::kLastSpacing; ++c)
        if (catalogue.categoryAvailable(c)) headings[2].categories.push_back(c);
    for (int c = 0; c <= cat::kLastGrid; ++c)
        if (c < cat::kFirstGrid || catalogue.categoryAvailable(c))
            headings[3].categories.push_back(c);

    std::vector<CategoryListItem> out;
    for (const Heading& h : headings) {
        out.push_back({std::string(headingText(h.heading)), h.item, -1});
        if (h.item != expandedHeading) continue;
        for (int c : h.categories) out.push_back({std::string(catalogue.categoryName(c)), 0, c});
    }
    return out;
}

std::string_view filterListHeader() {
    // The columns are separated by tabs; a translation keeps them.
    return SORVANTA_TRANSLATE_NOOP(
        "FilterList", "  Filter\tDescription\tExp Every\t Actual Intervals           ");
}

std::string filterEntryText(int itemData, const FilterChoice& s, const FilterEntryContext& ctx) {
    const int c = entryCategory(itemData), sub = entrySub(itemData);
    std::string text;
    if (isGroupCategory(c))
        text = groupEntry(c, sub, ctx);
    else if (c == cat::kBankers)
        text = bankersEntry(s, ctx);
    else if (c == cat::kNumberSets)
        text = numberSetEntry(sub, s, ctx);
    else if (c == cat::kNumberPairs)
        text = pairEntry(sub, s, ctx);
    else if (c == cat::kNumberTriads)
        text = triadEntry(sub, s, ctx);
    else if (c == cat::kHistory)
        text = historyEntry(s);
    else
        text = bonusEntry(s, ctx);
    return (mustPassEntry(itemData, s) ? "*" : " ") + text;
}

std::vector<std::string> filterEntryTexts(const FilterChoice& choice,
                                          const FilterEntryContext& context) {
    std::vector<std::string> out;
    for (int e : filterEntries(choice)) out.push_back(filterEntryText(e, choice, context));
    return out;
}

EntryShade entryShade(std::string_view text, int overduePercent, int drawCount) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = text.find('\t', start);
        fields.push_back(text.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    int n = 0;
    if (fields.size() > 3) n = std::atoi(std::string(fields[3]).c_str());
    if (n == 0) n = drawCount;
    const bool hasExpected =
        fields.size() > 2 && fields[2].find_first_not_of(' ') != std::string_view::npos;
    if (n == 1) return EntryShade::Blue;
    if (!hasExpected) return EntryShade::Window;
    const double e = everyFromText(fields[2]);
    if (e == 0) return EntryShade::Green;
    const double widened = e * (100 + overduePercent) / 100.0;
    if (n > 1.5 * widened) return EntryShade::Red;
    if (n > widened) return EntryShade::Pink;
    return EntryShade::Green;
}

}  // namespace sorvanta
