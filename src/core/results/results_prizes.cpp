/*
 * Turns a lottery's prize categories into ranks, slots and short names, and reads them back from
 * column headers. The ranked list holds the categories flagged in the lottery's definition,
 * ordered by a winning chance worked out from binomial coefficients. Parsing splits a normalised
 * header into words, reads short numbers from them and maps the pair of main and bonus counts to a
 * slot, where the jackpot's own pair goes to the jackpot slot. No state is kept between calls.
 */
#include "core/results/results_prizes.h"

#include <algorithm>

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/lottery/prize_categories.h"
#include "core/results/results_values.h"

namespace sorvanta {
namespace {

// Counts the lines that match exactly `correct` main and `bonus` bonus numbers and divides by all
// possible lines. For 6 of 49 without bonus balls, three correct gives 20 * 12341 / 13983816,
// about 0.0177.
double chanceOf(const LotteryDefinition& lot, int correct, int bonus) {
    const int n = lot.highestNumber, k = lot.ballsDrawn, b = lot.bonusBallsDrawn;
    if (bonus > b) return 0.0;
    const double lines = static_cast<double>(binomial(n, k));
    if (lot.separateBonusSet) {
        const int s = lot.bonusSetSize;
        const double mainPart =
            static_cast<double>(binomial(k, correct) * binomial(n - k, k - correct)) / lines;
        const double bonusPart =
            b == 0 ? 1.0
                   : static_cast<double>(binomial(b, bonus) * binomial(s - b, b - bonus)) /
                         static_cast<double>(binomial(s, b));
        // A separate bonus set is drawn independently, so the two chances multiply.
        return mainPart * bonusPart;
    }
    // Bonus balls from the same drum: the line's numbers fall among the k drawn,
    // the b bonus balls and the others.
    return static_cast<double>(binomial(k, correct) * binomial(b, bonus) *
                               binomial(n - k - b, k - correct - bonus)) /
           lines;
}

bool anyWord(std::string_view words, std::initializer_list<const char*> list) {
    for (const char* w : list)
        if (hasWord(words, w)) return true;
    return false;
}

std::vector<std::string_view> wordsOf(std::string_view words) {
    // The words are views into the argument, so its text must outlive the result.
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < words.size()) {
        size_t j = words.find(' ', i);
        if (j == std::string_view::npos) j = words.size();
        if (j > i) out.push_back(words.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

int numberWord(std::string_view w) {
    // Only one or two digits count as a number, so the result is 0 to 99, or -1 for anything else:
    // "07" gives 7, "2024" gives -1.
    if (w.empty() || w.size() > 2) return -1;
    int v = 0;
    for (char c : w) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The jackpot's pair of counts is tested first, so it yields kJackpotSlot and never its ordinary
// slot.
int slotOf(int correct, int bonus, const LotteryDefinition& lot) {
    if (correct == lot.ballsDrawn && bonus == jackpotBonus(lot.prizeFlags)) return kJackpotSlot;
    return prizeSlot(correct, bonus);
}

}  // namespace

std::vector<RankedCategory> rankedPrizeCategories(const LotteryDefinition& lot) {
    std::vector<RankedCategory> out;
    const int jb = jackpotBonus(lot.prizeFlags);
    for (const PrizeCategory& c : prizeCategories()) {
        if (!(lot.prizeFlags & c.bit)) continue;
        if (c.correct == lot.ballsDrawn && c.bonus == jb) continue;  // the jackpot itself
        out.push_back(
            {prizeSlot(c.correct, c.bonus), c.correct, c.bonus, chanceOf(lot, c.correct, c.bonus)});
    }
    // Rarest first. With 6 of 49 and one bonus ball from the same drum, 5+1 has 6 winning lines
    // and 5 has 252, so 5+1 comes first. Equal chances fall back to more main numbers, then more
    // bonus numbers.
    std::stable_sort(out.begin(), out.end(), [](const RankedCategory& a, const RankedCategory& b) {
        if (a.chance != b.chance) return a.chance < b.chance;
        return a.correct != b.correct ? a.correct > b.correct : a.bonus > b.bonus;
    });
    // The jackpot goes in after the sort, so it is rank 1 whatever its chance.
    out.insert(out.begin(), {kJackpotSlot, lot.ballsDrawn, jb, chanceOf(lot, lot.ballsDrawn, jb)});
    return out;
}

std::string prizeSlotName(int slot, TextLanguage language) {
    if (slot == kJackpotSlot)
        return formatIn(language, "ResultsPrizes",
                        SORVANTA_TRANSLATE_NOOP("ResultsPrizes", "Jackpot"));
    // Looks the slot up backwards through the category table; one that no category maps to ends as
    // "?".
    for (const PrizeCategory& c : prizeCategories())
        if (prizeSlot(c.correct, c.bonus) == slot)
            return c.bonus == 0 ? strprintf("%d", c.correct)
                                : strprintf("%d+%d", c.correct, c.bonus);
    return "?";
}

std::optional<int> parsePrizeSlot(std::string_view text, const LotteryDefinition& lot) {
    const std::string words = headerWords(text);
    if (words == "jackpot") return kJackpotSlot;
    const auto w = wordsOf(words);
    int correct = -1, bonus = 0;
    if (w.size() == 1) {
        correct = numberWord(w[0]);
    } else if (w.size() == 3 && w[1] == "+") {
        correct = numberWord(w[0]);
        bonus = numberWord(w[2]);
    } else {
        return std::nullopt;
    }
    if (correct < 0 || bonus < 0) return std::nullopt;
    const int slot = slotOf(correct, bonus, lot);
    if (slot < 0) return std::nullopt;
    return slot;
}

PrizeHeader classifyPrizeHeader(std::string_view words, const LotteryDefinition& lot) {
    PrizeHeader h;
    const bool winners = anyWord(words, {"winners", "winner", "gagnant", "gagnants", "gewinner",
                                         "anzahl", "ganadores", "vincitori", "wins"});
    const bool amount =
        anyWord(words, {"prize", "prizes",  "payout", "payouts", "rapport", "rapports", "amount",
                        "gain",  "gains",   "quote",  "quoten",  "quota",   "dividend", "dividends",
                        "pays",  "montant", "prix",   "premio",  "jackpot", "payment"});
    if (!winners && !amount) return h;
    // Winner words outrank amount words: "jackpot winners" is a count of winners, with `jackpot`
    // set as well.
    h.kind = winners ? PrizeHeader::Kind::Winners : PrizeHeader::Kind::Amount;
    h.excluded = anyWord(words, {"second", "2nd", "codes", "code", "joker", "jokerplus",
                                 "promotion", "estimated", "next", "pool", "fund", "sales"});
    h.preferred = anyWord(words, {"europe", "total", "all", "overall"});
    h.jackpot = hasWord(words, "jackpot");
    // A rank: a rank word with a number after it.
    const auto w = wordsOf(words);
    // Ranks are looked for before categories and the first hit returns, so "rank 2 match 5" gets
    // rank 2 and leaves `slot` at -1. "rank 0" is passed over.
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        static const char* const kRankWords[] = {"rang",   "rank",  "tier", "division", "div",
                                                 "klasse", "class", "gk",   "category", "categorie",
                                                 "cat",    "level", "grade"};
        if (std::find_if(std::begin(kRankWords), std::end(kRankWords),
                         [&](const char* r) { return w[i] == r; }) == std::end(kRankWords))
            continue;
        const int n = numberWord(w[i + 1]);
        if (n > 0) {
            h.rank = n;
            return h;
        }
    }
    // A category named outright: "5 + 1", "5 + bonus", "match 6", "6 correct".
    for (size_t i = 0; i < w.size(); ++i) {
        const int c = numberWord(w[i]);
        if (c < 0 || c > 6) continue;
        int b = 0;
        if (i + 2 < w.size() && w[i + 1] == "+") {
            const int nb = numberWord(w[i + 2]);
            if (nb >= 0)
                b = nb;
            else if (w[i + 2] == "bonus" || w[i + 2] == "bb" || w[i + 2] == "supp")
                b = 1;
        }
        // A bare number is not enough: it needs a bonus part, "match" before it, or a word such as
        // "correct" or a "+" after it. "match 5 + bonus" passes with c = 5 and b = 1, while "prize
        // 2" is skipped.
        const bool named = b > 0 || (i > 0 && (w[i - 1] == "match" || w[i - 1] == "matched")) ||
                           (i + 1 < w.size() && (w[i + 1] == "correct" || w[i + 1] == "richtige" ||
                                                 w[i + 1] == "bons" || w[i + 1] == "numbers" ||
                                                 w[i + 1] == "match" || w[i + 1] == "+"));
        if (!named) continue;
        const int slot = slotOf(c, b, lot);
        if (slot >= 0) {
            h.slot = slot;
            return h;
        }
    }
    return h;
}

}  // namespace sorvanta
