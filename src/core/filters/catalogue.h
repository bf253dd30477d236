#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/filters/catalogue_data.h"
#include "core/filters/category.h"
#include "core/filters/group_sizes.h"
#include "core/filters/line_classifier.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The filter vocabulary of the lottery that is open: the names of the 30
// categories, the label of each group of the group categories 0..23, how many
// lines fall into each group and the three display texts of that size, and the
// classification tables. Built by buildCatalogue when a lottery opens (well under
// a millisecond: sizes are counted, not enumerated); the user categories are
// rebuilt by applyUserRanges after a range edit.
//
// A default-constructed catalogue, or one for an N without a catalogue record
// (27, 29, 57, 58, ...), is not valid(): that lottery cannot be filtered.
//
// Not thread-safe to modify; const access from any thread.
class Catalogue {
public:
    Catalogue() = default;

    bool valid() const { return record_ != nullptr; }
    int highest() const { return highest_; }
    int balls() const { return balls_; }
    std::int64_t totalLines() const { return total_; }
    const LotteryCatalogueRecord* record() const { return record_; }

    // The category's name (the grid slot names of N; "" for a slot not in use).
    std::string_view categoryName(int category) const;
    // Whether the category exists for this lottery: category 21 only for k = 6,
    // grid slots only when named, Bonus Balls only with a separate bonus set.
    bool categoryAvailable(int category) const;
    // Outer - Inner (2) is listed always but usable only with outer/inner data.
    bool outerInnerAvailable() const { return outerInner_; }
    // Whether the lottery has the data the category's groups need: false only
    // for Outer - Inner without outer/inner data.
    bool hasDataFor(int category) const { return category != cat::kOuterInner || outerInner_; }
    bool separateBonusSet() const { return separateBonus_; }
    // Number of grid slots in use (they are always slots 1..n).
    int gridSlotCount() const;

    // Label set id of category 0..16 (-1 for 4 and 5, whose labels are texts
    // of their own, and for a slot not in use).
    int labelSetOf(int category) const;

    // Group data of categories 0..23, groups 0..10. An empty label means the
    // group is not offered for selection.
    const std::string& groupLabel(int category, int group) const;
    bool hasLabel(int category, int group) const { return !groupLabel(category, group).empty(); }
    std::int64_t groupSize(int category, int group) const;
    const std::string& groupSizeText(int category, int group) const;
    const std::string& groupPercentText(int category, int group) const;
    const std::string& groupEveryText(int category, int group) const;
    // Number of labelled groups of a category.
    int labelledGroupCount(int category) const;

    // The classification tables of this lottery (with the current user ranges).
    const LineClassifier& classifier() const { return classifier_; }

    // Rebuilds the lookups, labels, sizes and texts of categories 22 and 23.
    void applyUserRanges(const UserFilterBlock& block);

private:
    friend Catalogue buildCatalogue(const LotteryDefinition&, const UserFilterBlock&);
    void setSizes(int category, const std::array<std::int64_t, kMaxGroups>& sizes);

    const LotteryCatalogueRecord* record_ = nullptr;
    int highest_ = 0;
    int balls_ = 0;
    std::int64_t total_ = 0;
    bool outerInner_ = false;
    bool separateBonus_ = false;
    std::array<std::string, kCategoryCount> names_{};
    using TextTable = std::array<std::array<std::string, kMaxGroups>, kGroupCategoryCount>;
    TextTable labels_{}, sizeTexts_{}, percentTexts_{}, everyTexts_{};
    GroupSizeTable sizes_{};
    LineClassifier classifier_;
};

// The catalogue of `lottery` with its user ranges.
Catalogue buildCatalogue(const LotteryDefinition& lottery, const UserFilterBlock& userFilters);

// The display texts of a group size out of `total` lines (the size itself is
// written by groupThousands): the share "%5.1f%%"; the expected interval "%7.1f"
// (total / size), "     -" when that is 100000 or more and "    0.0" for size 0.
std::string groupPercentText(std::int64_t size, std::int64_t total);
std::string groupEveryText(std::int64_t size, std::int64_t total);

}  // namespace sorvanta
