#include "core/reduction/reduction_texts.h"

#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {
namespace {
constexpr std::string_view kContext = "ReductionTexts";
}  // namespace

std::string reductionTargetText(int winningEntries, int numbersCorrect) {
    if (winningEntries == 1)
        return formatTranslated(
            kContext,
            SORVANTA_TRANSLATE_NOOP("ReductionTexts",
                                    "Target: at least 1 line having %d numbers correct."),
            numbersCorrect);
    return formatTranslated(
        kContext,
        SORVANTA_TRANSLATE_NOOP("ReductionTexts",
                                "Target: at least %d lines having %d numbers correct."),
        winningEntries, numbersCorrect);
}

std::string optimisingForText(OptimiseFor optimiseFor) {
    return std::string(translate(
        kContext,
        optimiseFor == OptimiseFor::MaximumReturns
            ? SORVANTA_TRANSLATE_NOOP("ReductionTexts", "Optimising for : Maximum return")
            : SORVANTA_TRANSLATE_NOOP("ReductionTexts", "Optimising for: minimum entries")));
}

std::string countText(std::int64_t count) {
    return strprintf("%ld", static_cast<long>(count));
}

std::string progressPercentText(int percent) {
    return strprintf("%d%%", percent);
}

std::string minimumListCaption(int numbersCorrect) {
    return formatTranslated(kContext,
                            SORVANTA_TRANSLATE_NOOP("ReductionTexts", "Minimum List - %d Correct"),
                            numbersCorrect);
}

std::string guaranteeLevelRow(const GuaranteeLevel& level) {
    return strprintf("\t%3ld\t%7.2f%%", static_cast<long>(level.lineCount), level.percent);
}

ResultsTexts resultsTexts(const ResultsInput& in) {
    ResultsTexts out;
    const auto full = static_cast<double>(in.fullCount);
    if (in.fromReduction) {
        out.title = "List Reduction Results";
        out.fullLabel = "Lines in full list:";
        out.reducedLabel = "Lines in reduced list:";
        out.ratioLabel = "Reduction ratio:";
        out.ratio = in.fullCount > 0
                        ? strprintf("%2.2f%%", static_cast<double>(in.fullCount - in.reducedCount) *
                                                   100.0 / full)
                        : "";
    } else {
        out.title = "Line Statistics Results";
        out.fullLabel = "Lines in filter set:";
        out.reducedLabel = "Test lines:";
        out.ratioLabel = "Test lines/filter lines:";
        out.ratio = in.fullCount > 0
                        ? strprintf("%.2f%%", static_cast<double>(in.reducedCount) * 100.0 / full)
                        : "";
    }
    out.fullCount = groupThousands(in.fullCount);
    out.reducedCount = groupThousands(in.reducedCount);

    const auto& s = in.stats;
    for (int j = 2; j <= in.ballsDrawn; ++j) {
        const auto i = static_cast<size_t>(j - 2);
        ResultsRow row;
        row.correct = j;
        row.label = strprintf("%d correct.", j);
        if (!in.statsCounted) {
            row.text = "Not counted:";
        } else if (s.mostEntries[i] == 0) {
            row.text = "No entries found with";
        } else {
            if (s.bestMatch[i] != 0 && in.fullCount > 0)
                row.percentage =
                    strprintf("%2.2f%%", static_cast<double>(s.bestMatch[i]) * 100.0 / full);
            const long a = s.guaranteed[i] == 0 && s.bestMatch[i] > 0
                               ? 1L
                               : static_cast<long>(s.guaranteed[i]);
            const long b = static_cast<long>(s.mostEntries[i]);
            const std::string range = a < b ? strprintf("%ld - %ld", a, b) : strprintf("%ld", a);
            if (s.bestMatch[i] == 0)
                row.text = strprintf("and also %s entries having", range.c_str());
            else if (range == "1")
                row.text = strprintf("of lines give %s entry having", range.c_str());
            else
                row.text = strprintf("of lines give %s entries having", range.c_str());
        }
        out.rows.push_back(row);
    }

    if (!in.statsCounted) out.summary = kStatsNotCountedText;
    for (int j = in.ballsDrawn; in.statsCounted && j >= 2; --j) {
        const auto g = s.guaranteed[static_cast<size_t>(j - 2)];
        if (g <= 0) continue;
        out.summary = g < 2 ? strprintf("Guaranteed minimum win: %d entry with %d correct",
                                        static_cast<int>(g), j)
                            : strprintf("Guaranteed minimum win: %ld entries with %d correct",
                                        static_cast<long>(g), j);
        break;
    }
    if (out.summary.empty() && in.optimumResult && in.level && in.probabilityAllowed)
        out.summary = strprintf("%7.2f%% probability of getting at least %d correct",
                                in.level->percent, in.numbersCorrect);

    out.reducedGuaranteeEnabled = in.fromReduction && in.optimumResult &&
                                  (in.level.has_value() || in.levelsRecorded) &&
                                  in.reducedCount > 1;
    return out;
}

}  // namespace sorvanta
