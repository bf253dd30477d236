#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"

namespace sorvanta {

class Catalogue;
struct DrawStatistics;

// What the Filters window's two lists show: the category list with its four
// headings, and the filter list, one entry per chosen filter, with the texts
// and the status shading of each entry.

// --- Category list ---------------------------------------------------------

// Item data of the four headings, in list order.
inline constexpr int kUserHeadingItem = 1000;
inline constexpr int kNumberHeadingItem = 1001;
inline constexpr int kSpacingHeadingItem = 1002;
inline constexpr int kGroupHeadingItem = 1003;

struct CategoryListItem {
    std::string text;
    int itemData = 0;   // 1000..1003 for a heading, 0 for a category
    int category = -1;  // the category of a category row; -1 for a heading
};

// The rows of the category list with heading `expandedHeading` (1000..1003)
// expanded: "User filters" (the two user names), "Number filters" (Bankers ..
// History Filter, and Bonus Balls with a separate bonus set), "Spacing filters"
// (the k-1 spacing names) and "Group filters" (categories 0..10 and the grid
// slots in use). The categories of a heading follow it.
std::vector<CategoryListItem> categoryListItems(const Catalogue& catalogue, int expandedHeading);

// --- Filter list -----------------------------------------------------------

// Row 0 of the filter list, English (it is printed as well); the window
// translates it in the context "FilterList".
std::string_view filterListHeader();

// What an entry's text is made from.
struct FilterEntryContext {
    const Catalogue* catalogue = nullptr;
    const DrawStatistics* statistics = nullptr;  // the group draw histories
    const DrawList* draws = nullptr;             // newest first
    int statsRange = 0;
    int bonusSetSize = 0;
    int bonusBallsDrawn = 0;
};

// The text of the entry with item data `itemData` (category * 65536 + sub):
// "*" for a must-pass entry, else a space; then the entry's own text with its
// fields separated by tabs (name, description, expected interval, draw
// positions). REQUIRES: the entry exists in `choice` (see filterEntries).
std::string filterEntryText(int itemData, const FilterChoice& choice,
                            const FilterEntryContext& context);

// The texts of every entry of `choice`, in list order (without the header).
std::vector<std::string> filterEntryTexts(const FilterChoice& choice,
                                          const FilterEntryContext& context);

// The background of an entry, read back from its text: the expected interval E
// (third field) and the current interval n (first number of the fourth field; 0
// or none counts as `drawCount`), with E' = E x (100 + overduePercent) / 100.
enum class EntryShade {
    Window,  // no expected interval and n != 1
    Blue,    // n = 1: it occurred in the newest draw (RGB 224, 224, 255)
    Green,   // E = 0 or n <= E' (RGB 224, 255, 224)
    Pink,    // n > E' (RGB 255, 224, 224)
    Red,     // n > 1.5 E' (RGB 255, 192, 192)
};
EntryShade entryShade(std::string_view entryText, int overduePercent, int drawCount);

}  // namespace sorvanta
