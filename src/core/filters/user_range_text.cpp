#include "core/filters/user_range_text.h"

#include <algorithm>
#include <vector>

#include "core/base/numbered_strings.h"

namespace sorvanta {
namespace {

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// A decimal number of at most six digits.
std::optional<int> number(std::string_view s) {
    const std::string t = trimmed(s);
    if (t.empty() || t.size() > 6) return std::nullopt;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

UserRangeParse parseUserRangeText(std::string_view text, UserDomain domain) {
    UserRangeParse out;
    std::vector<UserRange> ranges;
    if (!trimmed(text).empty()) {
        size_t pos = 0;
        for (;;) {
            const size_t comma = text.find(',', pos);
            const std::string_view item = text.substr(
                pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
            const size_t dash = item.find('-');
            const auto low = number(item.substr(0, dash));
            const auto high = dash == std::string_view::npos ? low : number(item.substr(dash + 1));
            if (!low || !high) {
                out.error = "\"" + trimmed(item) + "\" is not a range like 100-200";
                return out;
            }
            if (*low > *high) {
                out.error = strprintf("%d-%d: the low value is above the high value", *low, *high);
                return out;
            }
            if (*low < domain.low || *high > domain.high) {
                out.error = strprintf("%d-%d: the values must lie within %d-%d", *low, *high,
                                      domain.low, domain.high);
                return out;
            }
            ranges.push_back(UserRange{*low, *high});
            if (comma == std::string_view::npos) break;
            pos = comma + 1;
        }
    }
    if (ranges.size() > static_cast<size_t>(kMaxUserRanges)) {
        out.error = strprintf("at most %d ranges", kMaxUserRanges);
        return out;
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const UserRange& a, const UserRange& b) { return a.low < b.low; });
    for (size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].low <= ranges[i - 1].high) {
            out.error =
                strprintf("%d-%d and %d-%d overlap: a value belongs to one range only",
                          ranges[i - 1].low, ranges[i - 1].high, ranges[i].low, ranges[i].high);
            return out;
        }
    std::array<UserRange, kMaxUserRanges> stored{};
    std::copy(ranges.begin(), ranges.end(), stored.begin());
    out.ranges = stored;
    return out;
}

std::string userRangeText(const UserRange* ranges) {
    std::string s;
    const int n = userRangeCount(ranges);
    for (int i = 0; i < n; ++i) {
        if (i > 0) s += ',';
        s += strprintf("%d-%d", ranges[i].low, ranges[i].high);
    }
    return s;
}

}  // namespace sorvanta
