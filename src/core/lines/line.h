#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>

namespace sorvanta {

// One lottery entry: six main numbers ascending (the sixth 0 in 5-number
// lotteries) and two chosen bonus numbers (0 = none). Copied by value. The order
// of lines is lexicographic over the eight bytes, byte 0 first.
struct Line {
    std::uint8_t numbers[6];
    std::uint8_t bonus[2];

    friend bool operator==(const Line& a, const Line& b) {
        return std::memcmp(&a, &b, sizeof(Line)) == 0;
    }
    friend std::strong_ordering operator<=>(const Line& a, const Line& b) {
        return key(a) <=> key(b);
    }
    // The eight bytes as one integer whose order is the order of lines.
    static std::uint64_t key(const Line& l) {
        std::uint64_t k = 0;
        for (int i = 0; i < 6; ++i) k = (k << 8) | l.numbers[i];
        k = (k << 8) | l.bonus[0];
        return (k << 8) | l.bonus[1];
    }
    // Bit n set for each main number n (1..60).
    std::uint64_t mask() const {
        std::uint64_t m = 0;
        for (int i = 0; i < 6; ++i) m |= (std::uint64_t{1} << numbers[i]);
        return m & ~std::uint64_t{1};  // a 0 in position 6 marks no number
    }
};
static_assert(sizeof(Line) == 8);

// The eight values of a line widened to int, positions unchanged.
using LineValues = std::array<int, 8>;

inline LineValues toValues(const Line& l) {
    return {l.numbers[0], l.numbers[1], l.numbers[2], l.numbers[3],
            l.numbers[4], l.numbers[5], l.bonus[0],   l.bonus[1]};
}
inline Line toLine(const LineValues& v) {
    Line l;
    for (int i = 0; i < 6; ++i) l.numbers[i] = static_cast<std::uint8_t>(v[static_cast<size_t>(i)]);
    l.bonus[0] = static_cast<std::uint8_t>(v[6]);
    l.bonus[1] = static_cast<std::uint8_t>(v[7]);
    return l;
}

}  // namespace sorvanta
