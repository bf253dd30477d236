#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/lines/line_list.h"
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
struct SaveLineSetQuery {
    std::string title;
    bool updateEnabled = false;
    bool update = false;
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
// replaced only when the new one is complete. Returns true when the set was saved.
bool saveLineSet(LineSetContext& ctx, const LineList& lines, const SaveLineSetDialog& dialog);

struct ReadLineSetResult {
    bool found = false;         // a section with that title exists
    bool corrupt = false;       // reading stopped at a corrupt line
    bool outOfMemory = false;   // reading stopped at an allocation failure
    std::int64_t appended = 0;  // lines added to the list
    int ignored = 0;            // duplicate or out-of-sequence lines skipped
};

// Appends the lines of section `title` of the file text to `out`, with the
// corrupt-line and ignored-lines messages. Reading ends at an empty line, the end
// of the file, a corrupt line or an allocation failure; lines appended stay.
ReadLineSetResult readLineSetSection(const std::vector<std::string>& fileLines,
                                     const std::string& title, const LotteryDefinition& lottery,
                                     UserPrompt& prompt, LineList& out);

struct LoadLineSetResult {
    bool loaded = false;         // a set was read (possibly only in part)
    bool replaced = false;       // the user chose Replace: the lists were cleared and the
                                 // reduction state must be reset by the caller
    std::int64_t lineCount = 0;  // count of currentLines afterwards
};

// Load Line Set: choose a set, Replace or Add when lines are held (Replace clears
// `currentLines` and `fullList`), then read it into `currentLines`.
LoadLineSetResult loadLineSet(LineSetContext& ctx, LineList& currentLines, LineList& fullList);

// Delete Line Set: choose a set, confirm, and rewrite the file without it; when it
// was the last set the file is left empty (0 bytes). Returns true when deleted.
bool deleteLineSet(LineSetContext& ctx);

// True when the line set file exists and is not empty (Load and Delete are enabled).
bool lineSetFileHasSets(FileSystem& fs, const std::string& fileName);

}  // namespace sorvanta
