#include "cli/cli_output.h"

#include <algorithm>

#include "core/base/text_codec.h"

namespace sorvanta::cli {
namespace {

size_t displayWidth(std::string_view utf8Text) {
    size_t n = 0;
    for (unsigned char c : utf8Text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string utf8(std::string_view cp1252) {
    return latin1ToUtf8(cp1252);
}

void printJson(std::ostream& out, const nlohmann::json& document) {
    out << document.dump(2) << "\n";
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
