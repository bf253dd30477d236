// Commands: update, news.
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "cli/curl_http_client.h"
#include "core/base/desktop_settings.h"
#include "core/base/ini_file.h"
#include "core/base/numbered_strings.h"
#include "core/base/printable_text.h"
#include "core/base/setting_values.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/lottery/lottery_file.h"
#include "core/session/online_updates.h"

namespace sorvanta::cli {
namespace {

struct OnlineOptions {
    std::string server;
    int timeLimit = kUpdateTimeLimitSeconds;
};

std::string serverOf(const OnlineOptions& o) {
    if (!o.server.empty()) return o.server;
    const auto& key = setting::kUpdateServer;
    std::string server = IniFile::load(desktopSettingsPath())
                             .value(std::string(key.section), std::string(key.key))
                             .value_or("");
    while (!server.empty() && static_cast<unsigned char>(server.back()) <= ' ') server.pop_back();
    return server;
}

// The service, online: UserError when there is no server or it cannot be reached.
void connect(OnlineService& online, CliPrompt& prompt) {
    if (!online.configured())
        throw UserError(
            std::string(translate("sorvanta-cli",
                                  "no update server: give --server URL or set the desktop "
                                  "program's update server (Settings/UpdateServer)")));
    prompt.setChoice("not-connected", 1);  // Cancel: never retry in a loop
    prompt.setQuiet(true);
    if (!online.checkOnline(prompt, true))
        throw UserError(textWith(translate("sorvanta-cli", "update server %1: %2"), online.server(),
                                 online.lastFailure()));
}

// A line of the engine's text (code page 1252) that may hold the server's
// words, as it may reach a terminal: UTF-8 without controls or escape sequences.
std::string shown(const std::string& line) {
    return printableText(latin1ToUtf8(line), TextBytes::Utf8);
}

void printProblems(const OnlineProblems& problems, const char* prefix = "") {
    for (const std::string& p : problems)
        std::cerr << "sorvanta-cli: " << prefix << shown(p) << "\n";
}

nlohmann::json utf8Lines(const std::vector<std::string>& lines) {
    nlohmann::json out = nlohmann::json::array();
    for (const std::string& l : lines) out.push_back(shown(l));
    return out;
}

void runUpdate(const CommonOptions& options, const OnlineOptions& o) {
    Session session(options);
    session.lockForWriting();  // it adds lotteries and merges draws
    CurlHttpClient http;
    OnlineService online(http, serverOf(o));
    online.setTimeLimit(o.timeLimit);  // the data folder stays locked no longer
    connect(online, session.prompt());

    OnlineProblems problems;
    NewLotteriesResult lotteries = downloadNewLotteries(session.fs(), session.prompt(), online);
    problems = lotteries.problems;

    nlohmann::json history = nullptr;
    std::vector<std::string> messages;
    OnlineProblems remarks;
    bool changed = !lotteries.addedFiles.empty();
    std::string stem;
    try {
        stem = session.lotteryStem();
    } catch (const UserError&) {
        stem.clear();  // no current lottery: only the lottery downloads
    }
    if (!stem.empty()) {
        Workspace& ws = session.openLottery();
        LotteryDefinition lottery = ws.lottery();
        DrawList draws = ws.drawList();
        const int before = static_cast<int>(draws.size());
        const HistoryDownloadResult h = downloadHistory(session.fs(), session.prompt(), online,
                                                        lottery, session.dateOrder(), draws);
        problems.insert(problems.end(), h.problems.begin(), h.problems.end());
        if (h.notSaved)
            problems.push_back(session.pathOf(stem + ".hst") + ": the new draws were not saved");
        changed = changed || h.added > 0;
        if (h.added > 0 && lottery.statsRange == before) {
            // All draws were in use; they stay so, as in the desktop program.
            lottery.statsRange = static_cast<int>(draws.size());
            if (!succeeded(session.prompt(),
                           saveCurrentLottery(session.fs(), lottery, ws.userFilters())))
                problems.push_back(session.pathOf(stem + ".kel") +
                                   ": the draws in use were not updated");
        }
        history = {
            {"lottery", stem}, {"added", h.added}, {"draws", static_cast<int>(draws.size())}};
        if (h.added > 0) {
            // The messages are a courtesy: when they cannot be read the update
            // still succeeded, and a remark says why they are missing.
            const NewsResult special = fetchMessages(online, NewsMode::Automatic);
            if (special.accepted) messages = special.lines;
            remarks = special.problems;
        }
    }
    const bool partial = changed && !problems.empty();

    if (session.json()) {
        nlohmann::json doc = {{"server", online.server()},
                              {"addedFiles", lotteries.addedFiles},
                              {"addedLotteries", utf8Lines(lotteries.addedNames)},
                              {"history", history},
                              {"messages", utf8Lines(messages)},
                              {"problems", utf8Lines(problems)},
                              {"partial", partial}};
        printJson(std::cout, doc);
    } else {
        if (lotteries.addedFiles.empty()) std::cout << "no new lotteries\n";
        for (const std::string& name : lotteries.addedNames)
            std::cout << "added lottery " << shown(name) << "\n";
        if (!history.is_null())
            std::cout << history["added"].get<int>() << " new draws added to "
                      << session.pathOf(stem + ".hst") << "\n";
        for (const std::string& line : messages) std::cout << shown(line) << "\n";
    }
    printProblems(remarks, "remark: the special messages could not be read: ");
    if (problems.empty()) return;
    printProblems(problems);
    const std::string count = std::to_string(problems.size()) + " download(s) refused or failed";
    if (partial) throw PartlyDone(count + "; what was downloaded before is kept (partly done)");
    throw UserError(textWith(translate("sorvanta-cli", "%1; nothing was changed by them"), count));
}

void runNews(const CommonOptions& options, const OnlineOptions& o) {
    Session session(options);
    CurlHttpClient http;
    OnlineService online(http, serverOf(o));
    connect(online, session.prompt());
    const NewsResult news = fetchMessages(online, NewsMode::Manual);
    if (!news.fetched) {
        printProblems(news.problems);
        throw UserError(textWith(translate("sorvanta-cli", "the news could not be read from %1"),
                                 online.server()));
    }
    const std::vector<std::string> lines = newsCommandLines(news);
    if (session.json()) {
        printJson(std::cout, {{"messages", news.accepted}, {"lines", utf8Lines(lines)}});
    } else {
        for (const std::string& line : lines) std::cout << shown(line) << "\n";
    }
}

void setupOnlineCommands(CLI::App& app, CommonOptions& options) {
    auto o = std::make_shared<OnlineOptions>();
    auto* update = app.add_subcommand(
        "update", "Download the update server's new lotteries and the current lottery's new draws");
    update->add_option("--server", o->server,
                       "Update server address (default: the desktop program's setting)");
    update
        ->add_option("--time-limit", o->timeLimit,
                     "Seconds the whole update may take (default " +
                         std::to_string(kUpdateTimeLimitSeconds) +
                         "); what is complete then is kept, the rest reported; exit status 3 "
                         "when the update kept some downloads and failed others")
        ->check(CLI::PositiveNumber);
    update->callback([&options, o] { runUpdate(options, *o); });

    auto* news = app.add_subcommand("news", "Show the update server's news, hints and tips");
    news->add_option("--server", o->server,
                     "Update server address (default: the desktop program's setting)");
    news->callback([&options, o] { runNews(options, *o); });
}

const bool registered = registerCommand("online", setupOnlineCommands, 90);

}  // namespace
}  // namespace sorvanta::cli
