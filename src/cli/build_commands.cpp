// Commands: count, build.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "cli/command_registry.h"
#include "cli/reduce_support.h"
#include "core/app/numbered_strings.h"
#include "core/app/text_codec.h"
#include "core/engine/build_run.h"
#include "core/engine/line_counter.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_text.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lines/line_set_commands.h"
#include "core/lines/line_set_file.h"

namespace sorvanta::cli {
namespace {

// The command-line tool's shared session, progress bar and output helpers are
// still on their way; until then these commands use the stand-ins of reduce.
using reduce_support::printFields;
using reduce_support::printJson;
using reduce_support::ProgressBar;
using reduce_support::utf8;

// The engine's messages on stderr, the last one kept for the error line.
class CommandPrompt : public reduce_support::StderrPrompt {
public:
    void inform(std::string_view text, MessageIcon icon = MessageIcon::Information) override {
        last = std::string(text);
        reduce_support::StderrPrompt::inform(text, icon);
    }
    std::string lastLine() const {
        std::string line = utf8(last);
        for (char& c : line)
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        return line;
    }
    std::string last;
};

// What count and build work on: the lottery with its user filters, catalogue and
// history, the draws in use being its newest statsRange draws.
struct Session {
    explicit Session(const CommonOptions& options) : base(options) {}
    bool json() const { return base.json(); }
    DiskFileSystem& fs() { return base.fs(); }
    CommandPrompt& prompt() { return prompt_; }

    reduce_support::Session base;
    CommandPrompt prompt_;
};

struct CommandLottery {
    LotteryDefinition lottery{};
    UserFilterBlock userFilters{};
    Catalogue catalogue;
    DrawList drawList;
    int statsRange = 0;
};

CommandLottery openLottery(Session& session) {
    CommandLottery ws;
    const std::string stem = session.base.lotteryStem();
    ws.lottery = session.base.readLottery(stem);
    ws.userFilters = readUserFilterBlock(session.fs(), stem + ".kel");
    ws.catalogue = buildCatalogue(ws.lottery, ws.userFilters);
    if (!ws.catalogue.valid())
        throw UserError(strprintf("lottery %s: highest number %d cannot be filtered", stem.c_str(),
                                  ws.lottery.highestNumber));
    // A lottery without a history file has no draws (the file is not created).
    if (session.fs().exists(fieldText(ws.lottery.historyFile)))
        loadHistory(session.fs(), session.prompt(), ws.lottery, 1, LoadHistoryOptions{}, ws.drawList);
    const int draws = static_cast<int>(ws.drawList.size());
    ws.statsRange = ws.lottery.statsRange > 0 && ws.lottery.statsRange <= draws ? ws.lottery.statsRange : draws;
    return ws;
}

// FILE arguments are relative to the working folder, not to the data folder.
std::string absolutePath(const std::string& file) {
    return std::filesystem::absolute(file).lexically_normal().string();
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
FilterChoice loadFilters(Session& session, CommandLottery& ws, const FilterSource& f) {
    const Catalogue& catalogue = ws.catalogue;
    FilterChoice choice;
    std::optional<FilterSection> section;
    if (!f.text.empty()) {
        std::string text;
        FileError error;
        DiskFileSystem plain("");
        const std::string path = absolutePath(f.text);
        if (!readWholeFile(plain, path, text, &error))
            throw UserError(path + ": " + (error.errorText.empty() ? "cannot be read" : error.errorText));
        section = parseClipboardText(text, catalogue, ws.lottery.bonusSetSize);
        if (!section) throw UserError(path + ": not a valid filter set for this lottery");
    } else {
        if (f.file.empty()) throw UserError("give --filters FILE --set TITLE or --filter-text FILE");
        if (f.title.empty()) throw UserError("--filters needs --set TITLE");
        const std::string path = absolutePath(f.file);
        std::vector<std::string> lines;
        FileError error;
        DiskFileSystem plain("");
        if (!readFilterFile(plain, path, lines, &error))
            throw UserError(path + ": " + (error.errorText.empty() ? "cannot be read" : error.errorText));
        const auto header = findSection(lines, utf8ToLatin1(f.title));
        if (!header) throw UserError(path + ": no filter set \"" + utf8(f.title) + "\"");
        const auto parsed = parseSectionHeader(lines[*header]);
        const auto context = parsed ? contextForHeader(*parsed, catalogue, ws.lottery.bonusSetSize, false)
                                    : std::nullopt;
        if (context) section = parseSectionBody(*parsed, sectionBody(lines, *header), *context);
        if (!section)
            throw UserError(path + ": filter set \"" + utf8(f.title) +
                            "\" is not valid for the current lottery");
    }
    applyLoadedLines(choice, *section, catalogue, session.prompt());
    return choice;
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
    CommandLottery ws = openLottery(session);
    const FilterChoice choice = loadFilters(session, ws, f);

    const auto start = std::chrono::steady_clock::now();
    ProgressBar bar("Counting");
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<std::int64_t> result;
    LineCounterCallbacks callbacks;
    callbacks.counting = [&](int percent, std::int64_t count) { bar.update(percent, count); };
    callbacks.counted = [&](std::int64_t count) {
        std::lock_guard lock(mutex);
        result = count;
        ended.notify_all();
    };
    LineCounter counter;
    counter.start(choice, ws.catalogue, ws.drawList, ws.statsRange, callbacks);
    {
        std::unique_lock lock(mutex);
        ended.wait(lock, [&] { return result.has_value(); });
    }
    counter.stop();
    bar.finish();
    printResult(session, *result, ws.catalogue.totalLines(), secondsSince(start));
}

struct BuildOptionsCli {
    FilterSource filters;
    std::string mode = "normal";
    std::string previous;
    std::string previousTitle;
    std::string out;
    std::string title;
};

void runBuild(const CommonOptions& options, const BuildOptionsCli& o) {
    static const std::map<std::string, BuildMode> kModes = {
        {"normal", BuildMode::Normal},        {"fail", BuildMode::ListFailing},
        {"and", BuildMode::ApplyToCurrent}, {"or", BuildMode::AddPrevious},
        {"xor", BuildMode::ExcludeCommon}};
    const BuildMode mode = kModes.at(o.mode);
    const bool combining = mode == BuildMode::ApplyToCurrent || mode == BuildMode::AddPrevious ||
                           mode == BuildMode::ExcludeCommon;
    if (combining && (o.previous.empty() || o.previousTitle.empty()))
        throw UserError("--mode " + o.mode + " needs --previous LINEFILE --previous-title T");
    const std::string title = utf8ToLatin1(o.title);
    if (title.empty() || title.size() > kMaxLineSetTitle)
        throw UserError("--title must have 1 to 50 characters");

    Session session(options);
    CommandLottery ws = openLottery(session);
    FilterSet set;
    set.copyChoiceFrom(loadFilters(session, ws, o.filters));
    CommandPrompt& prompt = session.prompt();

    if (combining) {
        const std::string path = absolutePath(o.previous);
        std::string text;
        FileError error;
        if (!readWholeFile(session.fs(), path, text, &error))
            throw UserError(path + ": " + (error.errorText.empty() ? "cannot be read" : error.errorText));
        const ReadLineSetResult r = readLineSetSection(
            splitTextLines(text), utf8ToLatin1(o.previousTitle), ws.lottery, prompt, set.lines);
        if (!r.found) throw UserError(path + ": no line set \"" + utf8(o.previousTitle) + "\"");
        if (set.lines.empty())
            throw UserError(path + ": line set \"" + utf8(o.previousTitle) + "\" has no lines");
    }

    const auto start = std::chrono::steady_clock::now();
    ProgressBar bar("Building");
    BuildEnvironment env;
    env.catalogue = &ws.catalogue;
    env.draws = &ws.drawList;
    env.statsRange = ws.statsRange;
    BuildCallbacks callbacks;
    callbacks.progress = [&](int percent, std::int64_t found) { bar.update(percent, found); };
    BuildRun run;
    switch (run.start(set, mode, env, callbacks)) {
        case BuildStart::Started:
            break;
        case BuildStart::NothingSelected:
            throw UserError("the filter set selects no filters");
        case BuildStart::NoLines:
            throw UserError("the previous line set has no lines");
        case BuildStart::NoCatalogue:
            throw UserError("this lottery cannot be filtered");
    }
    const BuildResult result = run.finish(prompt, ws.lottery);
    bar.finish();
    if (result.outOfMemory) throw UserError("out of memory; no line set saved");
    if (result.bonus == BonusAssignment::NeedChoice)
        std::cerr << "sorvanta-cli: no bonus numbers are chosen in the filter set; the lines have none\n";

    const double seconds = secondsSince(start);
    std::string currentTitle;
    LineSetContext ctx{session.fs(), prompt, ws.lottery, absolutePath(o.out), currentTitle};
    bool asked = false;
    const bool saved = saveLineSet(ctx, set.lines, [&](const SaveLineSetQuery&) -> std::optional<SaveLineSetAnswer> {
        if (asked) return std::nullopt;  // the title was refused: no second try
        asked = true;
        return SaveLineSetAnswer{title, false};
    });
    if (!saved)
        throw UserError(ctx.fileName + ": " + (prompt.last.empty() ? std::string("cannot be written")
                                                                     : prompt.lastLine()));
    printResult(session, result.lineCount, run.total(), seconds);
}

void setupBuildCommands(CLI::App& app, CommonOptions& options) {
    auto countSource = std::make_shared<FilterSource>();
    auto* count = app.add_subcommand("count", "How many lines pass a filter set");
    addFilterOptions(count, *countSource, true);
    count->callback([&options, countSource] { runCount(options, *countSource); });

    auto b = std::make_shared<BuildOptionsCli>();
    auto* build = app.add_subcommand("build", "Build the lines that pass a filter set and save them");
    addFilterOptions(build, b->filters, false);
    build->add_option("--mode", b->mode, "normal, fail (NOT), and, or, xor with the previous lines")
        ->check(CLI::IsMember({"normal", "fail", "and", "or", "xor"}));
    build->add_option("--previous", b->previous, "Line set file of the previous lines");
    build->add_option("--previous-title", b->previousTitle, "Title of the previous line set");
    build->add_option("--out", b->out, "Line set file to save the lines in")->required();
    build->add_option("--title", b->title, "Title of the new line set")->required();
    build->callback([&options, b] { runBuild(options, *b); });
}

const bool registered = registerCommand("build", setupBuildCommands, 40);

}  // namespace
}  // namespace sorvanta::cli
