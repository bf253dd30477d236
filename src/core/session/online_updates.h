#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/online/http_client.h"
#include "core/online/news_file.h"
#include "core/online/update_file.h"
#include "core/session/workspace.h"

namespace sorvanta {

// The update server's address: Settings/UpdateServer. Empty (the default)
// means no server: the program works offline and never asks about a connection.
std::string updateServerSetting(const SettingsStore& settings);
void setUpdateServerSetting(SettingsStore& settings, const std::string& address);

// The choice of the "Internet connection not found" dialog (id "not-connected"):
// "&Retry" (0) or "Cancel" (1). `reason` says what failed, `server` where.
inline constexpr int kNotConnectedRetry = 0;
Choice notConnectedChoice(const std::string& reason, const std::string& server);

// How long one run of downloads may take in all (the update command, the
// desktop program's start-up downloads): no longer than one request may.
inline constexpr int kUpdateTimeLimitSeconds = 120;

// The run's access to the update server: the online flag, the server folders
// and the lotteries the update file names. One per run (or per command).
// Not thread-safe; every call blocks until its requests are done.
class OnlineService {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    OnlineService(HttpClient& http, std::string server);

    bool configured() const { return !server_.empty(); }
    const std::string& server() const { return server_; }
    bool online() const { return online_; }
    const UpdateInfo& info() const { return info_; }
    HttpClient& http() { return http_; }
    // Why the last connection test failed (describeFailure); empty after success.
    const std::string& lastFailure() const { return lastFailure_; }

    // The connection test: false at once without a server, and when offline and
    // not `ask`ing. Otherwise fetches and parses the update file; on failure the
    // "not-connected" choice is asked until Retry succeeds or Cancel is chosen
    // (Cancel: offline until a later test succeeds). The result is the flag.
    // Once the time limit has run out: false, without a question, the flag kept.
    bool checkOnline(UserPrompt& prompt, bool ask);

    // The address of a server folder the update file names (nullopt when the
    // value is unusable; see serverFolderAddress), with `file` appended.
    std::optional<std::string> fileAddress(const std::string& folder,
                                           const std::string& file) const;

    // One deadline for the requests from now on: each ends by `seconds` from
    // now, and one asked for after it fails at once. Both fail with Timeout and
    // timeLimitText(). Zero or less: no limit (as before the first call).
    void setTimeLimit(int seconds);
    bool outOfTime() const;
    // "the time limit of the update (120 s) ran out".
    std::string timeLimitText() const;
    // The clock of the deadline (tests give their own); default steady_clock.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // One request through http(), within the time limit. Every request of the
    // downloads goes through here.
    HttpResponse get(HttpRequest request, const std::atomic<bool>* stop = nullptr);

private:
    HttpClient& http_;
    std::string server_;
    bool online_ = true;
    UpdateInfo info_;
    std::string lastFailure_;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    int limitSeconds_ = 0;
    // A request cut to the time left ran out: the update is out of time from
    // then on, even if the deadline itself is a moment away.
    bool ranOut_ = false;
};

// Every failure of one online operation, each a line for the user; reported
// once, together, by reportOnlineProblems.
using OnlineProblems = std::vector<std::string>;
// One warning message listing the problems; nothing when there are none.
void reportOnlineProblems(UserPrompt& prompt, const OnlineProblems& problems);

// "Check for updates now" of the Update Server dialog: the connection test of
// `address` (a failure asks the "not-connected" question, as every test does)
// and, when the server answered, what it offers, in words: "The update server
// answered: it offers 12 lotteries, 2 of them not in the data folder yet ...".
// nullopt when it was not reached. Nothing is written.
std::optional<std::string> checkUpdateServer(HttpClient& http, const std::string& address,
                                             FileSystem& fs, UserPrompt& prompt);

// Start-up: every lottery the server offers whose file is missing from the
// data folder is fetched, checked (checkDownloadedLottery) and written through
// a temporary file. `reading` is told each lottery's name (the record's) once
// its file has arrived and passed the check, before it is written. Skipped when
// not online (without asking). When the service's time
// limit runs out the files written so far stay; the rest are one problem.
struct NewLotteriesResult {
    bool skipped = false;  // offline or no server
    std::vector<std::string> addedFiles;
    std::vector<std::string> addedNames;  // the added lotteries' names, sorted
    OnlineProblems problems;
};
NewLotteriesResult downloadNewLotteries(FileSystem& fs, UserPrompt& prompt, OnlineService& online,
                                        const std::function<void(const std::string&)>& reading = {},
                                        const std::atomic<bool>* stop = nullptr);

// The new draws of lottery `lottery` from the server ("history2=" when
// `draws` holds any, else "history_full2="), merged into `draws` (in
// `dateOrder`) through the history import's merge: dates the history holds
// keep the user's draws, draws of weekdays the lottery hides are left out,
// and the file is saved. A failed, truncated or invalid download changes
// nothing and is a problem; a history the server does not have (404) is not.
// Skipped when not online (without asking); a problem when the service's time
// limit has run out.
struct HistoryDownloadResult {
    bool skipped = false;
    bool stopped = false;
    bool notSaved = false;  // new draws came, the save failed (shown through `prompt`)
    int added = 0;
    OnlineProblems problems;
};
HistoryDownloadResult downloadHistory(FileSystem& fs, UserPrompt& prompt, OnlineService& online,
                                      const LotteryDefinition& lottery, int dateOrder,
                                      DrawList& draws, const std::atomic<bool>* stop = nullptr);

// The workspace's current lottery fetches its new draws (downloadHistory);
// when draws were added and all draws were in use, all stay in use.
HistoryDownloadResult downloadWorkspaceHistory(Workspace& ws, OnlineService& online,
                                               const std::atomic<bool>* stop = nullptr);

// The news file's messages for `mode`, without control characters and escape
// sequences (printableText). `accepted` false with no problems: the file holds
// none for this mode.
struct NewsResult {
    bool fetched = false;
    bool accepted = false;
    std::vector<std::string> lines;
    OnlineProblems problems;
};
NewsResult fetchMessages(OnlineService& online, NewsMode mode);
// The news command's lines: the accepted messages, or string 308 when none.
std::vector<std::string> newsCommandLines(const NewsResult& result);

// makeLotteryCurrent's step that fetches a lottery's new draws from the server.
// The desktop program installs one that shows its progress and results.
class NewDrawsSource {
public:
    virtual ~NewDrawsSource() = default;
    virtual void fetchNewDraws(Workspace& ws) = 0;
};
// Installs `source` for workspace `ws` (neither owned; null removes it). The
// owner of the source removes it before either goes.
void setNewDrawsSource(const Workspace& ws, NewDrawsSource* source);
// The source installed for `ws`, or null.
NewDrawsSource* newDrawsSourceOf(const Workspace& ws);

}  // namespace sorvanta
