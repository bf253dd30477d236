#include "cli/cli_output.h"

#include <algorithm>

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/history/draw_date.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {
namespace {

size_t displayWidth(std::string_view utf8Text) {
    size_t n = 0;
    for (unsigned char c : utf8Text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool written = false;

}  // namespace

bool documentWritten() {
    return written;
}

std::string utf8(std::string_view cp1252) {
    return engineTextToUtf8(cp1252);
}

void printJson(std::ostream& out, nlohmann::json document) {
    if (document.is_object()) document["schemaVersion"] = kJsonSchemaVersion;
    out << document.dump(2) << "\n";
    written = true;
}

void printJsonLine(std::ostream& out, nlohmann::json record) {
    if (record.is_object()) record["schemaVersion"] = kJsonSchemaVersion;
    out << record.dump() << std::endl;
    written = true;
}

nlohmann::json isoDate(std::string_view dateText, int dateOrder) {
    const CalendarDate d = parseDateText(dateText, dateOrder);
    if (d.day == 0) return nullptr;
    return strprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

nlohmann::json drawNumbersJson(const DrawRecord& draw, const LotteryDefinition& lottery) {
    nlohmann::json main = nlohmann::json::array(), bonus = nlohmann::json::array();
    for (int i = 0; i < lottery.ballsDrawn && i < 6; ++i) main.push_back(draw.numbers[i]);
    for (int b = 0; b < lottery.bonusBallsDrawn && b < 2; ++b) bonus.push_back(draw.bonus[b]);
    return {{"main", main}, {"bonus", bonus}};
}

nlohmann::json lineNumbersJson(const Line& line, const LotteryDefinition& lottery) {
    nlohmann::json main = nlohmann::json::array(), bonus = nlohmann::json::array();
    for (int i = 0; i < lottery.ballsDrawn && i < 6; ++i) main.push_back(line.numbers[i]);
    if (lottery.separateBonusSet)
        for (int b = 0; b < lottery.bonusBallsDrawn && b < 2; ++b)
            if (line.bonus[b]) bonus.push_back(line.bonus[b]);
    return {{"main", main}, {"bonus", bonus}};
}

std::string currencyOf(const LotteryDefinition& lottery) {
    return utf8(fieldText(lottery.currencySign));
}

void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]));
    }
    for (const auto& row : rows) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line.append(widths[i] - displayWidth(row[i]) + 2, ' ');
        }
        out << line << "\n";
    }
}

void printFields(std::ostream& out,
                 const std::vector<std::pair<std::string, std::string>>& fields) {
    size_t width = 0;
    for (const auto& f : fields) width = std::max(width, displayWidth(f.first));
    for (const auto& f : fields)
        out << f.first << ":" << std::string(width - displayWidth(f.first) + 1, ' ') << f.second
            << "\n";
}

}  // namespace sorvanta::cli
