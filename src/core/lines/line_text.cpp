#include "core/lines/line_text.h"

#include <algorithm>

#include "core/lines/line_set_io.h"

namespace sorvanta {

std::string formatLine(const Line& line, const LotteryDefinition& lottery) {
    char text[kMaxLineTextBytes];
    return std::string(text, formatLineInto(text, line, lottery));
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number of one or two digits at `pos` (after blanks) in lowest..highest;
// advances `pos` past it and the blanks after it.
bool readNumber(std::string_view s, size_t& pos, int lowest, int highest, int& value) {
    while (pos < s.size() && isBlank(s[pos])) ++pos;
    size_t end = pos;
    while (end < s.size() && isDigit(s[end])) ++end;
    if (end == pos || end - pos > 2) return false;
    value = s[pos] - '0';
    if (end - pos == 2) value = value * 10 + (s[pos + 1] - '0');
    if (value < lowest || value > highest) return false;
    pos = end;
    while (pos < s.size() && isBlank(s[pos])) ++pos;
    return true;
}

}  // namespace

bool readLineText(std::string_view text, const LotteryDefinition& lottery, LineValues& out,
                  LineTail tail) {
    const int k = lottery.ballsDrawn;
    if (k < 1 || k > 6) return false;
    LineValues v{};
    size_t pos = 0;
    for (int i = 0; i < k; ++i)
        if (!readNumber(text, pos, 1, lottery.highestNumber, v[static_cast<size_t>(i)]))
            return false;
    std::sort(v.begin(), v.begin() + k);
    if (std::adjacent_find(v.begin(), v.begin() + k) != v.begin() + k) return false;
    const int bonus = lottery.bonusBallsDrawn;
    if (lottery.separateBonusSet != 0) {
        if (bonus < 1 || bonus > 2) return false;
        if (pos >= text.size() || text[pos] != '+') return false;
        ++pos;
        if (!readNumber(text, pos, 1, lottery.bonusSetSize, v[6])) return false;
        // The second of two may be missing, as formatLine writes a line whose
        // second bonus number is not chosen.
        if (bonus == 2 && pos < text.size() && text[pos] == ',') {
            ++pos;
            if (!readNumber(text, pos, 1, lottery.bonusSetSize, v[7])) return false;
        }
    } else if (bonus >= 1 && pos < text.size() && text[pos] == '+') {
        ++pos;
        if (!readNumber(text, pos, 1, lottery.highestNumber, v[6])) return false;
    }
    // readNumber has passed the blanks after the last number.
    if (pos != text.size() && !(tail == LineTail::Ignored && isBlank(text[pos - 1]))) return false;
    out = v;
    return true;
}

LineValues parseLine(std::string_view text, const LotteryDefinition& lottery) {
    LineValues v{};
    readLineText(text, lottery, v);
    return v;
}

bool validateLineText(std::string_view text, const LotteryDefinition& lottery) {
    LineValues v{};
    return readLineText(text, lottery, v);
}

}  // namespace sorvanta
