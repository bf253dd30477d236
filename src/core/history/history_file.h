#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/user_prompt.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// Inserts a copy of `record` into `draws` (newest first) at its place by dateKey.
// Returns the index, or -1 when the key is invalid or a draw with the same key exists.
int insertDraw(DrawList& draws, const DrawRecord& record, int dateOrder);

// The date range of Selected Draws mode: the keys chosen in "Draws from" and "to".
struct SelectedRange {
    int fromKey = 0;
    int toKey = 0;
};

struct LoadHistoryOptions {
    bool ignorePlayDays = false;            // D: keep every weekday
    bool reportCorruption = true;           // R: say what was left out, and shared dates
    std::optional<SelectedRange> selected;  // S: only draws between two dates
    bool createMissing = true;              // create a missing history file empty
    // A file with damaged records is copied aside at once (keepDamagedHistoryCopy),
    // so the report can name the copy; never on a read-only file system.
    bool keepDamagedCopy = true;
};

struct LoadHistoryResult {
    bool corrupt = false;  // some records were damaged and left out
    int damaged = 0;       // how many (a short record at the end is not counted)
    std::string keptAs;    // the copy of the damaged file, when one was made
    // The dates (as shown, with "-d" for multiple daily draws) that two or more
    // records share: all of them are kept, so the user can remove the wrong one.
    std::vector<std::string> sharedDates;
    bool created = false;  // the file did not exist and was created empty
    bool outOfMemory = false;
    // Selected Draws mode: the dates offered by the "Draws from" and "to" lists
    // (in file order, newest first, as held in memory).
    std::vector<std::string> fromDates;
    std::vector<std::string> toDates;
    // The dateKey of each entry of the two lists (several draws may share a date).
    std::vector<int> fromKeys;
    std::vector<int> toKeys;
};

// Rebuilds `draws` from the lottery's history file. Every record is validated:
// a damaged one is left out and every valid one is read. Outside selected mode,
// when reporting, one message says how many were left out, naming the file and
// the copy kept of it (kHistoryDamagedKept, or kHistoryDamaged when no copy was
// made: the file is then unchanged), and one more names the dates that two
// records share (kHistorySharedDates; both draws are kept, side by side). With
// playDays set and not ignored, draws of other weekdays are skipped. A missing
// file is created empty (unless options.createMissing is false).
LoadHistoryResult loadHistory(FileSystem& fs, UserPrompt& prompt, const LotteryDefinition& lottery,
                              int dateOrder, const LoadHistoryOptions& options, DrawList& draws);

// The messages of a load that left damaged records out (file, damaged records,
// draws read, and the copy).
// The second %s is damagedRecordsText.
inline constexpr const char* kHistoryDamagedKept =
    "The history file %s is corrupt: %s left out, and the %d draws that could be read are in "
    "use.\nThe file as it was has been kept as %s.";
inline constexpr const char* kHistoryDamaged =
    "The history file %s is corrupt: %s left out, and the %d draws that could be read are in "
    "use.\nThe file is unchanged.";
// "1 damaged record was", "3 damaged records were".
std::string damagedRecordsText(int count);
inline constexpr const char* kHistorySharedDates =
    "The history file %s holds two draws on the same date (%s).\nBoth are in use: remove the "
    "wrong one in History.";

// Copies the history file of `lottery` as it is to "<file>.damaged" (or the
// first free "<file>.damagedN"; one holding the same bytes is reused). The
// copy's name; "" when it could not be made.
std::string keepDamagedHistoryCopy(FileSystem& fs, const LotteryDefinition& lottery);

// The messages of a save over a history file that did not load whole.
inline constexpr const char* kDamagedHistoryKept =
    "The history file %s was damaged: %s left out.\nThe file as it was has been kept as %s; "
    "the history is saved with the draws that could be read.";
inline constexpr const char* kDamagedHistoryNotSaved =
    "The history file %s is damaged and a copy of it could not be made.\nThe history has "
    "not been saved, so that no draws of the file are lost.";

// Writes the history file from `draws`. A file on disk that does not read whole
// is first copied to "<file>.damaged" (or the first free "<file>.damagedN"; one
// holding the same bytes is reused) with a message naming the copy; when no copy
// can be made nothing is written. When the lottery's playDays hide some
// weekdays, the file's draws of those hidden weekdays are kept, so the file keeps
// every draw. The copy is told through `prompt` (the save goes on); a failure
// (a file that cannot be read, no copy could be made, or the common file-error
// report of a failed write) is returned, and the old file and the draws in
// memory stay.
Expected<void> saveHistory(FileSystem& fs, UserPrompt& prompt, const LotteryDefinition& lottery,
                           int dateOrder, const DrawList& draws);

// The file bytes of a history (no header, newest first, day-first dates).
std::string serializeHistory(const LotteryDefinition& lottery, int dateOrder,
                             const DrawList& draws);

// The newest draw of a lottery's history file (not necessarily the current
// lottery), its date as stored; nullopt when the file is missing or empty.
std::optional<DrawRecord> newestDrawOf(FileSystem& fs, const LotteryDefinition& lottery);

// The date keys (in `dateOrder`) of the draws the history file holds on days
// that are not play days: with playDays set they are not in memory, yet a save
// keeps them, so an import must see them. Empty when playDays is 0.
std::vector<int> hiddenDrawKeys(FileSystem& fs, const LotteryDefinition& lottery, int dateOrder);

// A new lottery and the history file its name gives, left over from a lottery
// of that name deleted earlier. A file that reads whole in the new lottery's
// form is taken as its history (`draws` of them); any other is renamed aside to
// "<file>.old" (or the first free "<file>.oldN") so the new lottery starts
// empty and nothing of the old file is lost. `message` says what was done ("" when
// there was no file or it was empty); `failed` when the file could not be
// renamed (the new lottery must then not be made).
struct LeftoverHistory {
    bool adopted = false;
    int draws = 0;
    std::string keptAs;  // the name it was renamed to
    bool failed = false;
    std::string message;
};
LeftoverHistory settleLeftoverHistory(FileSystem& fs, const LotteryDefinition& lottery);

// True when the draw's weekday is among the lottery's playDays (or playDays is 0).
bool isPlayDay(const LotteryDefinition& lottery, const DrawRecord& record, int dateOrder);

// Saves `draws` as saveHistory does, then leaves in `draws` only what a load of
// the file keeps in memory: with playDays set, the draws of other weekdays go
// (the file keeps them). The one path by which an edit or an import of draws
// puts a new history in use. The save's problem when it failed: `draws` is
// unchanged.
Expected<void> saveHistoryInUse(FileSystem& fs, UserPrompt& prompt,
                                const LotteryDefinition& lottery, int dateOrder, DrawList& draws);

}  // namespace sorvanta
