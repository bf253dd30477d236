// Commands: lotteries, lottery show, lottery new.
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/lottery_settings_form.h"
#include "core/lottery/prize_list.h"

namespace sorvanta::cli {
namespace {

std::string shapeText(const LotteryDefinition& r) {
    std::string s = strprintf("%d/%d", r.ballsDrawn, r.highestNumber);
    if (r.bonusBallsDrawn > 0) {
        s += strprintf(" + %d", r.bonusBallsDrawn);
        if (r.separateBonusSet) s += strprintf(" of %d", r.bonusSetSize);
    }
    return s;
}

std::string playDaysText(std::int32_t mask) {
    if (mask == 0) return "every day";
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string s;
    for (int d = 0; d < 7; ++d) {
        if (!(mask & (1 << d))) continue;
        if (!s.empty()) s += ", ";
        s += kDays[d];
    }
    return s;
}

// The keys both `lotteries` and `lottery show` give: the stem, name and game shape.
nlohmann::json gameJson(const std::string& stem, const LotteryDefinition& r) {
    return {
        {"stem", stem},
        {"name", utf8(fieldText(r.name))},
        {"balls", r.ballsDrawn},
        {"highest", r.highestNumber},
        {"bonusBalls", r.bonusBallsDrawn},
        {"separateBonusSet", r.separateBonusSet != 0},
        {"bonusSetSize", r.bonusSetSize},
    };
}

nlohmann::json lotteryJson(const LotteryDefinition& r) {
    nlohmann::json j = gameJson(historyStem(r), r);
    j["prizeFlags"] = r.prizeFlags;
    j["currencySign"] = utf8(fieldText(r.currencySign));
    j["currencyBefore"] = r.currencyBefore != 0;
    j["statsRange"] = r.statsRange;
    j["filterFile"] = utf8(fieldText(r.filterFile));
    j["playDays"] = r.playDays();
    j["overduePercent"] = r.overduePercent();
    return j;
}

void printLottery(const Session& session, const LotteryDefinition& r) {
    if (session.json()) {
        printJson(std::cout, lotteryJson(r));
        return;
    }
    printFields(std::cout,
                {{"stem", historyStem(r)},
                 {"name", utf8(fieldText(r.name))},
                 {"game", shapeText(r) + (r.multipleDailyDraws ? ", multiple daily draws" : "")},
                 {"prizes", prizeListText(r) + strprintf(" (flags 0x%X)", r.prizeFlags)},
                 {"currency", utf8(fieldText(r.currencySign)) +
                                  (r.currencyBefore ? " before the amount" : " after the amount")},
                 {"stats range", std::to_string(r.statsRange)},
                 {"filter file", utf8(fieldText(r.filterFile))},
                 {"play days", playDaysText(r.playDays())},
                 {"overdue percent", std::to_string(r.overduePercent())}});
}

void runLotteries(const CommonOptions& options) {
    Session session(options);
    nlohmann::json list = nlohmann::json::array();
    std::vector<std::vector<std::string>> rows = {{"STEM", "NAME", "GAME", "DRAWS", "NEWEST"}};
    for (const std::string& stem : session.lotteryStems()) {
        LotteryDefinition r;
        try {
            r = session.readLottery(stem);
        } catch (const UserError& e) {
            std::cerr << "sorvanta-cli: " << e.what() << " (skipped)\n";
            continue;
        }
        DrawList draws;
        LoadHistoryOptions load;
        load.ignorePlayDays = true;
        load.createMissing = false;
        load.keepDamagedCopy = false;
        loadHistory(session.fs(), session.prompt(), r, session.dateOrder(), load, draws);
        std::string newest;
        nlohmann::json entry = gameJson(stem, r);
        entry["draws"] = draws.size();
        entry["newest"] = nullptr;
        if (!draws.empty()) {
            newest = fieldText(draws.front().date);
            entry["newest"] = isoDate(newest, session.dateOrder());
            if (r.multipleDailyDraws) {
                newest += strprintf("-%d", draws.front().drawOfDay);
                entry["newestDrawOfDay"] = draws.front().drawOfDay;
            }
        }
        list.push_back(std::move(entry));
        rows.push_back({stem, utf8(fieldText(r.name)), shapeText(r), std::to_string(draws.size()),
                        newest.empty() ? "-" : newest});
    }
    if (session.json())
        printJson(std::cout, {{"lotteries", list}});
    else
        printTable(std::cout, rows);
}

struct NewLotteryOptions {
    std::string stem;
    std::string name;
    int balls = 6;
    int highest = 0;
    int bonus = 0;
    int bonusSet = 0;
    bool multipleDaily = false;
    std::string currency = "$";
    bool currencyAfter = false;
    std::string prizes;
};

void runNew(const CommonOptions& options, const NewLotteryOptions& o) {
    if (!isAllowedHighestNumber(o.highest))
        throw UserError(textWith(
            translate("sorvanta-cli",
                      "--highest %1: not an allowed highest number (25, 26, 28, 30 to 56, 59, 60)"),
            std::to_string(o.highest)));
    if (o.bonusSet != 0 && o.bonus == 0)
        throw UserError(std::string(
            translate("sorvanta-cli", "--bonus-set needs bonus balls (--bonus 1 or 2)")));
    LotterySettingsForm form = openLotterySettings(LotteryDefinition{}, true);
    form.name = utf8ToLatin1(o.name);
    form.fileNameTyped = o.stem;
    form.highestNumber = o.highest;
    form.ballsDrawn = o.balls;
    form.bonusBallsDrawn = o.bonus;
    form.separateBonusSet = o.bonusSet != 0;
    if (o.bonusSet != 0) form.bonusSetSize = o.bonusSet;
    form.multipleDailyDraws = o.multipleDaily;
    form.currencySign = utf8ToLatin1(o.currency);
    form.currencyBefore = !o.currencyAfter;
    if (form.name.size() > 49)
        throw UserError(std::string(translate("sorvanta-cli", "--name: at most 49 characters")));
    if (form.currencySign.size() > 2)
        throw UserError(std::string(translate("sorvanta-cli", "--currency: at most 2 characters")));
    if (!o.prizes.empty()) {
        const PrizeList prizes =
            parsePrizeList(o.prizes, form.ballsDrawn, form.bonusBallsDrawn, form.separateBonusSet);
        if (!prizes.error.empty())
            throw UserError(textWith(translate("sorvanta-cli", "--prizes: %1"), prizes.error));
        form.categories = prizes.categories;
        form.jackpotBonus = prizes.jackpotBonus;
    }

    Session session(options);
    session.lockForWriting();
    CliPrompt& prompt = session.prompt();
    prompt.setQuiet(true);
    std::string stem;
    if (validateLotterySettings(form, session.fs(), prompt, &stem) != LotterySettingsField::None) {
        const std::string shown = lotteryStemFromTyped(utf8ToLatin1(o.stem));
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"),
                                 session.pathOf(shown.empty() ? o.stem : shown + ".kel"),
                                 utf8(CliPrompt::oneLine(prompt.texts().back()))));
    }
    const LotteryDefinition record = newLotteryRecord(form);
    // A history file of that name left over from a deleted lottery is never
    // taken silently: one that fits is said so, any other is set aside.
    const LeftoverHistory leftover = settleLeftoverHistory(session.fs(), record);
    if (leftover.failed) throw UserError(CliPrompt::oneLine(leftover.message));
    if (!leftover.message.empty())
        std::cerr << "sorvanta-cli: " << CliPrompt::oneLine(leftover.message) << "\n";
    if (const LotteryRecordFault fault = checkLotteryRecord(record, lotteryFileName(record));
        fault != LotteryRecordFault::None)
        throw UserError(textWith(translate("sorvanta-cli", "%1: %2"),
                                 session.pathOf(lotteryFileName(record)),
                                 lotteryRecordFaultText(fault, record)));
    FileError error;
    if (!writeWholeFile(session.fs(), lotteryFileName(record), serializeLotteryRecord(record),
                        &error))
        throw UserError(
            textWith(translate("sorvanta-cli", "%1: %2"), session.pathOf(lotteryFileName(record)),
                     (error.errorText.empty() ? "cannot be written" : error.errorText)));
    printLottery(session, record);
}

void setupLotteryCommands(CLI::App& app, CommonOptions& options) {
    auto* list = app.add_subcommand("lotteries", "List the data folder's lotteries");
    list->callback([&options] { runLotteries(options); });

    auto* lottery = app.add_subcommand("lottery", "Show or create a lottery");
    lottery->require_subcommand(1);
    auto* show =
        lottery->add_subcommand("show", "Show the lottery record (-l STEM or the current)");
    show->callback([&options] {
        Session session(options);
        printLottery(session, session.readLottery(session.lotteryStem()));
    });

    auto o = std::make_shared<NewLotteryOptions>();
    auto* create = lottery->add_subcommand(
        "new", "Create a lottery file with the rules of the Lottery Settings dialog");
    create->add_option("--stem", o->stem, "File stem (lower-cased, letters and digits, at most 8)")
        ->required();
    create->add_option("--name", o->name, "Lottery name (at most 49 characters)")->required();
    create->add_option("--balls", o->balls, "Balls drawn")->required()->check(CLI::Range(5, 6));
    create->add_option("--highest", o->highest, "Highest number")->required();
    create->add_option("--bonus", o->bonus, "Bonus balls drawn")->check(CLI::Range(0, 2));
    create->add_option("--bonus-set", o->bonusSet, "Size of a separate bonus ball set")
        ->check(CLI::Range(9, 60));
    create->add_flag("--multiple-daily", o->multipleDaily, "The lottery has multiple daily draws");
    create->add_option("--currency", o->currency, "Currency sign (1 or 2 characters)");
    create->add_flag("--currency-after", o->currencyAfter, "Write the sign after amounts");
    create->add_option("--prizes", o->prizes,
                       "Prize categories, e.g. 3,4,5,5+1,6 (the top one is the jackpot)");
    create->callback([&options, o] { runNew(options, *o); });
}

const bool registered = registerCommand("lottery", setupLotteryCommands, 10);

}  // namespace
}  // namespace sorvanta::cli
