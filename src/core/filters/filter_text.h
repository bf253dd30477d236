#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/category.h"
#include "core/filters/filter_set.h"

namespace sorvanta {

class Catalogue;

// The text form of a filter set, as filter files and the clipboard hold it:
//
//   [title]6.1            header: title, ball count, version 1
//   N,2,0,G,0,...,L,0,... option line (only with tolerance options)
//   Category 3, group 0   one line per selected group or number filter
//
// See docs/formats/filter-file.md. Lines here never carry their line end.

// The option line of a set, with its "\n"; empty when failTolerance and
// setFailMax are both 0.
std::string formatOptionLine(const FilterChoice& set);
// The category lines, each ending in "\n": the selected groups in filter-list
// order, then Bankers, pairs, triads, the History Filter and Bonus Balls, and
// the number sets last.
std::string formatCategoryLines(const FilterChoice& set);
// Header, option line and category lines (the clipboard form; a file section
// adds one empty line).
std::string formatSection(std::string_view title, int balls, const FilterChoice& set);

// A header line "[title]k.v". balls = -1 when the header has no ball count;
// version = 0 when it has none.
struct SectionHeader {
    std::string title;
    int balls = -1;
    int version = 0;
    // False when anything but "k" or "k.1" follows the "]" (a sign, another
    // version, other text): such a set is not valid.
    bool wellFormed = true;
};
// Any line starting with "[" is a header; the title is the text up to the
// first "]" (or the rest of the line when there is none).
std::optional<SectionHeader> parseSectionHeader(std::string_view line);
// True for a line that starts an option line ("F", "G" or "N").
bool isOptionLine(std::string_view line);

// What a section's text is read against: the lottery and the numbering its
// header selects.
struct FilterTextContext {
    const Catalogue* catalogue = nullptr;  // REQUIRED: a valid catalogue
    int bonusSetSize = 0;
    bool legacyNumbers = false;  // header without ".1": legacy category numbers
    bool legacyGroups = false;   // header without a ball count: groups are ordinals
};

// A parsed option line. Values not named by the line are 0.
struct FilterOptions {
    int failTolerance = 0;
    int minFailures = 0;
    int setFailMax = 0;
    int setFailMin = 0;
    std::array<int, kGroupCategoryCount> mustPass{};
    std::array<int, kGroupCategoryCount + 1> passCountAllowed{};
    // A legacy "F" part carried must-pass flags that were cleared: the caller
    // shows filtermsg::kLocksReset.
    bool locksReset = false;
};
// Nullopt when the line is not valid (then the whole section is refused).
std::optional<FilterOptions> parseOptionLine(std::string_view line,
                                             const FilterTextContext& context);

// A validated category line. For group categories `group` is the group index
// (-1 when a legacy ordinal names no labelled group); for number filters it is
// the number after "group " (unused for Bonus Balls). `numbers` are the
// numbers after it.
struct CategoryLine {
    int category = -1;
    int group = 0;
    std::vector<int> numbers;
    bool lock = false;  // ",L"
    int position = 0;   // ",B%d"
};
// Nullopt when the line may not be loaded (the whole section is refused).
std::optional<CategoryLine> parseCategoryLine(std::string_view line,
                                              const FilterTextContext& context);
inline bool validateCategoryLine(std::string_view line, const FilterTextContext& context) {
    return parseCategoryLine(line, context).has_value();
}

// A whole section, ready for applyLoadedLines.
struct FilterSection {
    SectionHeader header;
    std::optional<FilterOptions> options;
    std::vector<CategoryLine> lines;
};

// The context a header selects for lottery `catalogue`: nullopt when the header
// is not well formed, or its ball count is present and not the lottery's (0 counts as absent when
// `zeroIsLegacy`, as on the clipboard).
std::optional<FilterTextContext> contextForHeader(const SectionHeader& header,
                                                  const Catalogue& catalogue, int bonusSetSize,
                                                  bool zeroIsLegacy);

// Parses the lines of a section after its header: an optional option line,
// then category lines up to the first empty line. Nullopt when any line is not
// valid, or when the set holds more than kMaxNumberSets number sets (then
// `problem`, when given, says so: numberSetLimitText).
std::optional<FilterSection> parseSectionBody(const SectionHeader& header,
                                              const std::vector<std::string>& body,
                                              const FilterTextContext& context,
                                              std::string* problem = nullptr);

// Parses clipboard text: the title line, an optional option line and category
// lines, blank lines ignored; the text is trimmed first. Nullopt when there is
// no title line, the ball count is another lottery's, any line is not valid,
// or there are too many number sets (`problem` as for parseSectionBody).
std::optional<FilterSection> parseClipboardText(std::string_view text, const Catalogue& catalogue,
                                                int bonusSetSize, std::string* problem = nullptr);

// "it holds 65 number sets; a filter set holds at most 32".
std::string numberSetLimitText(int numberSets);

}  // namespace sorvanta
