#include "core/filters/catalogue.h"

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/filters/user_ranges.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {
namespace {

const std::string kEmpty;

bool inGroupRange(int c, int g) {
    return isGroupCategory(c) && g >= 0 && g < kMaxGroups;
}

}  // namespace

std::string groupPercentText(std::int64_t size, std::int64_t total) {
    const double share =
        total > 0 ? static_cast<double>(size) * 100.0 / static_cast<double>(total) : 0.0;
    return strprintf("%5.1f%%", share);
}

std::string groupEveryText(std::int64_t size, std::int64_t total) {
    const double every = size > 0 ? static_cast<double>(total) / static_cast<double>(size) : 0.0;
    if (every >= 100000.0) return "     -";
    return strprintf("%7.1f", every);
}

std::string_view Catalogue::categoryName(int category) const {
    if (category < 0 || category >= kCategoryCount) return {};
    return names_[static_cast<size_t>(category)];
}

bool Catalogue::categoryAvailable(int category) const {
    if (!valid() || category < 0 || category >= kCategoryCount) return false;
    if (isGridCategory(category)) return !names_[static_cast<size_t>(category)].empty();
    if (category == cat::kLastSpacing) return balls_ == 6;
    if (category == cat::kBonusBalls) return separateBonus_;
    return true;
}

int Catalogue::gridSlotCount() const {
    int n = 0;
    while (n < kGridSlotCount && categoryAvailable(cat::kFirstGrid + n)) ++n;
    return n;
}

int Catalogue::labelSetOf(int c) const {
    if (!valid()) return -1;
    switch (c) {
        case cat::kOddEven:
        case cat::kLowHigh:
        case cat::kOuterInner:
        case cat::kPrime:
        case cat::kLucky:
            return kCountLabels;
        case cat::kWithLastDraw:
            return kLastDrawLabels;
        case cat::kConsecutive:
            return record_->consecutiveSet;
        case cat::kLastDigit:
            return record_->lastDigitSet;
        case cat::kSumOfDigits:
            return record_->sumOfDigitsSet;
        default:
            break;
    }
    if (isGridCategory(c)) return record_->gridSets[static_cast<size_t>(c - cat::kFirstGrid)];
    return -1;
}

const std::string& Catalogue::groupLabel(int c, int g) const {
    return inGroupRange(c, g) ? labels_[static_cast<size_t>(c)][static_cast<size_t>(g)] : kEmpty;
}
std::int64_t Catalogue::groupSize(int c, int g) const {
    return inGroupRange(c, g) ? sizes_[static_cast<size_t>(c)][static_cast<size_t>(g)] : 0;
}
const std::string& Catalogue::groupSizeText(int c, int g) const {
    return inGroupRange(c, g) ? sizeTexts_[static_cast<size_t>(c)][static_cast<size_t>(g)] : kEmpty;
}
const std::string& Catalogue::groupPercentText(int c, int g) const {
    return inGroupRange(c, g) ? percentTexts_[static_cast<size_t>(c)][static_cast<size_t>(g)]
                              : kEmpty;
}
const std::string& Catalogue::groupEveryText(int c, int g) const {
    return inGroupRange(c, g) ? everyTexts_[static_cast<size_t>(c)][static_cast<size_t>(g)]
                              : kEmpty;
}

int Catalogue::labelledGroupCount(int c) const {
    int n = 0;
    for (int g = 0; g < kMaxGroups; ++g) n += hasLabel(c, g);
    return n;
}

void Catalogue::setSizes(int c, const std::array<std::int64_t, kMaxGroups>& sizes) {
    const auto uc = static_cast<size_t>(c);
    sizes_[uc] = sizes;
    for (size_t g = 0; g < kMaxGroups; ++g) {
        sizeTexts_[uc][g] = groupThousands(sizes[g]);
        percentTexts_[uc][g] = sorvanta::groupPercentText(sizes[g], total_);
        everyTexts_[uc][g] = sorvanta::groupEveryText(sizes[g], total_);
    }
}

void Catalogue::applyUserRanges(const UserFilterBlock& block) {
    if (!valid()) return;
    const auto widths = rebuildUserLookups<kUserWidthTableSize>(
        block.widthRanges, userDomain(cat::kUserWidth, highest_, balls_));
    const auto sums = rebuildUserLookups<kUserSumTableSize>(
        block.sumRanges, userDomain(cat::kUserSum, highest_, balls_));
    classifier_.setUserPositions(widths, sums);

    for (int c : {cat::kUserWidth, cat::kUserSum}) {
        auto& row = labels_[static_cast<size_t>(c)];
        row.fill(std::string());
        const std::vector<std::string> labels = rebuildUserLabels(userRangesOf(block, c));
        for (size_t g = 0; g < labels.size() && g < row.size(); ++g) row[g] = labels[g];
    }
    setSizes(cat::kUserWidth, countUserGroupSizes(widths.data(), widths.size(),
                                                  widthDistribution(highest_, balls_)));
    setSizes(cat::kUserSum,
             countUserGroupSizes(sums.data(), sums.size(), sumDistribution(highest_, balls_)));
}

Catalogue buildCatalogue(const LotteryDefinition& lottery, const UserFilterBlock& userFilters) {
    Catalogue cat;
    const LotteryCatalogueRecord* record = catalogueRecordOf(lottery.highestNumber);
    const int balls = lottery.ballsDrawn;
    if (!record || (balls != 5 && balls != 6)) return cat;

    cat.record_ = record;
    cat.highest_ = record->highest;
    cat.balls_ = balls;
    cat.total_ = binomial(cat.highest_, balls);
    cat.outerInner_ = hasInnerOuterData(lottery);
    cat.separateBonus_ = lottery.separateBonusSet != 0;

    for (int c = 0; c < kCategoryCount; ++c)
        cat.names_[static_cast<size_t>(c)] = std::string(fixedCategoryName(c));
    for (int s = 0; s < kGridSlotCount; ++s)
        cat.names_[static_cast<size_t>(cat::kFirstGrid + s)] =
            std::string(record->grid[static_cast<size_t>(s)].name);

    for (int c = 0; c < cat::kFirstSpacing; ++c) {
        const int id = cat.labelSetOf(c);
        if (id < 0) continue;
        const auto& texts = labelSetTexts(id, balls);
        for (size_t g = 0; g < kMaxGroups; ++g)
            cat.labels_[static_cast<size_t>(c)][g] = std::string(texts[g]);
    }
    const std::vector<std::string> widths = widthLabels(cat.highest_);
    for (size_t g = 0; g < widths.size(); ++g) cat.labels_[cat::kWidth][g] = widths[g];
    const std::vector<std::string> sums = sumLabels(cat.highest_, balls);
    for (size_t g = 0; g < sums.size(); ++g) cat.labels_[cat::kSum][g] = sums[g];
    for (int c = cat::kFirstSpacing; c < cat::kFirstSpacing + balls - 1; ++c)
        for (size_t g = 0; g < spacingLabels().size(); ++g)
            cat.labels_[static_cast<size_t>(c)][g] = std::string(spacingLabels()[g]);

    const GroupSizeTable sizes = computeStaticGroupSizes(*record, balls);
    for (int c = 0; c < kGroupCategoryCount; ++c) cat.setSizes(c, sizes[static_cast<size_t>(c)]);
    std::array<std::int64_t, kMaxGroups> outer{};
    for (size_t g = 0; g < kMaxGroups; ++g)
        outer[g] = cat.outerInner_ ? lottery.coupon.outerCounts[g] : 0;
    cat.setSizes(cat::kOuterInner, outer);

    cat.classifier_ = LineClassifier(*record, balls, lottery.coupon.outerMarks, cat.outerInner_);
    cat.applyUserRanges(userFilters);
    return cat;
}

}  // namespace sorvanta
