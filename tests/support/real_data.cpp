#include "support/real_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "core/base/file_system.h"
#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/lottery/prize_list.h"
#include "core/session/bundled_lotteries.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

namespace fs = std::filesystem;

// ---- Reading the source files ----------------------------------------------

std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream ss(s);
    while (std::getline(ss, field, sep)) out.push_back(field);
    if (!s.empty() && s.back() == sep) out.emplace_back();
    return out;
}

std::string trim(std::string s) {
    const char* white = " \t\"";
    s.erase(0, s.find_first_not_of(white));
    const size_t end = s.find_last_not_of(white);
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

// A whole non-negative number, or -1.
int number(const std::string& text) {
    const std::string t = trim(text);
    if (t.empty() || t.size() > 9) return -1;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

int monthOfName(const std::string& name) {
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        if (name == kMonths[m]) return m + 1;
    return 0;
}

// ---- Building lotteries ----------------------------------------------------

// One source row read as a draw.
struct Row {
    CalendarDate date;
    int drawOfDay = 0;
    std::vector<int> numbers;
    std::vector<int> bonus;
    int jackpotWinners = 0;
    long long jackpotAmount = 0;  // total, shared by the winners
    bool strayBonus = false;
};

int compareDates(const CalendarDate& a, const CalendarDate& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

class Builder {
public:
    Builder(std::string stem, std::string sources, LotteryDefinition lottery) : result_{} {
        result_.stem = std::move(stem);
        result_.sources = std::move(sources);
        result_.lottery = lottery;
    }

    void add(const Row& row) {
        ++result_.rows;
        const LotteryDefinition& lot = result_.lottery;
        if (row.strayBonus) ++result_.strayBonus;
        if (row.date.year < 1960) {
            ++result_.beforeSixty;
            return;
        }
        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, formatDate(row.date, kDayFirst));
        r.drawOfDay = lot.multipleDailyDraws ? row.drawOfDay : 0;
        if (static_cast<int>(row.numbers.size()) != lot.ballsDrawn ||
            static_cast<int>(row.bonus.size()) != lot.bonusBallsDrawn ||
            (lot.multipleDailyDraws && (row.drawOfDay < 1 || row.drawOfDay > 9))) {
            ++result_.malformed;
            return;
        }
        std::vector<int> sorted = row.numbers;
        std::sort(sorted.begin(), sorted.end());
        bool distinct = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
        for (size_t i = 0; i < sorted.size(); ++i)
            r.numbers[i] = static_cast<std::int16_t>(sorted[i]);
        for (size_t i = 0; i < row.bonus.size(); ++i) {
            r.bonus[i] = static_cast<std::int16_t>(row.bonus[i]);
            // Bonus balls from the main drum are never one of the drawn numbers.
            if (!lot.separateBonusSet && std::count(sorted.begin(), sorted.end(), row.bonus[i]))
                distinct = false;
        }
        if (row.bonus.size() == 2 && row.bonus[0] == row.bonus[1]) distinct = false;
        if (row.jackpotWinners > 0) {
            r.prizes[kJackpotSlot].winners = row.jackpotWinners;
            r.prizes[kJackpotSlot].winnings =
                static_cast<std::int32_t>(row.jackpotAmount / row.jackpotWinners);
        }
        if (!distinct || !validateDrawRecord(r, lot)) {
            ++result_.malformed;
            return;
        }
        const int key = dateKey(r.date, r.drawOfDay, kDayFirst);
        auto seen = byKey_.find(key);
        if (seen != byKey_.end()) {
            const DrawRecord& old = seen->second;
            const bool same = std::memcmp(old.numbers, r.numbers, sizeof r.numbers) == 0 &&
                              std::memcmp(old.bonus, r.bonus, sizeof r.bonus) == 0;
            ++(same ? result_.duplicates : result_.conflicts);
            return;
        }
        byKey_.emplace(key, r);
    }

    RealLottery finish() {
        // byKey_ is ordered oldest first: the newest-first list is its reverse.
        for (auto it = byKey_.rbegin(); it != byKey_.rend(); ++it)
            result_.draws.push_back(it->second);
        return std::move(result_);
    }

private:
    RealLottery result_;
    std::map<int, DrawRecord> byKey_;
};

LotteryDefinition bundled(const char* stem) {
    for (const BundledLottery& b : bundledLotteries())
        if (std::strcmp(b.stem, stem) == 0) return bundledLotteryRecord(b);
    return {};
}

LotteryDefinition made(const char* stem, const char* name, int balls, int highest, int bonus,
                       int separateSet, bool multiple, const char* prizes, const char* sign) {
    LotterySettingsForm form = openLotterySettings(LotteryDefinition{}, true);
    form.name = name;
    form.fileNameTyped = stem;
    form.highestNumber = highest;
    form.ballsDrawn = balls;
    form.bonusBallsDrawn = bonus;
    form.separateBonusSet = separateSet > 0;
    if (separateSet > 0) form.bonusSetSize = separateSet;
    form.multipleDailyDraws = multiple;
    form.currencySign = sign;
    const PrizeList p = parsePrizeList(prizes, balls, bonus, separateSet > 0);
    form.categories = p.categories;
    form.jackpotBonus = p.jackpotBonus;
    LotteryDefinition r = newLotteryRecord(form);
    r.statsRange = 100;
    r.winningFilterDraws = 50;
    return r;
}

// ---- One reader per source -------------------------------------------------

fs::path dataFile(const char* relative) {
    return realDataDir() / relative;
}

// uk-lotto: "2678,Sat,21,Aug,2021,17,18,27,28,35,57,(51),4061448,0,Arthur,5"
std::vector<RealLottery> readUk() {
    Builder uk49(
        "uk649", "uk-lotto/rawdata.csv",
        made("uk649", "UK Lotto 6/49 (to 2015)", 6, 49, 1, 0, false, "3,4,5,5+1,6", "\xA3"));
    Builder uk59("uk659", "uk-lotto/rawdata.csv", bundled("uk659"));
    const CalendarDate change{10, 10, 2015};
    const auto lines = readLines(dataFile("uk-lotto/rawdata.csv"));
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ',');
        Row row;
        if (f.size() >= 14) {
            row.date = {number(f[2]), monthOfName(f[3]), number(f[4])};
            for (int c = 5; c <= 10; ++c) row.numbers.push_back(number(f[static_cast<size_t>(c)]));
            std::string b = f[11];
            b.erase(
                std::remove_if(b.begin(), b.end(), [](char ch) { return ch == '(' || ch == ')'; }),
                b.end());
            row.bonus.push_back(number(b));
            row.jackpotAmount = std::max(0, number(f[12]));
            row.jackpotWinners = std::max(0, number(f[13]));
        }
        (compareDates(row.date, change) < 0 ? uk49 : uk59).add(row);
    }
    return {uk49.finish(), uk59.finish()};
}

// canada: "649",1,0,"1982-06-12",3,11,12,14,41,43,13
RealLottery readCanada() {
    Builder b("ca649", "canada-lotto-649/649.csv", bundled("ca649"));
    const auto lines = readLines(dataFile("canada-lotto-649/649.csv"));
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ',');
        Row row;
        if (f.size() >= 11) {
            const std::string d = trim(f[3]);
            if (d.size() == 10)
                row.date = {number(d.substr(8, 2)), number(d.substr(5, 2)), number(d.substr(0, 4))};
            for (int c = 4; c <= 9; ++c) row.numbers.push_back(number(f[static_cast<size_t>(c)]));
            row.bonus.push_back(number(f[10]));
        }
        b.add(row);
    }
    return b.finish();
}

// polish: "1. 27.01.1957 8,12,31,39,43,45"; several draws on one date.
RealLottery readPolish() {
    LotteryDefinition lot = bundled("pl649");
    lot.multipleDailyDraws = 1;
    Builder b("pl649", "polish-lotto/dl.txt", lot);
    std::map<std::string, int> perDate;
    for (const std::string& line : readLines(dataFile("polish-lotto/dl.txt"))) {
        std::istringstream ss(line);
        std::string seq, date, nums;
        ss >> seq >> date >> nums;
        Row row;
        const auto d = split(date, '.');
        if (d.size() == 3) row.date = {number(d[0]), number(d[1]), number(d[2])};
        for (const auto& n : split(nums, ',')) row.numbers.push_back(number(n));
        row.drawOfDay = ++perDate[date];
        b.add(row);
    }
    return b.finish();
}

// MM/DD/YYYY,"01 04 06 17 31",bonus[,extra]
CalendarDate usDate(const std::string& text) {
    const auto d = split(trim(text), '/');
    if (d.size() != 3) return {};
    return {number(d[1]), number(d[0]), number(d[2])};
}

RealLottery readTake5() {
    Builder b("nytake5", "ny-take5/Lottery_Take_5_Winning_Numbers.csv", bundled("nytake5"));
    const auto lines = readLines(dataFile("ny-take5/Lottery_Take_5_Winning_Numbers.csv"));
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ',');
        Row row;
        row.drawOfDay = 1;  // one draw a day until 2021: the evening draw
        if (f.size() >= 2) {
            row.date = usDate(f[0]);
            std::istringstream ns(f[1]);
            std::string n;
            while (ns >> n) row.numbers.push_back(number(n));
            row.strayBonus = f.size() >= 3 && !trim(f[2]).empty();
        }
        b.add(row);
    }
    return b.finish();
}

RealLottery readNyLotto() {
    Builder b("ny659", "ny-lotto/Lottery_NY_Lotto_Winning_Numbers__Beginning_2001.csv",
              bundled("ny659"));
    const auto lines =
        readLines(dataFile("ny-lotto/Lottery_NY_Lotto_Winning_Numbers__Beginning_2001.csv"));
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ',');
        Row row;
        if (f.size() >= 3) {
            row.date = usDate(f[0]);
            std::istringstream ns(f[1]);
            std::string n;
            while (ns >> n) row.numbers.push_back(number(n));
            row.bonus.push_back(number(f[2]));
        }
        b.add(row);
    }
    return b.finish();
}

// australia: winning_numbers "2025-06-21,1,6,10,24,30,42", supplementary "2025-06-21,16,18".
RealLottery readAustralia() {
    Builder b("ausat645",
              "australia-saturday-lotto/winning_numbers.csv + supplementary_numbers.csv",
              bundled("ausat645"));
    std::map<std::string, std::vector<int>> supps;
    for (const auto& line :
         readLines(dataFile("australia-saturday-lotto/supplementary_numbers.csv"))) {
        const auto f = split(line, ',');
        if (f.size() == 3) supps[f[0]] = {number(f[1]), number(f[2])};
    }
    for (const auto& line : readLines(dataFile("australia-saturday-lotto/winning_numbers.csv"))) {
        const auto f = split(line, ',');
        Row row;
        if (f.size() == 7 && f[0].size() == 10) {
            row.date = {number(f[0].substr(8, 2)), number(f[0].substr(5, 2)),
                        number(f[0].substr(0, 4))};
            for (int c = 1; c <= 6; ++c) row.numbers.push_back(number(f[static_cast<size_t>(c)]));
            auto s = supps.find(f[0]);
            if (s != supps.end()) row.bonus = s->second;
        }
        b.add(row);
    }
    return b.finish();
}

// german / eurojackpot: "07.12.1991,6,16,17,41,42,49,7" (a Superzahl last, not kept)
// and "23.03.2012,5,8,21,37,46,6,8".
RealLottery readDotted(const char* stem, const char* file, int balls, int bonus) {
    Builder b(stem, file, bundled(stem));
    const auto lines = readLines(dataFile(file));
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ',');
        Row row;
        const auto d = split(f.empty() ? std::string() : f[0], '.');
        if (d.size() == 3 && static_cast<int>(f.size()) >= 1 + balls + bonus) {
            row.date = {number(d[0]), number(d[1]), number(d[2])};
            for (int c = 1; c <= balls; ++c)
                row.numbers.push_back(number(f[static_cast<size_t>(c)]));
            for (int c = 0; c < bonus; ++c)
                row.bonus.push_back(number(f[static_cast<size_t>(1 + balls + c)]));
        }
        b.add(row);
    }
    return b.finish();
}

// FDJ files: ';'-separated with a header naming the columns; the layout differs
// from file to file. Dates YYYYMMDD, DD/MM/YYYY or DD/MM/YY.
CalendarDate fdjDate(const std::string& text) {
    const std::string t = trim(text);
    if (t.size() == 8 && number(t) >= 0)
        return {number(t.substr(6, 2)), number(t.substr(4, 2)), number(t.substr(0, 4))};
    const auto d = split(t, '/');
    if (d.size() != 3) return {};
    int y = number(d[2]);
    if (d[2].size() == 2) y += 2000;
    return {number(d[0]), number(d[1]), y};
}

void readFdj(Builder& b, const char* file, const std::vector<std::string>& mainColumns,
             const std::vector<std::string>& bonusColumns, const char* drawColumn = nullptr) {
    const auto lines = readLines(dataFile(file));
    if (lines.empty()) return;
    const auto header = split(lines[0], ';');
    auto column = [&](const std::string& name) {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        return -1;
    };
    const int dateCol = column("date_de_tirage");
    const int drawCol = drawColumn ? column(drawColumn) : -1;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto f = split(lines[i], ';');
        auto field = [&](int c) {
            return c >= 0 && c < static_cast<int>(f.size()) ? f[static_cast<size_t>(c)]
                                                            : std::string();
        };
        Row row;
        row.date = fdjDate(field(dateCol));
        for (const auto& name : mainColumns) row.numbers.push_back(number(field(column(name))));
        for (const auto& name : bonusColumns) row.bonus.push_back(number(field(column(name))));
        row.drawOfDay = drawCol >= 0 ? number(field(drawCol)) : 0;
        b.add(row);
    }
}

const std::vector<std::string> kFiveBalls = {"boule_1", "boule_2", "boule_3", "boule_4", "boule_5"};

const std::vector<std::string> kEuroMillionsFiles = {
    "euromillions/euromillions_2004.csv",   "euromillions/euromillions_2011.csv",
    "euromillions/euromillions_2014.csv",   "euromillions/euromillions_2016_2.csv",
    "euromillions/euromillions_201902.csv", "euromillions/euromillions_202002.csv"};

RealLottery readEuroMillions() {
    Builder b("euromill", "euromillions/euromillions_*.csv", bundled("euromill"));
    for (const std::string& file : kEuroMillionsFiles)
        readFdj(b, file.c_str(), kFiveBalls, {"etoile_1", "etoile_2"});
    return b.finish();
}

RealLottery readFrenchLoto() {
    Builder b("frloto", "french-loto/nouveau_loto_09_05_2016.csv + loto_201911.csv",
              bundled("frloto"));
    readFdj(b, "french-loto/nouveau_loto_09_05_2016.csv", kFiveBalls, {"numero_chance"});
    readFdj(b, "french-loto/loto_201911.csv", kFiveBalls, {"numero_chance"});
    return b.finish();
}

RealLottery readOldFrenchLoto() {
    Builder b("frloto49", "french-loto/loto.csv",
              made("frloto49", "Loto (France) 6/49 (to 2008)", 6, 49, 1, 0, true,
                   "3,3+1,4,4+1,5,5+1,6", "\x80"));
    auto six = kFiveBalls;
    six.push_back("boule_6");
    readFdj(b, "french-loto/loto.csv", six, {"boule_complementaire"}, "1er_ou_2eme_tirage");
    return b.finish();
}

// texas: "Lotto Texas,11,14,1992,13,16,22,29,32,36": 6/50 to 15/07/2000, 6/54 from
// 19/07/2000, 5/44 + 1/44 from 07/05/2003 to 22/04/2006, 6/54 again from 26/04/2006.
std::vector<RealLottery> readTexas() {
    Builder tx50("tx650", "texas-lotto/lottotexas.csv",
                 made("tx650", "Lotto Texas 6/50 (to 2000)", 6, 50, 0, 0, false, "3,4,5,6", "$"));
    Builder tx54("tx654", "texas-lotto/lottotexas.csv", bundled("tx654"));
    Builder tx44("tx544", "texas-lotto/lottotexas.csv",
                 made("tx544", "Lotto Texas 5/44 + 1 (2003 to 2006)", 5, 44, 1, 44, false,
                      "3,3+1,4,4+1,5,5+1", "$"));
    for (const std::string& line : readLines(dataFile("texas-lotto/lottotexas.csv"))) {
        const auto f = split(line, ',');
        Row row;
        if (f.size() == 10) {
            row.date = {number(f[2]), number(f[1]), number(f[3])};
            for (int c = 4; c <= 9; ++c) row.numbers.push_back(number(f[static_cast<size_t>(c)]));
        }
        if (compareDates(row.date, {19, 7, 2000}) < 0) {
            tx50.add(row);
        } else if (compareDates(row.date, {7, 5, 2003}) >= 0 &&
                   compareDates(row.date, {26, 4, 2006}) < 0) {
            if (row.numbers.size() == 6) {
                row.bonus = {row.numbers.back()};
                row.numbers.pop_back();
            }
            tx44.add(row);
        } else {
            tx54.add(row);
        }
    }
    return {tx50.finish(), tx54.finish(), tx44.finish()};
}

// The sources in the fixed order of convertRealHistories, each with the stems of
// the lotteries read from it.
struct Source {
    std::vector<std::string> stems;
    std::vector<std::string> files;  // relative to realDataDir()
    std::function<std::vector<RealLottery>()> read;
};

const std::vector<Source>& sources() {
    static const std::vector<Source> all = {
        {{"uk649", "uk659"}, {"uk-lotto/rawdata.csv"}, readUk},
        {{"ca649"},
         {"canada-lotto-649/649.csv"},
         [] { return std::vector<RealLottery>{readCanada()}; }},
        {{"pl649"}, {"polish-lotto/dl.txt"}, [] { return std::vector<RealLottery>{readPolish()}; }},
        {{"nytake5"},
         {"ny-take5/Lottery_Take_5_Winning_Numbers.csv"},
         [] { return std::vector<RealLottery>{readTake5()}; }},
        {{"ny659"},
         {"ny-lotto/Lottery_NY_Lotto_Winning_Numbers__Beginning_2001.csv"},
         [] { return std::vector<RealLottery>{readNyLotto()}; }},
        {{"ausat645"},
         {"australia-saturday-lotto/winning_numbers.csv",
          "australia-saturday-lotto/supplementary_numbers.csv"},
         [] { return std::vector<RealLottery>{readAustralia()}; }},
        {{"euromill"},
         kEuroMillionsFiles,
         [] { return std::vector<RealLottery>{readEuroMillions()}; }},
        {{"eurojack"},
         {"eurojackpot/eurojackpot_draws.csv"},
         [] {
             return std::vector<RealLottery>{
                 readDotted("eurojack", "eurojackpot/eurojackpot_draws.csv", 5, 2)};
         }},
        {{"de6aus49"},
         {"german-lotto-6aus49/lotto_draws.csv"},
         [] {
             return std::vector<RealLottery>{
                 readDotted("de6aus49", "german-lotto-6aus49/lotto_draws.csv", 6, 0)};
         }},
        {{"frloto"},
         {"french-loto/nouveau_loto_09_05_2016.csv", "french-loto/loto_201911.csv"},
         [] { return std::vector<RealLottery>{readFrenchLoto()}; }},
        {{"frloto49"},
         {"french-loto/loto.csv"},
         [] { return std::vector<RealLottery>{readOldFrenchLoto()}; }},
        {{"tx650", "tx654", "tx544"}, {"texas-lotto/lottotexas.csv"}, readTexas},
    };
    return all;
}

// Under CI=true the real histories must be there: a run without them would
// pass while testing nothing on them.
void requireUnderCi(const std::string& missing) {
    const char* ci = std::getenv("CI");
    if (!ci || std::string(ci) != "true") return;
    const std::string message = "CI=true: the real draw histories are required, but " +
                                (realDataDir() / missing).string() + " is missing";
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << message;
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

bool realDataAvailable() {
    if (fs::exists(realDataDir() / "SOURCES.md")) return true;
    requireUnderCi("SOURCES.md");
    return false;
}

std::string missingRealSource(const std::string& stem) {
    if (!realDataAvailable()) return "SOURCES.md";
    for (const Source& source : sources()) {
        if (std::find(source.stems.begin(), source.stems.end(), stem) == source.stems.end())
            continue;
        for (const std::string& file : source.files)
            if (!fs::exists(realDataDir() / file)) {
                requireUnderCi(file);
                return file;
            }
    }
    return {};
}

std::vector<RealLottery> convertRealHistories() {
    std::vector<RealLottery> all;
    if (!realDataAvailable()) return all;
    for (const Source& source : sources()) {
        for (const std::string& file : source.files)
            if (!fs::exists(realDataDir() / file)) requireUnderCi(file);
        for (RealLottery& l : source.read()) all.push_back(std::move(l));
    }
    return all;
}

std::vector<RealLottery> installRealHistories(const fs::path& dataDir) {
    std::vector<RealLottery> all = convertRealHistories();
    DiskFileSystem disk(dataDir.string());
    UserFilterBlock none;
    std::memset(&none, 0, sizeof none);
    for (const RealLottery& l : all) {
        writeWholeFile(disk, l.stem + ".kel",
                       serializeLotteryRecord(l.lottery) + serializeUserFilterBlock(none));
        writeWholeFile(disk, l.stem + ".hst", serializeHistory(l.lottery, kDayFirst, l.draws));
    }
    return all;
}

std::optional<RealLottery> realLottery(const std::string& stem) {
    if (!missingRealSource(stem).empty()) return std::nullopt;
    for (const Source& source : sources()) {
        if (std::find(source.stems.begin(), source.stems.end(), stem) == source.stems.end())
            continue;
        for (RealLottery& l : source.read())
            if (l.stem == stem) return std::move(l);
    }
    return std::nullopt;
}

}  // namespace sorvanta::testing
