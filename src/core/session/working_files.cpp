#include "core/session/working_files.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/session/draws_in_use.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {
namespace {

constexpr int kCopyToItself = 7;
constexpr int kInvalidExtension = 12;
constexpr int kReplaceFile = 64;
constexpr int kWithFile = 65;
constexpr int kCopiedIn = 131;
constexpr int kCopiedTo = 132;
constexpr int kNameTooLong = 221;
constexpr int kAppendQuestion = 241;
constexpr int kSetsCopied = 244;
constexpr size_t kMaxTitleLength = 8;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The file name of a path (after the last '/').
std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
std::string withoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The title of a name: the text before its last '.'.
std::string titleOf(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
std::string extensionOf(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

Problem fileProblemAt(FileError error, const std::string& path) {
    if (error.fileName.empty()) error.fileName = path;
    return fileProblem(error);
}

Expected<void> readWhole(FileSystem& fs, const std::string& path, std::string& out) {
    FileError error;
    if (readWholeFile(fs, path, out, &error)) return {};
    return fileProblemAt(error, path);
}

Expected<void> writeWhole(FileSystem& fs, const std::string& path, const std::string& bytes) {
    FileError error;
    if (writeWholeFile(fs, path, bytes, &error)) return {};
    return fileProblemAt(error, path);
}

// The lines of a text (LF or CR LF), without their ends.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find('\n', i);
        if (j == std::string::npos) j = text.size();
        std::string line = text.substr(i, j - i);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        i = j + 1;
    }
    return lines;
}

// The title of a line set header line "[title]", nullopt for other lines;
// `unclosed` is set for a line that starts with '[' but holds no ']'.
std::optional<std::string> headerTitle(const std::string& line, bool* unclosed = nullptr) {
    if (line.empty() || line[0] != '[') return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string::npos) {
        if (unclosed) *unclosed = true;
        return std::nullopt;
    }
    return line.substr(1, close - 1);
}

// The title with the number at its end raised by one ("Week" -> "Week1").
std::string nextTitle(const std::string& title) {
    size_t digits = title.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(title[digits - 1]))) --digits;
    const std::string stem = title.substr(0, digits);
    long long n = 0;
    if (digits < title.size() && title.size() - digits < 18) n = std::stoll(title.substr(digits));
    return stem + std::to_string(n + 1);
}

// The name in the data folder of a file imported as `name`: a file there of
// that name in any case, else a line set file in the program's form
// ("Kellines.649"), else the name in lower case.
std::string dataFolderName(FileSystem& fs, const std::string& name) {
    std::string wanted = lower(name);
    for (const std::string& held : fs.list(name))
        if (lower(held) == wanted) return held;
    if (wanted.rfind("kellines.", 0) == 0) return "Kellines." + wanted.substr(9);
    return wanted;
}

}  // namespace

std::string workingFilePattern(WorkingFileKind kind, const LotteryDefinition& lot) {
    switch (kind) {
        case WorkingFileKind::Filter:
            return strprintf("*.f%02d", lot.highestNumber);
        case WorkingFileKind::History:
            return "*.hst";
        case WorkingFileKind::Lottery:
            return "*.kel";
        case WorkingFileKind::Line:
            return strprintf("*.%d%d", lot.separateBonusSet ? lot.bonusBallsDrawn : lot.ballsDrawn,
                             lot.highestNumber);
    }
    return "*";
}

std::vector<std::string> workingFileTitles(FileSystem& fs, const std::string& pattern) {
    const std::string suffix = pattern.substr(1);  // ".f49"
    std::vector<std::string> titles;
    for (const std::string& name : fs.list(suffix)) {
        const std::string title = name.substr(0, name.size() - suffix.size());
        if (!title.empty() && title.size() <= kMaxTitleLength) titles.push_back(title);
    }
    return titles;
}

std::string workingFileName(const std::string& title, const std::string& pattern) {
    return title + pattern.substr(1);
}

std::optional<std::string> defaultExportName(FileSystem& fs, const std::string& pattern) {
    const std::vector<std::string> titles = workingFileTitles(fs, pattern);
    if (titles.empty()) return std::string();
    if (titles.size() == 1) return workingFileName(titles[0], pattern);
    return std::nullopt;
}

std::string fileDescription(FileSystem& fs, const std::string& path) {
    const auto size = fs.size(path);
    if (!size) return {};
    const FileSystem::FileTime t = fs.fileTime(path).value_or(FileSystem::FileTime{});
    return strprintf("%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d", static_cast<long>(*size), t.day,
                     t.month, t.year, t.hour, t.minute, t.second);
}

Expected<bool> confirmReplace(FileSystem& fs, UserPrompt& prompt, const std::string& source,
                              const std::string& destination) {
    if (lower(fs.displayPath(source)) == lower(fs.displayPath(destination)))
        return numberedProblem(MessageIcon::Warning, kCopyToItself);
    if (!fs.exists(source) || !fs.exists(destination)) return true;
    const std::string text = strprintf(
        "%s\t%s\n\t\t%s\n\n%s\t\t%s?\n\t\t%s", std::string(numberedString(kReplaceFile)).c_str(),
        fs.displayPath(destination).c_str(), fileDescription(fs, destination).c_str(),
        std::string(numberedString(kWithFile)).c_str(), fs.displayPath(source).c_str(),
        fileDescription(fs, source).c_str());
    Choice c;
    c.id = "confirm-replace";
    c.text = text;
    c.options = {"&Yes", "&No"};
    c.defaultIndex = 0;
    return prompt.choose(c) == 0;
}

Expected<void> copyWorkingFile(FileSystem& fs, const std::string& source,
                               const std::string& destination) {
    fs.makeWritable(destination);
    FileError error;
    auto in = fs.openRead(source, &error);
    if (!in) return fileProblemAt(error, source);
    auto out = fs.openWrite(destination, &error);
    if (!out) return fileProblemAt(error, destination);
    char buf[65536];
    for (;;) {
        FileError readError;
        const size_t n = in->read(buf, sizeof buf, &readError);
        if (n == 0) {
            if (!readError.errorText.empty()) return fileProblemAt(readError, source);
            break;
        }
        if (!out->append(std::string_view(buf, n), &error))
            return fileProblemAt(error, destination);
    }
    if (!out->commit(&error)) return fileProblemAt(error, destination);
    fs.copyStatus(source, destination);
    return {};
}

Expected<void> appendLineSets(FileSystem& fs, const std::string& source,
                              const std::string& destination) {
    std::string sourceText, destText;
    if (auto read = readWhole(fs, source, sourceText); !read) return read;
    if (auto read = readWhole(fs, destination, destText); !read) return read;
    std::set<std::string> taken;
    for (const std::string& line : textLines(destText))
        if (auto t = headerTitle(line)) taken.insert(*t);
    std::string out = destText;
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    for (const std::string& line : textLines(sourceText)) {
        bool unclosed = false;
        const auto title = headerTitle(line, &unclosed);
        if (unclosed) break;
        if (!title) {
            out += line + "\r\n";
            continue;
        }
        std::string t = *title;
        while (taken.count(t)) t = nextTitle(t);
        taken.insert(t);
        out += "[" + t + "]\r\n";
    }
    return writeWhole(fs, destination, out);
}

Expected<bool> exportWorkingFile(Workspace& ws, const std::string& name,
                                 const std::string& destination) {
    FileSystem& fs = ws.fs();
    Expected<bool> replace = confirmReplace(fs, ws.prompt(), name, destination);
    if (!replace || !*replace) return replace;
    if (auto copied = copyWorkingFile(fs, name, destination); !copied) return copied.problem();
    ws.prompt().inform(formatNumbered(kCopiedTo, fs.displayPath(name).c_str(),
                                      fs.displayPath(destination).c_str()));
    return true;
}

bool isLineSetFileName(const std::string& name) {
    return lower(name).rfind("kellines.", 0) == 0;
}

std::optional<std::string> workingFileImportProblem(const std::string& path,
                                                    const std::string& dataFolder) {
    const std::string name = fileNameOf(path);
    if (titleOf(name).size() > kMaxTitleLength) return std::string(numberedString(kNameTooLong));
    if (lower(withoutTrailingSlash(folderOf(path))) == lower(withoutTrailingSlash(dataFolder)))
        return std::string(numberedString(kCopyToItself));
    if (isLineSetFileName(name)) return std::nullopt;
    const std::string ext = lower(extensionOf(name));
    if (ext == "kel" || ext == "hst") return std::nullopt;
    if (ext.size() == 3 && ext[0] == 'f' && std::isdigit(static_cast<unsigned char>(ext[1])) &&
        std::isdigit(static_cast<unsigned char>(ext[2])) &&
        isAllowedHighestNumber(std::stoi(ext.substr(1))))
        return std::nullopt;
    return formatNumbered(kInvalidExtension, extensionOf(name).c_str());
}

Expected<bool> importWorkingFile(Workspace& ws, const std::string& path) {
    FileSystem& fs = ws.fs();
    UserPrompt& prompt = ws.prompt();
    const std::string name = dataFolderName(fs, fileNameOf(path));
    if (isLineSetFileName(name) && fs.exists(name)) {
        if (prompt.askOkCancel(formatNumbered(kAppendQuestion, fs.displayPath(path).c_str(),
                                              fs.displayPath(name).c_str())) != Answer::Ok)
            return false;
        if (auto appended = appendLineSets(fs, path, name); !appended) return appended.problem();
        prompt.inform(formatNumbered(kSetsCopied, fs.displayPath(path).c_str(),
                                     fs.displayPath(name).c_str()));
        return true;
    }
    if (!isLineSetFileName(name)) {
        Expected<bool> replace = confirmReplace(fs, prompt, path, name);
        if (!replace || !*replace) return replace;
    }
    if (auto copied = copyWorkingFile(fs, path, name); !copied) return copied.problem();
    prompt.inform(formatNumbered(kCopiedIn, fs.displayPath(path).c_str()));
    if (lower(extensionOf(name)) == "kel") {
        // The history file name inside the record is kept lower-case.
        std::string bytes;
        if (readWholeFile(fs, name, bytes) && bytes.size() >= kLotteryRecordSize)
            if (auto record =
                    parseLotteryRecord(std::string_view(bytes).substr(0, kLotteryRecordSize))) {
                const std::string history = lower(fieldText(record->historyFile));
                if (history != fieldText(record->historyFile)) {
                    setFieldText(record->historyFile, history);
                    bytes.replace(0, kLotteryRecordSize, serializeLotteryRecord(*record));
                    // The file is copied; a failure here is told and the import goes on.
                    if (auto written = writeWhole(fs, name, bytes); !written)
                        showProblem(prompt, written.problem());
                }
            }
    }
    if (ws.hasLottery() && lower(name) == lower(fieldText(ws.lottery().historyFile))) {
        // The current lottery's history was replaced: it is read again.
        WorkspaceState& s = st(ws);
        const int before = ws.drawCount();
        s.selectedDrawMode = false;
        loadHistory(fs, prompt, s.lottery, s.dateOrder, LoadHistoryOptions{}, s.drawList);
        afterHistoryChange(ws, before);
    }
    return true;
}

}  // namespace sorvanta
