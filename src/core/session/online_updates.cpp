#include "core/session/online_updates.h"

#include <algorithm>
#include <map>

#include "core/base/numbered_strings.h"
#include "core/base/printable_text.h"
#include "core/base/setting_values.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/history/history_merge.h"
#include "core/lottery/lottery_file.h"
#include "core/online/downloaded_files.h"
#include "core/online/server_names.h"
#include "core/session/draws_in_use.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

namespace {
constexpr const char* kNotConnectedText =
    "Sorvanta could not reach the update server.\n\nThe program requires an internet "
    "connection to operate effectively: it downloads new lotteries, the latest draws and "
    "news from the update server. A firewall may be blocking the program's access to the "
    "internet.\n\nReason: %s\nUpdate server: %s";
constexpr const char* kProblemsText =
    "Some downloads from the update server were refused or failed; nothing was changed "
    "by them:\n\n%s";
constexpr int kNoMessages = 308;

// `what` may be the server's own text (a refused name): never shown raw.
std::string problemText(const std::string& what, const std::string& why) {
    return printableText(what, TextBytes::CodePage1252) + ": " + why;
}

const char* downloadProblemText(DownloadProblem p) {
    if (p == DownloadProblem::FutureDate) return "the file holds a draw dated after tomorrow";
    return p == DownloadProblem::Truncated ? "the file arrived incomplete"
                                           : "the file is not a valid file of its kind";
}
}  // namespace

std::string updateServerSetting(const SettingsStore& settings) {
    std::string value = setting::kUpdateServer.get(settings, "");
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ') value.pop_back();
    while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ') value.erase(0, 1);
    return value;
}

void setUpdateServerSetting(SettingsStore& settings, const std::string& address) {
    if (address.empty())
        setting::kUpdateServer.remove(settings);
    else
        setting::kUpdateServer.set(settings, address);
}

Choice notConnectedChoice(const std::string& reason, const std::string& server) {
    Choice c;
    c.id = "not-connected";
    c.text = strprintf(kNotConnectedText, reason.c_str(), server.c_str());
    c.options = {"&Retry", "Cancel"};
    c.defaultIndex = 1;
    return c;
}

OnlineService::OnlineService(HttpClient& http, std::string server)
    : http_(http), server_(std::move(server)) {}

bool OnlineService::checkOnline(UserPrompt& prompt, bool ask) {
    if (!configured()) return false;
    if (!online_ && !ask) return false;
    for (;;) {
        std::string reason;
        if (!isWebAddress(server_)) {
            reason = "the update server's address is not an http or https address";
        } else {
            HttpRequest request;
            request.url = joinAddress(server_, kUpdateFilePath);
            request.maxBytes = kMaxUpdateFileBytes;
            const HttpResponse r = get(request);
            if (r.ok()) {
                info_ = parseUpdateFile(r.body);
                online_ = true;
                lastFailure_.clear();
                return true;
            }
            reason = describeFailure(r);
            // Out of time is no fault of the connection: nothing to ask, and
            // the next run tries again.
            if (outOfTime()) {
                lastFailure_ = reason;
                return false;
            }
        }
        lastFailure_ = reason;
        if (prompt.choose(notConnectedChoice(reason, server_)) != kNotConnectedRetry) {
            online_ = false;
            return false;
        }
    }
}

std::optional<std::string> OnlineService::fileAddress(const std::string& folder,
                                                      const std::string& file) const {
    const std::optional<std::string> base = serverFolderAddress(server_, folder);
    if (!base) return std::nullopt;
    return joinAddress(*base, file);
}

void OnlineService::setTimeLimit(int seconds) {
    limitSeconds_ = seconds;
    ranOut_ = false;
    if (seconds > 0)
        deadline_ = clock_() + std::chrono::seconds(seconds);
    else
        deadline_.reset();
}

bool OnlineService::outOfTime() const {
    return deadline_ && (ranOut_ || clock_() >= *deadline_);
}

std::string OnlineService::timeLimitText() const {
    return "the time limit of the update (" + std::to_string(limitSeconds_) + " s) ran out";
}

HttpResponse OnlineService::get(HttpRequest request, const std::atomic<bool>* stop) {
    bool cutByDeadline = false;
    if (deadline_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - clock_()).count();
        if (left <= 0 || ranOut_) {
            HttpResponse late;
            late.failure = HttpFailure::Timeout;
            late.errorText = timeLimitText();
            return late;
        }
        if (left < request.totalMilliseconds) {
            request.totalMilliseconds = static_cast<int>(left);
            cutByDeadline = true;
        }
        const int leftSeconds = static_cast<int>((left + 999) / 1000);
        if (leftSeconds < request.timeoutSeconds) {
            request.timeoutSeconds = leftSeconds;
            cutByDeadline = true;
        }
    }
    HttpResponse r = http_.get(request, stop);
    // A request given only the time left that runs out ran out of the update's
    // time, even when the client's clock fires a moment before the deadline's.
    if (r.failure == HttpFailure::Timeout && (cutByDeadline || outOfTime())) {
        ranOut_ = true;
        r.errorText = timeLimitText();
    }
    return r;
}

void reportOnlineProblems(UserPrompt& prompt, const OnlineProblems& problems) {
    if (problems.empty()) return;
    std::string list;
    for (const std::string& p : problems) list += p + "\n";
    if (!list.empty()) list.pop_back();
    prompt.inform(strprintf(kProblemsText, list.c_str()), MessageIcon::Warning);
}

std::optional<std::string> checkUpdateServer(HttpClient& http, const std::string& address,
                                             FileSystem& fs, UserPrompt& prompt) {
    OnlineService service(http, address);
    service.setTimeLimit(kUpdateTimeLimitSeconds);
    if (!service.checkOnline(prompt, true)) return std::nullopt;
    int offered = 0, missing = 0;
    for (const std::string& file : service.info().supportedLotteries) {
        if (!isSafeLotteryFileName(file)) continue;
        ++offered;
        if (!fs.exists(file)) ++missing;
    }
    return strprintf(
        "The update server answered: it offers %d %s, %d of them not in the data folder yet. "
        "New lotteries are fetched at the next start, new draws whenever a lottery is opened.",
        offered, offered == 1 ? "lottery" : "lotteries", missing);
}

NewLotteriesResult downloadNewLotteries(FileSystem& fs, UserPrompt& prompt, OnlineService& online,
                                        const std::function<void(const std::string&)>& reading,
                                        const std::atomic<bool>* stop) {
    NewLotteriesResult result;
    if (!online.checkOnline(prompt, false)) {
        if (online.outOfTime())
            result.problems.push_back(problemText("the server's new lotteries",
                                                  "not looked for: " + online.timeLimitText()));
        else
            result.skipped = true;
        return result;
    }
    const UpdateInfo& info = online.info();
    for (const std::string& name : info.refusedNames)
        result.problems.push_back(problemText(name, "refused: not a lottery file name"));
    if (!serverFolderAddress(online.server(), info.lottery)) {
        if (!info.supportedLotteries.empty())
            result.problems.push_back(
                problemText("lottery2=" + info.lottery, "refused: not a usable server folder"));
        return result;
    }
    std::vector<std::string> notTried;  // left when the time ran out
    for (const std::string& file : info.supportedLotteries) {
        if (stop && stop->load()) break;
        if (!isSafeLotteryFileName(file) || fs.exists(file)) continue;
        if (online.outOfTime()) {
            notTried.push_back(file);
            continue;
        }
        HttpRequest request;
        request.url = *online.fileAddress(info.lottery, file);
        request.maxBytes = kMaxLotteryFileBytes;
        const HttpResponse r = online.get(request, stop);
        if (r.failure == HttpFailure::Stopped) break;
        if (!r.ok()) {
            result.problems.push_back(problemText(file, describeFailure(r)));
            continue;
        }
        const DownloadedLottery lottery = checkDownloadedLottery(r.body, file);
        if (lottery.problem != DownloadProblem::None) {
            result.problems.push_back(problemText(file, downloadProblemText(lottery.problem)));
            continue;
        }
        if (reading) reading(fieldText(lottery.record.name));
        FileError error;
        if (!writeWholeFile(fs, file, lottery.bytes, &error)) {
            result.problems.push_back(problemText(fs.displayPath(file), error.errorText.empty()
                                                                            ? "could not be written"
                                                                            : error.errorText));
            continue;
        }
        result.addedFiles.push_back(file);
        result.addedNames.push_back(fieldText(lottery.record.name));
    }
    if (!notTried.empty()) {
        std::string files;
        for (const std::string& file : notTried) files += (files.empty() ? "" : ", ") + file;
        result.problems.push_back(problemText(files, "not downloaded: " + online.timeLimitText()));
    }
    std::sort(result.addedNames.begin(), result.addedNames.end());
    return result;
}

HistoryDownloadResult downloadHistory(FileSystem& fs, UserPrompt& prompt, OnlineService& online,
                                      const LotteryDefinition& lottery, int dateOrder,
                                      DrawList& draws, const std::atomic<bool>* stop) {
    HistoryDownloadResult result;
    // The server's names are lower case (its update file is read lower-cased).
    std::string historyFile = fieldText(lottery.historyFile);
    for (char& c : historyFile)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!online.checkOnline(prompt, false)) {
        if (online.outOfTime())
            result.problems.push_back(
                problemText(historyFile, "not downloaded: " + online.timeLimitText()));
        else
            result.skipped = true;
        return result;
    }
    const std::string& folder = draws.empty() ? online.info().historyFull : online.info().history;
    if (!isSafeHistoryFileName(historyFile)) {
        result.problems.push_back(problemText(historyFile, "refused: not a history file name"));
        return result;
    }
    const std::optional<std::string> address = online.fileAddress(folder, historyFile);
    if (!address) {
        result.problems.push_back(
            problemText(historyFile, "refused: the update file names no usable history folder"));
        return result;
    }
    HttpRequest request;
    request.url = *address;
    request.maxBytes = kMaxHistoryFileBytes;
    const HttpResponse r = online.get(request, stop);
    if (r.failure == HttpFailure::Stopped) {
        result.stopped = true;
        return result;
    }
    // A lottery the server does not carry (one of the user's own) is no fault.
    if (r.failure == HttpFailure::Status && r.status == 404) return result;
    if (!r.ok()) {
        result.problems.push_back(problemText(historyFile, describeFailure(r)));
        return result;
    }
    DownloadedHistory downloaded = checkDownloadedHistory(r.body, lottery);
    if (downloaded.problem != DownloadProblem::None) {
        result.problems.push_back(
            problemText(historyFile, downloadProblemText(downloaded.problem)));
        return result;
    }
    HistoryMerge merge(HistoryImportTarget{fs, prompt, lottery, dateOrder, draws});
    merge.setDuplicates(HistoryMerge::Duplicates::RejectAll);
    for (DrawRecord& d : downloaded.draws) {
        if (dateOrder == kMonthFirst) {
            const std::string other = toOtherDateOrder(d.date);
            setFieldText(d.date, other);
        }
        if (!isPlayDay(lottery, d, dateOrder)) continue;
        const int key = dateKey(d.date, d.drawOfDay, dateOrder);
        if (key < 0 || merge.waiting(key)) continue;
        if (merge.settle(key, d.date) == HistoryMerge::Settled::Add) merge.add(d, key, false);
    }
    if (merge.waitingCount() == 0) return result;
    const int added = merge.waitingCount();
    if (auto saved = merge.commit(); !saved) {  // nothing changed
        showProblem(prompt, saved.problem());
        result.notSaved = true;
        return result;
    }
    result.added = added;
    return result;
}

HistoryDownloadResult downloadWorkspaceHistory(Workspace& ws, OnlineService& online,
                                               const std::atomic<bool>* stop) {
    const int before = ws.drawCount();
    LineCounterPause pause(ws, true);
    HistoryDownloadResult r = downloadHistory(ws.fs(), ws.prompt(), online, st(ws).lottery,
                                              st(ws).dateOrder, st(ws).drawList, stop);
    if (r.added > 0 && st(ws).lottery.statsRange == before)
        st(ws).lottery.statsRange = ws.drawCount();
    return r;
}

NewsResult fetchMessages(OnlineService& online, NewsMode mode) {
    NewsResult result;
    const std::optional<std::string> address =
        online.fileAddress(online.info().messages, kNewsFileName);
    if (!address) {
        result.problems.push_back(
            problemText(kNewsFileName, "refused: the update file names no usable messages folder"));
        return result;
    }
    HttpRequest request;
    request.url = *address;
    request.maxBytes = kMaxNewsFileBytes;
    const HttpResponse r = online.get(request);
    if (r.failure == HttpFailure::Status && r.status == 404) {
        result.fetched = true;  // no news file: no messages at present
        return result;
    }
    if (!r.ok()) {
        result.problems.push_back(problemText(kNewsFileName, describeFailure(r)));
        return result;
    }
    result.fetched = true;
    result.accepted = parseNews(r.body, mode, result.lines);
    for (std::string& line : result.lines) line = printableText(line, TextBytes::CodePage1252);
    return result;
}

std::vector<std::string> newsCommandLines(const NewsResult& result) {
    if (result.accepted) return result.lines;
    return {std::string(numberedString(kNoMessages))};
}

namespace {
// The sources by workspace. Workspaces and their sources live on the
// user-interface thread; a command-line workspace never has one.
std::map<const Workspace*, NewDrawsSource*>& newDrawsSources() {
    static std::map<const Workspace*, NewDrawsSource*> sources;
    return sources;
}
}  // namespace

void setNewDrawsSource(const Workspace& ws, NewDrawsSource* source) {
    if (source)
        newDrawsSources()[&ws] = source;
    else
        newDrawsSources().erase(&ws);
}

NewDrawsSource* newDrawsSourceOf(const Workspace& ws) {
    const auto it = newDrawsSources().find(&ws);
    return it == newDrawsSources().end() ? nullptr : it->second;
}

}  // namespace sorvanta
