#pragma once

// Minimal readers of two of the real draw histories (see the data folder's
// SOURCES.md), used by tests at test time.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/history/draw_date.h"
#include "core/history/draw_record.h"

namespace sorvanta::fixtures {

// UK Lotto: the 6/59 draws from 10 October 2015, newest first, with the jackpot
// amount and winners in the jackpot pair.
inline DrawList readUkLotto659(const std::filesystem::path& file) {
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    DrawList out;
    std::ifstream in(file);
    std::string row;
    std::getline(in, row);  // header
    while (std::getline(in, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        std::vector<std::string> f;
        std::stringstream ss(row);
        for (std::string cell; std::getline(ss, cell, ',');) f.push_back(cell);
        if (f.size() < 14) continue;
        CalendarDate date{std::stoi(f[2]), 0, std::stoi(f[4])};
        for (int m = 0; m < 12; ++m)
            if (f[3] == kMonths[m]) date.month = m + 1;
        if (dayNumber(date) < dayNumber({10, 10, 2015})) break;
        DrawRecord d = emptyDrawRecord();
        setFieldText(d.date, formatDate(date, kDayFirst));
        std::vector<int> n;
        for (int i = 5; i < 11; ++i) n.push_back(std::stoi(f[static_cast<size_t>(i)]));
        std::sort(n.begin(), n.end());
        for (int i = 0; i < 6; ++i) d.numbers[i] = static_cast<std::int16_t>(n[static_cast<size_t>(i)]);
        d.bonus[0] = static_cast<std::int16_t>(std::stoi(f[11].substr(1)));
        d.prizes[19].winnings = std::stoi(f[12]);
        d.prizes[19].winners = std::stoi(f[13]);
        out.push_back(d);
    }
    return out;
}

// The Canada Lotto 6/49 history (no prize data), newest first.
inline DrawList readCanada649(const std::filesystem::path& file) {
    DrawList out;
    std::ifstream in(file);
    std::string row;
    std::getline(in, row);  // header
    while (std::getline(in, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        std::vector<std::string> f;
        std::stringstream ss(row);
        for (std::string cell; std::getline(ss, cell, ',');) f.push_back(cell);
        if (f.size() < 11) continue;
        const std::string iso = f[3].substr(1, 10);  // "YYYY-MM-DD"
        DrawRecord d = emptyDrawRecord();
        setFieldText(d.date, iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4));
        std::vector<int> n;
        for (int i = 4; i < 10; ++i) n.push_back(std::stoi(f[static_cast<size_t>(i)]));
        std::sort(n.begin(), n.end());
        for (int i = 0; i < 6; ++i) d.numbers[i] = static_cast<std::int16_t>(n[static_cast<size_t>(i)]);
        d.bonus[0] = static_cast<std::int16_t>(std::stoi(f[10]));
        out.insert(out.begin(), d);  // the file runs oldest first
    }
    return out;
}

}  // namespace sorvanta::fixtures
