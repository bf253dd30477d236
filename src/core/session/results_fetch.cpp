/*
 * Downloads a lottery's results sources, turns each into a plan of draws and merges the plans into
 * one for the history import. fetchOne takes a single source from address to plan, and
 * planResultsFetch joins the results in source order, dropping dates already seen, then sorts
 * them. Planning reads the history without changing it. A problem or a stop in one source discards
 * what the earlier ones gave, and commitResultsFetch refuses such a fetch, so importResultsPlan is
 * reached just with an outcome of Ready.
 */
#include "core/session/results_fetch.h"

#include <algorithm>
#include <set>

#include "core/base/numbered_strings.h"
#include "core/results/results_archive.h"
#include "core/results/results_layout.h"
#include "core/results/results_source.h"
#include "core/results/results_values.h"
#include "core/session/results_import.h"

namespace sorvanta {
namespace {

// Changes ASCII letters alone, independent of the locale; bytes of other encodings pass through
// untouched.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A web page where a results file was expected (a publisher's error or login
// page answered with status 200).
bool looksLikeHtml(std::string_view bytes) {
    // The first 1024 bytes are enough to recognise a page and keep the cost fixed for large files;
    // substr accepts shorter input.
    std::string head;
    for (const char c : bytes.substr(0, 1024)) head += lower(c);
    // Skips a UTF-8 byte order mark, then blanks and control characters. The cast to unsigned char
    // in the loop keeps bytes of 0x80 and above from comparing as negative and being skipped too.
    size_t i = head.rfind("\xef\xbb\xbf", 0) == 0 ? 3 : 0;
    while (i < head.size() && static_cast<unsigned char>(head[i]) <= ' ') ++i;
    // The doctype and XML marks count just at the start, while the html and body tags count
    // anywhere in the head, so a page that opens with a comment is still recognised.
    const std::string_view start = std::string_view(head).substr(i);
    return start.rfind("<!doctype html", 0) == 0 || start.rfind("<html", 0) == 0 ||
           start.rfind("<?xml", 0) == 0 || head.find("<html") != std::string::npos ||
           head.find("<body") != std::string::npos;
}

// Adds a full stop unless the problem has one: "the file is empty" becomes the address, a colon,
// "the file is empty." and the hint.
std::string withHint(const std::string& url, const std::string& problem) {
    std::string p = problem;
    if (!p.empty() && p.back() != '.') p += '.';
    return url + ": " + p + " " + kChangeSourceHint;
}

// The text before " Import the draws from", the shape check's offer.
std::string withoutOffer(const std::string& problem) {
    const size_t at = problem.find(" Import the draws from");
    return at == std::string::npos ? problem : problem.substr(0, at);
}

// The outcome of one source. `stopped` is looked at first, then a non-empty `problem` means
// failure; with neither, `plan` and `report` are complete.
struct SourceResult {
    std::string problem;
    bool stopped = false;
    ResultsPlan plan;
    FetchedSource report;
};

// Works in stages, each returning at its first problem: check the source's hints, download,
// unpack, recognise the content, detect the layout, plan the draws. `history` is there for
// comparison.
SourceResult fetchOne(const ResultsSource& source, const LotteryDefinition& lottery, int dateOrder,
                      const DrawList& history, HttpClient& http, const ResultsFetchOptions& o) {
    SourceResult out;
    out.report.url = source.url;
    const std::string& url = source.url;
    // The source and its hints are checked before the download, so a mistake in them costs no
    // network request.
    if (const std::string p = sourceProblem(source); !p.empty()) {
        out.problem = withHint(url, p);
        return out;
    }
    ResultsLayoutOptions layout;
    layout.thisYear = o.thisYear;
    layout.preferMonthFirst = o.preferMonthFirst;
    layout.from = source.from;
    layout.to = source.to;
    layout.header = source.header;
    if (!source.dateFormat.empty()) {
        layout.dateFormat = parseDateFormatName(source.dateFormat);
        // A format that cannot be parsed stops the source, rather than leaving detection to pick a
        // format that contradicts the hint.
        if (!layout.dateFormat) {
            out.problem = withHint(url, "the date format " + source.dateFormat +
                                            " is not one of d/m/y, m/d/y, y-m-d, yyyymmdd");
            return out;
        }
    }
    if (!source.columns.empty()) {
        std::string error;
        layout.columns = parseColumnList(source.columns, lottery, error);
        if (!layout.columns) {
            out.problem = withHint(url, "the columns " + source.columns + ": " + error);
            return out;
        }
    }

    if (o.progress) o.progress("Downloading " + url, -1);
    HttpRequest request;
    request.url = url;
    request.maxBytes = o.maxBytes;
    request.timeoutSeconds = o.timeoutSeconds;
    request.totalMilliseconds = o.totalMilliseconds;
    request.maxRedirects = o.maxRedirects;
    if (o.progress)
        request.progress = [&](std::uint64_t received, std::uint64_t total) {
            // 3 MB of 12 MB gives 25. The result is capped at 100 in case more arrives than was
            // announced, and an unknown total of 0 gives -1, which also avoids dividing by zero.
            o.progress("Downloading " + url, total > 0 ? static_cast<int>(std::min<std::uint64_t>(
                                                             100, received * 100 / total))
                                                       : -1);
        };
    HttpResponse response = http.get(request, o.stop);
    // The flag is read again after the request, so a stop that came as the download finished still
    // counts. This precedes the failure check, so that a stop is not reported as a download error.
    if (response.failure == HttpFailure::Stopped || (o.stop && o.stop->load())) {
        out.stopped = true;
        return out;
    }
    if (!response.ok()) {
        std::string why = describeFailure(response);
        // The size limit has its own message, in whole megabytes: 16 * 1024 * 1024 bytes prints as
        // 16.
        if (response.failure == HttpFailure::TooLarge)
            why = strprintf("the file is larger than %zu MB", o.maxBytes / (1024 * 1024));
        out.problem = withHint(url, why);
        return out;
    }
    std::string bytes = std::move(response.body);
    if (bytes.empty()) {
        out.problem = withHint(url, "the file is empty");
        return out;
    }
    // Decided by the content, not by the address. The extracted file replaces the archive in
    // `bytes`, so the checks below apply to it as to a plain download.
    if (looksLikeZip(bytes)) {
        if (o.progress) o.progress("Opening the zip archive of " + url, -1);
        ArchiveExtract x = extractResultsFile(bytes, source.file);
        if (!x.problem.empty()) {
            out.problem = withHint(url, x.problem);
            return out;
        }
        out.report.archiveFile = x.name;
        bytes = std::move(x.bytes);
        if (bytes.empty()) {
            out.problem = withHint(url, "the zip archive's file " + x.name + " is empty");
            return out;
        }
    }
    // Comes before the parser, so that an error or login page gets this explanation and not a
    // complaint about its rows.
    if (looksLikeHtml(bytes)) {
        out.problem = withHint(url, "the address gives a web page, not a results file");
        return out;
    }
    ResultsRead read = readResultsBytes(bytes);
    if (read.problem != ResultsReadProblem::None) {
        // resultsReadMessage is given the address itself, so this adds the full stop and the hint
        // without going through withHint.
        std::string p = resultsReadMessage(read, url);
        if (!p.empty() && p.back() != '.') p += '.';
        out.problem = p + " " + kChangeSourceHint;
        return out;
    }
    if (o.progress) o.progress("Reading the draws of " + url, -1);
    const ResultsLayout found = detectResultsLayout(read.table, lottery, layout);
    // The table is not moved here because the second attempt below may need it.
    ResultsPlan plan = planResultsTable(read.table, found, nullptr, nullptr, layout, lottery,
                                        dateOrder, history, o.today);
    // A lottery whose rules changed takes the rows of its own shape; the rest
    // are left out and said so.
    if (!plan.problem.empty() && plan.fitFrom && plan.fitTo) {
        // The narrower of two ranges is used: the later start and the earlier end. If the rows fit
        // from 2018 and the source asks from 2020, reading starts in 2020; if it asks from 2015,
        // it starts in 2018.
        ResultsLayoutOptions fit = layout;
        fit.from = plan.fitFrom;
        fit.to = plan.fitTo;
        if (layout.from && dayNumber(*layout.from) > dayNumber(*fit.from)) fit.from = layout.from;
        if (layout.to && dayNumber(*layout.to) < dayNumber(*fit.to)) fit.to = layout.to;
        // The offer to import a date range is cut off because it is being taken up here. The first
        // letter is lowered since the text follows a colon.
        std::string why = withoutOffer(plan.problem);
        if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z')
            why[0] = static_cast<char>(why[0] - 'A' + 'a');
        // Detection runs again because the layout options now carry the new range; the plan must
        // use the layout and options that belong together.
        const ResultsLayout refit = detectResultsLayout(read.table, lottery, fit);
        // Last use of the table, so it can be moved. The new plan replaces the failed one, and its
        // own problem, if any, is caught below.
        plan = planResultsTable(std::move(read.table), refit, nullptr, nullptr, fit, lottery,
                                dateOrder, history, o.today);
        out.report.leftOut =
            strprintf("Only the draws from %s to %s were read: ", isoDateText(*fit.from).c_str(),
                      isoDateText(*fit.to).c_str()) +
            why;
    }
    if (!plan.problem.empty()) {
        out.problem = withHint(url, plan.problem);
        return out;
    }
    // Nobody can be asked during a fetch, so an open layout question fails the source; the first
    // one is shown along with the hints that would settle it.
    if (!plan.layout.questions.empty()) {
        out.problem = withHint(
            url, plan.layout.questions.front() + " (give the source's columns or date format)");
        return out;
    }
    // The counts are copied before the plan is moved out below.
    out.report.rows = plan.dataRows;
    out.report.fresh = plan.fresh;
    out.report.inHistory = plan.inHistory;
    out.report.held = plan.unchanged;
    out.report.repeats = plan.repeats;
    out.report.outsideRange = plan.outsideRange;
    out.report.extraNumbers = plan.extraNumbers;
    out.report.refused = plan.refusedCount();
    out.plan = std::move(plan);
    return out;
}

}  // namespace

int ResultsFetch::heldCount() const {
    // Summed from the per-source reports, which also count dates an earlier source gave; the
    // joined plan's `unchanged` does not include those.
    int n = 0;
    for (const FetchedSource& s : sources) n += s.held;
    return n;
}

ResultsFetch planResultsFetch(const LotteryDefinition& lottery, int dateOrder,
                              const DrawList& history, HttpClient& http,
                              const ResultsFetchOptions& o) {
    ResultsFetch fetch;
    const std::string name = o.lotteryName.empty() ? std::string("the lottery") : o.lotteryName;
    if (o.sources.empty()) {
        fetch.outcome = ResultsFetch::Outcome::NoSource;
        fetch.problem = name +
                        " has no results source: no address of its published results is known. "
                        "Add the address of a results file to the lottery's results source.";
        return fetch;
    }
    // The date keys accepted so far, shared by all sources. The order of the sources matters: the
    // first to give a date supplies its draw.
    std::set<int> keys;
    for (const ResultsSource& source : o.sources) {
        SourceResult r = fetchOne(source, lottery, dateOrder, history, http, o);
        if (r.stopped) {
            // Starting from an empty fetch drops the draws and reports of earlier sources, so a
            // stop leaves no partial plan behind. The failure branch does the same.
            fetch = ResultsFetch{};
            fetch.outcome = ResultsFetch::Outcome::Stopped;
            fetch.problem = "Update Draws was stopped: the history is unchanged.";
            return fetch;
        }
        if (!r.problem.empty()) {
            fetch = ResultsFetch{};
            fetch.outcome = ResultsFetch::Outcome::Failed;
            fetch.problem = r.problem + " The history is unchanged.";
            return fetch;
        }
        // The sources' draws in one plan; a date an earlier source gave is held.
        ResultsPlan& all = fetch.plan;
        for (size_t i = 0; i < r.plan.draws.size(); ++i) {
            // insert reports false for a key already present. The draw then moves from its old
            // count to held: if a second source had 10 fresh draws and one is already taken, it
            // reports 9 fresh and 1 held.
            if (!keys.insert(r.plan.keys[i]).second) {
                ++r.report.held;
                --(r.plan.differs[i] ? r.report.inHistory : r.report.fresh);
                continue;
            }
            all.draws.push_back(r.plan.draws[i]);
            all.keys.push_back(r.plan.keys[i]);
            all.differs.push_back(r.plan.differs[i]);
            // Counted here and not summed from the source plans, so the totals match the draws
            // really kept.
            ++(r.plan.differs[i] ? all.inHistory : all.fresh);
        }
        all.dataRows += r.plan.dataRows;
        all.unchanged += r.plan.unchanged;
        // The list stops growing at kRefusalsKept, while refusedCount below goes on counting every
        // refused row.
        for (const ResultsRefusal& f : r.plan.refused)
            if (static_cast<int>(fetch.refusals.size()) < kRefusalsKept)
                fetch.refusals.push_back({source.url, f.line, f.text, f.reason});
        fetch.refusedCount += r.plan.refusedCount();
        fetch.sources.push_back(std::move(r.report));
    }
    // Oldest first, as one file's plan is.
    std::vector<size_t> order(fetch.plan.draws.size());
    // Draws, keys and differs are parallel vectors, so an index is sorted and applied to all
    // three. Keys 30, 10, 20 give the order 1, 2, 0.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return fetch.plan.keys[a] < fetch.plan.keys[b]; });
    // A copy, so the counts carry over while the three vectors are rewritten from the unsorted
    // original; reordering in place would overwrite entries still to be read.
    ResultsPlan sorted = fetch.plan;
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.draws[i] = fetch.plan.draws[order[i]];
        sorted.keys[i] = fetch.plan.keys[order[i]];
        sorted.differs[i] = fetch.plan.differs[order[i]];
    }
    fetch.plan = std::move(sorted);
    // Needs the sorted order, as the ends of the list are taken as the first and last dates. An
    // empty plan has no front or back to read.
    if (!fetch.plan.draws.empty()) {
        fetch.plan.first = parseDateText(fetch.plan.draws.front().date, dateOrder);
        fetch.plan.last = parseDateText(fetch.plan.draws.back().date, dateOrder);
    }
    return fetch;
}

ResultsFetch planResultsFetch(Workspace& ws, HttpClient& http, const ResultsFetchOptions& options) {
    // Takes the current lottery, date order and draws from the workspace; the work is done by the
    // overload above.
    return planResultsFetch(ws.lottery(), ws.dateOrder(), ws.drawList(), http, options);
}

ResultsFetchReport commitResultsFetch(Workspace& ws, const ResultsFetch& fetch,
                                      HistoryMerge::Duplicates duplicates) {
    ResultsFetchReport report;
    report.refused = fetch.refusedCount;
    // The refused count is already set, but nothing is imported; the fetch's message is handed on.
    if (fetch.outcome != ResultsFetch::Outcome::Ready) {
        report.outcome = ResultsFetchReport::Outcome::Failed;
        report.message = fetch.problem;
        return report;
    }
    // The joined plan goes to the importer in one call, not source by source.
    const ResultsImportResult r = importResultsPlan(ws, fetch.plan, duplicates);
    report.added = r.added;
    report.replaced = r.replaced;
    // Two separate groups: dates found held while planning, and draws the merge skipped under
    // `duplicates`.
    report.held = fetch.heldCount() + r.skipped;
    switch (r.outcome) {
        case ResultsImportResult::Outcome::Imported:
            report.outcome = ResultsFetchReport::Outcome::Imported;
            break;
        case ResultsImportResult::Outcome::Nothing:
            report.outcome = ResultsFetchReport::Outcome::UpToDate;
            break;
        // Other outcomes are failures. The importer's message and save problem are passed on, and
        // the summary below is not written.
        default:
            report.outcome = ResultsFetchReport::Outcome::Failed;
            report.message = r.message;
            report.saveProblem = r.problem;
            return report;
    }
    // Gives, for example, "3 new draws added, 1 replaced, 40 already held, 2 rows refused." The
    // replaced and refused parts are left out at 0; the added and held parts are not.
    report.message = strprintf("%d new draw%s added", report.added, report.added == 1 ? "" : "s");
    if (report.replaced) report.message += strprintf(", %d replaced", report.replaced);
    report.message += strprintf(", %d already held", report.held);
    if (report.refused)
        report.message +=
            strprintf(", %d row%s refused", report.refused, report.refused == 1 ? "" : "s");
    report.message += ".";
    // Sources read just in part add their explanation after the summary, so the user learns that
    // rows were left out.
    for (const FetchedSource& s : fetch.sources)
        if (!s.leftOut.empty()) report.message += " " + s.leftOut;
    return report;
}

}  // namespace sorvanta
