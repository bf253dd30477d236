#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/user_prompt.h"
#include "core/lottery/lottery_definition.h"
#include "core/session/workspace.h"

namespace sorvanta {

// Export and Import a Working File: copying filter, history, lottery and line
// files between the data folder and other folders.
//
// Paths outside the data folder are absolute; names in the data folder are
// plain names. The windows ask the questions (file kind, file choice, file
// dialogs); everything else is here.

// The four kinds of the "File to Copy" dialog, in its order.
enum class WorkingFileKind { Filter = 0, History = 1, Lottery = 2, Line = 3 };

// The pattern of a kind's files for `lottery`: "*.f49", "*.hst", "*.kel",
// "*.649" (balls drawn, or the bonus balls of a separate set, then the highest
// number).
std::string workingFilePattern(WorkingFileKind kind, const LotteryDefinition& lottery);

// The "Select File" list: the titles (names without extension) of the data
// folder's files that match `pattern`, those of at most 8 characters only,
// sorted.
std::vector<std::string> workingFileTitles(FileSystem& fs, const std::string& pattern);
// A title chosen in "Select File" with the pattern's extension: "vandor.f49".
std::string workingFileName(const std::string& title, const std::string& pattern);

// "%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d" (size, day, month, year and time
// of the last change) of a file, "" when it does not exist.
std::string fileDescription(FileSystem& fs, const std::string& path);

// Before a copy: the problem string 7 when source and destination are the same
// file (compared without case); when both exist, the "Confirm Replace File"
// warning (the choice "confirm-replace": Yes, No) with both files'
// descriptions, false on No. Its title is string 88.
Expected<bool> confirmReplace(FileSystem& fs, UserPrompt& prompt, const std::string& source,
                              const std::string& destination);

// Copies `source` to `destination` (the destination's read-only state cleared
// first; written through a temporary file, so a failed copy leaves what was
// there) and gives it the source's times and permissions. A failure gives the
// common file-error report.
Expected<void> copyWorkingFile(FileSystem& fs, const std::string& source,
                               const std::string& destination);

// Appends the line sets of line set file `source` to `destination`: titles the
// destination holds already (or that an earlier set of the source took) get
// the number at their end raised by one until they are free ("Week" ->
// "Week1", "Week2" -> "Week3"). A title line without "]" ends the copy. The
// destination is rewritten in one step; the common file-error report on a
// file error.
Expected<void> appendLineSets(FileSystem& fs, const std::string& source,
                              const std::string& destination);

// The export's default file name: the only file of the kind, "" when there is
// none, nullopt when there are several (Select File chooses).
std::optional<std::string> defaultExportName(FileSystem& fs, const std::string& pattern);

// Export a Working File, after the windows chose: copies data-folder file
// `name` to `destination` (confirmReplace, copyWorkingFile) and reports string
// 132. True when copied, false when the replace question was answered No; the
// problem when it could not be copied.
Expected<bool> exportWorkingFile(Workspace& ws, const std::string& name,
                                 const std::string& destination);

// Import a Working File: the check of a chosen file. nullopt when it may be
// imported; otherwise the message to show (strings 221, 7, 12) before the
// file dialog opens again. `dataFolder` is the data folder's path.
std::optional<std::string> workingFileImportProblem(const std::string& path,
                                                    const std::string& dataFolder);

// True for a line set file's name ("Kellines.649", compared without case).
bool isLineSetFileName(const std::string& name);

// Import a Working File, once the file passed the check: copies `path` into the
// data folder under its lower-cased name (a file of that name in any case that
// is there already keeps its name, a line set file is named "Kellines.NNN" as
// the program names it; a line set file that exists there
// already: string 241, then its sets are appended), reports strings 131 / 244.
// A copied lottery file gets its history file name lower-cased; a copied
// history file of the current lottery is loaded at once. True when copied,
// false when a question was answered No or Cancel; the problem when it could
// not be copied.
Expected<bool> importWorkingFile(Workspace& ws, const std::string& path);

}  // namespace sorvanta
