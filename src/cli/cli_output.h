#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::cli {

// The version of the --json documents' shapes (docs/cli-json.md); raised when a
// key changes meaning or type, or goes.
inline constexpr int kJsonSchemaVersion = 2;

// Output helpers shared by the command files. The engine's texts are code page
// 1252; everything written to stdout is UTF-8.

// A code page 1252 text (or an engine text, core/base/text_codec.h) as UTF-8.
std::string utf8(std::string_view cp1252);

// Writes one JSON document and a line feed; an object gets "schemaVersion".
void printJson(std::ostream& out, nlohmann::json document);
// True once printJson or printJsonLine has written to stdout (an error then
// adds no second document).
bool documentWritten();
// Writes one JSON object on one line (a stream of --jsonl records) and flushes.
void printJsonLine(std::ostream& out, nlohmann::json record);

// JSON values: dates as ISO 8601 whatever the date order; numbers as integers.
// A date text of the history ("DD/MM/YYYY" in `dateOrder`) as "YYYY-MM-DD"; null
// when it holds no date.
nlohmann::json isoDate(std::string_view dateText, int dateOrder);
// {"main": [..], "bonus": [..]} of a draw (the bonus balls the lottery draws).
nlohmann::json drawNumbersJson(const DrawRecord& draw, const LotteryDefinition& lottery);
// {"main": [..], "bonus": [..]} of a line (bonus numbers only in a lottery with
// a separate bonus set, where a line holds them).
nlohmann::json lineNumbersJson(const Line& line, const LotteryDefinition& lottery);
// The lottery's currency sign (UTF-8), for the `currency` key beside amounts.
std::string currencyOf(const LotteryDefinition& lottery);

// Writes rows as aligned columns separated by two spaces (widths counted in
// characters of UTF-8 text; the last column is not padded).
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

// Writes "key: value" lines with the values aligned.
void printFields(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace sorvanta::cli
