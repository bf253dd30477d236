#include "core/session/online_updates.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/online/downloaded_files.h"
#include "core/session/current_lottery.h"
#include "support/fake_http_client.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

using testing::FakeHttpClient;
using testing::makeDraws;
using testing::makeLottery;
using testing::writeLotteryFiles;

const std::string kServer = "http://127.0.0.1:9/tree";
const std::string kUpdates = kServer + "/kelupdates/kelupdates.txt";

std::string updateFile(const std::string& extra = {}) {
    return "[paths]\r\nwebsite=http://example.org\r\nmessages=news\r\nhistory2=history\r\n"
           "history_full2=full\r\nlottery2=lottery\r\n[loadlots]3300\r\nuk649\r\nde649\r\n" +
           extra;
}

std::string lotteryBytes(const LotteryDefinition& lot) {
    LotteryDefinition copy = lot;
    copy.statsRange = 25;
    return serializeLotteryRecord(copy) + std::string(kUserFilterBlockSize, '\0');
}

std::string historyBytes(const LotteryDefinition& lot, const DrawList& draws) {
    return serializeHistory(lot, kDayFirst, draws);
}

struct Fixture {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    FakeHttpClient http;
    OnlineService online{http, kServer};
    Workspace ws{fs, prompt};
    LotteryDefinition uk = makeLottery("uk649", "UK Lotto");

    Fixture() { http.serve(kUpdates, updateFile()); }
};

TEST(OnlineUpdates, FirstStartDownloadsTheMissingLotteriesOnly) {
    Fixture f;
    const LotteryDefinition de = makeLottery("de649", "Germany Lotto");
    writeLotteryFiles(f.fs, makeLottery("de649", "Kept Here"));
    f.http.serve(kServer + "/lottery/uk649.kel", lotteryBytes(f.uk));
    f.http.serve(kServer + "/lottery/de649.kel", lotteryBytes(de));
    std::vector<std::string> reading;
    const NewLotteriesResult r = downloadNewLotteries(
        f.fs, f.prompt, f.online, [&](const std::string& file) { reading.push_back(file); });

    EXPECT_EQ(r.addedFiles, std::vector<std::string>{"uk649.kel"});
    EXPECT_EQ(r.addedNames, std::vector<std::string>{"UK Lotto"});
    EXPECT_EQ(reading, std::vector<std::string>{"UK Lotto"});  // the lottery's name
    EXPECT_TRUE(r.problems.empty());
    const auto written = parseLotteryRecord(f.fs.files.at("uk649.kel"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->statsRange, 0);  // every draw in use
    EXPECT_EQ(fieldText(parseLotteryRecord(f.fs.files.at("de649.kel"))->name), "Kept Here");
    EXPECT_TRUE(f.prompt.log.empty());
}

// Each fault of a lottery download leaves no file and is one line of the one report.
TEST(OnlineUpdates, ALotteryDownloadThatIsNotCompleteAndValidWritesNothing) {
    Fixture f;
    LotteryDefinition wrongStem = makeLottery("xx649", "Wrong");
    struct Case {
        const char* name;
        std::function<void(FakeHttpClient&, const std::string&)> serve;
    } cases[] = {
        {"404", [](FakeHttpClient&, const std::string&) {}},
        {"500",
         [](FakeHttpClient& h, const std::string& u) { h.fail(u, HttpFailure::Status, 500); }},
        {"timeout",
         [](FakeHttpClient& h, const std::string& u) { h.fail(u, HttpFailure::Timeout); }},
        {"truncated",
         [&](FakeHttpClient& h, const std::string& u) {
             h.serve(u, lotteryBytes(f.uk).substr(0, 3000));
         }},
        {"oversized",
         [&](FakeHttpClient& h, const std::string& u) { h.serve(u, lotteryBytes(f.uk) + "x"); }},
        {"garbage",
         [](FakeHttpClient& h, const std::string& u) { h.serve(u, std::string(3328, 'g')); }},
        {"another lottery's record",
         [&](FakeHttpClient& h, const std::string& u) { h.serve(u, lotteryBytes(wrongStem)); }},
    };
    for (const Case& c : cases) {
        f.http.clear();
        f.http.serve(kUpdates, "[paths]\nlottery2=lottery\n[loadlots]\nuk649\n");
        c.serve(f.http, kServer + "/lottery/uk649.kel");
        const NewLotteriesResult r = downloadNewLotteries(f.fs, f.prompt, f.online);
        EXPECT_TRUE(r.addedFiles.empty()) << c.name;
        EXPECT_EQ(r.problems.size(), 1u) << c.name;
        EXPECT_FALSE(f.fs.exists("uk649.kel")) << c.name;
        EXPECT_TRUE(f.fs.list("").empty()) << c.name;  // no temporary file left either
    }
}

TEST(OnlineUpdates, PathsFromTheServerNeverLeaveTheDataFolder) {
    Fixture f;
    f.http.serve(kUpdates,
                 "[paths]\nlottery2=../../etc\nhistory2=/abs\nhistory_full2=file:///etc\n"
                 "messages=c:\\news\n[loadlots]\n../evil\n/etc/passwd\nc:x\na\\b\nuk649\n");
    const NewLotteriesResult r = downloadNewLotteries(f.fs, f.prompt, f.online);
    EXPECT_TRUE(r.addedFiles.empty());
    // The four refused stems and the refused lottery folder.
    EXPECT_EQ(r.problems.size(), 5u);
    EXPECT_EQ(f.http.requests, std::vector<std::string>{kUpdates});

    DrawList draws = makeDraws(f.uk, 3);
    const HistoryDownloadResult h =
        downloadHistory(f.fs, f.prompt, f.online, f.uk, kDayFirst, draws);
    EXPECT_EQ(h.problems.size(), 1u);
    DrawList none;
    EXPECT_EQ(downloadHistory(f.fs, f.prompt, f.online, f.uk, kDayFirst, none).problems.size(), 1u);
    EXPECT_EQ(fetchMessages(f.online, NewsMode::Manual).problems.size(), 1u);
    EXPECT_EQ(f.http.requests.size(), 3u);  // only the update file, once per download step
    EXPECT_TRUE(f.fs.list("").empty());

    LotteryDefinition unsafe = f.uk;
    setFieldText(unsafe.historyFile, "../x.hst");
    f.http.serve(kUpdates, updateFile());
    EXPECT_EQ(downloadHistory(f.fs, f.prompt, f.online, unsafe, kDayFirst, draws).problems.size(),
              1u);
}

TEST(OnlineUpdates, NewDrawsMergeKeepingTheUsersOwnDraws) {
    Fixture f;
    const DrawList server = makeDraws(f.uk, 6);  // newest first
    DrawList local(server.begin() + 2, server.end());
    local[0].numbers[0] = 2;  // the user's own entry for a date the server also has
    writeLotteryFiles(f.fs, f.uk, &local);
    f.http.serve(kServer + "/history/uk649.hst", historyBytes(f.uk, server));

    const HistoryDownloadResult r =
        downloadHistory(f.fs, f.prompt, f.online, f.uk, kDayFirst, local);
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.problems.empty());
    ASSERT_EQ(local.size(), 6u);
    EXPECT_EQ(std::string(local[0].date), std::string(server[0].date));
    EXPECT_EQ(local[2].numbers[0], 2);
    EXPECT_EQ(f.fs.files.at("uk649.hst"), historyBytes(f.uk, local));

    // Everything present already: nothing added, nothing saved again.
    const std::string before = f.fs.files.at("uk649.hst");
    EXPECT_EQ(downloadHistory(f.fs, f.prompt, f.online, f.uk, kDayFirst, local).added, 0);
    EXPECT_EQ(f.fs.files.at("uk649.hst"), before);
    EXPECT_TRUE(f.prompt.log.empty());
}

TEST(OnlineUpdates, ALotteryWithoutDrawsFetchesTheWholeHistoryInTheUsersDateOrder) {
    Fixture f;
    const DrawList server = makeDraws(f.uk, 4);
    f.http.serve(kServer + "/full/uk649.hst", historyBytes(f.uk, server));
    DrawList draws;
    const HistoryDownloadResult r =
        downloadHistory(f.fs, f.prompt, f.online, f.uk, kMonthFirst, draws);
    EXPECT_EQ(r.added, 4);
    EXPECT_EQ(f.http.requests.back(), kServer + "/full/uk649.hst");
    EXPECT_EQ(std::string(draws[0].date), "03/02/2024");  // 2 March 2024, month first
}

TEST(OnlineUpdates, AFaultyHistoryDownloadChangesNothing) {
    Fixture f;
    const DrawList server = makeDraws(f.uk, 6);
    DrawList local(server.begin() + 3, server.end());
    writeLotteryFiles(f.fs, f.uk, &local);
    const std::string url = kServer + "/history/uk649.hst";
    const std::string good = historyBytes(f.uk, server);
    std::string badRecord = good;
    badRecord[kCompactRecordSize + 16] = 99;  // a number above 49
    DrawList ahead = server;
    setFieldText(ahead[0].date, "01/01/2099");
    const std::string future = historyBytes(f.uk, ahead);
    struct Case {
        const char* name;
        std::function<void(FakeHttpClient&)> serve;
        size_t problems = 1;
    } cases[] = {
        {"404: not on the server, no problem", [](FakeHttpClient&) {}, 0},
        {"500", [&](FakeHttpClient& h) { h.fail(url, HttpFailure::Status, 500); }},
        {"timeout", [&](FakeHttpClient& h) { h.fail(url, HttpFailure::Timeout); }},
        {"connection reset", [&](FakeHttpClient& h) { h.fail(url, HttpFailure::Network); }},
        {"oversized", [&](FakeHttpClient& h) { h.fail(url, HttpFailure::TooLarge); }},
        {"truncated", [&](FakeHttpClient& h) { h.serve(url, good.substr(0, good.size() - 5)); }},
        {"garbage",
         [&](FakeHttpClient& h) { h.serve(url, std::string(kCompactRecordSize * 2, 'z')); }},
        {"one bad record", [&](FakeHttpClient& h) { h.serve(url, badRecord); }},
        {"a draw of 2099", [&](FakeHttpClient& h) { h.serve(url, future); }},
    };
    const std::string fileBefore = f.fs.files.at("uk649.hst");
    for (const Case& c : cases) {
        f.http.clear();
        f.http.serve(kUpdates, updateFile());
        c.serve(f.http);
        DrawList draws = local;
        const HistoryDownloadResult r =
            downloadHistory(f.fs, f.prompt, f.online, f.uk, kDayFirst, draws);
        EXPECT_EQ(r.added, 0) << c.name;
        EXPECT_EQ(r.problems.size(), c.problems) << c.name;
        EXPECT_EQ(draws.size(), local.size()) << c.name;
        EXPECT_EQ(f.fs.files.at("uk649.hst"), fileBefore) << c.name;
    }
    // One report, however many problems.
    reportOnlineProblems(f.prompt, {"a: x", "b: y"});
    ASSERT_EQ(f.prompt.log.size(), 1u);
}

TEST(OnlineUpdates, ADownloadedHistoryEndsTomorrowAtTheLatest) {
    const LotteryDefinition uk = makeLottery("uk649", "UK Lotto");
    DrawList draws = makeDraws(uk, 2);
    const CalendarDate today{28, 2, 2025};
    struct Case {
        const char* date;
        DownloadProblem problem;
    } cases[] = {
        {"28/02/2025", DownloadProblem::None},  // today
        {"01/03/2025", DownloadProblem::None},  // tomorrow: a server a time zone ahead
        {"02/03/2025", DownloadProblem::FutureDate}, {"01/01/2099", DownloadProblem::FutureDate},
        {"29/02/2025", DownloadProblem::Invalid},  // no such day
    };
    for (const Case& c : cases) {
        setFieldText(draws[0].date, c.date);
        const DownloadedHistory d =
            checkDownloadedHistory(serializeHistory(uk, kDayFirst, draws), uk, today);
        EXPECT_EQ(d.problem, c.problem) << c.date;
        EXPECT_EQ(d.draws.size(), c.problem == DownloadProblem::None ? 2u : 0u) << c.date;
    }
}

TEST(OnlineUpdates, NoServerMeansOfflineWithoutAnyQuestion) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    FakeHttpClient http;
    OnlineService online(http, "");
    EXPECT_FALSE(online.checkOnline(prompt, true));
    EXPECT_TRUE(downloadNewLotteries(fs, prompt, online).skipped);
    DrawList draws;
    EXPECT_TRUE(downloadHistory(fs, prompt, online, makeLottery("uk649", "UK"), 1, draws).skipped);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(prompt.log.empty());
}

TEST(OnlineUpdates, AnUnreachableServerAsksOnceThenAutomaticStepsStayOffline) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    FakeHttpClient http;
    OnlineService online(http, kServer);
    http.fail(kUpdates, HttpFailure::Network);
    prompt.queueChoice(kNotConnectedRetry);  // Retry fails again, then Cancel
    prompt.queueChoice(1);
    EXPECT_TRUE(downloadNewLotteries(fs, prompt, online).skipped);
    EXPECT_EQ(prompt.log.size(), 2u);
    EXPECT_EQ(http.requests.size(), 2u);
    DrawList draws;
    EXPECT_TRUE(downloadHistory(fs, prompt, online, makeLottery("uk649", "UK"), 1, draws).skipped);
    EXPECT_EQ(http.requests.size(), 2u);  // no further try
    // A command the user starts asks again; this time the server answers.
    http.clear();
    http.serve(kUpdates, updateFile());
    EXPECT_TRUE(online.checkOnline(prompt, true));
    EXPECT_TRUE(online.online());
    EXPECT_EQ(prompt.log.size(), 2u);
}

TEST(OnlineUpdates, NewsAndSpecialMessages) {
    Fixture f;
    ASSERT_TRUE(f.online.checkOnline(f.prompt, false));
    const std::string url = kServer + "/news/kelmessages.txt";
    EXPECT_EQ(newsCommandLines(fetchMessages(f.online, NewsMode::Manual)),
              std::vector<std::string>{std::string(numberedString(308))});
    f.http.serve(url, "<all>\nHello\n<end>\n<special>\nNew draws\n<end>\n");
    const NewsResult manual = fetchMessages(f.online, NewsMode::Manual);
    EXPECT_EQ(newsCommandLines(manual), std::vector<std::string>{"Hello"});
    const NewsResult automatic = fetchMessages(f.online, NewsMode::Automatic);
    EXPECT_TRUE(automatic.accepted);
    EXPECT_EQ(automatic.lines, std::vector<std::string>{"New draws"});
}

// The server's text is shown without its escape sequences and control
// characters: a news item cannot retitle or clear the user's terminal.
TEST(OnlineUpdates, TheServersTextArrivesWithoutControlCharacters) {
    Fixture f;
    f.http.serve(kUpdates, updateFile("ev\x1b]0;owned\x07il\x1b[2J\r\n"));
    const NewLotteriesResult r = downloadNewLotteries(f.fs, f.prompt, f.online);
    ASSERT_EQ(r.problems.size(), 3u);  // uk649 and de649 are missing on the server too
    EXPECT_EQ(r.problems[0], "evil: refused: not a lottery file name");
    f.http.serve(kServer + "/news/kelmessages.txt",
                 "<all>\n\x1b[2J\x1b[HHello\x07\tthere\x1b]2;title\x1b\\\n<end>\n"
                 "<special>\nNew\x1b"
                 "cdraws\x7f\n<end>\n");
    EXPECT_EQ(fetchMessages(f.online, NewsMode::Manual).lines,
              std::vector<std::string>{"Hello\tthere"});
    EXPECT_EQ(fetchMessages(f.online, NewsMode::Automatic).lines,
              std::vector<std::string>{"Newdraws"});
}

// One deadline for a whole run of downloads: the request under way when it
// comes is cut short, what completed before stays, the rest is not asked for
// and is one problem. The clock is the test's: each request takes 4 s.
TEST(OnlineUpdates, TheTimeLimitEndsTheWholeRunOfDownloads) {
    struct SlowServer : HttpClient {
        FakeHttpClient served;
        std::chrono::steady_clock::time_point now{};
        std::vector<int> limits;  // totalMilliseconds of each request
        HttpResponse get(const HttpRequest& request, const std::atomic<bool>* stop) override {
            limits.push_back(request.totalMilliseconds);
            if (request.totalMilliseconds < 4000) {
                now += std::chrono::milliseconds(request.totalMilliseconds);
                HttpResponse late;
                late.failure = HttpFailure::Timeout;
                return late;
            }
            now += std::chrono::seconds(4);
            return served.get(request, stop);
        }
    } server;
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    OnlineService online(server, kServer);
    online.setClock([&server] { return server.now; });
    const LotteryDefinition uk = makeLottery("uk649", "UK Lotto");
    server.served.serve(kUpdates, updateFile("fr649\r\n"));
    server.served.serve(kServer + "/lottery/uk649.kel", lotteryBytes(uk));
    server.served.serve(kServer + "/lottery/de649.kel",
                        lotteryBytes(makeLottery("de649", "Germany Lotto")));
    server.served.serve(kServer + "/history/uk649.hst", historyBytes(uk, makeDraws(uk, 3)));

    online.setTimeLimit(10);
    // The update file (0-4 s), uk649.kel (4-8 s), de649.kel cut at 10 s.
    const NewLotteriesResult r = downloadNewLotteries(fs, prompt, online);
    EXPECT_EQ(r.addedFiles, std::vector<std::string>{"uk649.kel"});
    EXPECT_TRUE(fs.exists("uk649.kel"));
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{
                  "de649.kel: the time limit of the update (10 s) ran out",
                  "fr649.kel: not downloaded: the time limit of the update (10 s) ran out"}));
    EXPECT_EQ(server.limits, (std::vector<int>{10000, 6000, 2000}));
    EXPECT_TRUE(online.outOfTime());

    // Later steps of the same run ask for nothing more.
    DrawList draws = makeDraws(uk, 1);
    const HistoryDownloadResult h = downloadHistory(fs, prompt, online, uk, kDayFirst, draws);
    EXPECT_EQ(h.problems,
              std::vector<std::string>{
                  "uk649.hst: not downloaded: the time limit of the update (10 s) ran out"});
    EXPECT_EQ(fetchMessages(online, NewsMode::Automatic).problems.size(), 1u);
    EXPECT_EQ(server.limits.size(), 3u);

    // A new limit for a new run.
    online.setTimeLimit(30);
    EXPECT_EQ(downloadHistory(fs, prompt, online, uk, kDayFirst, draws).added, 2);
    online.setTimeLimit(0);
    EXPECT_FALSE(online.outOfTime());
    EXPECT_EQ(online.get(HttpRequest{kUpdates}).status, 200);
    EXPECT_EQ(server.limits.back(), HttpRequest{}.totalMilliseconds);
}

// A client whose clock fires a moment before the update's deadline: the
// request cut to the time left has used the update's time all the same, and the
// later steps say so instead of passing over the history in silence.
TEST(OnlineUpdates, ARequestCutToTheTimeLeftEndsTheRunEvenJustBeforeTheDeadline) {
    struct EarlyTimeout : HttpClient {
        FakeHttpClient served;
        std::chrono::steady_clock::time_point now{};
        HttpResponse get(const HttpRequest& request, const std::atomic<bool>* stop) override {
            if (request.url.find("de649") != std::string::npos) {
                now += std::chrono::milliseconds(request.totalMilliseconds - 5);
                HttpResponse late;
                late.failure = HttpFailure::Timeout;
                return late;
            }
            now += std::chrono::seconds(1);
            return served.get(request, stop);
        }
    } server;
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    OnlineService online(server, kServer);
    online.setClock([&server] { return server.now; });
    const LotteryDefinition uk = makeLottery("uk649", "UK Lotto");
    server.served.serve(kUpdates, updateFile(""));
    server.served.serve(kServer + "/lottery/uk649.kel", lotteryBytes(uk));
    server.served.serve(kServer + "/history/uk649.hst", historyBytes(uk, makeDraws(uk, 3)));

    online.setTimeLimit(10);
    const NewLotteriesResult r = downloadNewLotteries(fs, prompt, online);
    EXPECT_EQ(r.problems,
              std::vector<std::string>{"de649.kel: the time limit of the update (10 s) ran out"});
    EXPECT_TRUE(online.outOfTime());
    DrawList draws = makeDraws(uk, 1);
    const HistoryDownloadResult h = downloadHistory(fs, prompt, online, uk, kDayFirst, draws);
    EXPECT_FALSE(h.skipped);
    EXPECT_EQ(h.problems,
              std::vector<std::string>{
                  "uk649.hst: not downloaded: the time limit of the update (10 s) ran out"});
    EXPECT_TRUE(prompt.log.empty()) << "no question about the connection";
}

// makeLotteryCurrent fetches the new draws before the statistics are computed.
class ServerDraws : public NewDrawsSource {
public:
    explicit ServerDraws(OnlineService& online) : online_(online) {}
    void fetchNewDraws(Workspace& ws) override { result = downloadWorkspaceHistory(ws, online_); }
    HistoryDownloadResult result;

private:
    OnlineService& online_;
};

TEST(OnlineUpdates, ALotteryBecomingCurrentFetchesItsNewDraws) {
    Fixture f;
    const DrawList server = makeDraws(f.uk, 8);
    DrawList local(server.begin() + 3, server.end());
    LotteryDefinition uk = f.uk;
    uk.statsRange = 5;  // all draws in use
    writeLotteryFiles(f.fs, uk, &local);
    f.http.serve(kServer + "/history/uk649.hst", historyBytes(uk, server));
    ServerDraws source(f.online);
    setNewDrawsSource(f.ws, &source);
    testing::state(f.ws).lottery = uk;

    const bool made = makeLotteryCurrent(f.ws, false, nullptr);
    setNewDrawsSource(f.ws, nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(source.result.added, 3);
    EXPECT_EQ(f.ws.drawCount(), 8);
    EXPECT_EQ(f.ws.statsRange(), 8);  // all draws stay in use
    EXPECT_EQ(f.ws.statistics().statsRange, 8);
}

}  // namespace
}  // namespace sorvanta
