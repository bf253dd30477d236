#pragma once

#include <string>
#include <vector>

namespace sorvanta {

// The date lists of the draws tool bar: "Draws from" and "to", each entry a
// draw's date with its dateKey, and the entry chosen in each. Outside Selected
// Draws mode each list holds one entry (the oldest and the newest draw).
struct DrawDateLists {
    std::vector<std::string> fromDates;
    std::vector<int> fromKeys;
    std::vector<std::string> toDates;
    std::vector<int> toKeys;
    int fromIndex = -1;  // -1: empty list
    int toIndex = -1;

    int fromKey() const { return fromIndex >= 0 ? fromKeys[static_cast<size_t>(fromIndex)] : 0; }
    int toKey() const { return toIndex >= 0 ? toKeys[static_cast<size_t>(toIndex)] : 0; }
};

}  // namespace sorvanta
