// Command: ranges show|set — the user ranges of "Width of Line" and "Sum of Line".
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/filters/category.h"
#include "core/filters/user_range_text.h"
#include "core/session/user_range_commands.h"

namespace sorvanta::cli {
namespace {

struct RangesOptions {
    std::string category;  // width or sum; empty (show) = both
    std::string ranges;
};

int categoryOf(const std::string& name) {
    return name == "width" ? cat::kUserWidth : cat::kUserSum;
}

nlohmann::json rangesJson(const UserRange* ranges) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < userRangeCount(ranges); ++i)
        list.push_back({{"low", ranges[i].low}, {"high", ranges[i].high}});
    return list;
}

void printRanges(const Session& session, Workspace& ws, const std::vector<std::string>& names) {
    const LotteryDefinition& lot = ws.lottery();
    if (session.json()) {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& name : names) {
            const int c = categoryOf(name);
            const UserDomain d = userDomain(c, lot.highestNumber, lot.ballsDrawn);
            doc[name] = {{"ranges", rangesJson(userRangesOf(ws.userFilters(), c))},
                         {"domain", {{"low", d.low}, {"high", d.high}}}};
        }
        printJson(std::cout, doc);
        return;
    }
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& name : names) {
        const int c = categoryOf(name);
        const UserDomain d = userDomain(c, lot.highestNumber, lot.ballsDrawn);
        const std::string text = userRangeText(userRangesOf(ws.userFilters(), c));
        fields.emplace_back(name, (text.empty() ? std::string("(none)") : text) +
                                      strprintf("  (values %d-%d)", d.low, d.high));
    }
    printFields(std::cout, fields);
}

void runShow(const CommonOptions& options, const RangesOptions& o) {
    Session session(options);
    Workspace& ws = session.openLottery(Session::Draws::Skip);
    if (o.category.empty())
        printRanges(session, ws, {"width", "sum"});
    else
        printRanges(session, ws, {o.category});
}

void runSet(const CommonOptions& options, const RangesOptions& o) {
    Session session(options);
    session.lockForWriting();
    Workspace& ws = session.openLottery(Session::Draws::Skip);
    session.buildCatalogue();
    const int c = categoryOf(o.category);
    const LotteryDefinition& lot = ws.lottery();
    const UserRangeParse parsed =
        parseUserRangeText(o.ranges, userDomain(c, lot.highestNumber, lot.ballsDrawn));
    if (!parsed.ranges)
        throw UserError(textWith(translate("sorvanta-cli", "--ranges: %1"), parsed.error));
    if (const auto saved = saveUserRanges(ws, c, *parsed.ranges); !saved)
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"),
                                 session.pathOf(session.lotteryStem() + ".kel"),
                                 CliPrompt::lineOf(saved.problem())));
    printRanges(session, ws, {o.category});
}

void setupRangesCommands(CLI::App& app, CommonOptions& options) {
    auto* ranges = app.add_subcommand(
        "ranges", "Show or set the user ranges of Width of Line and Sum of Line");
    ranges->require_subcommand(1);

    auto show = std::make_shared<RangesOptions>();
    auto* s = ranges->add_subcommand("show", "The lottery's user ranges");
    s->add_option("--category", show->category, "width or sum (default: both)")
        ->check(CLI::IsMember({"width", "sum"}));
    s->callback([&options, show] { runShow(options, *show); });

    auto set = std::make_shared<RangesOptions>();
    auto* t = ranges->add_subcommand("set", "Replace the user ranges of one category");
    t->add_option("--category", set->category, "width or sum")
        ->required()
        ->check(CLI::IsMember({"width", "sum"}));
    t->add_option("--ranges", set->ranges,
                  "Ranges like 100-200,201-240 (at most 11; an empty text removes them)")
        ->required();
    t->callback([&options, set] { runSet(options, *set); });
}

const bool registered = registerCommand("ranges", setupRangesCommands, 45);

}  // namespace
}  // namespace sorvanta::cli
