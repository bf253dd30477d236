/*
 * Saves, loads and deletes titled sections of a line set file, asking the user through ctx.prompt
 * or the given dialog. Saving and loading each run in three steps: a question that yields a plan,
 * file work that needs no prompt, and a finish step that updates `ctx` and passes on the outcome.
 * saveLineSet and loadLineSet chain these steps. LineSetSectionWriter must be used in the order
 * open, writes, commit; until the commit the file keeps its old content. A section is read up to
 * its first empty line, but removed up to the next header.
 */
#include "core/lines/line_set_sections.h"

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

Problem fileProblemOf(const LineSetContext& ctx, FileError error) {
    if (error.fileName.empty()) error.fileName = ctx.fs.displayPath(ctx.fileName);
    return fileProblem(error);
}

void reportError(LineSetContext& ctx, const FileError& error) {
    showProblem(ctx.prompt, fileProblemOf(ctx, error));
}

// True when the text's last line is empty (or the text is empty), so a header may follow.
bool endsWithEmptyLine(std::string_view text) {
    if (text.empty()) return true;
    if (text.back() != '\n') return false;
    // Three bytes are enough to decide: "\n\r\n" loses its line end and leaves "\n", so the last
    // line is empty, while "7\r\n" leaves "7".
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

bool scanLineSetFile(FileSystem& fs, const std::string& name, LineSetFileScan& out,
                     FileError* error) {
    out = LineSetFileScan{};
    auto file = fs.openRead(name, error);
    if (!file) return false;
    TextLineScanner scanner(*file);
    std::string_view line;
    while (scanner.next(line))
        if (auto t = lineSetHeaderTitle(line)) out.titles.push_back(std::move(*t));
    if (scanner.failed()) {
        if (error) *error = scanner.error();
        return false;
    }
    const std::string_view tail = scanner.tail();
    out.empty = scanner.bytesRead() == 0;
    // The test of `empty` comes first because back() on an empty tail is undefined.
    out.endsWithLineEnd = out.empty || tail.back() == '\n';
    // The tail holds the whole file when the file is shorter than three bytes.
    out.endsWithEmptyLine = endsWithEmptyLine(tail);
    return true;
}

LineSetFileRead readLineSetTitles(FileSystem& fs, const std::string& fileName) {
    LineSetFileRead r;
    r.exists = fs.exists(fileName);
    if (r.exists)
        r.ok = scanLineSetFile(fs, fileName, r.scan, &r.error);
    else
        r.ok = fs.openRead(fileName, &r.error) != nullptr;  // the error of a missing file
    return r;
}

Expected<std::optional<LineSetSavePlan>> askLineSetSave(LineSetContext& ctx,
                                                        const SaveLineSetDialog& dialog,
                                                        const LineSetFileRead* file) {
    const LineSetFileRead readNow =
        file ? LineSetFileRead{} : readLineSetTitles(ctx.fs, ctx.fileName);
    const LineSetFileRead& read = file ? *file : readNow;
    LineSetSavePlan plan;
    plan.fileExists = read.exists;
    if (plan.fileExists) {
        if (!read.ok) return fileProblemOf(ctx, read.error);
        plan.file = read.scan;
    } else {
        // The file will be created: make sure that is possible before asking.
        FileError error;
        // The handle is dropped at once without a commit, so this is a trial that writes no
        // content.
        if (!ctx.fs.openWrite(ctx.fileName, &error)) return fileProblemOf(ctx, error);
    }
    const std::vector<std::string>& titles = plan.file.titles;

    plan.oldTitle = ctx.currentTitle;
    SaveLineSetQuery query;
    // "Untitled" in any letter case is offered as an empty title, and with no title to replace,
    // updating is switched off.
    query.title = equalsNoCase(plan.oldTitle, "Untitled") ? std::string() : plan.oldTitle;
    query.updateEnabled = !query.title.empty();
    query.update = query.updateEnabled;
    // Each refusal goes round again with the typed title and the reason in the query; an empty
    // answer counts as cancel and returns an empty plan, not a problem.
    for (;;) {
        auto a = dialog(query);
        if (!a || a->title.empty()) return std::optional<LineSetSavePlan>();
        plan.title = std::move(a->title);
        // Counted in bytes. The cut comes before the check, so lineSetTitleProblem finds no
        // overlong title here.
        if (plan.title.size() > kMaxLineSetTitle) plan.title.resize(kMaxLineSetTitle);
        if (const std::string problem = lineSetTitleProblem(plan.title); !problem.empty()) {
            ctx.prompt.inform(problem, MessageIcon::Warning);
            query.title = plan.title;
            query.refusal = problem;
            continue;
        }
        plan.update = a->update && query.updateEnabled;
        const bool used = std::find(titles.begin(), titles.end(), plan.title) != titles.end();
        // A title in use is accepted just when it is the one being replaced. With "A" and "B" in
        // the file and "A" current, updating may keep "A" or rename it to "C", but "B" is refused,
        // as is "A" without update.
        if (!used || (plan.update && plan.title == plan.oldTitle)) break;
        ctx.prompt.inform(kTitleUsed, MessageIcon::Warning);
        query.title = plan.title;
        query.update = plan.update;
        query.refusal = kTitleUsed;
    }
    return std::optional<LineSetSavePlan>(std::move(plan));
}

std::string lineSetTitleProblem(std::string_view title) {
    if (title.empty() || title.size() > kMaxLineSetTitle)
        return "A title must have 1 to 50 characters.";
    // lineSetHeaderTitle ends a title at the first "]", so "A]B" would be read back as "A" and not
    // be found.
    if (title.find_first_of("[]") != std::string_view::npos)
        return "A title may not hold \"[\" or \"]\".";
    // A line end would split the header in two. Bytes from 0x80 up pass, thanks to the cast to
    // unsigned.
    if (std::any_of(title.begin(), title.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return "A title may not hold line ends, tabs or other control characters.";
    return {};
}

namespace {

// Writes every line of `fileName` but the first section titled `title` (its
// header and the lines up to the next header), each with CR LF. `lastEmpty`
// tells whether a line was written and the last one was empty.
bool copyWithoutSection(FileSystem& fs, const std::string& fileName, const std::string& title,
                        BufferedTextWriter& out, bool& anyLine, bool& lastEmpty, FileError& error) {
    // The caller has the same file open for writing; this works because the uncommitted output
    // leaves the old content readable.
    auto file = fs.openRead(fileName, &error);
    if (!file) return false;
    TextLineScanner scanner(*file);
    std::string_view line;
    bool removed = false, skipping = false;
    anyLine = false;
    lastEmpty = false;
    while (scanner.next(line)) {
        const auto header = lineSetHeaderTitle(line);
        if (skipping && !header) continue;
        skipping = false;
        // `removed` limits this to the first match, so a later section of the same title is
        // copied. When the title is absent, the whole file is copied.
        if (!removed && header && *header == title) {
            removed = true;
            skipping = true;
            continue;
        }
        if (!out.write(line) || !out.write("\r\n")) {
            error = out.error();
            return false;
        }
        anyLine = true;
        lastEmpty = line.empty();
    }
    if (scanner.failed()) {
        error = scanner.error();
        return false;
    }
    return true;
}

}  // namespace

LineSetSectionWriter::LineSetSectionWriter(FileSystem& fs, std::string fileName,
                                           const LineSetSavePlan& plan,
                                           const LotteryDefinition& lottery)
    : fs_(fs), fileName_(std::move(fileName)), plan_(plan), lottery_(lottery) {}

LineSetSectionWriter::~LineSetSectionWriter() = default;

bool LineSetSectionWriter::open() {
    // Appending keeps the earlier sections as they are; a full rewrite is needed to take a section
    // out or to start a file.
    const bool rewrite = plan_.update || !plan_.fileExists || plan_.file.empty;
    if (plan_.fileExists) fs_.makeWritable(fileName_);
    file_ = rewrite ? fs_.openWrite(fileName_, &error_) : fs_.openAppend(fileName_, &error_);
    if (!file_) return false;
    out_ = std::make_unique<BufferedTextWriter>(*file_);
    std::string lead;
    if (plan_.update) {
        bool anyLine = false, lastEmpty = false;
        // The old title is taken out and the new one is written after the copy, so an update also
        // renames the set and moves it to the end.
        if (!copyWithoutSection(fs_, fileName_, plan_.oldTitle, *out_, anyLine, lastEmpty, error_))
            return fail();
        // One empty line must stand before the header: added when the copy is bare or ends in
        // text, left out when it already ends with an empty line.
        lead = !anyLine ? "\r\n" : lastEmpty ? "" : "\r\n";
    } else if (rewrite) {
        lead = "\r\n";
    } else if (!plan_.file.endsWithLineEnd) {
        // A last set that runs to the end of the file without a line end or an
        // empty line gets them, so the new header does not join that set.
        lead = "\r\n\r\n";
    } else if (!plan_.file.endsWithEmptyLine) {
        lead = "\r\n";
    }
    if (!out_->write(lead) || !out_->write("[") || !out_->write(plan_.title) ||
        !out_->write("]\r\n")) {
        error_ = out_->error();
        return fail();
    }
    return true;
}

bool LineSetSectionWriter::fail() {
    failed_ = true;
    // The writer goes first because it holds a reference to the file.
    out_.reset();
    file_.reset();  // uncommitted: the file stays as it was
    return false;
}

bool LineSetSectionWriter::write(std::span<const Line> lines) {
    if (failed_ || !out_) return false;
    for (const Line& l : lines)
        if (!out_->writeLine(l, lottery_)) {
            error_ = out_->error();
            return fail();
        }
    written_ += static_cast<std::int64_t>(lines.size());
    return true;
}

bool LineSetSectionWriter::writeText(std::string_view text, std::int64_t lines) {
    if (failed_ || !out_) return false;
    if (!out_->write(text)) {
        error_ = out_->error();
        return fail();
    }
    written_ += lines;
    return true;
}

bool LineSetSectionWriter::write(const LineList& lines, const Progress& progress) {
    if (failed_ || !out_) return false;
    if (!out_->writeLines(lines, lottery_, progress)) {
        // A stop gives up the file as an error does, but is kept apart so that it is not reported
        // as one.
        stopped_ = out_->stopped();
        if (!stopped_) error_ = out_->error();
        return fail();
    }
    written_ += lines.count();
    return true;
}

bool LineSetSectionWriter::commit() {
    if (failed_ || !out_) return false;
    // The empty line closes the section for readLineSetSection. The flush must come before the
    // file's commit, or the buffered end of the set would be missing from it.
    if (!out_->write("\r\n") || !out_->flush()) {
        error_ = out_->error();
        return fail();
    }
    if (!file_->commit(&error_)) return fail();
    out_.reset();
    file_.reset();
    return true;
}

LineSetWriteResult writeLineSetFile(FileSystem& fs, const std::string& fileName,
                                    const LineSetSavePlan& plan, const LineList& lines,
                                    const LotteryDefinition& lottery, const Progress& progress) {
    LineSetWriteResult r;
    LineSetSectionWriter writer(fs, fileName, plan, lottery);
    if (writer.open() && writer.write(lines, progress)) {
        // writeLines looks for a stop once per 65536 lines, so a short list would miss one.
        // Returning here destroys the writer uncommitted, and the file stays as it was.
        if (progress.stopped()) {
            r.stopped = true;
            return r;
        }
        r.ok = writer.commit();
    }
    r.stopped = writer.stopped();
    if (!r.ok && !r.stopped) r.error = writer.error();
    return r;
}

Expected<bool> finishLineSetSave(LineSetContext& ctx, const LineSetSavePlan& plan,
                                 const LineSetWriteResult& written) {
    // A stop gives false and an error gives a problem; in both cases the current title stays.
    if (written.stopped) return false;
    if (!written.ok) return fileProblemOf(ctx, written.error);
    ctx.currentTitle = plan.title;
    return true;
}

Expected<bool> saveLineSet(LineSetContext& ctx, const LineList& lines,
                           const SaveLineSetDialog& dialog) {
    const auto plan = askLineSetSave(ctx, dialog);
    if (!plan) return plan.problem();
    if (!*plan) return false;
    const LineSetSavePlan& p = **plan;
    return finishLineSetSave(ctx, p, writeLineSetFile(ctx.fs, ctx.fileName, p, lines, ctx.lottery));
}

namespace {

// The lines of one section, fed one at a time: validation, parsing and the
// order rule of loading.
class SectionReader {
public:
    // Slots 6 and 7 hold the bonus numbers, so one bonus ball means comparing 7 slots and two mean
    // 8. Without bonus balls just the main numbers count.
    SectionReader(const LotteryDefinition& lottery, LineList& out, ReadLineSetResult& r)
        : lottery_(lottery),
          out_(out),
          r_(r),
          compared_(lottery.bonusBallsDrawn == 1   ? 7
                    : lottery.bonusBallsDrawn == 2 ? 8
                                                   : lottery.ballsDrawn) {}

    // False when reading ends here (a corrupt line or no memory).
    bool add(std::string_view text) {
        // Counted from the first line after the header, ignored lines included, so the number in
        // the corrupt message is relative to the set, not the file.
        ++number_;
        LineValues v;
        // Text after a line's numbers (the win counts a check once wrote there) is
        // left out; the line is written back without it.
        if (!parseFormattedLine(text, lottery_, v) &&
            !readLineText(text, lottery_, v, LineTail::Ignored)) {
            r_.corrupt = true;
            r_.corruptLine = number_;
            return false;
        }
        bool accepted = false;
        for (int p = 0; p < compared_ && p < 8; ++p)
            if (v[static_cast<size_t>(p)] > previous_[static_cast<size_t>(p)]) accepted = true;
        if (!accepted) {
            ++r_.ignored;
            return true;
        }
        // No prompt is passed, so running out of memory is recorded in the result and shown later
        // by reportLineSetRead.
        if (!out_.append(toLine(v), nullptr)) {
            r_.outOfMemory = true;
            return false;
        }
        ++r_.appended;
        previous_ = v;
        return true;
    }

private:
    const LotteryDefinition& lottery_;
    LineList& out_;
    ReadLineSetResult& r_;
    const int compared_;
    LineValues previous_{};
    int number_ = 0;
};

}  // namespace

Problem corruptLineSetProblem(const std::string& title, const ReadLineSetResult& r) {
    return textProblem(strprintf(kCorrupt, title.c_str(), r.corruptLine));
}

void reportLineSetRead(UserPrompt& prompt, const std::string& title, const ReadLineSetResult& r) {
    if (r.readFailed) reportFileError(prompt, r.error);
    if (r.outOfMemory) prompt.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
    if (r.corrupt) showProblem(prompt, corruptLineSetProblem(title, r));
    if (r.ignored > 0) prompt.inform(strprintf(kIgnored, r.ignored));
}

// Works on lines held in memory and reports to the prompt itself. The set ends at the first empty
// line or the end of the list; a title that is not there returns with `found` false and no
// message.
ReadLineSetResult readLineSetSection(const std::vector<std::string>& fileLines,
                                     const std::string& title, const LotteryDefinition& lottery,
                                     UserPrompt& prompt, LineList& out) {
    ReadLineSetResult r;
    const auto header = findLineSetHeader(fileLines, title);
    if (!header) return r;
    r.found = true;
    SectionReader reader(lottery, out, r);
    for (size_t i = *header + 1; i < fileLines.size() && !fileLines[i].empty(); ++i)
        if (!reader.add(fileLines[i])) break;
    reportLineSetRead(prompt, title, r);
    return r;
}

// Streams the file and shows nothing; the outcome is in the result, for finishLineSetLoad to
// report. Lines appended before an error, a corrupt line or a stop stay in `out`.
ReadLineSetResult readLineSetSection(FileSystem& fs, const std::string& fileName,
                                     const std::string& title, const LotteryDefinition& lottery,
                                     LineList& out, const Progress& progress) {
    ReadLineSetResult r;
    auto file = fs.openRead(fileName, &r.error);
    if (!file) {
        r.readFailed = true;
        if (r.error.fileName.empty()) r.error.fileName = fs.displayPath(fileName);
        return r;
    }
    // An unknown size becomes 0, which switches the percentage off below and avoids a division by
    // zero.
    const std::uint64_t size = fs.size(fileName).value_or(0);
    TextLineScanner scanner(*file);
    std::string_view line;
    // `found` is tested before next(), so the scanner stays just behind the header and the first
    // line of the set is not lost.
    while (!r.found && scanner.next(line)) {
        const auto t = lineSetHeaderTitle(line);
        r.found = t && *t == title;
    }
    if (r.found) {
        SectionReader reader(lottery, out, r);
        std::uint32_t step = 0;
        while (scanner.next(line) && !line.empty()) {
            if (!reader.add(line)) break;
            if ((++step & 0xffff) == 0) {
                if (progress.stopped()) {
                    r.stopped = true;
                    break;
                }
                if (size > 0) progress(static_cast<int>(scanner.bytesRead() * 100 / size));
            }
        }
    }
    if (scanner.failed()) {
        r.readFailed = true;
        r.error = scanner.error();
        if (r.error.fileName.empty()) r.error.fileName = fs.displayPath(fileName);
    }
    return r;
}

std::optional<LineSetLoadPlan> askLineSetLoad(LineSetContext& ctx, bool linesHeld,
                                              const LineSetFileRead* file) {
    const LineSetFileRead readNow =
        file ? LineSetFileRead{} : readLineSetTitles(ctx.fs, ctx.fileName);
    const LineSetFileRead& read = file ? *file : readNow;
    if (!read.ok) {
        reportError(ctx, read.error);
        return std::nullopt;
    }
    const LineSetFileScan& scan = read.scan;
    const int pick = choose(ctx.prompt, kSelectLineSetChoice, "", scan.titles);
    if (pick < 0 || pick >= static_cast<int>(scan.titles.size())) return std::nullopt;
    LineSetLoadPlan plan;
    plan.title = scan.titles[static_cast<size_t>(pick)];
    if (linesHeld) {
        const int how =
            choose(ctx.prompt, kLoadLinesChoice, kLoadLinesQuestion, {"&Replace", "&Add"});
        if (how < 0 || how > 1) return std::nullopt;
        plan.replace = how == 0;
    }
    return plan;
}

LoadLineSetResult finishLineSetLoad(LineSetContext& ctx, const LineSetLoadPlan& plan,
                                    LineList& read, const ReadLineSetResult& result,
                                    LineList& currentLines, LineList& fullList) {
    LoadLineSetResult done;
    if (result.stopped) return done;
    if (!result.found) {
        // The file changed since the set was chosen: nothing is loaded.
        if (result.readFailed) reportError(ctx, result.error);
        return done;
    }
    // Clearing waits until the set was found, so a vanished set does not cost the user the lines
    // held. Adding leaves `fullList` as it is.
    if (plan.replace) {
        currentLines.clear();
        fullList.clear();
        done.replaced = true;
    }
    ctx.currentTitle = plan.title;
    if (!currentLines.appendAll(read, &ctx.prompt)) {
        ReadLineSetResult shown = result;
        shown.outOfMemory = false;  // already reported by appendAll
        reportLineSetRead(ctx.prompt, plan.title, shown);
    } else {
        reportLineSetRead(ctx.prompt, plan.title, result);
    }
    // Also set after a corrupt line, a read error or a failed append; `lineCount` tells what is
    // held.
    done.loaded = true;
    done.lineCount = currentLines.count();
    return done;
}

LoadLineSetResult loadLineSet(LineSetContext& ctx, LineList& currentLines, LineList& fullList) {
    const auto plan = askLineSetLoad(ctx, !currentLines.empty());
    if (!plan) return {};
    // Read into a list of its own, so the current lines stay untouched until finishLineSetLoad
    // decides.
    LineList read;
    const ReadLineSetResult r =
        readLineSetSection(ctx.fs, ctx.fileName, plan->title, ctx.lottery, read);
    return finishLineSetLoad(ctx, *plan, read, r, currentLines, fullList);
}

bool deleteLineSet(LineSetContext& ctx) {
    LineSetFileScan scan;
    FileError error;
    if (!scanLineSetFile(ctx.fs, ctx.fileName, scan, &error)) {
        reportError(ctx, error);
        return false;
    }
    const int pick = choose(ctx.prompt, kSelectLineSetChoice, "Delete", scan.titles);
    if (pick < 0 || pick >= static_cast<int>(scan.titles.size())) return false;
    const std::string title = scan.titles[static_cast<size_t>(pick)];
    if (ctx.prompt.askOkCancel(strprintf(kConfirmDelete, title.c_str())) != Answer::Ok)
        return false;
    if (title == ctx.currentTitle) ctx.currentTitle.clear();

    ctx.fs.makeWritable(ctx.fileName);
    auto file = ctx.fs.openWrite(ctx.fileName, &error);
    bool ok = file != nullptr;
    // For the last set nothing is written, and the commit leaves an empty file, which
    // lineSetFileHasSets then takes as holding no sets.
    if (ok && scan.titles.size() > 1) {
        // Others are left: the file without the chosen set.
        BufferedTextWriter out(*file);
        bool anyLine = false, lastEmpty = false;
        ok = copyWithoutSection(ctx.fs, ctx.fileName, title, out, anyLine, lastEmpty, error);
        // BufferedTextWriter does not flush when destroyed, so without this the end of the copy
        // would be missing at the commit.
        if (ok && !out.flush()) {
            ok = false;
            error = out.error();
        }
    }
    if (ok) ok = file->commit(&error);
    if (!ok) reportError(ctx, error);
    return ok;
}

bool lineSetFileHasSets(FileSystem& fs, const std::string& fileName) {
    // Judged by size alone; no header is looked for, and an unknown size counts as none.
    auto size = fs.size(fileName);
    return size && *size > 0;
}

}  // namespace sorvanta
