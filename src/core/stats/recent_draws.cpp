#include "core/stats/recent_draws.h"

#include <climits>
#include <cstdio>

namespace sorvanta {

std::string drawHistoryText(const RecentDraws& r) {
    std::string out;
    int previous = 0;
    for (int pos : r) {
        if (pos == 0) break;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%4d", pos - previous);
        if (!out.empty()) out += ' ';
        out += buf;
        previous = pos;
    }
    return out;
}

int compareRecentAsZero(const RecentDraws& a, const RecentDraws& b, int slots) {
    for (int i = 0; i < slots; ++i) {
        const int x = a[static_cast<size_t>(i)], y = b[static_cast<size_t>(i)];
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int compareRecentAsOldest(const RecentDraws& a, const RecentDraws& b, int slots) {
    for (int i = 0; i < slots; ++i) {
        const int x = a[static_cast<size_t>(i)] ? a[static_cast<size_t>(i)] : INT_MAX;
        const int y = b[static_cast<size_t>(i)] ? b[static_cast<size_t>(i)] : INT_MAX;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace sorvanta
