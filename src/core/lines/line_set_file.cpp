#include "core/lines/line_set_file.h"

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"

namespace sorvanta {

std::string lineSetFileNameFor(const LotteryDefinition& lottery) {
    const int first = lottery.separateBonusSet ? lottery.bonusBallsDrawn : lottery.ballsDrawn;
    return strprintf("Kellines.%d%d", first, lottery.highestNumber);
}

std::optional<std::string> lineSetHeaderTitle(std::string_view line) {
    if (line.empty() || line[0] != '[') return std::nullopt;
    const size_t close = line.find(']', 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(1, close - 1));
}

std::vector<std::string> splitTextLines(std::string_view text) {
    text = withoutUtf8Bom(text);
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        const bool last = nl == std::string_view::npos;
        if (last) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!last || !line.empty()) lines.emplace_back(line);
        pos = nl + 1;
    }
    return lines;
}

std::vector<std::string> lineSetTitles(const std::vector<std::string>& lines) {
    std::vector<std::string> titles;
    for (const auto& l : lines)
        if (auto t = lineSetHeaderTitle(l)) titles.push_back(std::move(*t));
    return titles;
}

std::optional<size_t> findLineSetHeader(const std::vector<std::string>& lines,
                                        std::string_view title) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto t = lineSetHeaderTitle(lines[i]);
        if (t && *t == title) return i;
    }
    return std::nullopt;
}

std::vector<std::string> withoutLineSetSection(const std::vector<std::string>& lines,
                                               std::string_view title, bool* removed) {
    const auto header = findLineSetHeader(lines, title);
    if (removed) *removed = header.has_value();
    if (!header) return lines;
    std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<long>(*header));
    size_t i = *header + 1;
    while (i < lines.size() && !lineSetHeaderTitle(lines[i])) ++i;
    kept.insert(kept.end(), lines.begin() + static_cast<long>(i), lines.end());
    return kept;
}

std::string joinTextLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace sorvanta
