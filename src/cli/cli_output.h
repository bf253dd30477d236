#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::cli {

// Output helpers shared by the command files. The engine's texts are code page
// 1252; everything written to stdout is UTF-8.

// A code page 1252 text as UTF-8.
std::string utf8(std::string_view cp1252);

// Writes one JSON document and a line feed.
void printJson(std::ostream& out, const nlohmann::json& document);

// Writes rows as aligned columns separated by two spaces (widths counted in
// characters of UTF-8 text; the last column is not padded).
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

// Writes "key: value" lines with the values aligned.
void printFields(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace sorvanta::cli
