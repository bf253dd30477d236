#pragma once

#include <array>
#include <string>

namespace sorvanta {

// The draw positions (1 = newest draw) of the five most recent draws in which
// something occurred, ascending; empty slots are 0.
inline constexpr int kRecentSlots = 5;
using RecentDraws = std::array<int, kRecentSlots>;

// Number of filled slots.
inline int filledSlots(const RecentDraws& r) {
    int n = 0;
    while (n < kRecentSlots && r[static_cast<size_t>(n)] != 0) ++n;
    return n;
}

// Stores `position` in the next empty slot; no-op when all five are filled.
inline void noteOccurrence(RecentDraws& r, int position) {
    for (int& slot : r) {
        if (slot == 0) {
            slot = position;
            return;
        }
    }
}

// The Draw History text: the newest position, then the gaps between the
// following occurrences, each "%4d", joined by single blanks ("" when empty).
std::string drawHistoryText(const RecentDraws& r);

// Slot-by-slot comparison, smaller position first, an empty slot counting as 0
// (the order of the number, pair and triad reports). Returns <0, 0 or >0.
int compareRecentAsZero(const RecentDraws& a, const RecentDraws& b, int slots = kRecentSlots);
// Slot-by-slot comparison, smaller position first, an empty slot counting as
// older than any position (the order of the pair and triad lists).
int compareRecentAsOldest(const RecentDraws& a, const RecentDraws& b, int slots = kRecentSlots);

}  // namespace sorvanta
