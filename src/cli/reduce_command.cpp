// Command: reduce — the standard reduction or the minimum list of a line set.
#include <chrono>
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "cli/progress_bar.h"
#include "cli/save_title_answer.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_space.h"
#include "core/reduction/covering_check.h"
#include "core/reduction/covering_optimiser.h"
#include "core/reduction/minimum_list.h"
#include "core/reduction/pair_runner.h"
#include "core/reduction/reduction_random.h"
#include "core/reduction/reduction_stats.h"
#include "core/reduction/reduction_texts.h"
#include "core/reduction/standard_reduction.h"

namespace sorvanta::cli {
namespace {

struct ReduceOptions {
    std::string lines, title, out, outTitle;
    bool standard = false, optimum = false;
    bool all = false;  // the lottery's whole space instead of a line set
    int entries = 1;
    std::string optimise = "entries";
    int passes = 100;
    int correct = 3;
    int keepLevel = 0;  // optimum: keep the lines of this recorded level (1 = the first)
    // optimum: improve the minimum list by local search for this long / this many
    // steps per worker (either may be 0: no limit; both 0: no improvement)
    double improveSeconds = 0;
    std::int64_t improveSteps = 0;
    int improveThreads = 1;
    bool fromAll = false;
    bool fromList = false;  // the improved lines only from the list
    bool improve() const { return improveSeconds > 0 || improveSteps > 0; }
};

// What the covering optimiser did after the minimum list.
struct Improvement {
    std::int64_t startSize = 0;
    std::int64_t size = 0;
    std::int64_t steps = 0;
    double seconds = 0;
    std::uint32_t seed = 0;
    int threads = 1;
    bool fromList = false;
    std::int64_t searchStart = 0;  // the covering the search started from
    bool construction = false;     // the group construction, smaller than the minimum list
    std::int64_t lowerBound = 0;   // no covering of the list is smaller
    bool optimal = false;          // the result reached the lower bound
    CoveringCheck check;
};

struct Outcome {
    std::int64_t full = 0;
    LineList reduced;  // sorted, as the results dialog leaves it
    ReductionStats stats;
    std::vector<GuaranteeLevel> levels;
    std::optional<GuaranteeLevel> level;
    int levelIndex = -1;
    double seconds = 0;
    std::optional<Improvement> improvement;
};

Outcome reduceStandard(Session& session, const LotteryDefinition& lottery, LineList& lines,
                       const ReduceOptions& o) {
    StandardReductionSettings s;
    s.ballsDrawn = lottery.ballsDrawn;
    s.highestNumber = lottery.highestNumber;
    s.winningEntries = o.entries;
    s.numbersCorrect = o.correct;
    s.optimiseFor =
        o.optimise == "returns" ? OptimiseFor::MaximumReturns : OptimiseFor::MinimumEntries;
    s.passes = o.passes;
    s.threads = session.options().threads;
    if (session.options().seed) s.seed = *session.options().seed;
    ProgressBar bar("Reducing");
    StandardReductionCallbacks cb;
    cb.progress = [&](ReductionBar which, int percent) {
        if (which == ReductionBar::Overall) bar.update(percent);
    };
    std::atomic<bool> running{true};
    const auto start = std::chrono::steady_clock::now();
    StandardReductionResult r = runStandardReduction(lines, s, cb, running);
    Outcome out;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bar.finish();
    out.full = r.fullList.count();
    out.stats = r.stats;
    out.reduced.moveFrom(r.reducedList);
    return out;
}

// Improves the finished minimum list by the covering optimiser and checks the
// guarantee of the result afresh; the improved lines replace the reduced list.
void improveMinimumList(Session& session, const LotteryDefinition& lottery, const ReduceOptions& o,
                        const MinimumListResult& r, Outcome& out) {
    CoveringSettings s;
    s.ballsDrawn = lottery.ballsDrawn;
    s.highestNumber = lottery.highestNumber;
    s.numbersCorrect = o.correct;
    s.seed = session.options().seed ? static_cast<std::uint32_t>(*session.options().seed)
                                    : ReductionRandom::clockSeed();
    s.timeBudget = std::chrono::milliseconds(static_cast<std::int64_t>(o.improveSeconds * 1000));
    s.stepBudget = o.improveSteps;
    s.threads = o.improveThreads;
    s.linesFromList = o.fromList;
    ProgressBar bar("Improving");
    std::atomic<bool> running{true};
    Progress progress = bar.progress();
    progress.running = &running;
    const CoveringResult c = improveCovering(r.fullList, r.minimumListCopy, s, progress);
    bar.finish();
    if (c.error == CoveringError::OutOfMemory)
        throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    if (c.error != CoveringError::None)
        throw std::runtime_error("the minimum list could not be improved");
    Improvement im;
    im.startSize = c.startSize;
    im.size = static_cast<std::int64_t>(c.lines.size());
    im.steps = c.steps;
    im.seconds = c.seconds;
    im.seed = *s.seed;
    im.threads = s.threads;
    im.fromList = o.fromList;
    im.searchStart = c.searchStartSize;
    im.construction = c.groupConstruction;
    im.lowerBound = c.lowerBound;
    im.optimal = c.optimal;
    im.check = checkCovering(r.fullList, c.lines, o.correct);
    if (!im.check.holds()) throw std::runtime_error("the improved list failed the guarantee check");
    out.reduced.clear();
    for (const Line& l : c.lines)
        if (!out.reduced.append(l)) throw std::runtime_error("out of memory");
    PairRunner runner;
    out.stats = computeReductionStats(r.fullList, out.reduced, lottery.ballsDrawn,
                                      lottery.highestNumber, &runner);
    // The recorded levels belong to the minimum list, not to the improved one.
    out.levels.clear();
    out.levelIndex = -1;
    out.level.reset();
    out.improvement = im;
}

Outcome reduceOptimum(Session& session, const LotteryDefinition& lottery, LineList& lines,
                      const ReduceOptions& o) {
    MinimumListSettings s;
    s.ballsDrawn = lottery.ballsDrawn;
    s.highestNumber = lottery.highestNumber;
    s.numbersCorrect = o.correct;
    s.optimiseFor =
        o.optimise == "returns" ? OptimiseFor::MaximumReturns : OptimiseFor::MinimumEntries;
    s.threads = session.options().threads;
    auto run = MinimumListRun::prepare(lines, s, &session.prompt());
    if (!run) throw std::runtime_error("out of memory for the subset counters");
    ProgressBar bar("Minimum list");
    const auto start = std::chrono::steady_clock::now();
    MinimumListResult r = run->execute(bar.progress());
    Outcome out;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bar.finish();
    out.full = r.fullList.count();
    out.stats = r.stats;
    out.levels = r.levels;
    out.levelIndex = r.levelIndex;
    out.reduced.moveFrom(r.reducedList);
    if (o.keepLevel > 0) {
        // The Reduced Guarantee choice: the first lines built, up to that level.
        if (o.keepLevel > static_cast<int>(r.levels.size()))
            throw UserError(textWith(
                translate("sorvanta-cli", "--keep-level must be 1..%1: the levels recorded"),
                std::to_string(static_cast<int>(r.levels.size()))));
        out.levelIndex = o.keepLevel - 1;
        out.stats = chooseGuaranteeLevel(r.minimumListCopy, r.levels, out.levelIndex, r.fullList,
                                         out.reduced, lottery.ballsDrawn, lottery.highestNumber);
    }
    if (out.levelIndex >= 0) out.level = r.levels[static_cast<size_t>(out.levelIndex)];
    if (o.improve() && !r.stopped) improveMinimumList(session, lottery, o, r, out);
    out.reduced.sort();
    return out;
}

void runReduce(const CommonOptions& options, ReduceOptions o,
               const std::vector<std::string>& standardOnly) {
    // Titles are typed as UTF-8; the files hold code page 1252.
    if (!fitsCodePage1252(o.outTitle))
        throw UserError(std::string(translate(
            "sorvanta-cli", "--out-title: a title may only hold characters of code page 1252")));
    o.title = utf8ToLatin1(o.title);
    o.outTitle = utf8ToLatin1(o.outTitle);
    if (o.standard == o.optimum)
        throw UserError(
            std::string(translate("sorvanta-cli", "give one of --standard and --optimum")));
    if (o.all != (o.lines.empty() && o.title.empty()))
        throw UserError(o.all ? "--all takes no --lines or --title"
                              : "give --lines LINEFILE --title T, or --all");
    if (!o.all && (o.lines.empty() || o.title.empty()))
        throw UserError(std::string(translate("sorvanta-cli", "--lines and --title go together")));
    if (o.optimum && !standardOnly.empty())
        throw UserError(textWith(translate("sorvanta-cli", "%1 applies to --standard only"),
                                 standardOnly.front()));
    if (!o.optimum && o.keepLevel != 0)
        throw UserError(
            std::string(translate("sorvanta-cli", "--keep-level applies to --optimum only")));
    if (!o.optimum && (o.improve() || o.fromAll || o.fromList))
        throw UserError(std::string(translate(
            "sorvanta-cli",
            "--improve, --improve-steps, --from-all and --from-list apply to --optimum only")));
    if (o.improveSeconds < 0 || o.improveSteps < 0 || o.improveThreads < 1)
        throw UserError(std::string(translate(
            "sorvanta-cli",
            "--improve and --improve-steps must not be negative, --improve-threads at least 1")));
    if ((o.fromAll || o.fromList) && !o.improve())
        throw UserError(std::string(translate(
            "sorvanta-cli", "--from-all and --from-list go with --improve or --improve-steps")));
    if (o.fromAll && o.fromList)
        throw UserError(std::string(
            translate("sorvanta-cli", "--from-all and --from-list exclude each other")));
    if (o.improve() && o.keepLevel != 0)
        throw UserError(std::string(
            translate("sorvanta-cli", "--keep-level and --improve exclude each other")));
    if (o.keepLevel < 0)
        throw UserError(std::string(translate("sorvanta-cli", "--keep-level must be 1 or more")));
    Session session(options);
    session.lockForWriting();
    const LotteryDefinition lottery = session.openLottery(Session::Draws::Skip).lottery();
    ReductionRequest request;
    request.mode = o.optimum ? ReductionMode::Optimum : ReductionMode::Standard;
    request.winningEntries = o.entries;
    request.numbersCorrect = o.correct;
    request.passes = o.passes;
    if (!isValidRequest(request, lottery.ballsDrawn))
        throw UserError(textWith(
            translate(
                "sorvanta-cli",
                "--correct must be 2..%1, --entries one of 1, 2, 3, 5, 10 and --passes at least 1"),
            std::to_string(lottery.ballsDrawn == 6 ? 5 : 4)));
    if (const std::string problem = lineSetTitleProblem(o.outTitle); !problem.empty())
        throw UserError(textWith(translate("sorvanta-cli", "--out-title: %1"), problem));

    const std::string outPath = Session::argumentPath(o.out);
    CliPrompt& prompt = session.prompt();
    LineList lines;
    if (o.all) {
        if (!appendEveryLine(lines, lottery.ballsDrawn, lottery.highestNumber))
            throw std::runtime_error(std::string(numberedString(str::kOutOfMemory)));
    } else {
        const std::string inPath = session.inputPath(o.lines);
        session.readLineSet(inPath, utf8(o.title), lines);
        if (lines.empty())
            throw UserError(textWith(translate("sorvanta-cli", "%1: line set \"%2\" is empty"),
                                     inPath, utf8(o.title)));
    }
    if (session.fs().exists(outPath)) {
        LineSetFileScan scan;
        FileError error;
        if (!scanLineSetFile(session.fs(), outPath, scan, &error))
            throw UserError(
                textWith(translate("sorvanta-cli", "%1: %2"), outPath,
                         (error.errorText.empty() ? "cannot be read" : error.errorText)));
        for (const auto& t : scan.titles)
            if (t == o.outTitle)
                throw UserError(textWith(
                    translate("sorvanta-cli", "%1: a line set titled \"%2\" already exists"),
                    outPath, utf8(o.outTitle)));
    }

    Outcome r = o.optimum ? reduceOptimum(session, lottery, lines, o)
                          : reduceStandard(session, lottery, lines, o);
    if (r.reduced.empty()) throw std::runtime_error("the reduction found no list");
    if (reductionOutcome(r.full, r.reduced.count()) == ReductionOutcome::CannotReduce)
        prompt.inform(kCannotReduceText);

    std::string currentTitle;
    LineSetContext ctx{session.fs(), prompt, lottery, outPath, currentTitle};
    prompt.setQuiet(true);  // a refusal is the error line below
    SaveTitleAnswer answer(o.outTitle);
    const Expected<bool> saved = saveLineSet(ctx, r.reduced, answer.dialog());
    prompt.setQuiet(false);
    if (!saved || !*saved)
        throw UserError(
            Session::withPath(outPath, answer.whyNot(saved, "the reduced set was not saved")));

    if (session.json()) {
        nlohmann::json levels = nlohmann::json::array();
        for (const auto& lv : r.levels)
            levels.push_back({{"percent", lv.percent}, {"lineCount", lv.lineCount}});
        nlohmann::json doc = {{"full", r.full},
                              {"reduced", r.reduced.count()},
                              {"bestMatch", r.stats.bestMatch},
                              {"mostEntries", r.stats.mostEntries},
                              {"guaranteed", r.stats.guaranteed},
                              {"levels", levels},
                              {"level", r.levelIndex},
                              {"seconds", r.seconds}};
        if (r.improvement) {
            const Improvement& im = *r.improvement;
            doc["improve"] = {{"minimumList", im.startSize},
                              {"improved", im.size},
                              {"seconds", im.seconds},
                              {"steps", im.steps},
                              {"seed", im.seed},
                              {"threads", im.threads},
                              {"linesFrom", im.fromList ? "list" : "all"},
                              {"searchStart", im.searchStart},
                              {"construction", im.construction},
                              {"lowerBound", im.lowerBound},
                              {"optimal", im.optimal},
                              {"linesChecked", im.check.linesChecked},
                              {"guaranteeHolds", im.check.holds()}};
        }
        printJson(std::cout, doc);
        return;
    }
    ResultsInput in;
    in.fullCount = r.full;
    in.reducedCount = r.reduced.count();
    in.stats = r.stats;
    in.ballsDrawn = lottery.ballsDrawn;
    in.optimumResult = o.optimum;
    in.numbersCorrect = o.correct;
    in.level = r.level;
    const ResultsTexts t = resultsTexts(in);
    // The dialog's labels end with ":"; printFields adds its own.
    auto label = [](std::string l) {
        if (!l.empty() && l.back() == ':') l.pop_back();
        return l;
    };
    printFields(std::cout, {{label(t.fullLabel), t.fullCount},
                            {label(t.reducedLabel), t.reducedCount},
                            {label(t.ratioLabel), t.ratio}});
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : t.rows) rows.push_back({row.percentage, row.text + " " + row.label});
    printTable(std::cout, rows);
    if (!t.summary.empty()) std::cout << t.summary << "\n";
    if (!r.levels.empty()) {
        std::vector<std::vector<std::string>> lv = {{"entries", "probability"}};
        for (const auto& l : r.levels)
            lv.push_back({countText(l.lineCount), strprintf("%.2f%%", l.percent)});
        printTable(std::cout, lv);
    }
    if (r.improvement) {
        const Improvement& im = *r.improvement;
        printFields(
            std::cout,
            {{"Minimum list", countText(im.startSize)},
             {"Search start",
              countText(im.searchStart) + (im.construction ? " (group construction)"
                                           : im.fromList && im.searchStart != im.startSize
                                               ? " (completed from the list)"
                                               : "")},
             {"Improved", countText(im.size) + (im.fromList ? " (lines of the list only)" : "") +
                              (im.optimal ? " (the fewest possible)" : "")},
             {"Lower bound", countText(im.lowerBound)},
             {"Improving", strprintf("%.1f s, %s steps on %d core%s, seed %u", im.seconds,
                                     countText(im.steps).c_str(), im.threads,
                                     im.threads == 1 ? "" : "s", im.seed)},
             {"Guarantee", strprintf("checked on %s lines: every one has %d correct",
                                     countText(im.check.linesChecked).c_str(), o.correct)}});
    }
    std::cout << strprintf("saved as \"%s\" in %s (%.2f s)\n", utf8(o.outTitle).c_str(),
                           outPath.c_str(), r.seconds);
}

void setupReduce(CLI::App& app, CommonOptions& options) {
    auto o = std::make_shared<ReduceOptions>();
    auto* cmd = app.add_subcommand("reduce",
                                   "Reduce a line set with a guarantee, or make its minimum list");
    cmd->add_option("--lines", o->lines,
                    "Line set file to read (in the working folder, else the data folder)");
    cmd->add_option("--title", o->title, "Title of the line set to reduce");
    cmd->add_flag("--all", o->all, "Reduce every line of the lottery instead of a line set");
    cmd->add_flag("--standard", o->standard, "Standard reduction (randomised passes)");
    cmd->add_flag("--optimum", o->optimum, "Optimum reduction: the minimum list");
    cmd->add_option("--entries", o->entries, "Winning entries K (1, 2, 3, 5, 10; standard)");
    cmd->add_option("--optimise", o->optimise, "entries (minimum entries) or returns")
        ->check(CLI::IsMember({"entries", "returns"}));
    cmd->add_option("--passes", o->passes, "Passes (standard; default 100)");
    cmd->add_option("--correct", o->correct, "Numbers correct M (2..5)")->required();
    cmd->add_option("--keep-level", o->keepLevel,
                    "Optimum: keep the first lines, up to recorded level N (1 = the first)");
    cmd->add_option("--improve", o->improveSeconds,
                    "Optimum: improve the minimum list by local search for SECONDS");
    cmd->add_option("--improve-steps", o->improveSteps,
                    "Optimum: improve for N search steps per core (with --seed, repeatable)");
    cmd->add_option("--improve-threads", o->improveThreads,
                    "Optimum: independent searches on N cores (default 1)");
    cmd->add_flag("--from-all", o->fromAll,
                  "Optimum: the improved lines may be any combination of the lottery (the "
                  "default; stated for clarity)");
    cmd->add_flag("--from-list", o->fromList,
                  "Optimum: the improved lines only from the lines reduced (lines of the "
                  "minimum list that are not among them are replaced first)");
    cmd->add_option("--out", o->out, "Line set file to add the reduced set to")->required();
    cmd->add_option("--out-title", o->outTitle, "Title of the reduced set")->required();
    cmd->callback([&options, o, cmd] {
        std::vector<std::string> standardOnly;
        for (const char* name : {"--entries", "--passes"})
            if (cmd->count(name) > 0) standardOnly.push_back(name);
        runReduce(options, *o, standardOnly);
    });
}

const bool registered = registerCommand("reduce", setupReduce, 60);

}  // namespace
}  // namespace sorvanta::cli
