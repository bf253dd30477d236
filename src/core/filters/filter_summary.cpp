#include "core/filters/filter_summary.h"

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

std::string filterCountText(int entries, std::string_view title) {
    return groupThousands(entries) + " Filters: " + std::string(title);
}

std::string matchingDrawsText(int matches, const std::array<int, 5>& positions,
                              bool separateBonusSet) {
    const char* one = separateBonusSet ? "draw" : "jackpot";
    const char* many = separateBonusSet ? "draws" : "jackpots";
    std::string text = matches == 1 ? strprintf("- 1 %s", one)
                                    : strprintf("- %s %s", groupThousands(matches).c_str(), many);
    std::string list;
    for (int p : positions) {
        if (p <= 0) break;
        if (!list.empty()) list += ", ";
        list += std::to_string(p);
    }
    if (!list.empty()) text = strprintf("%s (%s)", text.c_str(), list.c_str());
    return text;
}

std::string shareText(std::int64_t part, std::int64_t total) {
    if (total <= 0) return {};
    const double share = static_cast<double>(part) * 100.0 / static_cast<double>(total);
    if (share < 0.001) return "< 0.001%";
    return strprintf("%.3f%%", share);
}

std::string shortenAtWords(const std::string& text,
                           const std::function<bool(const std::string&)>& fits) {
    if (fits(text)) return text;
    std::string head = text;
    for (;;) {
        const size_t space = head.find_last_of(' ');
        if (space == std::string::npos || space == 0) return " ...";
        head.resize(space);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        std::string candidate = head + " ...";
        if (fits(candidate)) return candidate;
    }
}

std::string lineCountText(std::int64_t lineCount, std::string_view lineSetTitle) {
    std::string text = groupThousands(lineCount) + " Lines:";
    if (!lineSetTitle.empty()) text += " " + std::string(lineSetTitle);
    return text;
}

std::string counterRunningText(std::int64_t countSoFar) {
    return "(" + groupThousands(countSoFar);
}

std::string counterDoneText(std::int64_t count, std::int64_t total) {
    std::string text = "(" + groupThousands(count) + ")";
    if (count > 0 && count < total) text += " " + shareText(count, total);
    return text;
}

}  // namespace sorvanta
