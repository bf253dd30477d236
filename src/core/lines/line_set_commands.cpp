#include "core/lines/line_set_commands.h"

#include <algorithm>
#include <cctype>

#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_text.h"

namespace sorvanta {
namespace {

constexpr const char* kTitleUsed = "This title has already been used.";
constexpr const char* kCorrupt = "Line set \"%s\" is corrupt (line %d).";
// "(" and the left double quotation mark of code page 1252 (0x93) begin the text.
constexpr const char* kIgnored = "(\x93%d duplicate or out of sequence lines were ignored.";
constexpr const char* kConfirmDelete = "Delete line set:  \"%s\"?";

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Reads the whole line set file; reports a failure.
bool readFile(LineSetContext& ctx, std::string& text) {
    FileError error;
    if (readWholeFile(ctx.fs, ctx.fileName, text, &error)) return true;
    if (error.fileName.empty()) error.fileName = ctx.fs.displayPath(ctx.fileName);
    reportFileError(ctx.prompt, error);
    return false;
}

bool writeFile(LineSetContext& ctx, std::string_view bytes) {
    ctx.fs.makeWritable(ctx.fileName);
    FileError error;
    if (writeWholeFile(ctx.fs, ctx.fileName, bytes, &error)) return true;
    if (error.fileName.empty()) error.fileName = ctx.fs.displayPath(ctx.fileName);
    reportFileError(ctx.prompt, error);
    return false;
}

// True when the text's last line is empty (or the text is empty), so a header may follow.
bool endsWithEmptyLine(std::string_view text) {
    if (text.empty()) return true;
    if (text.back() != '\n') return false;
    text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text.empty() || text.back() == '\n';
}

int choose(UserPrompt& prompt, const char* id, std::string text, std::vector<std::string> options) {
    Choice c;
    c.id = id;
    c.text = std::move(text);
    c.options = std::move(options);
    return prompt.choose(c);
}

}  // namespace

bool saveLineSet(LineSetContext& ctx, const LineList& lines, const SaveLineSetDialog& dialog) {
    std::string text;
    if (ctx.fs.exists(ctx.fileName)) {
        if (!readFile(ctx, text)) return false;
    } else {
        // The file will be created: make sure that is possible before asking.
        FileError error;
        if (!ctx.fs.openWrite(ctx.fileName, &error)) {
            if (error.fileName.empty()) error.fileName = ctx.fs.displayPath(ctx.fileName);
            reportFileError(ctx.prompt, error);
            return false;
        }
    }
    std::vector<std::string> fileLines = splitTextLines(text);
    const std::vector<std::string> titles = lineSetTitles(fileLines);

    const std::string oldTitle = ctx.currentTitle;
    SaveLineSetQuery query;
    query.title = equalsNoCase(oldTitle, "Untitled") ? std::string() : oldTitle;
    query.updateEnabled = !query.title.empty();
    query.update = query.updateEnabled;
    SaveLineSetAnswer answer;
    for (;;) {
        auto a = dialog(query);
        if (!a || a->title.empty()) return false;
        answer = std::move(*a);
        if (answer.title.size() > kMaxLineSetTitle) answer.title.resize(kMaxLineSetTitle);
        answer.update = answer.update && query.updateEnabled;
        const bool used = std::find(titles.begin(), titles.end(), answer.title) != titles.end();
        if (!used || (answer.update && answer.title == oldTitle)) break;
        ctx.prompt.inform(kTitleUsed, MessageIcon::Warning);
        query.title = answer.title;
        query.update = answer.update;
    }

    if (answer.update) text = joinTextLines(withoutLineSetSection(fileLines, oldTitle));
    if (text.empty()) {
        text = "\r\n";
    } else {
        // A file whose last set runs to its end without a line end or an empty line
        // gets them, so the new header does not join that set.
        if (text.back() != '\n') text += "\r\n";
        if (!endsWithEmptyLine(text)) text += "\r\n";
    }
    text += "[" + answer.title + "]\r\n";
    for (const Line& l : lines) {
        text += formatLine(l, ctx.lottery);
        text += "\r\n";
    }
    text += "\r\n";
    if (!writeFile(ctx, text)) return false;
    ctx.currentTitle = answer.title;
    return true;
}

ReadLineSetResult readLineSetSection(const std::vector<std::string>& fileLines,
                                     const std::string& title, const LotteryDefinition& lottery,
                                     UserPrompt& prompt, LineList& out) {
    ReadLineSetResult r;
    const auto header = findLineSetHeader(fileLines, title);
    if (!header) return r;
    r.found = true;
    const int compared = lottery.bonusBallsDrawn == 1   ? 7
                         : lottery.bonusBallsDrawn == 2 ? 8
                                                        : lottery.ballsDrawn;
    LineValues previous{};
    int number = 0;
    for (size_t i = *header + 1; i < fileLines.size() && !fileLines[i].empty(); ++i) {
        ++number;
        const std::string& text = fileLines[i];
        if (!validateLineText(text, lottery)) {
            prompt.inform(strprintf(kCorrupt, title.c_str(), number), MessageIcon::Warning);
            r.corrupt = true;
            break;
        }
        const LineValues v = parseLine(text, lottery);
        bool accepted = false;
        for (int p = 0; p < compared && p < 8; ++p)
            if (v[static_cast<size_t>(p)] > previous[static_cast<size_t>(p)]) accepted = true;
        if (!accepted) {
            ++r.ignored;
            continue;
        }
        if (!out.append(toLine(v), &prompt)) {
            r.outOfMemory = true;
            break;
        }
        ++r.appended;
        previous = v;
    }
    if (r.ignored > 0) prompt.inform(strprintf(kIgnored, r.ignored));
    return r;
}

LoadLineSetResult loadLineSet(LineSetContext& ctx, LineList& currentLines, LineList& fullList) {
    LoadLineSetResult result;
    std::string text;
    if (!readFile(ctx, text)) return result;
    const std::vector<std::string> fileLines = splitTextLines(text);
    const std::vector<std::string> titles = lineSetTitles(fileLines);
    const int pick = choose(ctx.prompt, kSelectLineSetChoice, "", titles);
    if (pick < 0 || pick >= static_cast<int>(titles.size())) return result;
    const std::string& title = titles[static_cast<size_t>(pick)];

    if (!currentLines.empty()) {
        const int how =
            choose(ctx.prompt, kLoadLinesChoice, kLoadLinesQuestion, {"&Replace", "&Add"});
        if (how < 0 || how > 1) return result;
        if (how == 0) {
            currentLines.clear();
            fullList.clear();
            result.replaced = true;
        }
    }
    ctx.currentTitle = title;
    readLineSetSection(fileLines, title, ctx.lottery, ctx.prompt, currentLines);
    result.loaded = true;
    result.lineCount = currentLines.count();
    return result;
}

bool deleteLineSet(LineSetContext& ctx) {
    std::string text;
    if (!readFile(ctx, text)) return false;
    const std::vector<std::string> fileLines = splitTextLines(text);
    const std::vector<std::string> titles = lineSetTitles(fileLines);
    const int pick = choose(ctx.prompt, kSelectLineSetChoice, "Delete", titles);
    if (pick < 0 || pick >= static_cast<int>(titles.size())) return false;
    const std::string& title = titles[static_cast<size_t>(pick)];
    if (ctx.prompt.askOkCancel(strprintf(kConfirmDelete, title.c_str())) != Answer::Ok)
        return false;
    if (title == ctx.currentTitle) ctx.currentTitle.clear();

    const std::vector<std::string> kept = withoutLineSetSection(fileLines, title);
    const bool othersLeft = !lineSetTitles(kept).empty();
    return writeFile(ctx, othersLeft ? joinTextLines(kept) : std::string());
}

bool lineSetFileHasSets(FileSystem& fs, const std::string& fileName) {
    auto size = fs.size(fileName);
    return size && *size > 0;
}

}  // namespace sorvanta
