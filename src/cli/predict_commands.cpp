// Commands: winning-filters, hot-cold, pass-filters, one-click, backtest.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <tuple>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "cli/progress_bar.h"
#include "cli/save_title_answer.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_text.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "core/predict/backtest.h"
#include "core/session/predictions.h"

namespace sorvanta::cli {
namespace {

struct FilterSetSource {
    std::string file;   // --filters
    std::string title;  // --set
    std::string text;   // --filter-text
    bool given() const { return !file.empty() || !title.empty() || !text.empty(); }
};

void addFilterSetOptions(CLI::App* cmd, FilterSetSource& f, const char* what) {
    auto* filters =
        cmd->add_option("--filters", f.file, std::string("Filter file (*.fNN) ") + what);
    cmd->add_option("--set", f.title, "Title of the filter set in the filter file");
    auto* text = cmd->add_option("--filter-text", f.text,
                                 "A file holding one filter set in its clipboard form");
    filters->excludes(text);
}

// The filter set named by --filters/--set, read for the open lottery.
FilterChoice loadFilterSet(Session& session, Workspace& ws, const FilterSetSource& f) {
    FilterChoice choice;
    if (!f.given()) return choice;
    if (!f.text.empty()) {
        const std::string path = session.inputPath(f.text);
        const auto section =
            parseClipboardText(session.readFile(path), ws.catalogue(), ws.lottery().bonusSetSize);
        if (!section)
            throw UserError(textWith(
                translate("sorvanta-cli", "%1: not a valid filter set for this lottery"), path));
        applyLoadedLines(choice, *section, ws.catalogue(), session.prompt());
        return choice;
    }
    if (f.file.empty() || f.title.empty())
        throw UserError(std::string(translate("sorvanta-cli", "give --filters FILE --set TITLE")));
    const std::string path = session.inputPath(f.file);
    std::vector<std::string> lines;
    FileError error;
    if (!readFilterFile(session.fs(), path, lines, &error))
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"), path,
                                 (error.errorText.empty() ? "cannot be read" : error.errorText)));
    std::optional<FilterSection> section;
    if (!readFilterSection(lines, utf8ToLatin1(f.title), ws.catalogue(), ws.lottery().bonusSetSize,
                           section))
        throw UserError(
            textWith(translate("sorvanta-cli", "%1: no filter set \"%2\""), path, f.title));
    if (!section)
        throw UserError(textWith(
            translate("sorvanta-cli", "%1: filter set \"%2\" is not valid for the current lottery"),
            path, f.title));
    applyLoadedLines(choice, *section, ws.catalogue(), session.prompt());
    return choice;
}

Workspace& openForPrediction(Session& session, std::optional<int> range = std::nullopt) {
    Workspace& ws = session.openLottery();
    session.buildCatalogue();
    session.useRange(range);
    return ws;
}

nlohmann::json groupJson(const Catalogue& catalogue, int c, int g) {
    return {{"category", c},
            {"name", utf8(std::string(catalogue.categoryName(c)))},
            {"group", g},
            {"label", utf8(catalogue.groupLabel(c, g))}};
}

nlohmann::json groupsJson(const Catalogue& catalogue, const LineGroups& groups) {
    nlohmann::json out = nlohmann::json::array();
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        const int g = groups[static_cast<size_t>(c)];
        if (g >= 0) out.push_back(groupJson(catalogue, c, g));
    }
    return out;
}

nlohmann::json selectionJson(const Catalogue& catalogue, const GroupSelection& sel) {
    nlohmann::json out = nlohmann::json::array();
    for (int c = 0; c < kGroupCategoryCount; ++c)
        for (int g = 0; g < kMaxGroups; ++g)
            if (sel[static_cast<size_t>(c)][static_cast<size_t>(g)])
                out.push_back(groupJson(catalogue, c, g));
    return out;
}

// ---- winning-filters ----

struct WinningOptions {
    FilterSetSource filters;
    std::optional<int> draws;
};

void runWinningFilters(const CommonOptions& options, const WinningOptions& o) {
    Session session(options);
    Workspace& ws = openForPrediction(session);
    if (ws.drawCount() < kMinWinningFilterDraws)
        throw UserError(
            std::string(translate("sorvanta-cli", "the history holds fewer than 2 draws")));
    const FilterChoice choice = loadFilterSet(session, ws, o.filters);
    // The lottery's own basis, brought into range as the desktop program does.
    int basis = ws.lottery().winningFilterDraws;
    if (basis < kMinWinningFilterDraws || basis > ws.drawCount())
        basis = std::min(ws.drawCount(), 50);
    if (o.draws) {
        if (*o.draws < kMinWinningFilterDraws || *o.draws > kMaxWinningFilterDraws)
            throw UserError(
                std::string(translate("sorvanta-cli", "--draws must be between 2 and 300")));
        basis = std::min(*o.draws, ws.drawCount());
    }
    const WorkspaceHistory history(ws);
    ProgressBar bar("Searching");
    const auto sets = searchWinningFilters(history.history(), basis,
                                           WinningFilterTolerance::of(choice), bar.progress());
    bar.finish();
    const Catalogue& catalogue = ws.catalogue();
    if (session.json()) {
        nlohmann::json list = nlohmann::json::array();
        for (const WinningFilterSet& s : sets) {
            nlohmann::json covered = nlohmann::json::array();
            for (int p : s.coveredDraws)
                if (p) covered.push_back(p);
            list.push_back({{"filters", s.filterCount},
                            {"jackpots", s.jackpotsCovered},
                            {"coveredDraws", covered},
                            {"groups", groupsJson(catalogue, s.groups)}});
        }
        printJson(std::cout, {{"title", winningFiltersCaption(basis)},
                              {"basis", basis},
                              {"failTolerance", choice.failTolerance},
                              {"sets", list}});
        return;
    }
    std::cout << winningFiltersCaption(basis) << "\n";
    std::vector<std::vector<std::string>> rows{{"Filters", "Jackpots", "Draw history", "Groups"}};
    for (const WinningFilterSet& s : sets) {
        std::string row = winningFilterRow(s);
        std::string history;
        std::istringstream parts(row);
        std::string part;
        std::vector<std::string> fields;
        while (std::getline(parts, part, '\t')) fields.push_back(part);
        for (size_t i = 3; i < fields.size(); ++i) history += fields[i];
        std::string groups;
        for (int c = 0; c < kGroupCategoryCount; ++c) {
            const int g = s.groups[static_cast<size_t>(c)];
            if (g < 0) continue;
            if (!groups.empty()) groups += "; ";
            groups += utf8(std::string(catalogue.categoryName(c))) + " " +
                      utf8(catalogue.groupLabel(c, g));
        }
        rows.push_back(
            {std::to_string(s.filterCount), std::to_string(s.jackpotsCovered), history, groups});
    }
    printTable(std::cout, rows);
    std::cout << sets.size() << " filter sets allowing " << choice.failTolerance
              << " filters to fail.\n";
}

// ---- the pass table (hot-cold, pass-filters) ----

nlohmann::json passTableJson(const PassCounts& won, const std::vector<std::int64_t>& lines,
                             int active) {
    nlohmann::json rows = nlohmann::json::array();
    for (int k = 0; k <= active && k < kPassRows; ++k) {
        nlohmann::json row = {{"correct", k}, {"jackpotsWon", won[static_cast<size_t>(k)]}};
        if (static_cast<size_t>(k) < lines.size() && lines[static_cast<size_t>(k)] >= 0)
            row["linesBuilt"] = lines[static_cast<size_t>(k)];
        rows.push_back(row);
    }
    return rows;
}

void printPassTable(const PassCounts& won, const std::vector<std::int64_t>& lines, int active) {
    std::vector<std::vector<std::string>> rows{
        {"Correct Filter Cats", "Jackpots Won", "Build Lines"}};
    for (int k = 0; k <= active && k < kPassRows; ++k) {
        const bool counted =
            static_cast<size_t>(k) < lines.size() && lines[static_cast<size_t>(k)] >= 0;
        rows.push_back({std::to_string(k), std::to_string(won[static_cast<size_t>(k)]),
                        counted ? groupThousands(lines[static_cast<size_t>(k)]) : ""});
    }
    printTable(std::cout, rows);
}

std::array<bool, kPassRows> rowsOfList(const std::vector<int>& pass, int active) {
    std::array<bool, kPassRows> rows{};
    for (int k : pass) {
        if (k < 0 || k > active)
            throw UserError(
                textWith(translate("sorvanta-cli", "--pass: %1 is not between 0 and %2"),
                         std::to_string(k), std::to_string(active)));
        rows[static_cast<size_t>(k)] = true;
    }
    return rows;
}

struct HotColdOptions {
    std::string status = "cold";
    std::optional<int> overdue;
    std::vector<int> pass;
    bool noLines = false;
};

void runHotCold(const CommonOptions& options, const HotColdOptions& o) {
    const auto kind = passKindFromWord(o.status);
    if (!kind)
        throw UserError(std::string(
            translate("sorvanta-cli", "--status must be cold, neutral, overdue or long-overdue")));
    Session session(options);
    Workspace& ws = openForPrediction(session);
    if (ws.drawCount() <= 5)
        throw UserError(
            std::string(translate("sorvanta-cli", "the history must hold more than 5 draws")));
    const int overdue = o.overdue.value_or(ws.lottery().overduePercent());
    if (overdue < -50 || overdue > 100)
        throw UserError(
            std::string(translate("sorvanta-cli", "--overdue must be between -50 and 100")));
    const WorkspaceHistory history(ws);
    const Catalogue& catalogue = ws.catalogue();
    const GroupSelection sel = statusGroups(catalogue, history.history(), overdue, *kind);
    FilterChoice choice;
    selectStatusGroups(choice, sel);
    const int active = choice.activeCategoryCount();
    const PassCounts won = jackpotsWon(catalogue, history.history(), overdue, *kind,
                                       passRange(*kind, ws.statsRange()));
    std::vector<std::int64_t> lines;
    ProgressBar bar("Counting");
    if (!o.noLines)
        lines = linesBuiltByPassCount(choice, catalogue, ws.drawList(), ws.statsRange(),
                                      bar.progress(), {}, options.threads);
    std::optional<std::int64_t> chosenLines;
    PassChoice chosen;
    if (!o.pass.empty()) {
        chosen = passChoiceFromRows(rowsOfList(o.pass, active), active);
        choice.failTolerance = chosen.failTolerance;
        choice.passCountAllowed = chosen.passCountAllowed;
        chosenLines = countPassingLines(choice, catalogue, ws.drawList(), ws.statsRange(),
                                        bar.progress(), options.threads);
    }
    bar.finish();
    const std::string line = passFiltersLine(*kind, ws.drawCount(), ws.statsRange());
    if (session.json()) {
        nlohmann::json doc = {{"status", o.status},
                              {"overduePercent", overdue},
                              {"caption", passFiltersCaption(*kind)},
                              {"text", line},
                              {"groups", selectionJson(catalogue, sel)},
                              {"activeCategories", active},
                              {"rows", passTableJson(won, lines, active)}};
        if (chosenLines) {
            nlohmann::json allowed = nlohmann::json::array();
            for (int k = 0; k < kPassRows; ++k)
                if (chosen.passCountAllowed[static_cast<size_t>(k)]) allowed.push_back(k);
            doc["chosen"] = {{"failTolerance", chosen.failTolerance},
                             {"passCounts", allowed},
                             {"lines", *chosenLines}};
        }
        printJson(std::cout, doc);
        return;
    }
    std::cout << passFiltersCaption(*kind) << "\n" << line << "\n";
    std::cout << "Filters (" << selectedGroupCount(sel) << " groups in " << active
              << " categories):\n";
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        std::string labels;
        for (int g = 0; g < kMaxGroups; ++g)
            if (sel[static_cast<size_t>(c)][static_cast<size_t>(g)])
                labels += (labels.empty() ? "" : ", ") + utf8(catalogue.groupLabel(c, g));
        if (!labels.empty())
            std::cout << "  " << utf8(std::string(catalogue.categoryName(c))) << ": " << labels
                      << "\n";
    }
    printPassTable(won, lines, active);
    if (chosenLines)
        std::cout << "Chosen: failTolerance " << chosen.failTolerance << ", "
                  << groupThousands(*chosenLines) << " lines\n";
}

struct PassFiltersOptions {
    FilterSetSource filters;
    std::optional<int> range;
};

void runPassFilters(const CommonOptions& options, const PassFiltersOptions& o) {
    Session session(options);
    Workspace& ws = openForPrediction(session, o.range);
    if (!o.filters.given())
        throw UserError(std::string(translate("sorvanta-cli", "give --filters FILE --set TITLE")));
    const FilterChoice choice = loadFilterSet(session, ws, o.filters);
    const int active = choice.activeCategoryCount();
    if (active == 0)
        throw UserError(
            std::string(translate("sorvanta-cli", "the filter set selects no group filters")));
    const WorkspaceHistory history(ws);
    const PassCounts won =
        jackpotsWon(ws.catalogue(), history.history(), ws.lottery().overduePercent(),
                    PassKind::Current, passRange(PassKind::Current, ws.statsRange()), &choice);
    ProgressBar bar("Counting");
    const auto lines = linesBuiltByPassCount(choice, ws.catalogue(), ws.drawList(), ws.statsRange(),
                                             bar.progress(), {}, options.threads);
    bar.finish();
    const std::string line = passFiltersLine(PassKind::Current, ws.drawCount(), ws.statsRange());
    if (session.json()) {
        nlohmann::json checked = nlohmann::json::array();
        for (int k = 0; k <= active; ++k)
            if (choice.passCountAllowed[static_cast<size_t>(k)]) checked.push_back(k);
        printJson(std::cout, {{"caption", passFiltersCaption(PassKind::Current)},
                              {"text", line},
                              {"activeCategories", active},
                              {"failTolerance", choice.failTolerance},
                              {"passCounts", checked},
                              {"rows", passTableJson(won, lines, active)}});
        return;
    }
    std::cout << passFiltersCaption(PassKind::Current) << "\n" << line << "\n";
    printPassTable(won, lines, active);
}

// ---- one-click ----

struct OneClickOptions {
    int target = 2;
    std::string out;
    std::string title;
};

void saveLines(Session& session, Workspace& ws, const std::string& out, const std::string& title,
               const LineList& lines) {
    const std::string latin = utf8ToLatin1(title);
    if (latin.empty() || latin.size() > kMaxLineSetTitle)
        throw UserError(
            std::string(translate("sorvanta-cli", "--title must have 1 to 50 characters")));
    const std::string outPath = Session::argumentPath(out);
    CliPrompt& prompt = session.prompt();
    std::string currentTitle;
    LineSetContext ctx{session.fs(), prompt, ws.lottery(), outPath, currentTitle};
    prompt.setQuiet(true);
    SaveTitleAnswer answer(latin);
    const Expected<bool> saved = saveLineSet(ctx, lines, answer.dialog());
    prompt.setQuiet(false);
    if (!saved || !*saved)
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"), outPath,
                                 answer.whyNot(saved, "cannot be written")));
}

const char* statusWord(PassKind kind) {
    return kind == PassKind::Cold ? "cold" : kind == PassKind::Neutral ? "neutral" : "overdue";
}

void runOneClick(const CommonOptions& options, const OneClickOptions& o) {
    if (!o.out.empty() && o.title.empty())
        throw UserError(std::string(translate("sorvanta-cli", "--out needs --out-title TITLE")));
    Session session(options);
    Workspace& ws = openForPrediction(session);
    if (ws.drawCount() < kOneClickMinimumDraws) throw UserError(oneClickTooFewDrawsText());
    const WorkspaceHistory history(ws);
    OneClickInput in{&ws.lottery(), &ws.catalogue(), history.history(),
                     ws.lottery().overduePercent(), options.threads};
    ProgressBar bar("One Click");
    auto built = oneClickLines(in, bar.progress().part(0, 40));
    if (!built) throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    if (built->lines.empty()) {
        bar.finish();
        throw UserError(std::string(translate("sorvanta-cli", "the filter stages left no lines")));
    }
    auto ranges =
        oneClickRanges(built->lines, ws.lottery(), bar.progress().part(40, 80), options.threads);
    if (!ranges) throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    const bool offered = std::any_of(ranges->begin(), ranges->end(),
                                     [&](const OneClickRange& r) { return r.correct == o.target; });
    if (!offered)
        throw UserError(textWith(
            translate("sorvanta-cli", "--target %1 is not offered for this list (see the ranges)"),
            std::to_string(o.target)));
    auto reduced = oneClickReduce(built->lines, o.target, ws.lottery(), built->bonusChoice,
                                  bar.progress().part(80, 100), options.threads);
    bar.finish();
    if (!reduced) throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    if (!o.out.empty()) saveLines(session, ws, o.out, o.title, reduced->reducedList);

    if (session.json()) {
        nlohmann::json stages = nlohmann::json::array();
        for (const OneClickStage& s : built->stages) {
            nlohmann::json allowed = nlohmann::json::array();
            for (int k = 0; k < kPassRows; ++k)
                if (s.tolerance.passCountAllowed[static_cast<size_t>(k)]) allowed.push_back(k);
            stages.push_back({{"pass", s.pass},
                              {"status", statusWord(s.status)},
                              {"acceptCount", s.acceptCount},
                              {"groups", s.selectedGroups},
                              {"failTolerance", s.tolerance.failTolerance},
                              {"passCounts", allowed},
                              {"lines", s.lines},
                              {"skipped", s.skipped}});
        }
        nlohmann::json rangeJson = nlohmann::json::array();
        for (const OneClickRange& r : *ranges)
            rangeJson.push_back(
                {{"correct", r.correct}, {"min", r.minEntries}, {"max", r.maxEntries}});
        nlohmann::json levels = nlohmann::json::array();
        for (const GuaranteeLevel& l : reduced->levels)
            levels.push_back({{"percent", l.percent}, {"lines", l.lineCount}});
        nlohmann::json lines = nlohmann::json::array();
        for (const Line& l : reduced->reducedList) {
            nlohmann::json line = lineNumbersJson(l, ws.lottery());
            line["text"] = formatLine(l, ws.lottery());
            lines.push_back(std::move(line));
        }
        printJson(std::cout, {{"bonusChoice", built->bonusChoice},
                              {"stages", stages},
                              {"builtLines", built->lines.count()},
                              {"ranges", rangeJson},
                              {"target", o.target},
                              {"levels", levels},
                              {"lines", lines}});
        return;
    }
    std::vector<std::vector<std::string>> rows{
        {"Pass", "Filters", "Accepted", "Groups", "Tolerance", "Lines"}};
    for (const OneClickStage& s : built->stages)
        rows.push_back({std::to_string(s.pass), statusWord(s.status), std::to_string(s.acceptCount),
                        std::to_string(s.selectedGroups), std::to_string(s.tolerance.failTolerance),
                        s.skipped ? "(none in status)" : groupThousands(s.lines)});
    printTable(std::cout, rows);
    for (const OneClickRange& r : *ranges) std::cout << oneClickChoiceText(r) << "\n";
    std::cout << "Lines for at least " << o.target << " correct: " << reduced->reducedList.count()
              << "\n";
    for (const Line& l : reduced->reducedList) std::cout << formatLine(l, ws.lottery()) << "\n";
}

// ---- backtest ----

struct BacktestOptions {
    std::string method;
    int draws = 10;
    int target = 2;
    std::string status = "cold";
    int accept = 3;
    int basis = 50;
    double price = 0;
    std::string positions;
    bool jsonl = false;
};

// "A-B" (1 = the newest draw), or "A" for one draw.
std::pair<int, int> positionsOption(const std::string& text) {
    int a = 0, b = 0;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%d-%d%c", &a, &b, &tail);
    if (n == 1 && text.find('-') == std::string::npos) b = a;
    if ((n != 1 && n != 2) || (n == 1 && b != a) || a < 1 || b < a)
        throw UserError(
            textWith(translate("sorvanta-cli",
                               "--positions %1: give A-B, draw positions with 1 = the newest"),
                     text));
    return {a, b};
}

void runBacktestCommand(const CommonOptions& options, const BacktestOptions& o) {
    const auto method = backtestMethodFromWord(o.method);
    if (!method)
        throw UserError(std::string(
            translate("sorvanta-cli", "--method must be one-click, hot-cold or winning-filters")));
    const auto kind = passKindFromWord(o.status);
    if (!kind)
        throw UserError(std::string(
            translate("sorvanta-cli", "--status must be cold, neutral, overdue or long-overdue")));
    Session session(options);
    Workspace& ws = openForPrediction(session);
    BacktestSettings s;
    s.method = *method;
    s.draws = o.draws;
    s.target = o.target;
    s.status = *kind;
    s.acceptCount = o.accept;
    s.basis = o.basis;
    s.seed = options.seed.value_or(1);
    s.overduePercent = ws.lottery().overduePercent();
    s.linePrice = o.price;
    s.threads = options.threads;
    if (!o.positions.empty()) {
        std::tie(s.firstPosition, s.lastPosition) = positionsOption(o.positions);
        if (s.firstPosition > ws.drawCount())
            throw UserError(
                textWith(translate("sorvanta-cli", "--positions %1: the history holds %2 draws"),
                         o.positions, std::to_string(ws.drawCount())));
    }
    const LotteryDefinition& lot = ws.lottery();
    auto hitsJson = [](const BacktestTally& t) {
        nlohmann::json hits = nlohmann::json::object();
        for (int c = 0; c < kCheckCategoryCount; ++c)
            if (t.hits[static_cast<size_t>(c)]) {
                std::string label = checkCategories()[static_cast<size_t>(c)].label;
                while (!label.empty() && label.back() == ' ') label.pop_back();
                hits[label] = t.hits[static_cast<size_t>(c)];
            }
        return nlohmann::json{
            {"lines", t.lines}, {"hits", hits}, {"won", t.won}, {"unvaluedWins", t.unvaluedWins}};
    };
    auto drawJson = [&](const BacktestDraw& d) {
        const DrawRecord& record = ws.drawList()[static_cast<size_t>(d.position - 1)];
        nlohmann::json row = {{"position", d.position},
                              {"date", isoDate(d.date, session.dateOrder())},
                              {"numbers", drawNumbersJson(record, lot)},
                              {"played", d.played}};
        if (lot.multipleDailyDraws) row["drawOfDay"] = record.drawOfDay;
        if (d.played) {
            row["method"] = hitsJson(d.method);
            row["random"] = hitsJson(d.random);
        } else {
            row["note"] = d.note;
        }
        return row;
    };
    // --jsonl: each draw's object on its own line as soon as it is done, then
    // one line with the totals ("type": "total").
    BacktestDrawDone drawDone;
    if (o.jsonl)
        drawDone = [&](const BacktestDraw& d) {
            nlohmann::json row = drawJson(d);
            row["type"] = "draw";
            printJsonLine(std::cout, row);
        };
    ProgressBar bar("Testing");
    const BacktestReport r =
        runBacktest(ws.lottery(), ws.catalogue(), ws.drawList(), s, bar.progress(), drawDone);
    bar.finish();
    auto totalsJson = [&](nlohmann::json doc) {
        doc["method"] = o.method;
        doc["seed"] = s.seed;
        doc["drawsPlayed"] = r.drawsPlayed;
        doc["pricesRecorded"] = r.pricesRecorded;
        doc["currency"] = currencyOf(lot);
        doc["total"] = hitsJson(r.methodTotal);
        doc["randomTotal"] = hitsJson(r.randomTotal);
        if (o.price > 0) {
            doc["linePrice"] = o.price;
            doc["cost"] = o.price * static_cast<double>(r.methodTotal.lines);
        }
        return doc;
    };
    if (o.jsonl) {
        printJsonLine(std::cout, totalsJson({{"type", "total"}}));
        return;
    }
    if (session.json()) {
        nlohmann::json draws = nlohmann::json::array();
        for (const BacktestDraw& d : r.draws) draws.push_back(drawJson(d));
        nlohmann::json doc = {{"method", o.method},
                              {"seed", s.seed},
                              {"drawsPlayed", r.drawsPlayed},
                              {"pricesRecorded", r.pricesRecorded},
                              {"draws", draws}};
        printJson(std::cout, totalsJson(doc));
        return;
    }
    std::vector<std::vector<std::string>> rows{backtestHeader(lot)};
    for (const BacktestDraw& d : r.draws) rows.push_back(backtestRow(d, lot, o.price));
    printTable(std::cout, rows);
    std::cout << utf8(backtestSummary(r, lot)) << "\n";
}

void setupPredictCommands(CLI::App& app, CommonOptions& options) {
    auto w = std::make_shared<WinningOptions>();
    auto* winning = app.add_subcommand(
        "winning-filters", "Filter sets that would have let through the most recent draws");
    addFilterSetOptions(winning, w->filters, "whose tolerance the search uses");
    winning->add_option("--draws", w->draws, "Newest draws to search (2..300)");
    winning->callback([&options, w] { runWinningFilters(options, *w); });

    auto h = std::make_shared<HotColdOptions>();
    auto* hot = app.add_subcommand(
        "hot-cold", "Filters of every group in one status, with the pass-filters table");
    hot->add_option("--status", h->status, "cold, neutral, overdue or long-overdue");
    hot->add_option("--overdue", h->overdue, "Overdue margin in per cent (-50..100)");
    hot->add_option("--pass", h->pass, "Numbers of correct categories to accept")->delimiter(',');
    hot->add_flag("--no-lines", h->noLines, "Do not count the lines of each row");
    hot->callback([&options, h] { runHotCold(options, *h); });

    auto p = std::make_shared<PassFiltersOptions>();
    auto* pass = app.add_subcommand(
        "pass-filters", "Jackpots won and lines built by the number of correct categories");
    addFilterSetOptions(pass, p->filters, "to tabulate");
    pass->add_option("--range", p->range, "Newest draws in use (default: the lottery's)")
        ->check(CLI::NonNegativeNumber);
    pass->callback([&options, p] { runPassFilters(options, *p); });

    auto c = std::make_shared<OneClickOptions>();
    auto* one = app.add_subcommand("one-click", "The One Click prediction: a short list of lines");
    one->add_option("--target", c->target, "Numbers correct the list guarantees (2..5)")
        ->check(CLI::Range(2, 5));
    one->add_option("--out", c->out, "Line set file to save the lines in");
    one->add_option("--out-title", c->title, "Title of the saved line set");
    addOldSpelling(one, "--title", c->title, "--out-title");
    one->callback([&options, c] { runOneClick(options, *c); });

    auto b = std::make_shared<BacktestOptions>();
    auto* back =
        app.add_subcommand("backtest", "How a prediction method would have done in the last draws");
    back->add_option("--method", b->method, "one-click, hot-cold or winning-filters")->required();
    auto* drawsOption =
        back->add_option("--draws", b->draws, "Newest draws to test")->check(CLI::Range(1, 1000));
    back->add_option("--target", b->target, "one-click: numbers correct (2..5)")
        ->check(CLI::Range(2, 5));
    back->add_option("--status", b->status, "hot-cold: cold, neutral, overdue or long-overdue");
    back->add_option("--accept", b->accept, "hot-cold: most successful pass counts accepted")
        ->check(CLI::Range(1, 23));
    back->add_option("--basis", b->basis, "winning-filters: draws searched (2..300)")
        ->check(CLI::Range(2, 300));
    back->add_option("--price", b->price, "Cost of one line, for the cost column")
        ->check(CLI::NonNegativeNumber);
    back->add_option("--positions", b->positions,
                     "Only the draws at positions A-B (1 = the newest), instead of --draws")
        ->excludes(drawsOption);
    back->add_flag("--jsonl", b->jsonl,
                   "One JSON object per draw on its own line as each is done, then the totals");
    back->callback([&options, b] { runBacktestCommand(options, *b); });
}

const bool registered = registerCommand("predict", setupPredictCommands, 60);

}  // namespace
}  // namespace sorvanta::cli
