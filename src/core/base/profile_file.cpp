#include "core/base/profile_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/base/text_codec.h"

namespace sorvanta {
namespace {

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The section name of a "[Section]" line, or nullopt.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return trim(line.substr(1, line.size() - 2));
}

// The key of a "Key=Value" line and its value, or nullopt.
std::optional<std::pair<std::string_view, std::string_view>> entryOf(std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return std::make_pair(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
}

}  // namespace

std::optional<std::string> readProfileValue(FileSystem& fs, const std::string& path,
                                            std::string_view section, std::string_view key) {
    std::string text;
    if (!readWholeFile(fs, path, text)) return std::nullopt;
    bool inSection = false;
    for (const std::string& line : splitLines(std::string(withoutUtf8Bom(text)))) {
        if (auto s = sectionOf(line)) {
            inSection = sameText(*s, section);
        } else if (inSection) {
            if (auto e = entryOf(line); e && sameText(e->first, key)) return std::string(e->second);
        }
    }
    return std::nullopt;
}

bool writeProfileValue(FileSystem& fs, const std::string& path, std::string_view section,
                       std::string_view key, std::string_view value) {
    std::string text;
    readWholeFile(fs, path, text);
    // Another program's file: a byte order mark it starts with is kept.
    const bool bom = startsWithUtf8Bom(text);
    std::vector<std::string> lines = splitLines(std::string(withoutUtf8Bom(text)));
    const std::string entry = std::string(key) + "=" + std::string(value);

    bool inSection = false;
    bool done = false;
    size_t sectionEnd = lines.size();  // where a missing key of the section goes
    bool sectionFound = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        if (auto s = sectionOf(lines[i])) {
            if (inSection) break;  // a missing key goes after the section's last entry
            inSection = sameText(*s, section);
            if (inSection) {
                sectionFound = true;
                sectionEnd = i + 1;
            }
        } else if (inSection) {
            if (auto e = entryOf(lines[i]); e && sameText(e->first, key)) {
                lines[i] = entry;
                done = true;
            } else if (!trim(lines[i]).empty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!done) {
        if (sectionFound) {
            lines.insert(lines.begin() + static_cast<long>(sectionEnd), entry);
        } else {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
            std::string header(1, '[');
            header.append(section).append(1, ']');
            lines.push_back(std::move(header));
            lines.push_back(entry);
        }
    }
    std::string out(bom ? kUtf8Bom : std::string_view());
    for (const std::string& line : lines) out += line + "\r\n";
    fs.makeWritable(path);
    // A fresh profile has no folder for the file yet.
    if (!fs.makeParentFolder(path)) return false;
    return writeWholeFile(fs, path, out);
}

}  // namespace sorvanta
