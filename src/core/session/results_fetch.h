#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/history/draw_date.h"
#include "core/history/history_merge.h"
#include "core/online/http_client.h"
#include "core/results/results_import.h"
#include "core/results/source_list.h"
#include "core/session/workspace.h"

namespace sorvanta {

// Update Draws: the lottery's results files downloaded from its sources and
// merged into its history, in two steps:
//
//   ResultsFetch fetch = planResultsFetch(ws, http, options);  // online; nothing changes
//   ResultsFetchReport r = commitResultsFetch(ws, fetch, duplicates);
//
// The plan downloads every source (a zip archive gives its results file), reads
// it with the results importer (detection, the source's hints and date range,
// the shape checks) and compares its draws with the history. A source that
// fails fails the whole fetch with one message naming it; the commit merges all
// the sources' draws in one step through the history merge, or nothing.

struct ResultsFetchOptions {
    std::vector<ResultsSource> sources;
    std::string lotteryName;  // for messages
    CalendarDate today;
    int thisYear = 2024;
    bool preferMonthFirst = false;
    // Limits of each download.
    std::size_t maxBytes = 16u * 1024 * 1024;
    int timeoutSeconds = 30;
    int totalMilliseconds = 5 * 60 * 1000;
    int maxRedirects = 5;
    const std::atomic<bool>* stop = nullptr;
    // Now and then: what is being done and a per cent of it (-1 while unknown).
    std::function<void(const std::string& step, int percent)> progress;
};

// A row of a source that did not become a draw.
struct FetchRefusal {
    std::string source;  // the source's address
    int line = 0;
    std::string text;
    std::string reason;
};

struct FetchedSource {
    std::string url;
    std::string archiveFile;  // the file read from a zip archive, when it was one
    int rows = 0;             // data rows read
    int fresh = 0;            // draws of dates the history does not hold
    int inHistory = 0;        // dates the history holds with other numbers
    int held = 0;             // draws the history holds already (or an earlier source gave)
    int repeats = 0;
    int outsideRange = 0;
    int extraNumbers = 0;
    int refused = 0;
    // The draws of another shape left out ("draws from ... to ... left out: ...").
    std::string leftOut;
};

struct ResultsFetch {
    enum class Outcome { Ready, NoSource, Failed, Stopped };
    Outcome outcome = Outcome::Ready;
    std::string problem;  // Failed / NoSource / Stopped: one message for the user
    std::vector<FetchedSource> sources;
    ResultsPlan plan;                    // every source's draws, as one plan against the history
    std::vector<FetchRefusal> refusals;  // the first kRefusalsKept
    int refusedCount = 0;
    int heldCount() const;
};

ResultsFetch planResultsFetch(const LotteryDefinition& lottery, int dateOrder,
                              const DrawList& history, HttpClient& http,
                              const ResultsFetchOptions& options);
// The same for the workspace's current lottery.
ResultsFetch planResultsFetch(Workspace& ws, HttpClient& http, const ResultsFetchOptions& options);

struct ResultsFetchReport {
    enum class Outcome { Imported, UpToDate, Failed };
    Outcome outcome = Outcome::UpToDate;
    int added = 0;
    int replaced = 0;
    int held = 0;  // draws already held (identical, or kept where the file differs)
    int refused = 0;
    std::string message;  // the summary shown to the user
    // Why the history could not be saved (Failed), shown before the summary.
    std::optional<Problem> saveProblem;
};

// Merges the fetch into the current lottery's history (the caller holds the
// data folder's lock). Dates the history holds with another draw follow
// `duplicates` (RejectAll keeps the history's, as entered by the user).
ResultsFetchReport commitResultsFetch(Workspace& ws, const ResultsFetch& fetch,
                                      HistoryMerge::Duplicates duplicates);

// The one line that says how to change a source, after a source's problem.
inline constexpr const char* kChangeSourceHint =
    "Check the address, or change the lottery's results source.";

}  // namespace sorvanta
