/*
 * Builds the inputs the engine tests share: a minimal lottery, random draws and random filter
 * choices. The random helpers take the caller's generator and advance it, so a fixed seed and the
 * same order of calls repeat the same data. A choice is made against a catalogue, which supplies
 * the number range and decides which categories may be selected.
 */
#pragma once

#include <random>

#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"
#include "support/combinations.h"

namespace sorvanta::testing {

// A lottery record with the fields the engine reads.
inline LotteryDefinition engineLottery(int highest, int balls) {
    LotteryDefinition l{};
    setFieldText(l.name, "Test");
    setFieldText(l.historyFile, "test.hst");
    l.highestNumber = highest;
    l.ballsDrawn = balls;
    return l;
}

// Random draws, newest first.
inline DrawList randomDraws(std::mt19937& rng, int highest, int balls, int count) {
    DrawList draws;
    for (int d = 0; d < count; ++d) {
        DrawRecord r = emptyDrawRecord();
        std::vector<int> pool(static_cast<size_t>(highest));
        for (int i = 0; i < highest; ++i) pool[static_cast<size_t>(i)] = i + 1;
        // Shuffling the whole pool and keeping its first entries gives distinct numbers, which are
        // then sorted ascending as in a line.
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + balls);
        for (int i = 0; i < balls; ++i)
            r.numbers[i] = static_cast<std::int16_t>(pool[static_cast<size_t>(i)]);
        draws.push_back(r);
    }
    return draws;
}

// A random filter choice touching every kind of filter now and then.
// Only categories the catalogue offers are selected, as loading and editing allow.
inline FilterChoice randomChoice(std::mt19937& rng, const Catalogue& catalogue) {
    const int highest = catalogue.highest(), balls = catalogue.balls();
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    FilterChoice c;
    const int categories = pick(0, 5);
    for (int i = 0; i < categories; ++i) {
        // A category can come up twice; its selected groups then add up, while mustPass keeps the
        // later value.
        const int category = pick(0, kGroupCategoryCount - 1);
        if (!catalogue.categoryAvailable(category) ||
            (category == cat::kOuterInner && !catalogue.outerInnerAvailable()))
            continue;
        for (int g = 0; g < kMaxGroups; ++g)
            if (pick(0, 99) < 45)
                c.groupSelected[static_cast<size_t>(category)][static_cast<size_t>(g)] = 1;
        c.mustPass[static_cast<size_t>(category)] = pick(0, 2) == 0;
    }
    if (pick(0, 2) == 0) {
        c.failTolerance = pick(1, 3);
        for (auto& a : c.passCountAllowed) a = pick(0, 99) < 70;
    }
    if (pick(0, 3) == 0) {
        const int b = pick(1, 2);
        // Both picks may hit the same number, so two rounds can leave a single banker.
        for (int i = 0; i < b; ++i) c.bankers[static_cast<size_t>(pick(1, highest))] = 1;
    }
    const int sets = pick(0, 3) == 0 ? pick(1, 4) : 0;
    for (int i = 0; i < sets; ++i) {
        NumberSet ns;
        const int members = pick(0, highest);
        for (int m = 0; m < members; ++m) ns.member[static_cast<size_t>(pick(1, highest))] = 1;
        if (pick(0, 9) == 0) ns.member.fill(0);  // removed when the build prepares
        ns.min = pick(0, 3);
        // Drawing max from min upwards keeps the range from being inverted; the set failure limits
        // and the pair limits below follow the same rule.
        ns.max = pick(ns.min, balls);
        ns.position = pick(0, 2) == 0 ? pick(1, balls + 1) : 0;
        ns.mustPass = pick(0, 2) == 0;
        c.numberSets.push_back(ns);
    }
    if (sets > 0 && pick(0, 1) == 0) {
        c.setFailMax = pick(1, sets);
        c.setFailMin = pick(0, c.setFailMax);
    }
    if (pick(0, 4) == 0) {
        PairFilter& pf = c.pairFilters[0];
        const int pairs = pick(1, 10);
        for (int i = 0; i < pairs; ++i) {
            // The two numbers come from separate halves of the range, so a pair never repeats one
            // number, though a whole pair may occur twice.
            pf.first[static_cast<size_t>(i)] = static_cast<std::uint8_t>(pick(1, highest / 2));
            pf.second[static_cast<size_t>(i)] =
                static_cast<std::uint8_t>(pick(highest / 2 + 1, highest));
        }
        pf.min = pick(0, 1);
        pf.max = pick(pf.min, 2);
        c.groupSelected[cat::kNumberPairs][0] = 1;
    }
    if (pick(0, 5) == 0) {
        TriadFilter& tf = c.triadFilters[1];
        const int triads = pick(1, 8);
        // Each position draws from its own third, so a triad has three different numbers in
        // ascending order. For a highest number of 49 the thirds are 1 to 16, 17 to 32 and 33 to
        // 49.
        for (int i = 0; i < triads; ++i)
            for (int j = 0; j < 3; ++j)
                tf.numbers[static_cast<size_t>(j)][static_cast<size_t>(i)] =
                    static_cast<std::uint8_t>(pick(j * highest / 3 + 1, (j + 1) * highest / 3));
        tf.min = 0;
        tf.max = pick(0, 1);
        c.groupSelected[cat::kNumberTriads][1] = 1;
    }
    if (pick(0, 4) == 0) {
        c.groupSelected[cat::kHistory][0] = 1;
        c.historyAccept = pick(0, 1);
        for (int j = 2; j <= 6; ++j) c.historyMatch[static_cast<size_t>(j)] = pick(0, 1);
    }
    // This comes last because the switches have to reflect the bankers and number sets chosen
    // above.
    c.syncNumberFilterSwitches();
    return c;
}

}  // namespace sorvanta::testing
