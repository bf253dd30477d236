#include "cli/check_output.h"

#include <cstdlib>
#include <iostream>

#include "cli/cli_output.h"
#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {
namespace {

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

void printCheckReport(const Session& session, const LotteryDefinition& lottery,
                      const CheckReport& report) {
    const CheckResults& r = report.results;
    if (session.json()) {
        nlohmann::json categories = nlohmann::json::array();
        for (int c = 0; c < kCheckCategoryCount; ++c) {
            if (!categoryPays(lottery.prizeFlags, c)) continue;
            categories.push_back(
                {{"label", trimmed(checkCategories()[static_cast<size_t>(c)].label)},
                 {"count", r.categoryCount[static_cast<size_t>(c)]},
                 {"value", r.categoryValue[static_cast<size_t>(c)]}});
        }
        nlohmann::json expected = nlohmann::json::array();
        for (const ExpectedRow& row : report.expected)
            expected.push_back({{"correct", row.level},
                                {"label", row.label},
                                {"expected", row.expected},
                                {"actual", row.actual},
                                {"winningDraws", row.winningDraws}});
        nlohmann::json entries = nlohmann::json::array();
        for (const WinningEntry& e : r.entries) {
            // The text: date, line, category and value, tab-separated.
            const std::string text = utf8(e.text);
            const std::string date = text.substr(0, text.find_first_of("-\t"));
            nlohmann::json entry = {
                {"date", isoDate(date, session.dateOrder())},
                {"numbers", lineNumbersJson(e.line, lottery)},
                {"category", trimmed(checkCategories()[static_cast<size_t>(e.category)].label)},
                {"value", e.value},
                {"text", text}};
            const auto dash = text.find('-');
            if (lottery.multipleDailyDraws && dash != std::string::npos && dash < text.find('\t'))
                entry["drawOfDay"] = std::atoi(text.c_str() + dash + 1);
            entries.push_back(std::move(entry));
        }
        printJson(std::cout, {{"lines", report.lines()},
                              {"currency", currencyOf(lottery)},
                              {"draws", report.draws()},
                              {"categories", categories},
                              {"unvaluedJackpots", r.unvaluedJackpots},
                              {"expected", expected},
                              {"expectedPerLine", report.expectedPerLine},
                              {"entries", entries}});
        return;
    }
    std::cout << "Checked " << report.lines() << " lines against " << report.draws()
              << " draws.\n\n";
    std::vector<std::vector<std::string>> table = {{"CATEGORY", "WINS", "VALUE"}};
    for (int c = 0; c < kCheckCategoryCount; ++c) {
        if (!categoryPays(lottery.prizeFlags, c)) continue;
        table.push_back(
            {trimmed(checkCategories()[static_cast<size_t>(c)].label),
             std::to_string(r.categoryCount[static_cast<size_t>(c)]),
             utf8(moneyText(
                 lottery, static_cast<long long>(r.categoryValue[static_cast<size_t>(c)]), true))});
    }
    printTable(std::cout, table);
    std::cout << "\n";
    std::vector<std::vector<std::string>> expectedRows = {
        {"CORRECT", "EXPECTED", "ACTUAL", "WINNING DRAWS"}};
    for (const ExpectedRow& row : report.expected)
        expectedRows.push_back({row.label, strprintf("%.2f", row.expected),
                                std::to_string(row.actual), std::to_string(row.winningDraws)});
    printTable(std::cout, expectedRows);
    std::cout << strprintf("\nExpected winners per line: %.4f\n", report.expectedPerLine);
    const DisplaySelection all = selectDisplay(lottery, r, displayItems(lottery).front());
    std::cout << "Value: " << utf8(all.valueText) << "\n";
    if (!report.hasWinningEntries()) {
        std::cout << kNoWinningLines << "\n";
        return;
    }
    std::cout << "\nWinning entries:\n";
    for (const WinningEntry& e : r.entries) std::cout << utf8(e.text) << "\n";
}

}  // namespace sorvanta::cli
