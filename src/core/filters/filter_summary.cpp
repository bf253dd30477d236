#include "core/filters/filter_summary.h"

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {
namespace {
constexpr std::string_view kContext = "FilterSummary";
}  // namespace

std::string filterCountText(int entries, std::string_view title) {
    return formatTranslated(kContext, SORVANTA_TRANSLATE_NOOP("FilterSummary", "%s Filters: %s"),
                            groupThousands(entries).c_str(),
                            latin1ToUtf8(std::string(title)).c_str());
}

std::string matchingDrawsText(int matches, const std::array<int, 5>& positions,
                              bool separateBonusSet) {
    std::string text;
    if (matches == 1)
        text = std::string(translate(
            kContext, separateBonusSet ? SORVANTA_TRANSLATE_NOOP("FilterSummary", "- 1 draw")
                                       : SORVANTA_TRANSLATE_NOOP("FilterSummary", "- 1 jackpot")));
    else
        text = formatTranslated(kContext,
                                separateBonusSet
                                    ? SORVANTA_TRANSLATE_NOOP("FilterSummary", "- %s draws")
                                    : SORVANTA_TRANSLATE_NOOP("FilterSummary", "- %s jackpots"),
                                groupThousands(matches).c_str());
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
    std::string text =
        formatTranslated(kContext, SORVANTA_TRANSLATE_NOOP("FilterSummary", "%s Lines:"),
                         groupThousands(lineCount).c_str());
    if (!lineSetTitle.empty()) text += " " + latin1ToUtf8(std::string(lineSetTitle));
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
