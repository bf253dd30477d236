// Commands: history fetch, sources show|set|remove (a lottery's results sources).
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "cli/curl_http_client.h"
#include "cli/progress_bar.h"
#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/base/printable_text.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/results/results_layout.h"
#include "core/results/results_values.h"
#include "core/session/results_fetch.h"
#include "core/session/results_sources.h"

namespace sorvanta::cli {
namespace {

// Text that may hold a server's or a file's words, as it may reach a terminal.
std::string shown(const std::string& cp1252) {
    // The conversion runs first because printableText is told that its input is UTF-8.
    return printableText(latin1ToUtf8(cp1252), TextBytes::Utf8);
}

// Reads the results sources file. A failed load ends the command with an error naming the file and
// the reason. Warnings do not stop it: they go to stderr, which keeps stdout clean for --json, and
// the list is still returned.
ResultsSourceList loadSources(Session& session) {
    ResultsSourceList list;
    std::vector<std::string> warnings;
    FileError error;
    if (!loadResultsSources(session.fs(), list, &warnings, &error))
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"),
                                 session.pathOf(kResultsSourcesFile), fileErrorText(error)));
    for (const std::string& w : warnings)
        std::cerr << "sorvanta-cli: " << session.pathOf(kResultsSourcesFile) << ": " << shown(w)
                  << "\n";
    return list;
}

// An empty text means the option was not given and yields nullopt, an open end of the date range.
// A text that does not parse throws instead, so a mistyped date cannot pass for an open end.
std::optional<CalendarDate> isoOption(const std::string& text, const char* option) {
    if (text.empty()) return std::nullopt;
    const auto d = parseIsoDate(text);
    if (!d)
        throw UserError(textWith(translate("sorvanta-cli", "%1 %2: not a date (use YYYY-MM-DD)"),
                                 option, text));
    return d;
}

// Absent dates and an absent header setting become null rather than missing keys, so the object
// has the same seven keys for each source. For "header", null means not stated, while false means
// stated as having no header row.
nlohmann::json sourceJson(const ResultsSource& s) {
    nlohmann::json j = {{"url", shown(s.url)}};
    j["from"] = s.from ? nlohmann::json(isoDateText(*s.from)) : nlohmann::json(nullptr);
    j["to"] = s.to ? nlohmann::json(isoDateText(*s.to)) : nlohmann::json(nullptr);
    j["columns"] = s.columns;
    j["dateFormat"] = s.dateFormat;
    j["header"] = s.header ? nlohmann::json(*s.header) : nlohmann::json(nullptr);
    j["file"] = shown(s.file);
    return j;
}

// ---- history fetch -------------------------------------------------------

struct FetchOptions {
    std::string source;
    // These values stand when the option is left out, since the parser writes a field only for an
    // option it was given.
    std::string duplicates = "reject";
    int timeLimit = 300;
    bool dryRun = false;
};

// Works in two stages: planResultsFetch downloads and sorts out the rows, then commitResultsFetch
// merges that plan into the history. A dry run stops after the first stage and works out the
// figures itself. Both ways fill the same report, which is printed as JSON or dropped in favour of
// text lines.
void runFetch(const CommonOptions& options, const FetchOptions& o) {
    Session session(options);
    // Taken before the lottery is opened, so the history the plan is compared with is read under
    // the same lock that the commit writes under. A dry run writes nothing and goes without it.
    if (!o.dryRun) session.lockForWriting();
    Workspace& ws = session.openLottery();
    const std::string stem = session.lotteryStem();
    // Set before the plan and the commit, so that a question raised through the prompt during an
    // unattended run defaults to Cancel and not to consent.
    session.prompt().setQuiet(true);
    session.prompt().setDefaultAnswer(Answer::Cancel);

    ResultsFetchOptions fetchOptions;
    // --source replaces the stored sources for this run: the sources file is not even read. The
    // source made here has only its address, with no date limits, columns or date format.
    if (!o.source.empty()) {
        ResultsSource s;
        s.url = o.source;
        // An empty text from sourceProblem means there is nothing to object to. Checking here
        // stops a bad address before a download begins.
        if (const std::string p = sourceProblem(s); !p.empty())
            throw UserError(textWith(translate("sorvanta-cli", "--source %1: %2"), o.source, p));
        fetchOptions.sources.push_back(s);
    } else {
        const ResultsSourceList list = loadSources(session);
        // find gives null for a lottery without an entry. The source list then stays empty, and
        // the error is left to the outcome check after planning.
        if (const LotterySources* l = list.find(stem)) fetchOptions.sources = l->sources;
    }
    fetchOptions.lotteryName = utf8(fieldText(ws.lottery().name));
    fetchOptions.today = today();
    // Taken from the date just stored and not from a second call of today(), so the two cannot
    // disagree when the year turns in between.
    fetchOptions.thisYear = fetchOptions.today.year;
    fetchOptions.preferMonthFirst = session.dateOrder() == kMonthFirst;
    // Seconds to milliseconds: the default 300 becomes 300000. The option accepts at most 3600,
    // which gives 3600000 and fits an int easily.
    fetchOptions.totalMilliseconds = o.timeLimit * 1000;
    ProgressBar bar("Fetching");
    // A negative percentage is skipped and leaves the bar as it was. The callback holds the bar by
    // reference, so it must not be called once this function has returned.
    fetchOptions.progress = [&bar](const std::string&, int percent) {
        if (percent >= 0) bar.update(percent);
    };

    CurlHttpClient http;
    const ResultsFetch fetch = planResultsFetch(ws, http, fetchOptions);
    // Ends the bar before an outcome is reported, so that error text and results do not run into
    // it.
    bar.finish();
    // Kept apart from the other failures because its hint differs: it tells how to name a source,
    // where the next check points to the ones already stored.
    if (fetch.outcome == ResultsFetch::Outcome::NoSource)
        throw UserError(textWith(
            translate("sorvanta-cli",
                      "%1 (sorvanta-cli -l %2 sources set URL, or history fetch --source URL)"),
            shown(fetch.problem), stem));
    // The hint about the stored sources is added only when they were used. After --source it would
    // send the user to settings that played no part.
    if (fetch.outcome != ResultsFetch::Outcome::Ready)
        throw UserError(shown(fetch.problem) +
                        (o.source.empty() ? " (sorvanta-cli -l " + stem + " sources show|set)"
                                          : std::string()));

    nlohmann::json report = {{"lottery", stem}, {"dryRun", o.dryRun}};
    nlohmann::json sources = nlohmann::json::array();
    for (const FetchedSource& s : fetch.sources) {
        nlohmann::json j = {{"url", shown(s.url)},
                            {"rows", s.rows},
                            {"new", s.fresh},
                            {"inHistory", s.inHistory},
                            {"held", s.held},
                            {"repeats", s.repeats},
                            {"outsideRange", s.outsideRange},
                            {"extraNumbers", s.extraNumbers},
                            {"refused", s.refused}};
        // This key and the next are left out when empty, so a reader of the JSON has to treat them
        // as optional.
        if (!s.archiveFile.empty()) j["archiveFile"] = shown(s.archiveFile);
        if (!s.leftOut.empty()) j["leftOut"] = shown(s.leftOut);
        sources.push_back(j);
    }
    report["sources"] = sources;
    nlohmann::json refusals = nlohmann::json::array();
    for (const FetchRefusal& r : fetch.refusals)
        refusals.push_back({{"source", shown(r.source)},
                            {"line", r.line},
                            {"reason", shown(r.reason)},
                            {"text", shown(r.text)}});
    report["refusals"] = refusals;
    // The fetch's own count, not the length of the array above. The text output takes its total
    // from the same field.
    report["refused"] = fetch.refusedCount;
    // A plan without draws has no first or last date, so both keys are then missing.
    if (!fetch.plan.draws.empty()) {
        report["first"] = isoDateText(fetch.plan.first);
        report["last"] = isoDateText(fetch.plan.last);
    }

    // The option's check lets only "accept" and "reject" through, so whatever is not "accept" here
    // is "reject".
    const auto duplicates = o.duplicates == "accept" ? HistoryMerge::Duplicates::AcceptAll
                                                     : HistoryMerge::Duplicates::RejectAll;
    // For the text output only; the JSON report does not carry it.
    std::string message;
    if (o.dryRun) {
        // Predicts the figures without a commit. Dates held with other numbers count as replaced
        // under "accept" and as held under "reject". With 4 fresh draws, 3 such dates and a
        // heldCount of 10, "reject" gives 4 added, 0 replaced, 13 held, and "accept" gives 4
        // added, 3 replaced, 10 held.
        const int added = fetch.plan.fresh;
        const int replaced = o.duplicates == "accept" ? fetch.plan.inHistory : 0;
        report["added"] = added;
        report["replaced"] = replaced;
        report["held"] = fetch.heldCount() + fetch.plan.inHistory - replaced;
        message = strprintf(
            "dry run: %d new draws would be added, %d replaced, %d already held, "
            "%d rows refused; nothing changed",
            added, replaced, fetch.heldCount() + fetch.plan.inHistory - replaced,
            fetch.refusedCount);
    } else {
        // The one step here that changes the history. On failure the save problem is preferred as
        // the reason, since it tells more than the general message, which serves when no save
        // problem was recorded.
        const ResultsFetchReport r = commitResultsFetch(ws, fetch, duplicates);
        if (r.outcome == ResultsFetchReport::Outcome::Failed)
            throw UserError(
                textWith(translate("sorvanta-cli", "%1; history unchanged"),
                         r.saveProblem ? CliPrompt::lineOf(*r.saveProblem) : r.message));
        report["added"] = r.added;
        report["replaced"] = r.replaced;
        report["held"] = r.held;
        message = r.message + " History: " + session.pathOf(fieldText(ws.lottery().historyFile));
    }
    // The JSON document has to be the whole of stdout, so the text lines below are skipped.
    if (session.json()) {
        printJson(std::cout, report);
        return;
    }
    std::cout << shown(message) << "\n";
    for (const FetchedSource& s : fetch.sources) {
        std::cout << shown(s.url);
        if (!s.archiveFile.empty()) std::cout << " (" << shown(s.archiveFile) << ")";
        std::cout << ": " << s.rows << " rows, " << s.fresh << " new, " << s.held
                  << " already held";
        if (s.inHistory) std::cout << ", " << s.inHistory << " dates held with other numbers";
        if (s.refused) std::cout << ", " << s.refused << " refused";
        std::cout << "\n";
        if (!s.leftOut.empty()) std::cout << "  " << shown(s.leftOut) << "\n";
    }
    // Lists at most five refusals and sums up the rest. With 12 refused rows and 12 refusals, five
    // are printed and the last line says 7 more; with 3 of each, all three are printed and that
    // line is left out.
    const size_t listed = std::min<size_t>(fetch.refusals.size(), 5);
    for (size_t i = 0; i < listed; ++i)
        std::cout << shown(fetch.refusals[i].source) << ":" << fetch.refusals[i].line << ": "
                  << shown(fetch.refusals[i].reason) << "\n";
    if (fetch.refusedCount > static_cast<int>(listed))
        std::cout << "(" << fetch.refusedCount - static_cast<int>(listed)
                  << " more refused rows; --json lists them)\n";
}

// ---- sources show|set|remove ---------------------------------------------

void printSources(Session& session, const std::string& stem, const LotterySources* l) {
    // `l` is null when the lottery has no entry. The JSON then has an empty source list, an empty
    // publisher and a null checkOnOpen, so its keys are the same either way.
    if (session.json()) {
        nlohmann::json sources = nlohmann::json::array();
        if (l)
            for (const ResultsSource& s : l->sources) sources.push_back(sourceJson(s));
        nlohmann::json j = {{"lottery", stem}, {"sources", sources}};
        j["publisher"] = l ? shown(l->publisher) : std::string();
        // Null means the setting was never stored, which differs from a stored false.
        j["checkOnOpen"] =
            l && l->checkOnOpen ? nlohmann::json(*l->checkOnOpen) : nlohmann::json(nullptr);
        printJson(std::cout, j);
        return;
    }
    // An entry whose sources were all removed reads the same as no entry. Its publisher is then
    // not printed, though the JSON above still gives it.
    if (!l || l->sources.empty()) {
        std::cout << stem << ": no results source (sorvanta-cli -l " << stem
                  << " sources set URL)\n";
        return;
    }
    if (!l->publisher.empty())
        std::cout << stem << ": published by " << shown(l->publisher) << "\n";
    for (const ResultsSource& s : l->sources) {
        std::cout << shown(s.url) << "\n";
        // An open end is printed as dots: a source with only a start of 2020-01-01 reads "dates
        // 2020-01-01 to ...".
        if (s.from || s.to)
            std::cout << "  dates " << (s.from ? isoDateText(*s.from) : std::string("..."))
                      << " to " << (s.to ? isoDateText(*s.to) : std::string("...")) << "\n";
        if (!s.columns.empty()) std::cout << "  columns " << s.columns << "\n";
        if (!s.dateFormat.empty()) std::cout << "  date format " << s.dateFormat << "\n";
        // Tests whether the setting is present, not its value, so an explicit "no" is printed too.
        if (s.header) std::cout << "  header " << (*s.header ? "yes" : "no") << "\n";
        if (!s.file.empty()) std::cout << "  file in the archive " << shown(s.file) << "\n";
    }
}

// Only reads, so it takes no lock, unlike runSet and runRemove.
void runShow(const CommonOptions& options) {
    Session session(options);
    const std::string stem = session.lotteryStem();
    // The definition it returns is not needed. The read comes before the sources file, so an error
    // with the lottery itself is reported first.
    session.readLottery(stem);
    const ResultsSourceList list = loadSources(session);
    printSources(session, stem, list.find(stem));
}

// An empty text stands for an option that was not given. runSet turns it into an unset date or
// header, or stores it as it is.
struct SetOptions {
    std::string url;
    std::string from, to, columns, dateFormat, header, file;
    bool add = false;
};

// Throws when the file cannot be written, so the callers print the sources only after a successful
// save.
void save(Session& session, const ResultsSourceList& list) {
    FileError error;
    if (!saveResultsSources(session.fs(), list, &error))
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"),
                                 session.pathOf(kResultsSourcesFile), fileErrorText(error)));
}

// Checks the whole new source before the stored list is loaded, so a refused option leaves the
// sources file as it was. What is printed at the end is the list just saved.
void runSet(const CommonOptions& options, const SetOptions& o) {
    Session session(options);
    // Held from before the list is loaded until after it is saved. Without it, two commands could
    // read the same list and the later save would drop the other's change.
    session.lockForWriting();
    const std::string stem = session.lotteryStem();
    const LotteryDefinition lottery = session.readLottery(stem);
    ResultsSource s;
    s.url = o.url;
    s.from = isoOption(o.from, "--from");
    s.to = isoOption(o.to, "--to");
    s.columns = o.columns;
    s.dateFormat = o.dateFormat;
    // Left unset when the option is missing. The option's check admits only "yes" and "no", so
    // anything but "yes" is a "no".
    if (!o.header.empty()) s.header = o.header == "yes";
    s.file = o.file;
    if (const std::string p = sourceProblem(s); !p.empty())
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"), o.url, p));
    // Parsed only to find mistakes, against this lottery's definition; the text is stored as
    // typed. The date format below is handled the same way.
    if (!s.columns.empty()) {
        std::string error;
        if (!parseColumnList(s.columns, lottery, error))
            throw UserError(textWith(translate("sorvanta-cli", "--columns: %1"), error));
    }
    if (!s.dateFormat.empty() && !parseDateFormatName(s.dateFormat))
        throw UserError(textWith(
            translate("sorvanta-cli", "--date-format %1: use d/m/y, m/d/y, y-m-d or yyyymmdd"),
            s.dateFormat));

    ResultsSourceList list = loadSources(session);
    // A reference into the list, so the changes below reach what save writes. A copy would lose
    // them.
    LotterySources& l = list.entry(stem);
    if (o.add) {
        // With --add, a source of exactly the same address is replaced where it stands, and the
        // order is kept. All its fields are replaced: a stored start date is lost when --from is
        // not given again.
        const auto same = std::find_if(l.sources.begin(), l.sources.end(),
                                       [&](const ResultsSource& x) { return x.url == s.url; });
        if (same != l.sources.end())
            *same = s;
        else
            l.sources.push_back(s);
    } else {
        // Replaces the sources alone; the entry's publisher and checkOnOpen stay.
        l.sources = {s};
    }
    save(session, list);
    printSources(session, stem, list.find(stem));
}

// Without an address it clears all the lottery's sources, but keeps the entry with its publisher
// and checkOnOpen.
void runRemove(const CommonOptions& options, const std::string& url) {
    Session session(options);
    session.lockForWriting();
    const std::string stem = session.lotteryStem();
    session.readLottery(stem);
    ResultsSourceList list = loadSources(session);
    LotterySources& l = list.entry(stem);
    if (url.empty()) {
        l.sources.clear();
    } else {
        // An unchanged size shows that no address matched. The error is thrown before the save, so
        // a mistyped address leaves the file alone.
        const auto before = l.sources.size();
        std::erase_if(l.sources, [&](const ResultsSource& x) { return x.url == url; });
        if (l.sources.size() == before)
            throw UserError(textWith(
                translate("sorvanta-cli",
                          "%1: not a results source of %2 (sorvanta-cli -l %3 sources show)"),
                url, stem, stem));
    }
    save(session, list);
    printSources(session, stem, list.find(stem));
}

// The callbacks run after this function has returned, so each shares ownership of the struct or
// string its options are parsed into. `options` is captured by reference and must outlive the
// app's parsing.
void setupSourcesCommands(CLI::App& app, CommonOptions& options) {
    // Throws if the history command does not exist yet, which is why the registration order below
    // matters.
    CLI::App* history = app.get_subcommand("history");
    auto f = std::make_shared<FetchOptions>();
    auto* fetch = history->add_subcommand(
        "fetch", "Download the lottery's published results and merge their new draws");
    fetch->add_option("--source", f->source,
                      "Fetch this address (a results file or a zip archive holding one) instead "
                      "of the lottery's results sources");
    fetch
        ->add_option("--duplicates", f->duplicates,
                     "Dates the history holds with other numbers: reject (keep the history's) "
                     "or accept (take the file's); default: reject")
        ->check(CLI::IsMember({"accept", "reject"}));
    fetch
        ->add_option("--time-limit", f->timeLimit,
                     "The longest a download may take, in seconds (default 300)")
        ->check(CLI::Range(1, 3600));
    fetch->add_flag("--dry-run", f->dryRun, "Download and show what would be done; change nothing");
    fetch->callback([&options, f] { runFetch(options, *f); });

    auto* sources = app.add_subcommand("sources", "Show or change a lottery's results sources");
    // Exactly one of show, set and remove must follow; a bare "sources" is a usage error.
    sources->require_subcommand(1);
    sources->add_subcommand("show", "The lottery's results sources")->callback([&options] {
        runShow(options);
    });
    auto s = std::make_shared<SetOptions>();
    auto* set = sources->add_subcommand(
        "set", "Make URL the lottery's results source (with --add: one more source)");
    set->add_option("URL", s->url, "The address of a results file or a zip archive holding one")
        ->required();
    set->add_option("--from", s->from, "Only its draws from this date (YYYY-MM-DD)");
    set->add_option("--to", s->to, "Only its draws up to this date (YYYY-MM-DD)");
    set->add_option("--columns", s->columns, "The columns, as history import-csv takes them");
    set->add_option("--date-format", s->dateFormat, "d/m/y, m/d/y, y-m-d or yyyymmdd");
    set->add_option("--header", s->header, "The first row is a header: yes or no")
        ->check(CLI::IsMember({"yes", "no"}));
    set->add_option("--file", s->file, "In a zip archive: the name of the results file");
    set->add_flag("--add", s->add,
                  "Keep the lottery's other sources (one of the same URL is replaced)");
    set->callback([&options, s] { runSet(options, *s); });
    auto removeUrl = std::make_shared<std::string>();
    auto* remove = sources->add_subcommand(
        "remove", "Remove the lottery's results source URL (without URL: all of them)");
    // Not required: when left out the string stays empty, which runRemove takes as all sources.
    remove->add_option("URL", *removeUrl, "The source to remove");
    remove->callback([&options, removeUrl] { runRemove(options, *removeUrl); });
}

// After the history command (order 20), whose subcommand fetch is.
const bool registered = registerCommand("sources", setupSourcesCommands, 22);

}  // namespace
}  // namespace sorvanta::cli
