#include "core/lines/check_lines_list.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/base/user_prompt.h"
#include "core/lines/line_text.h"

namespace sorvanta {

std::string shownLineText(const LotteryDefinition& lottery, const Line& line) {
    return formatLine(line, lottery);
}

std::string shownLineText(const LotteryDefinition& lottery, const LineWins& line) {
    return formatLine(line.line, lottery) + strprintf("\t\t%3d", line.wins);
}

bool linesOfTexts(const std::vector<std::string>& texts, const std::vector<int>& selected,
                  const LotteryDefinition& lottery, LineList& out, UserPrompt& prompt) {
    out.clear();
    std::vector<int> indexes;
    try {
        if (selected.empty()) {
            indexes.resize(texts.size());
            for (size_t i = 0; i < texts.size(); ++i) indexes[i] = static_cast<int>(i);
        } else {
            indexes = selected;
        }
    } catch (const std::bad_alloc&) {
        prompt.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return false;
    }
    for (int i : indexes) {
        if (i < 0 || i >= static_cast<int>(texts.size())) continue;
        // The shown text: the line, then "\t\t" and its win count.
        std::string_view text = texts[static_cast<size_t>(i)];
        if (const size_t wins = text.find("\t\t"); wins != std::string_view::npos)
            text = text.substr(0, wins);
        if (!out.append(toLine(parseLine(text, lottery)), &prompt)) {
            out.clear();
            return false;
        }
    }
    return true;
}

void sortByWins(std::vector<LineWins>& lines, bool mostFirst) {
    std::stable_sort(lines.begin(), lines.end(), [mostFirst](const LineWins& a, const LineWins& b) {
        return mostFirst ? a.wins > b.wins : a.wins < b.wins;
    });
}

const char* sortWinsCaption(bool sortedMostFirst) {
    return sortedMostFirst ? "Sort Asc." : "Sort Desc.";
}

std::string entriesSelectedText(int selected) {
    if (selected <= 0) return std::string();
    if (selected == 1)
        return std::string(translate(std::string_view("CheckLines"),
                                     SORVANTA_TRANSLATE_NOOP("CheckLines", "1 entry selected.")));
    return formatTranslated(
        "CheckLines", SORVANTA_TRANSLATE_NOOP("CheckLines", "%d entries selected."), selected);
}

}  // namespace sorvanta
