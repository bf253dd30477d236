#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The record of the first 3328 bytes of `bytes`; nullopt when shorter.
std::optional<LotteryDefinition> parseLotteryRecord(std::string_view bytes);
// The 3328-byte memory image of a record.
std::string serializeLotteryRecord(const LotteryDefinition& lottery);
// The 16560-byte image of a user filter block.
std::string serializeUserFilterBlock(const UserFilterBlock& block);

// Record validation: name shorter than 50 characters, historyFile and filterFile
// shorter than 13, an allowed highestNumber, and `fileName`'s stem (without its
// extension and folder) equal to the stem of historyFile, compared without regard
// to case over the stem's length. Also refused: a shape outside 5 or 6 balls,
// 0 to 2 bonus balls and a bonus set of 1 to 60 (when bonus balls are drawn).
bool validateLotteryRecord(const LotteryDefinition& lottery, std::string_view fileName);

// What the record check finds wrong, first fault first. OtherStem alone means a
// sound record under another file name (a copy or a renamed file: uk659x.kel
// holding uk659's record): it is not used, but nothing of it is damaged.
enum class LotteryRecordFault {
    None,
    Name,
    HistoryFile,
    FilterFile,
    HighestNumber,
    Shape,
    OtherStem
};
LotteryRecordFault checkLotteryRecord(const LotteryDefinition& lottery, std::string_view fileName);
// The fault in words, naming the field's value ("the filter file name
// weekendsets.f49 is longer than 12 characters").
std::string lotteryRecordFaultText(LotteryRecordFault fault, const LotteryDefinition& lottery);

// The message of a lottery file whose record belongs to another file name: it
// is left as it is, and not used.
inline constexpr const char* kLotteryFileOfOtherStem =
    "The file %s holds the lottery of %s, not a lottery of its own name, and is not used.\n"
    "The file has been left as it is: rename it or remove it.";
// The message of a save refused by the record check; the file stays as it was.
inline constexpr const char* kLotteryNotSaved =
    "The lottery file %s has not been saved: %s.\nThe file stays as it was.";

// Mends the fields of a valid record that a file written elsewhere may hold out
// of range: historyFile takes the capitals of the history file of the folder
// (`fs`, when given) it names without regard to case; a filterFile that is not a
// plain name of the data folder becomes the default "vandor.fNN";
// overduePercent is held to -50..100; outerCounts that cannot be counts of the
// lottery's lines (negative, or more than all of them) are counted again from
// outerMarks.
void repairLotteryRecord(LotteryDefinition& lottery, FileSystem* fs);
// Ends each user range list at its first range that is not valid (low below 1,
// or high below low).
void repairUserRanges(UserFilterBlock& block);

enum class ReadLotteryResult { Ok, CannotOpen, Invalid };

struct ReadLotteryOptions {
    // The desktop program deletes an invalid lottery file once it has reported
    // it; the command-line tool reports it and leaves the file as it is.
    bool deleteInvalidFile = true;
    // Set for an Invalid result: true when the file is shorter than a record.
    bool* shorterThanRecord = nullptr;
};

// Reads and validates the record of lottery file `fileName`. An invalid record
// shows string 273 with the file name and the file is deleted (unless the
// options keep it); a sound record of another file name (OtherStem) shows
// kLotteryFileOfOtherStem and is never deleted. A file that cannot be opened or
// read is CannotOpen (nothing shown, the file kept). `out` is left unchanged
// unless the result is Ok. A valid record is mended with repairLotteryRecord.
ReadLotteryResult readLotteryRecord(FileSystem& fs, UserPrompt& prompt, const std::string& fileName,
                                    LotteryDefinition& out, const ReadLotteryOptions& options = {});

// The user filter block stored after the record; all zero when short or missing.
// Invalid user ranges are cut off (repairUserRanges).
UserFilterBlock readUserFilterBlock(FileSystem& fs, const std::string& fileName);

// Writes record and user filter block to the lottery's file (stem + ".kel").
// A record the check of its reading would refuse is not written
// (kLotteryNotSaved with the fault). A failed write gives string 224 with the
// file name. Either way the old file stays as it was.
Expected<void> saveCurrentLottery(FileSystem& fs, const LotteryDefinition& lottery,
                                  const UserFilterBlock& userFilters);
// Writes only the 3328-byte record (a new lottery's file). Silent; false on
// failure and for a record the check of its reading would refuse.
bool writeLotteryRecordOnly(FileSystem& fs, const LotteryDefinition& lottery);

// True when any outerCounts entry for k = 1..10 is non-zero.
bool hasInnerOuterData(const LotteryDefinition& lottery);

// For k = 0..10, the number of combinations of `ballsDrawn` numbers from
// 1..`highestNumber` with exactly k numbers marked outer.
std::array<std::int32_t, 11> computeOuterCounts(const std::int32_t (&outerMarks)[101],
                                                int highestNumber, int ballsDrawn);

// The file-name rule of the Lottery Settings dialog: lower-cased, only letters,
// digits and "." kept, cut at the first "." and to at most 8 characters.
std::string lotteryStemFromTyped(std::string_view typed);

// Winners and winnings with "," thousands groups; amounts get the currency sign
// before or after. For the lottery whose historyFile is "skr645.hst" stored
// amounts are in hundreds (multiplied by 100 here).
std::string moneyText(const LotteryDefinition& lottery, long long value, bool isAmount);
// Thousands grouping alone: "1,234,567".
std::string groupThousands(long long value);
// The stored value of an amount typed by the user (divided by 100 for "skr645.hst").
long long storedAmount(const LotteryDefinition& lottery, long long typed);

// What choosing a lottery (or confirming Lottery Settings) records: the setting
// Settings/CurrentLottery (the lottery file name) and, for the companion screen
// saver, LotterySize in the section "Screen Saver.Pelarind" of "Control.ini".
void recordCurrentLotteryChoice(SettingsStore& settings, FileSystem& fs,
                                const LotteryDefinition& lottery);

// The structure-changed flag of a lottery switch: the highest number, the balls
// drawn or the bonus set size differ.
bool structureDiffers(const LotteryDefinition& before, const LotteryDefinition& after);

}  // namespace sorvanta
