// Commands: count, build.
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "cli/check_output.h"
#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "cli/progress_bar.h"
#include "cli/save_title_answer.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/engine/build_run.h"
#include "core/engine/line_counter.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_text.h"
#include "core/history/history_file.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_space.h"
#include "core/lines/line_stats_check.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {
namespace {

// Count and build work on the chosen lottery with its user filters, catalogue and
// history; the draws in use are its newest statsRange draws, as in the desktop
// program.
Workspace& openForFilters(Session& session) {
    Workspace& ws = session.openLottery();
    session.buildCatalogue();
    session.useRange(std::nullopt);
    return ws;
}

struct FilterSource {
    std::string file;   // --filters
    std::string title;  // --set
    std::string text;   // --filter-text
};

void addFilterOptions(CLI::App* cmd, FilterSource& f, bool allowText) {
    auto* filters = cmd->add_option("--filters", f.file, "Filter file (*.fNN)");
    cmd->add_option("--set", f.title, "Title of the filter set in the filter file");
    if (allowText) {
        auto* text = cmd->add_option("--filter-text", f.text,
                                     "A file holding one filter set in its clipboard form");
        filters->excludes(text);
    }
}

// The filter set named on the command line, read against the current lottery.
// The engine's remarks on it (a user filter the lottery lacks, pairs that do not
// fit) go to stderr. `path` is the file it came from.
struct LoadedFilters {
    FilterChoice choice;
    std::string path;
};

LoadedFilters loadFilters(Session& session, Workspace& ws, const FilterSource& f) {
    const Catalogue& catalogue = ws.catalogue();
    LoadedFilters loaded;
    std::string& path = loaded.path;
    std::optional<FilterSection> section;
    if (!f.text.empty()) {
        path = session.inputPath(f.text);
        const std::string text = session.readFile(path);
        std::string problem;
        section = parseClipboardText(text, catalogue, ws.lottery().bonusSetSize, &problem);
        if (!section)
            throw UserError(
                textWith(translate("sorvanta-cli", "%1: not a valid filter set for this lottery%2"),
                         path, (problem.empty() ? std::string() : ": " + problem)));
    } else {
        if (f.file.empty())
            throw UserError(std::string(translate(
                "sorvanta-cli", "give --filters FILE --set TITLE or --filter-text FILE")));
        if (f.title.empty())
            throw UserError(std::string(translate("sorvanta-cli", "--filters needs --set TITLE")));
        path = session.inputPath(f.file);
        std::vector<std::string> lines;
        FileError error;
        if (!readFilterFile(session.fs(), path, lines, &error))
            throw UserError(
                textWith(translate("sorvanta-cli", "%1: %2"), path,
                         (error.errorText.empty() ? "cannot be read" : error.errorText)));
        std::string problem;
        if (!readFilterSection(lines, utf8ToLatin1(f.title), catalogue, ws.lottery().bonusSetSize,
                               section, &problem))
            throw UserError(
                textWith(translate("sorvanta-cli", "%1: no filter set \"%2\""), path, f.title));
        if (!section)
            throw UserError(
                textWith(translate("sorvanta-cli",
                                   "%1: filter set \"%2\" is not valid for the current lottery%3"),
                         path, f.title, (problem.empty() ? std::string() : ": " + problem)));
    }
    applyLoadedLines(loaded.choice, *section, catalogue, session.prompt());
    return loaded;
}

void printResult(const Session& session, std::int64_t count, std::int64_t total, double seconds) {
    if (session.json()) {
        printJson(std::cout, {{"count", count}, {"total", total}, {"seconds", seconds}});
        return;
    }
    printFields(std::cout, {{"count", groupThousands(count)},
                            {"total", groupThousands(total)},
                            {"seconds", strprintf("%.3f", seconds)}});
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void runCount(const CommonOptions& options, const FilterSource& f) {
    Session session(options);
    Workspace& ws = openForFilters(session);
    const FilterChoice choice = loadFilters(session, ws, f).choice;

    const auto start = std::chrono::steady_clock::now();
    ProgressBar bar("Counting");
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<std::int64_t> result;
    LineCounterCallbacks callbacks;
    callbacks.progress = bar.callbacks().progress;
    callbacks.counted = [&](std::int64_t count) {
        std::lock_guard lock(mutex);
        result = count;
        ended.notify_all();
    };
    LineCounter counter;
    counter.start(choice, ws.catalogue(), ws.drawList(), ws.statsRange(), callbacks,
                  options.threads);
    {
        std::unique_lock lock(mutex);
        ended.wait(lock, [&] { return result.has_value(); });
    }
    counter.stop();
    bar.finish();
    printResult(session, *result, ws.catalogue().totalLines(), secondsSince(start));
}

struct BuildOptionsCli {
    FilterSource filters;
    std::string mode = "normal";
    std::string lines;          // --lines: the previous lines a combining mode works with
    std::string title;          // --title: their title (old meaning: the output title)
    std::string previous;       // old spelling of --lines
    std::string previousTitle;  // old spelling of --title
    std::string out;
    std::string outTitle;
};

void runBuild(const CommonOptions& options, const BuildOptionsCli& o) {
    static const std::map<std::string, BuildMode> kModes = {{"normal", BuildMode::Normal},
                                                            {"fail", BuildMode::ListFailing},
                                                            {"and", BuildMode::ApplyToCurrent},
                                                            {"or", BuildMode::AddPrevious},
                                                            {"xor", BuildMode::ExcludeCommon}};
    const BuildMode mode = kModes.at(o.mode);
    const bool combining = mode == BuildMode::ApplyToCurrent || mode == BuildMode::AddPrevious ||
                           mode == BuildMode::ExcludeCommon;
    // The input set is --lines/--title, the output --out/--out-title. Without
    // --out-title, --title keeps its old meaning, the output title.
    const std::string previous = o.lines.empty() ? o.previous : o.lines;
    std::string previousTitle = o.previousTitle, outTitle = o.outTitle;
    if (outTitle.empty() && !o.title.empty()) {
        noteOldSpelling("build --title (the new set's title)", "--out-title");
        outTitle = o.title;
    } else if (!o.title.empty()) {
        previousTitle = o.title;
    }
    if (outTitle.empty())
        throw UserError(std::string(translate("sorvanta-cli", "give --out FILE --out-title T")));
    if (combining && (previous.empty() || previousTitle.empty()))
        throw UserError(textWith(
            translate("sorvanta-cli", "--mode %1 needs --lines LINEFILE --title T"), o.mode));
    if (!fitsCodePage1252(outTitle))
        throw UserError(std::string(translate(
            "sorvanta-cli", "--out-title: a title may only hold characters of code page 1252")));
    const std::string title = utf8ToLatin1(outTitle);
    if (const std::string problem = lineSetTitleProblem(title); !problem.empty())
        throw UserError(textWith(translate("sorvanta-cli", "--out-title: %1"), problem));

    Session session(options);
    session.lockForWriting();
    Workspace& ws = openForFilters(session);
    const LoadedFilters filters = loadFilters(session, ws, o.filters);
    FilterSet set;
    set.copyChoiceFrom(filters.choice);
    CliPrompt& prompt = session.prompt();
    const std::string outPath = Session::argumentPath(o.out);

    if (combining) {
        const std::string path = session.inputPath(previous);
        session.readLineSet(path, previousTitle, set.lines);
        if (set.lines.empty())
            throw UserError(textWith(translate("sorvanta-cli", "%1: line set \"%2\" has no lines"),
                                     path, previousTitle));
    }

    // The title is settled before the build, so a refused one costs no build.
    std::string currentTitle;
    LineSetContext ctx{session.fs(), prompt, ws.lottery(), outPath, currentTitle};
    SaveTitleAnswer answer(title);  // a refused title gets no second try
    auto failSave = [&](const Expected<bool>& saved) {
        throw UserError(Session::withPath(outPath, answer.whyNot(saved, "cannot be written")));
    };
    prompt.setQuiet(true);  // a refusal is the error line below
    const auto asked = askLineSetSave(ctx, answer.dialog());
    prompt.setQuiet(false);
    if (!asked) failSave(asked.problem());
    if (!*asked) failSave(false);
    const LineSetSavePlan& plan = **asked;

    // The lines go from the walk straight into the file, unless the bonus numbers
    // are to be assigned to the finished list.
    std::optional<LineSetSectionWriter> writer;
    if (!ws.lottery().separateBonusSet) {
        writer.emplace(session.fs(), outPath, plan, ws.lottery());
        if (!writer->open())
            failSave(
                finishLineSetSave(ctx, plan, LineSetWriteResult{false, false, writer->error()}));
    }

    const auto start = std::chrono::steady_clock::now();
    ProgressBar bar("Building");
    BuildEnvironment env;
    env.catalogue = &ws.catalogue();
    env.draws = &ws.drawList();
    env.statsRange = ws.statsRange();
    env.threads = options.threads;
    BuildCallbacks callbacks;
    callbacks.progress = bar.callbacks().progress;
    if (writer) {
        callbacks.output = [&writer](std::span<const Line> lines) { return writer->write(lines); };
        // The walk's workers format the lines; the file gets their text in order.
        callbacks.format = [&lottery = ws.lottery()](std::span<const Line> lines,
                                                     std::string& text) {
            appendLinesText(lines, lottery, text);
        };
        callbacks.outputText = [&writer](std::string_view text, std::int64_t lines) {
            return writer->writeText(text, lines);
        };
    }
    BuildRun run;
    bool everyLine = false;  // an empty filter set: every line passes, as `count` counts
    switch (run.start(set, mode, env, callbacks)) {
        case BuildStart::Started:
            break;
        case BuildStart::NothingSelected:
            if (mode != BuildMode::Normal)
                throw UserError(
                    textWith(translate("sorvanta-cli", "%1: filter set \"%2\" selects no filters"),
                             filters.path, o.filters.title));
            everyLine = true;
            break;
        case BuildStart::NoLines:
            throw UserError(
                std::string(translate("sorvanta-cli", "the previous line set has no lines")));
        case BuildStart::NoCatalogue:
            throw UserError(
                std::string(translate("sorvanta-cli", "this lottery cannot be filtered")));
    }
    prompt.setQuiet(true);  // an allocation failure is reported below, once
    BuildResult result;
    if (everyLine) {
        result.outOfMemory =
            !appendEveryLine(set.lines, ws.lottery().ballsDrawn, ws.lottery().highestNumber);
        result.lineCount = set.lines.count();
        if (ws.lottery().separateBonusSet) result.bonus = BonusAssignment::NeedChoice;
    } else {
        result = run.finish(prompt, ws.lottery());
    }
    prompt.setQuiet(false);
    bar.finish();
    if (result.outOfMemory)
        throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)) +
                                 " No line set saved.");
    if (result.bonus == BonusAssignment::NeedChoice)
        prompt.inform("no bonus numbers are chosen in the filter set; the lines have none");

    // Written by the build, or the list written now (every line of an empty set).
    LineSetWriteResult written;
    if (writer && !everyLine) {
        if (!result.outputFailed && writer->commit()) written.ok = true;
        written.error = writer->error();
    } else {
        writer.reset();  // the section opened for the build is dropped: the file is as it was
        written = writeLineSetFile(session.fs(), outPath, plan, set.lines, ws.lottery());
    }
    const double seconds = secondsSince(start);
    if (const Expected<bool> saved = finishLineSetSave(ctx, plan, written); !saved || !*saved)
        failSave(saved);
    printResult(session, result.lineCount, everyLine ? ws.catalogue().totalLines() : run.total(),
                seconds);
}

struct LineStatsOptions {
    FilterSource filters;
    std::optional<int> range;
};

// "Line S&tats" of the Filters window: every line that passes the filter set
// (every line of the lottery without one) checked against the newest draws as
// the walk finds it, and reported as `check` reports a line set.
void runLineStats(const CommonOptions& options, const LineStatsOptions& o) {
    Session session(options);
    Workspace& ws = session.openLottery();
    session.buildCatalogue();
    session.useRange(o.range);
    const bool withFilters =
        !o.filters.file.empty() || !o.filters.text.empty() || !o.filters.title.empty();
    const LoadedFilters filters =
        withFilters ? loadFilters(session, ws, o.filters) : LoadedFilters{};
    FilterSet set;
    set.copyChoiceFrom(filters.choice);
    const BuildMode mode = hasFilters(set) ? BuildMode::StatsFiltered : BuildMode::StatsAll;

    ProgressBar bar("Checking");
    BuildEnvironment env;
    env.catalogue = &ws.catalogue();
    env.draws = &ws.drawList();
    env.statsRange = ws.statsRange();
    env.threads = options.threads;
    LineStatsCheck check(ws.lottery(), ws.drawList(), ws.statsRange(), options.threads);
    BuildCallbacks callbacks;
    callbacks.progress = bar.callbacks().progress;
    callbacks.checkLines = [&check](std::span<const Line> lines) { check.add(lines); };
    BuildRun run;
    if (run.start(set, mode, env, callbacks) == BuildStart::NothingSelected)
        throw UserError(
            textWith(translate("sorvanta-cli", "%1: filter set \"%2\" selects no filters"),
                     filters.path, o.filters.title));
    CliPrompt& prompt = session.prompt();
    prompt.setQuiet(true);  // the report says when nothing was won
    run.finish(prompt, ws.lottery());
    bar.finish();
    check.finish();
    const CheckReport report =
        finishCheck(ws.lottery(), check.results(), &prompt, false, check.outOfMemory());
    prompt.setQuiet(false);
    if (report.outOfMemory)
        throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    printCheckReport(session, ws.lottery(), report);
}

void setupBuildCommands(CLI::App& app, CommonOptions& options) {
    auto countSource = std::make_shared<FilterSource>();
    auto* count = app.add_subcommand("count", "How many lines pass a filter set");
    addFilterOptions(count, *countSource, true);
    count->callback([&options, countSource] { runCount(options, *countSource); });

    auto b = std::make_shared<BuildOptionsCli>();
    auto* build =
        app.add_subcommand("build", "Build the lines that pass a filter set and save them");
    addFilterOptions(build, b->filters, true);
    build->add_option("--mode", b->mode, "normal, fail (NOT), and, or, xor with the previous lines")
        ->check(CLI::IsMember({"normal", "fail", "and", "or", "xor"}));
    build->add_option("--lines", b->lines, "Line set file of the previous lines (and, or, xor)");
    build->add_option("--title", b->title, "Title of the previous line set");
    addOldSpelling(build, "--previous", b->previous, "--lines");
    addOldSpelling(build, "--previous-title", b->previousTitle, "--title");
    build->add_option("--out", b->out, "Line set file to save the lines in")->required();
    build->add_option("--out-title", b->outTitle, "Title of the new line set");
    build->callback([&options, b] { runBuild(options, *b); });

    auto ls = std::make_shared<LineStatsOptions>();
    auto* lineStats = app.add_subcommand(
        "line-stats",
        "Check every line that passes a filter set (every line without one) against the "
        "newest draws");
    addFilterOptions(lineStats, ls->filters, true);
    lineStats
        ->add_option("--range", ls->range,
                     "Number of newest draws to check (default: the lottery's; 0 = all)")
        ->check(CLI::NonNegativeNumber);
    lineStats->callback([&options, ls] { runLineStats(options, *ls); });
}

const bool registered = registerCommand("build", setupBuildCommands, 40);

}  // namespace
}  // namespace sorvanta::cli
