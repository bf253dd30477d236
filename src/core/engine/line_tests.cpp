#include "core/engine/line_tests.h"

#include <algorithm>
#include <bit>

namespace sorvanta {

bool TupleCountTest::passes(const std::uint8_t*, std::uint64_t mask) const {
    for (const Filter& f : filters_) {
        int count = 0;
        for (std::uint64_t t : f.tuples) count += (mask & t) == t;
        if (count < f.min || count > f.max) return false;
    }
    return true;
}

std::uint64_t drawMask(const DrawRecord& draw) {
    std::uint64_t m = 0;
    for (std::int16_t n : draw.numbers)
        if (n > 0 && n < 64) m |= std::uint64_t{1} << n;
    return m;
}

HistoryTest::HistoryTest(const DrawList& draws, int range, int balls,
                         const std::array<bool, 7>& matchCount, bool accept)
    : accept_(accept) {
    const size_t used = std::min(draws.size(), static_cast<size_t>(std::max(range, 0)));
    for (int j = 2; j <= 6; ++j)
        if (matchCount[static_cast<size_t>(j)]) matchMask_ |= 1u << j;
    anyFromTwo_ = true;
    for (int j = 2; j <= balls; ++j) anyFromTwo_ = anyFromTwo_ && ((matchMask_ >> j) & 1);
    pairDraws_.resize(64 * 64);
    for (size_t i = 0; i < used; ++i) {
        const std::uint64_t d = drawMask(draws[i]);
        draws_.push_back(d);
        for (std::uint64_t a = d; a; a &= a - 1) {
            const int x = std::countr_zero(a);
            partners_[static_cast<size_t>(x)] |= d & ~(std::uint64_t{1} << x);
            for (std::uint64_t b = a & (a - 1); b; b &= b - 1)
                pairDraws_[static_cast<size_t>(x * 64 + std::countr_zero(b))].push_back(
                    static_cast<std::uint32_t>(i));
        }
    }
}

bool HistoryTest::matches(std::uint64_t line) const {
    if (matchMask_ == 0) return false;
    if (anyFromTwo_) {
        for (std::uint64_t a = line; a; a &= a - 1)
            if (partners_[static_cast<size_t>(std::countr_zero(a))] & line) return true;
        return false;
    }
    // Only draws that share a pair with the line can share two or more numbers.
    for (std::uint64_t a = line; a; a &= a - 1) {
        const int x = std::countr_zero(a);
        for (std::uint64_t b = a & (a - 1); b; b &= b - 1)
            for (std::uint32_t i : pairDraws_[static_cast<size_t>(x * 64 + std::countr_zero(b))])
                if ((matchMask_ >> std::popcount(line & draws_[i])) & 1) return true;
    }
    return false;
}

}  // namespace sorvanta
