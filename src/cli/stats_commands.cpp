// Commands: stats, check.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/check_output.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/filters/catalogue.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_check.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lottery/lottery_file.h"
#include "core/session/recompute.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/pair_stats.h"
#include "core/stats/stats_report.h"

namespace sorvanta::cli {
namespace {

nlohmann::json recentJson(const RecentDraws& r) {
    return nlohmann::json(r);
}

struct StatsOptions {
    std::optional<int> range;
    std::string report;
    std::string sort = "times";
    std::string out;
};

StatsView viewOf(const std::string& report) {
    if (report == "group") return StatsView::GroupStats;
    if (report == "numbers") return StatsView::NumberStats;
    if (report == "draws") return StatsView::DrawsStats;
    if (report == "pairs") return StatsView::PairsStats;
    return StatsView::TriadsStats;
}

void runStats(const CommonOptions& options, const StatsOptions& o) {
    Session session(options);
    Workspace& ws = session.openLottery();
    // Only the statistics of the report asked for: the catalogue for the groups.
    const StatsView view = viewOf(o.report);
    if (view == StatsView::GroupStats || view == StatsView::DrawsStats) session.buildCatalogue();
    session.useRange(o.range);
    session.prompt().setQuiet(true);
    DrawStatistics stats;
    const StatsReport report =
        statsReportOfDrawsInUse(ws, view, o.sort == "intervals", stats, &session.prompt());

    if (!o.out.empty()) {
        const std::string path = session.outputPath(o.out);
        if (const auto written = writeReportFile(session.fs(), path, report); !written)
            throw UserError(CliPrompt::lineOf(written.problem()));
    }
    if (session.json()) {
        // The figures as values; the report's layout as its text lines.
        const DrawStatistics& s = stats;
        nlohmann::json header = nlohmann::json::array(), lines = nlohmann::json::array();
        for (const std::string& h : report.headerLines) header.push_back(utf8(h));
        for (const std::string& l : report.lines) lines.push_back(utf8(l));
        nlohmann::json doc = {
            {"report", o.report},
            {"range", stats.statsRange},
            {"draws", ws.drawCount()},
            {"text", {{"title", utf8(report.title)}, {"header", header}, {"lines", lines}}}};
        if (view == StatsView::NumberStats) {
            nlohmann::json numbers = nlohmann::json::array();
            for (int n = 1; n <= ws.lottery().highestNumber && n <= 60; ++n) {
                const NumberStat& ns = s.numbers[static_cast<size_t>(n)];
                nlohmann::json entry = {{"number", n},
                                        {"times", ns.timesDrawn},
                                        {"recent", recentJson(ns.recentDraws)}};
                if (s.hasBonus()) {
                    const NumberStat& bs = s.bonusNumbers[static_cast<size_t>(n)];
                    entry["bonusTimes"] = bs.timesDrawn;
                    entry["bonusRecent"] = recentJson(bs.recentDraws);
                }
                numbers.push_back(entry);
            }
            doc["numbers"] = numbers;
        } else if (view == StatsView::PairsStats || view == StatsView::TriadsStats) {
            const bool pairs = view == StatsView::PairsStats;
            nlohmann::json sets = nlohmann::json::array();
            for (const PairStat& p : pairs ? s.pairs : s.triads) {
                nlohmann::json numbers = nlohmann::json::array();
                for (int i = 0; i < (pairs ? 2 : 3); ++i) numbers.push_back(p.numbers[i]);
                sets.push_back({{"numbers", numbers},
                                {"times", p.times},
                                {"recent", recentJson(p.recentDraws)}});
            }
            doc[pairs ? "pairs" : "triads"] = sets;
        } else if (view == StatsView::GroupStats) {
            nlohmann::json groups = nlohmann::json::array();
            for (int c = 0; c < kStatsCategories; ++c)
                for (int g = 0; g < kStatsGroups; ++g) {
                    const GroupExpectation& e = s.expectation(c, g);
                    if (e.label.empty()) continue;
                    const GroupStat& gs = s.group(c, g);
                    groups.push_back({{"category", c},
                                      {"group", g},
                                      {"label", utf8(e.label)},
                                      {"times", gs.times},
                                      {"percent", gs.actualPercent},
                                      {"recent", recentJson(gs.recentDraws)}});
                }
            doc["groups"] = groups;
        } else {
            nlohmann::json draws = nlohmann::json::array();
            const DrawList& list = ws.drawList();
            for (int i = 0; i < stats.statsRange && i < static_cast<int>(list.size()); ++i) {
                const DrawRecord& d = list[static_cast<size_t>(i)];
                nlohmann::json draw = {{"position", i + 1},
                                       {"date", isoDate(fieldText(d.date), session.dateOrder())},
                                       {"numbers", drawNumbersJson(d, ws.lottery())}};
                if (ws.lottery().multipleDailyDraws) draw["drawOfDay"] = d.drawOfDay;
                draws.push_back(std::move(draw));
            }
            doc["drawsInUse"] = draws;
        }
        printJson(std::cout, doc);
        return;
    }
    // The report as its text file holds it, with the terminal's line ends.
    std::string plain = reportText(report);
    std::erase(plain, '\r');
    std::cout << utf8(plain);
}

struct CheckOptions {
    std::string lines;
    std::string title;
    std::optional<int> range;
};

void runCheck(const CommonOptions& options, const CheckOptions& o) {
    Session session(options);
    Workspace& ws = session.openLottery();
    LineList lines;
    session.readLineSet(session.inputPath(o.lines), o.title, lines);
    session.useRange(o.range);

    // The report says when nothing was won; "Out of memory." is the error below.
    session.prompt().setQuiet(true);
    const CheckReport report =
        checkLinesNow(ws.lottery(), ws.drawList(), ws.statsRange(), lines, &session.prompt(),
                      static_cast<unsigned>(options.threads));
    session.prompt().setQuiet(false);
    if (report.outOfMemory)
        throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    printCheckReport(session, ws.lottery(), report);
}

void setupStatsCommands(CLI::App& app, CommonOptions& options) {
    auto so = std::make_shared<StatsOptions>();
    auto* stats = app.add_subcommand("stats", "A statistics report of the draws in use");
    stats
        ->add_option("--range", so->range,
                     "Number of newest draws in use (default: the lottery's; 0 = all)")
        ->check(CLI::NonNegativeNumber);
    stats->add_option("--report", so->report, "The report")
        ->required()
        ->check(CLI::IsMember({"group", "numbers", "draws", "pairs", "triads"}));
    stats
        ->add_option("--sort", so->sort,
                     "Order of the number, pair and triad reports (default: times)")
        ->check(CLI::IsMember({"times", "intervals"}));
    stats->add_option("--out", so->out,
                      "Also write the report's text file (CR LF, code page 1252)");
    stats->callback([&options, so] { runStats(options, *so); });

    auto co = std::make_shared<CheckOptions>();
    auto* check = app.add_subcommand("check", "Check a line set against the newest draws");
    check->add_option("--lines", co->lines, "Line set file")->required();
    check->add_option("--title", co->title, "Title of the line set")->required();
    check
        ->add_option("--range", co->range,
                     "Number of newest draws to check (default: the lottery's; 0 = all)")
        ->check(CLI::NonNegativeNumber);
    check->callback([&options, co] { runCheck(options, *co); });
}

const bool registered = registerCommand("stats", setupStatsCommands, 60);

}  // namespace
}  // namespace sorvanta::cli
