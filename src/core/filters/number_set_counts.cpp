#include "core/filters/number_set_counts.h"

#include <algorithm>

#include "core/base/binomial.h"

namespace sorvanta {

bool numberSetPasses(const NumberSet& ns, const std::uint8_t* line, int balls) {
    auto member = [&](std::uint8_t n) { return n != 0 && n < ns.member.size() && ns.member[n]; };
    if (ns.position >= 1)
        return ns.position <= 6 && ns.position <= balls && member(line[ns.position - 1]);
    int m = 0;
    for (int i = 0; i < 6; ++i) m += member(line[i]);
    return ns.min <= m && m <= ns.max;
}

std::int64_t setLineCount(const NumberSet& ns, int highest, int balls) {
    const int n = std::min(highest, 100);
    if (ns.position >= 1) {
        const int p = ns.position;
        std::int64_t total = 0;
        for (int i = 1; i <= n; ++i)
            if (ns.member[static_cast<size_t>(i)])
                total += binomial(i - 1, p - 1) * binomial(n - i, balls - p);
        return total;
    }
    int m = 0;
    for (int i = 1; i <= n; ++i) m += ns.member[static_cast<size_t>(i)] != 0;
    std::int64_t total = 0;
    for (int j = std::max(ns.min, 0); j <= ns.max && j <= balls; ++j)
        total += binomial(m, j) * binomial(n - m, balls - j);
    return total;
}

std::int64_t bankerLineCount(int highest, int balls, int bankers) {
    return binomial(highest - bankers, balls - bankers);
}

}  // namespace sorvanta
