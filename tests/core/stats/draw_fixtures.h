#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "core/history/draw_date.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::fixtures {

// A draw with main numbers (ascending as given), optional bonus numbers and a
// date that counts back one day per `age` from 31/12/2019.
inline DrawRecord draw(std::initializer_list<int> numbers, std::initializer_list<int> bonus = {},
                       int age = 0) {
    DrawRecord d = emptyDrawRecord();
    int i = 0;
    for (int n : numbers) d.numbers[i++] = static_cast<std::int16_t>(n);
    i = 0;
    for (int b : bonus) d.bonus[i++] = static_cast<std::int16_t>(b);
    const CalendarDate day = dateOfDayNumber(dayNumber({31, 12, 2019}) - age);
    const int dd = day.day, mm = day.month, yy = day.year;
    std::snprintf(d.date, sizeof d.date, "%02d/%02d/%04d", dd, mm, yy);
    return d;
}

// Newest first: gives each draw its age by position.
inline DrawList history(std::vector<DrawRecord> draws) {
    for (size_t i = 0; i < draws.size(); ++i) {
        DrawRecord dated = draw({}, {}, static_cast<int>(i));
        std::memcpy(draws[i].date, dated.date, sizeof dated.date);
    }
    return draws;
}

// `count` random draws of k numbers from 1..n (and `bonus` bonus numbers from
// 1..bonusSet), newest first.
inline DrawList randomHistory(unsigned seed, int count, int n, int k, int bonus = 0,
                              int bonusSet = 0) {
    std::mt19937 rng(seed);
    DrawList out;
    for (int i = 0; i < count; ++i) {
        std::vector<int> pool(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) pool[static_cast<size_t>(j)] = j + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + k);
        DrawRecord d = draw({}, {}, i);
        for (int j = 0; j < k; ++j)
            d.numbers[j] = static_cast<std::int16_t>(pool[static_cast<size_t>(j)]);
        for (int b = 0; b < bonus; ++b)
            d.bonus[b] = static_cast<std::int16_t>(
                bonusSet ? static_cast<int>(rng() % static_cast<unsigned>(bonusSet)) + 1
                         : pool[static_cast<size_t>(k + b)]);
        out.push_back(d);
    }
    return out;
}

}  // namespace sorvanta::fixtures
