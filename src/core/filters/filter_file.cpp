#include "core/filters/filter_file.h"

#include <algorithm>

#include "core/base/numbered_strings.h"

namespace sorvanta {

std::string filterFileExtension(int highest) {
    return strprintf(".f%02d", highest);
}

bool readFilterFile(FileSystem& fs, const std::string& name, std::vector<std::string>& lines,
                    FileError* error) {
    lines.clear();
    auto file = fs.openRead(name, error);
    if (!file) {
        if (error && error->fileName.empty()) error->fileName = name;
        return false;
    }
    LineReader reader(*file);
    std::string line;
    while (reader.next(line)) lines.push_back(line);
    if (reader.failed()) {
        if (error) *error = reader.error();
        return false;
    }
    return true;
}

bool writeFilterFile(FileSystem& fs, const std::string& name, const std::vector<std::string>& lines,
                     FileError* error) {
    std::string bytes;
    for (const std::string& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    fs.makeWritable(name);
    auto file = fs.openWrite(name, error);
    if (!file) {
        if (error && error->fileName.empty()) error->fileName = name;
        return false;
    }
    return file->append(bytes, error) && file->commit(error);
}

std::vector<std::string> sectionTitles(const std::vector<std::string>& lines) {
    std::vector<std::string> titles;
    for (const std::string& l : lines)
        if (auto h = parseSectionHeader(l)) titles.push_back(h->title);
    return titles;
}

std::vector<std::string> usableTitles(const std::vector<std::string>& lines, int balls) {
    std::vector<std::string> titles;
    for (const std::string& l : lines) {
        const auto h = parseSectionHeader(l);
        if (h && (h->balls < 0 ? 6 : h->balls) == balls) titles.push_back(h->title);
    }
    std::sort(titles.begin(), titles.end());
    return titles;
}

std::optional<size_t> findSection(const std::vector<std::string>& lines, const std::string& title) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto h = parseSectionHeader(lines[i]);
        if (h && h->title == title) return i;
    }
    return std::nullopt;
}

std::vector<std::string> sectionBody(const std::vector<std::string>& lines, size_t headerIndex) {
    std::vector<std::string> body;
    for (size_t i = headerIndex + 1; i < lines.size() && !lines[i].empty(); ++i)
        body.push_back(lines[i]);
    return body;
}

std::vector<std::string> withoutSection(const std::vector<std::string>& lines,
                                        const std::string& title) {
    std::vector<std::string> kept;
    bool dropping = false;
    for (const std::string& l : lines) {
        if (const auto h = parseSectionHeader(l)) dropping = h->title == title;
        if (!dropping) kept.push_back(l);
    }
    return kept;
}

void appendSection(std::vector<std::string>& lines, const std::string& sectionText) {
    if (lines.empty()) lines.emplace_back();
    for (size_t start = 0; start < sectionText.size();) {
        size_t end = sectionText.find('\n', start);
        if (end == std::string::npos) end = sectionText.size();
        lines.push_back(sectionText.substr(start, end - start));
        start = end + 1;
    }
    lines.emplace_back();
}

bool readFilterSection(const std::vector<std::string>& lines, const std::string& title,
                       const Catalogue& catalogue, int bonusSetSize,
                       std::optional<FilterSection>& section, std::string* problem) {
    section.reset();
    const auto at = findSection(lines, title);
    if (!at) return false;
    const auto header = parseSectionHeader(lines[*at]);
    // A title of more than 50 characters, or one that two sets share (which of
    // them was meant?), is not a valid set.
    const auto titles = sectionTitles(lines);
    if (title.size() > 50 || std::count(titles.begin(), titles.end(), title) > 1) return true;
    const auto context =
        header ? contextForHeader(*header, catalogue, bonusSetSize, false) : std::nullopt;
    if (context) section = parseSectionBody(*header, sectionBody(lines, *at), *context, problem);
    return true;
}

}  // namespace sorvanta
