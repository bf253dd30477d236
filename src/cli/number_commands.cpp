// Commands: numbers, number-sets.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/filters/hot_number_sets.h"
#include "core/filters/line_set_chart.h"
#include "core/session/current_lottery.h"
#include "core/session/number_filter_edits.h"
#include "core/stats/winning_chart.h"
#include "core/stats/winning_sets.h"

namespace sorvanta::cli {
namespace {

const char* className(RecencyClass c) {
    switch (c) {
        case RecencyClass::LastDraw:
            return "last";
        case RecencyClass::Recent:
            return "recent";
        case RecencyClass::Middle:
            return "middle";
        case RecencyClass::Older:
            return "older";
        case RecencyClass::LongAgo:
            return "long-ago";
        case RecencyClass::NotDrawn:
            break;
    }
    return "not-drawn";
}

struct NumbersOptions {
    std::optional<int> range;
    std::string kind = "numbers";
    bool pairs = false;
    bool triads = false;
    int ball = 0;
    std::string lines;  // line set analysis: the line set file
    std::string title;  // and the set's title
};

ChartRequest chartRequest(const Workspace& ws, ChartKind kind, int range, int ball) {
    ChartRequest r;
    r.kind = kind;
    r.range = range;
    r.ballPosition = ball;
    r.highestNumber = ws.lottery().highestNumber;
    r.ballsDrawn = ws.lottery().ballsDrawn;
    r.bonusBallsDrawn = ws.lottery().bonusBallsDrawn;
    r.bonusSetSize =
        ws.lottery().separateBonusSet ? ws.lottery().bonusSetSize : ws.lottery().highestNumber;
    r.separateBonusSet = ws.lottery().separateBonusSet != 0;
    r.thresholds = recencyThresholdsOf(ws.lottery());
    return r;
}

void runNumbers(const CommonOptions& options, NumbersOptions o) {
    if (o.pairs && o.triads)
        throw UserError(std::string(translate("sorvanta-cli", "give one of --pairs and --triads")));
    if (o.pairs) o.kind = "pairs";
    if (o.triads) o.kind = "triads";
    Session session(options);
    Workspace& ws = session.openLottery();
    session.useRange(o.range);
    const ChartKind kind = o.kind == "pairs"    ? ChartKind::Pairs
                           : o.kind == "triads" ? ChartKind::Triads
                           : o.kind == "bonus"  ? ChartKind::Bonus
                                                : ChartKind::Numbers;
    if (kind == ChartKind::Bonus && ws.lottery().bonusBallsDrawn == 0)
        throw UserError(std::string(translate("sorvanta-cli", "the lottery draws no bonus balls")));
    if (o.ball < 0 || o.ball > ws.lottery().ballsDrawn)
        throw UserError(textWith(translate("sorvanta-cli", "--ball must lie in 0..%1"),
                                 std::to_string(ws.lottery().ballsDrawn)));
    if (o.ball > 0 && kind != ChartKind::Numbers)
        throw UserError(
            std::string(translate("sorvanta-cli", "--ball is for the numbers chart only")));
    const bool lineSet = !o.lines.empty() || !o.title.empty();
    ChartFigures f;
    std::string caption;
    if (lineSet) {
        // The chart over the lines of a line set instead of the draws.
        if (o.lines.empty() || o.title.empty())
            throw UserError(std::string(
                translate("sorvanta-cli", "--lines and --title name the line set to analyse")));
        if (kind == ChartKind::Bonus)
            throw UserError(
                std::string(translate("sorvanta-cli", "a line set has no bonus chart")));
        if (o.range)
            throw UserError(
                std::string(translate("sorvanta-cli", "--range is for the chart of the draws")));
        LineList lines;
        session.readLineSet(session.inputPath(o.lines), o.title, lines);
        LineSetCounts counts;
        if (!countLineSet(lines, ws.lottery().highestNumber, ws.lottery().ballsDrawn, counts))
            throw UserError(std::string(translate("sorvanta-cli", "Out of memory.")));
        f = lineSetChart(counts, ws.drawList(), chartRequest(ws, kind, 0, o.ball));
        caption = lineSetChartCaption(o.title, f.lines, false);
    } else {
        f = computeChart(ws.drawList(), chartRequest(ws, kind, ws.statsRange(), o.ball));
        caption = chartCaption(kind, false, f.request.range, f.totalDraws);
    }
    const bool single = kind == ChartKind::Numbers || kind == ChartKind::Bonus;

    if (session.json()) {
        nlohmann::json bars = nlohmann::json::array();
        for (size_t i = 0; i < f.bars.size(); ++i) {
            const ChartBar& b = f.bars[i];
            nlohmann::json e;
            if (single) {
                e["number"] = b.numbers[0];
            } else {
                nlohmann::json nums = nlohmann::json::array();
                for (int k = 0; k < b.width(); ++k)
                    nums.push_back(b.numbers[static_cast<size_t>(k)]);
                e["numbers"] = nums;
            }
            e["count"] = b.count;
            e["lastSeen"] = b.recent[0];
            e["recent"] = nlohmann::json(b.recent);
            e["class"] = className(b.recency);
            if (f.expected.size() == f.bars.size()) e["expected"] = f.expected[i];
            bars.push_back(e);
        }
        nlohmann::json doc = {{"kind", o.kind},        {"range", f.request.range},
                              {"draws", f.totalDraws}, {"ball", f.request.ballPosition},
                              {"caption", caption},    {"max", f.maxCount},
                              {"min", f.minCount},     {"zoomAllowed", f.zoomAllowed},
                              {"bars", bars}};
        if (f.expected.size() == 1) doc["expected"] = f.expected[0];
        if (lineSet) {
            doc["lines"] = f.lines;
            doc.erase("range");
        }
        nlohmann::json legend = nlohmann::json::array();
        for (int c = 0; c < kRecencyClassCount; ++c)
            legend.push_back({{"class", className(static_cast<RecencyClass>(c))},
                              {"text", legendText(static_cast<RecencyClass>(c),
                                                  recencyThresholdsOf(ws.lottery()))}});
        doc["legend"] = legend;
        printJson(std::cout, doc);
        return;
    }
    std::cout << caption << "\n";
    for (const ChartBar& b : f.bars) {
        std::string name = std::to_string(b.numbers[0]);
        for (int k = 1; k < b.width(); ++k)
            name += "," + std::to_string(b.numbers[static_cast<size_t>(k)]);
        std::cout << strprintf("%-9s %5d  last %4d  %s\n", name.c_str(), b.count, b.recent[0],
                               className(b.recency));
    }
}

struct NumberSetsOptions {
    bool winning = false;
    bool hot = false;
    std::optional<int> range;
    int atLeast = 1;
    std::optional<int> noMoreThan;
    std::string clipboard;
};

nlohmann::json membersJson(const std::array<std::uint8_t, 101>& members) {
    nlohmann::json out = nlohmann::json::array();
    for (int n = 1; n <= 100; ++n)
        if (members[static_cast<size_t>(n)]) out.push_back(n);
    return out;
}

std::string membersText(const std::array<std::uint8_t, 101>& members) {
    std::string out;
    for (int n = 1; n <= 100; ++n)
        if (members[static_cast<size_t>(n)]) {
            if (!out.empty()) out += ',';
            out += std::to_string(n);
        }
    return out;
}

void runNumberSets(const CommonOptions& options, const NumberSetsOptions& o) {
    if (o.winning == o.hot)
        throw UserError(std::string(translate("sorvanta-cli", "give one of --winning and --hot")));
    Session session(options);
    Workspace& ws = session.openLottery();
    const int balls = ws.lottery().ballsDrawn;
    if (o.winning) {
        session.useRange(o.range);
        WinningSetsRequest r;
        r.highestNumber = ws.lottery().highestNumber;
        r.ballsDrawn = balls;
        r.range = ws.statsRange();
        r.atLeast = o.atLeast;
        r.noMoreThan = o.noMoreThan.value_or(balls);
        if (r.atLeast < 0 || r.atLeast > r.noMoreThan || r.noMoreThan > balls)
            throw UserError(textWith(
                translate("sorvanta-cli",
                          "the limits must satisfy 0 <= --at-least <= --no-more-than <= %1"),
                std::to_string(balls)));
        const std::vector<NumberSetCandidate> sets = findWinningSets(ws.drawList(), r);
        if (session.json()) {
            nlohmann::json list = nlohmann::json::array();
            for (const NumberSetCandidate& s : sets)
                list.push_back({{"members", membersJson(s.members)},
                                {"size", s.size},
                                {"jackpotsCovered", s.jackpotsCovered},
                                {"coveredDraws", nlohmann::json(s.coveredDraws)}});
            printJson(std::cout, {{"range", r.range},
                                  {"atLeast", r.atLeast},
                                  {"noMoreThan", r.noMoreThan},
                                  {"caption", winningSetsCaption(r.range)},
                                  {"sets", list}});
            return;
        }
        if (sets.empty()) {
            std::cout << kNoWinningSets << "\n";
            return;
        }
        std::cout << winningSetsCaption(r.range) << "\n";
        for (const NumberSetCandidate& s : sets)
            std::cout << strprintf("%3d %3d  ", s.size, s.jackpotsCovered) << membersText(s.members)
                      << "\n";
        return;
    }
    std::optional<std::string> text;
    if (!o.clipboard.empty()) text = session.readFile(session.inputPath(o.clipboard));
    std::vector<NumberSet> sets;
    // The error line below says what the desktop program's OK box says.
    CliPrompt& prompt = session.prompt();
    const size_t mark = prompt.texts().size();
    prompt.setQuiet(true);
    const HotSetsOutcome outcome = proposeHotNumberSets(ws, text, sets);
    prompt.setQuiet(false);
    if (outcome == HotSetsOutcome::WrongLottery)
        throw UserError(textWith(
            translate("sorvanta-cli", "%1: the hot number sets were made for another lottery"),
            session.inputPath(o.clipboard)));
    const std::vector<std::string> remarks(prompt.texts().begin() + static_cast<long>(mark),
                                           prompt.texts().end());
    for (const std::string& remark : remarks) prompt.inform(remark);
    if (session.json()) {
        nlohmann::json list = nlohmann::json::array();
        for (const NumberSet& s : sets)
            list.push_back(
                {{"members", membersJson(s.member)}, {"noMoreThan", s.max}, {"atLeast", s.min}});
        printJson(std::cout,
                  {{"sets", list},
                   {"clipboard", writeHotNumberSets(sets, historyStem(ws.lottery().historyFile))}});
        return;
    }
    for (const NumberSet& s : sets)
        std::cout << strprintf("%d-%d  ", s.min, s.max) << membersText(s.member) << "\n";
    std::cout << writeHotNumberSets(sets, historyStem(ws.lottery().historyFile)) << "\n";
}

void setupNumberCommands(CLI::App& app, CommonOptions& options) {
    auto no = std::make_shared<NumbersOptions>();
    auto* numbers = app.add_subcommand(
        "numbers", "The winning numbers chart's figures: count, last seen and class per bar");
    numbers
        ->add_option("--range", no->range,
                     "Number of newest draws counted (default: the lottery's; 0 = all)")
        ->check(CLI::NonNegativeNumber);
    numbers->add_option("--kind", no->kind, "numbers (default), pairs, triads or bonus")
        ->check(CLI::IsMember({"numbers", "pairs", "triads", "bonus"}));
    numbers->add_flag("--pairs", no->pairs, "The 28 most frequent pairs (as --kind pairs)");
    numbers->add_flag("--triads", no->triads, "The 28 most frequent triads (as --kind triads)");
    numbers->add_option("--ball", no->ball, "Count only the b-th smallest number (numbers only)");
    numbers->add_option("--lines", no->lines,
                        "Line set analysis: the chart over the lines of this line set file");
    numbers->add_option("--title", no->title, "Line set analysis: the line set's title");
    numbers->callback([&options, no] { runNumbers(options, *no); });

    auto so = std::make_shared<NumberSetsOptions>();
    auto* sets = app.add_subcommand("number-sets", "Proposed number sets: winning or hot");
    sets->add_flag("--winning", so->winning, "The Winning Sets search over the range");
    sets->add_flag("--hot", so->hot, "The hot number sets of the newest 50 draws");
    sets->add_option("--range", so->range,
                     "Winning: number of newest draws searched (default: the lottery's; 0 = all)")
        ->check(CLI::NonNegativeNumber);
    sets->add_option("--at-least", so->atLeast, "Winning: the set's \"at least\" (default 1)");
    sets->add_option("--no-more-than", so->noMoreThan,
                     "Winning: the set's \"no more than\" (default: the balls drawn)");
    sets->add_option("--clipboard", so->clipboard,
                     "Hot: a file holding hot-set clipboard text (HotNumSets...)");
    sets->callback([&options, so] { runNumberSets(options, *so); });
}

const bool registered = registerCommand("numbers", setupNumberCommands, 62);

}  // namespace
}  // namespace sorvanta::cli
