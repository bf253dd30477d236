#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/user_prompt.h"
#include "core/history/draw_date.h"
#include "core/history/draw_record.h"
#include "core/history/history_merge.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// History text: one draw per line, "date n1 n2 ... b1 b2 v1 v2 ...", used by
// Export History Data and Import History Data. Dates are in the current date
// order, with "-d" (the draw of day) for lotteries with multiple daily draws;
// the prize values are the 24 of the compact record form or, for lotteries with
// two bonus balls from a separate set, all 40 (see docs/formats/history-text.md).

// The record offsets of the prize values in text order (24 or 40 entries).
const std::vector<int>& historyTextPrizeOffsets(const LotteryDefinition& lottery);

// One exported line, with its "\n".
std::string historyTextLine(const DrawRecord& draw, const LotteryDefinition& lottery);
// The exported text of `draws` (newest first, as held in memory), "\n" line ends.
std::string historyText(const DrawList& draws, const LotteryDefinition& lottery);

// Export History Data: writes `draws` to `path` as text with CR LF line ends
// (the old file, if any, is replaced only once the new one is complete). A
// failure gives the common file-error report.
Expected<void> exportHistoryText(FileSystem& fs, const std::string& path,
                                 const LotteryDefinition& lottery, const DrawList& draws);

// The format explanation shown before an import: string 243, 249, 242, 247, 245
// or 305 by the lottery's shape, with the date pattern and string 253 for
// lotteries with multiple daily draws.
std::string historyFormatExplanation(const LotteryDefinition& lottery, int dateOrder);

// The message of a file in an encoding the import does not read (UTF-16).
inline constexpr const char* kUnreadableEncoding =
    "The file %s is not plain text (it looks like UTF-16).\nSave it as plain text (UTF-8 or "
    "ANSI) and import it again.";

struct HistoryImportResult {
    enum class Outcome {
        Imported,    // the draws were merged and the history saved
        Aborted,     // a Cancel or a fatal line: nothing changed
        CannotOpen,  // the file could not be read (`problem`): nothing changed
        SaveFailed,  // the history file could not be written (`problem`): nothing changed
    };
    Outcome outcome = Outcome::Aborted;
    int imported = 0;  // draws merged (the count of string 246)
    int replaced = 0;  // existing draws replaced by imported ones
    int skipped = 0;   // lines refused with OK, and duplicates rejected
    // For an abort: the 1-based line number and what stopped the import.
    int abortLine = 0;
    std::string abortReason;
    // Why the file could not be read or the history saved (CannotOpen, SaveFailed);
    // the front shows it.
    std::optional<Problem> problem;
};

// Import History Data after the format explanation and the file choice: reads the
// text file `path` line by line and merges its draws into the target's history
// with every message and choice of the import (strings 269, 263, 264, 276, 199,
// 225, the Duplicate Date choice; a file that cannot be read and a failed save
// are returned, not shown). The history (the target's draws and the history file)
// is touched only at the end, in one step: replaced draws leave, the new draws are
// inserted, the history is saved and string 246 is shown. On an abort, a read
// error or a failed save, nothing changes. `today` is the date after which a draw
// is "in the future". `fileLabel` is the file name shown in string 199 (default:
// `path`). The merge is HistoryMerge's (history_merge.h).
HistoryImportResult importHistoryText(const HistoryImportTarget& target, const std::string& path,
                                      const CalendarDate& today, const std::string& fileLabel = {});

}  // namespace sorvanta
