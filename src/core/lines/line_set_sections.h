#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/user_prompt.h"
#include "core/lines/line_list.h"
#include "core/lines/line_set_io.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// What the line set commands work on: the lottery's shape, the line set file
// and the title of the set last loaded or saved (currentLineSetTitle), which
// Save, Load and Delete update.
struct LineSetContext {
    FileSystem& fs;
    UserPrompt& prompt;
    const LotteryDefinition& lottery;
    std::string fileName;
    std::string& currentTitle;
};

// Longest title of a line set.
inline constexpr size_t kMaxLineSetTitle = 50;

// What keeps a title (code page 1252) from being a line set's title, or "" when
// nothing does: it must have 1 to 50 characters, and "[" and "]" (which frame
// the title in the file) and control characters (a line end would start a new
// line of the file) are refused.
std::string lineSetTitleProblem(std::string_view title);

// Choice ids of the windows that the commands open through UserPrompt::choose.
// "CKelSelln": the Select Line Set list (options = the titles in file order; its
// text is "Delete" when the OK button reads "Delete"). "CKelNewLines": the Load
// lines question, options "&Replace" and "&Add" (-1 = Cancel).
inline constexpr const char* kSelectLineSetChoice = "CKelSelln";
inline constexpr const char* kLoadLinesChoice = "CKelNewLines";
// The text of the Load lines question.
inline constexpr const char* kLoadLinesQuestion =
    "You already have some lines loaded. Do you want\nto replace these lines or add to them?";

// The Save Line Set dialog (CKelSalin): shown with `title` and the "Save as"
// choice; `updateEnabled` tells whether "&Update current set" may be chosen.
// When the dialog comes again after an answer was refused, `refusal` is the
// message just shown for it (a title in use, or one that may not be a title).
struct SaveLineSetQuery {
    std::string title;
    bool updateEnabled = false;
    bool update = false;
    std::string refusal;
};
struct SaveLineSetAnswer {
    std::string title;
    bool update = false;
};
// Returns the user's entries, or nullopt for Cancel.
using SaveLineSetDialog = std::function<std::optional<SaveLineSetAnswer>(const SaveLineSetQuery&)>;

// Save Current Lines: asks for a title (again after "This title has already been
// used."), removes the old section on Update (so Update with a new title renames
// the current set), and adds the section at the end of the file. The file is
// replaced only when the new one is complete. True when the set was saved, false
// when the dialog was cancelled; the problem when the file could not be read or
// written. The three steps below in a row.
Expected<bool> saveLineSet(LineSetContext& ctx, const LineList& lines,
                           const SaveLineSetDialog& dialog);

// The headers of a line set file and how it ends, from one scan of the file.
struct LineSetFileScan {
    std::vector<std::string> titles;  // in file order
    bool empty = true;                // no bytes (or no file)
    bool endsWithLineEnd = true;      // the last byte is LF
    bool endsWithEmptyLine = true;    // ... and the last line is empty
};
// Scans line set file `name`. False (with *error) when it cannot be read.
bool scanLineSetFile(FileSystem& fs, const std::string& name, LineSetFileScan& out,
                     FileError* error = nullptr);

// What saving will do, as the user chose it.
struct LineSetSavePlan {
    std::string title;     // the new set's title
    bool update = false;   // the section `oldTitle` is removed (the file rewritten)
    std::string oldTitle;  // currentTitle when asked
    LineSetFileScan file;  // the file as it was when asked
    bool fileExists = false;
};
// The titles of the line set file and how it ends, read on any thread before
// asking: `ok` false (with `error`) when an existing file cannot be read, or
// when the file does not exist (which saving accepts and loading reports).
struct LineSetFileRead {
    bool exists = false;
    bool ok = false;
    FileError error;
    LineSetFileScan scan;
};
LineSetFileRead readLineSetTitles(FileSystem& fs, const std::string& fileName);

// Step 1 (user-interface thread): asks through `dialog` with the titles `file`
// read (read now when not given). Nullopt when the user cancels; the problem
// when the file cannot be read or created (then nothing is asked).
Expected<std::optional<LineSetSavePlan>> askLineSetSave(LineSetContext& ctx,
                                                        const SaveLineSetDialog& dialog,
                                                        const LineSetFileRead* file = nullptr);

struct LineSetWriteResult {
    bool ok = false;
    bool stopped = false;  // `progress.running` was cleared: nothing changed
    FileError error;       // when neither
};
// Step 2 (any thread): writes the file as planned, streaming the lines through
// one buffer into one temporary file beside it (after a copy of the old file, or
// on Update of the old file without the set replaced), renamed over the old one
// when complete. The file is never changed in place: a failure, a Stop or the
// program's end at any moment leaves the old file or the whole new one.
LineSetWriteResult writeLineSetFile(FileSystem& fs, const std::string& fileName,
                                    const LineSetSavePlan& plan, const LineList& lines,
                                    const LotteryDefinition& lottery,
                                    const Progress& progress = {});
// Step 2 in pieces, for lines that are written as they are made (a build that
// streams what it finds): open() writes what comes before the lines (the rest of
// the file on Update, the header), write() the lines in order, commit() the end
// of the section and replaces the file. Any failure, or destroying the writer
// before commit(), leaves the file as it was. Use from one thread at a time.
class LineSetSectionWriter {
public:
    LineSetSectionWriter(FileSystem& fs, std::string fileName, const LineSetSavePlan& plan,
                         const LotteryDefinition& lottery);
    ~LineSetSectionWriter();
    LineSetSectionWriter(const LineSetSectionWriter&) = delete;
    LineSetSectionWriter& operator=(const LineSetSectionWriter&) = delete;

    bool open();
    bool write(std::span<const Line> lines);
    // `lines` lines as appendLinesText made them.
    bool writeText(std::string_view text, std::int64_t lines);
    // Every line of `lines`, with progress; false on a failure or a Stop (stopped()).
    bool write(const LineList& lines, const Progress& progress = {});
    bool commit();

    std::int64_t linesWritten() const { return written_; }
    bool stopped() const { return stopped_; }
    // Why open(), write() or commit() failed (when not stopped).
    const FileError& error() const { return error_; }

private:
    bool fail();

    FileSystem& fs_;
    std::string fileName_;
    const LineSetSavePlan& plan_;
    const LotteryDefinition& lottery_;
    std::unique_ptr<WritableFile> file_;
    std::unique_ptr<BufferedTextWriter> out_;
    FileError error_;
    std::int64_t written_ = 0;
    bool failed_ = false;
    bool stopped_ = false;
};

// Step 3 (user-interface thread): makes the new title current. True when the
// set was saved, false after a Stop, the problem of a failed write.
Expected<bool> finishLineSetSave(LineSetContext& ctx, const LineSetSavePlan& plan,
                                 const LineSetWriteResult& written);

struct ReadLineSetResult {
    bool found = false;         // a section with that title exists
    bool corrupt = false;       // reading stopped at a corrupt line
    int corruptLine = 0;        // its number (1 = the first line after the header)
    bool outOfMemory = false;   // reading stopped at an allocation failure
    bool readFailed = false;    // the file could not be read (see error)
    bool stopped = false;       // `progress.running` was cleared
    FileError error;            // of readFailed
    std::int64_t appended = 0;  // lines added to the list
    int ignored = 0;            // duplicate or out-of-sequence lines skipped
};

// Appends the lines of section `title` of the file text to `out`, with the
// corrupt-line and ignored-lines messages. Reading ends at an empty line, the end
// of the file, a corrupt line or an allocation failure; lines appended stay.
ReadLineSetResult readLineSetSection(const std::vector<std::string>& fileLines,
                                     const std::string& title, const LotteryDefinition& lottery,
                                     UserPrompt& prompt, LineList& out);

// The same, read from line set file `fileName` in large buffers without holding
// its text, on any thread: shows no message (see reportLineSetRead). A file that
// cannot be opened or read sets readFailed.
ReadLineSetResult readLineSetSection(FileSystem& fs, const std::string& fileName,
                                     const std::string& title, const LotteryDefinition& lottery,
                                     LineList& out, const Progress& progress = {});

// The messages of a read: "Out of memory.", the corrupt line, the ignored lines
// (in that order, each when it applies), and the file error of a failed read.
void reportLineSetRead(UserPrompt& prompt, const std::string& title, const ReadLineSetResult& r);
// The problem of a read that stopped at a corrupt line (r.corrupt), as
// reportLineSetRead shows it.
Problem corruptLineSetProblem(const std::string& title, const ReadLineSetResult& r);

struct LoadLineSetResult {
    bool loaded = false;         // a set was read (possibly only in part)
    bool replaced = false;       // the user chose Replace: the lists were cleared and the
                                 // reduction state must be reset by the caller
    std::int64_t lineCount = 0;  // count of currentLines afterwards
};

// Load Line Set: choose a set, Replace or Add when lines are held (Replace clears
// `currentLines` and `fullList`), then read it into `currentLines`.
LoadLineSetResult loadLineSet(LineSetContext& ctx, LineList& currentLines, LineList& fullList);

// Load Line Set in steps, for reading off the user-interface thread.
struct LineSetLoadPlan {
    std::string title;
    bool replace = false;  // Replace was chosen (lines were held)
};
// Step 1: the Select Line Set list of the titles `file` read (read now when not
// given) and, when `linesHeld`, the Replace/Add question. Nullopt when
// cancelled or the file cannot be read (reported).
std::optional<LineSetLoadPlan> askLineSetLoad(LineSetContext& ctx, bool linesHeld,
                                              const LineSetFileRead* file = nullptr);
// Step 2 is readLineSetSection(fs, ...) into a list of its own; step 3 puts that
// list in place: Replace clears `currentLines` and `fullList` first; the lines
// read go after those held; the title becomes current; the messages are shown.
// After a Stop, or when the set is no longer in the file, nothing changes.
LoadLineSetResult finishLineSetLoad(LineSetContext& ctx, const LineSetLoadPlan& plan,
                                    LineList& read, const ReadLineSetResult& result,
                                    LineList& currentLines, LineList& fullList);

// Delete Line Set: choose a set, confirm, and rewrite the file without it; when it
// was the last set the file is left empty (0 bytes). Returns true when deleted.
bool deleteLineSet(LineSetContext& ctx);

// True when the line set file exists and is not empty (Load and Delete are enabled).
bool lineSetFileHasSets(FileSystem& fs, const std::string& fileName);

}  // namespace sorvanta
