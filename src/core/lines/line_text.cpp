#include "core/lines/line_text.h"

#include <cctype>
#include <cstdio>

#include "core/lines/line_set_io.h"

namespace sorvanta {

std::string formatLine(const Line& line, const LotteryDefinition& lottery) {
    char text[kMaxLineTextBytes];
    return std::string(text, formatLineInto(text, line, lottery));
}

LineValues parseLine(std::string_view text, const LotteryDefinition& lottery) {
    LineValues v{};
    // sscanf needs a terminated string.
    const std::string s(text);
    const char* t = s.c_str();
    int* p = v.data();
    const int bonus = lottery.bonusBallsDrawn;
    if (lottery.ballsDrawn == 5) {
        if (bonus == 2)
            std::sscanf(t, "%2d\t%2d\t%2d\t%2d\t%2d\t+%2d,%2d", p, p + 1, p + 2, p + 3, p + 4,
                        p + 6, p + 7);
        else if (bonus == 1)
            std::sscanf(t, "%2d\t%2d\t%2d\t%2d\t%2d\t+%2d", p, p + 1, p + 2, p + 3, p + 4, p + 6);
        else
            std::sscanf(t, "%2d\t%2d\t%2d\t%2d\t%2d", p, p + 1, p + 2, p + 3, p + 4);
    } else {
        if (bonus == 2)
            std::sscanf(t, "%2d\t%2d\t%2d\t%2d\t%2d\t%2d\t+%2d,%2d", p, p + 1, p + 2, p + 3, p + 4,
                        p + 5, p + 6, p + 7);
        else if (bonus == 1)
            std::sscanf(t, "%2d\t%2d\t%2d\t%2d\t%2d\t%2d\t+%2d", p, p + 1, p + 2, p + 3, p + 4,
                        p + 5, p + 6);
        else
            std::sscanf(t, "%2d\t%2d\t%2d\t%2d\t%2d\t%2d", p, p + 1, p + 2, p + 3, p + 4, p + 5);
    }
    return v;
}

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// atoi at `pos`: optional sign and digits; the value saturates instead of overflowing.
long readInt(std::string_view s, size_t pos) {
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    long value = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        if (value < 1000000) value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    return negative ? -value : value;
}

}  // namespace

bool validateLineText(std::string_view text, const LotteryDefinition& lottery) {
    size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
    };
    auto skipDigits = [&] {
        while (pos < text.size() && isDigit(text[pos])) ++pos;
    };
    for (int i = 0; i < lottery.ballsDrawn; ++i) {
        skipSpace();
        const long n = readInt(text, pos);
        if (n < 1 || n > lottery.highestNumber) return false;
        skipDigits();
    }
    if (lottery.separateBonusSet == 0) return true;
    skipSpace();
    if (pos >= text.size() || text[pos] != '+') return false;
    ++pos;
    for (int i = 0; i < lottery.bonusBallsDrawn; ++i) {
        while (pos < text.size() && (isSpace(text[pos]) || text[pos] == ',')) ++pos;
        const long n = readInt(text, pos);
        if (n < 1 || n > lottery.bonusSetSize) return false;
        skipDigits();
    }
    return true;
}

}  // namespace sorvanta
