// The user ranges of "Width of Line" and "Sum of Line": any bytes as the range
// text of a lottery shape chosen by the first byte. Accepted ranges keep to the
// rules (within the domain, ascending, apart, at most eleven), write a text that
// reads back to them, and give the User defined dialog and the position table
// the same ranges. The same bytes as a stored block (as a lottery file may hold
// it, in any order) open the dialog and build the table without fault.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/filters/category.h"
#include "core/filters/user_range_editor.h"
#include "core/filters/user_range_text.h"
#include "core/filters/user_ranges.h"
#include "fuzz_lottery.h"

namespace {

using namespace sorvanta;

template <size_t Size>
void openAndWalk(const UserFilterBlock& block, int category, const LotteryDefinition& lot) {
    const UserDomain domain = userDomain(category, lot.highestNumber, lot.ballsDrawn);
    const UserRange* ranges = userRangesOf(block, category);
    (void)rebuildUserLookups<Size>(ranges, domain);
    (void)rebuildUserLabels(ranges);
    UserRangeEditor editor(block, category, lot.highestNumber, lot.ballsDrawn);
    (void)editor.listTexts();
    if (editor.newRange()) {
        (void)editor.stepHigh(1);
        (void)editor.stepLow(-1);
        (void)editor.commit();
    }
    (void)editor.stored();
}

bool same(const std::array<UserRange, kMaxUserRanges>& a,
          const std::array<UserRange, kMaxUserRanges>& b) {
    return std::memcmp(a.data(), b.data(), sizeof(UserRange) * a.size()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const LotteryDefinition lot = fuzz::lotteryFromByte(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (int category : {cat::kUserWidth, cat::kUserSum}) {
        const UserDomain domain = userDomain(category, lot.highestNumber, lot.ballsDrawn);
        const UserRangeParse parsed = parseUserRangeText(text, domain);
        if (!parsed.ranges) {
            if (parsed.error.empty()) __builtin_trap();
            continue;
        }
        const auto& ranges = *parsed.ranges;
        const int count = userRangeCount(ranges.data());
        for (int i = 0; i < count; ++i) {
            const UserRange& r = ranges[static_cast<size_t>(i)];
            if (r.low < domain.low || r.high > domain.high || r.low > r.high) __builtin_trap();
            if (i > 0 && r.low <= ranges[static_cast<size_t>(i - 1)].high) __builtin_trap();
        }
        for (int i = count; i < kMaxUserRanges; ++i)
            if (ranges[static_cast<size_t>(i)].low != 0 || ranges[static_cast<size_t>(i)].high != 0)
                __builtin_trap();
        const UserRangeParse again = parseUserRangeText(userRangeText(ranges.data()), domain);
        if (!again.ranges || !same(*again.ranges, ranges)) __builtin_trap();

        UserFilterBlock block{};
        std::copy(ranges.begin(), ranges.end(), userRangesOf(block, category));
        const UserRangeEditor editor(block, category, lot.highestNumber, lot.ballsDrawn);
        if (!same(editor.stored(), ranges)) __builtin_trap();
        if (category == cat::kUserWidth) {
            const auto table = rebuildUserLookups<kUserWidthTableSize>(ranges.data(), domain);
            for (int i = 0; i < count; ++i)
                for (int v = ranges[static_cast<size_t>(i)].low;
                     v <= ranges[static_cast<size_t>(i)].high; ++v)
                    if (static_cast<size_t>(v) < table.size() &&
                        table[static_cast<size_t>(v)] != i + 1)
                        __builtin_trap();
        }
    }

    // The bytes as a stored block.
    UserFilterBlock raw{};
    std::memcpy(&raw, text.data(), std::min(text.size(), sizeof raw));
    openAndWalk<kUserWidthTableSize>(raw, cat::kUserWidth, lot);
    openAndWalk<kUserSumTableSize>(raw, cat::kUserSum, lot);
    return 0;
}
