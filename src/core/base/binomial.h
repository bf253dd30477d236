#pragma once

#include <array>
#include <cstdint>

namespace sorvanta {

// C(n, k) for 0 <= n <= 100: a table computed once at compile time.
// Values that overflow int64 never occur for the lotteries' ranges (C(60, 6) = 50,063,860).
namespace detail {
constexpr std::array<std::array<std::int64_t, 101>, 101> makeBinomialTable() {
    std::array<std::array<std::int64_t, 101>, 101> t{};
    for (int n = 0; n <= 100; ++n) {
        t[n][0] = 1;
        for (int k = 1; k <= n && k <= 100; ++k) {
            const std::int64_t a = t[n - 1][k - 1];
            const std::int64_t b = k <= n - 1 ? t[n - 1][k] : 0;
            t[n][k] = a > INT64_MAX - b ? INT64_MAX : a + b;  // saturate; unused ranges only
        }
    }
    return t;
}
inline constexpr auto kBinomial = makeBinomialTable();
}  // namespace detail

// The binomial coefficient C(n, k); 0 when k < 0, k > n or n < 0.
constexpr std::int64_t binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n || n > 100) return 0;
    return detail::kBinomial[n][k];
}

}  // namespace sorvanta
