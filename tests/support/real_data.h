#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::testing {

// The real draw histories of realDataDir() (see its SOURCES.md) turned into
// lotteries of this system, for tests. Nothing converted is ever committed.
//
//   for (const RealLottery& l : convertRealHistories()) ...      // in memory
//   installRealHistories(dataDir);   // also writes stem.kel and stem.hst
//
// Each source row is read as a draw of the lottery whose shape and era it
// belongs to (UK Lotto split on 10/10/2015 into 6/49 and 6/59, Lotto Texas into
// 6/50, 6/54 and 5/44 + 1/44 by date, ...). Rows that cannot be such a draw, and
// repeated draws, are left out and counted.
struct RealLottery {
    std::string stem;     // file stem in the data folder
    std::string sources;  // the source files, relative to realDataDir()
    LotteryDefinition lottery;
    DrawList draws;       // newest first, dates day first
    int rows = 0;         // source rows read for this lottery
    int malformed = 0;    // rows that are no valid draw of the lottery (left out)
    int duplicates = 0;   // rows repeating a draw already read, number for number
    int conflicts = 0;    // rows with a date (and draw of day) already read, other numbers
    int beforeSixty = 0;  // rows dated before 1960, which have no date in this system
    int strayBonus = 0;   // rows carrying a bonus number the game does not have (dropped)
};

// True when the real histories are there (tests skip otherwise). Under CI=true
// they must be there: a missing folder fails the calling test (gtest) or ends
// the test program with a message (other test programs).
bool realDataAvailable();

// The source file of lottery `stem` that is missing, relative to realDataDir()
// ("" when all are there; the folder's SOURCES.md when the folder is missing).
// Under CI=true a missing file fails as above.
std::string missingRealSource(const std::string& stem);

// Every real history converted, in a fixed order; empty when the data is missing.
std::vector<RealLottery> convertRealHistories();

// Converts and writes each lottery (its record as lottery file, its draws as
// history file) into `dataDir`, which must exist. Returns the conversions.
std::vector<RealLottery> installRealHistories(const std::filesystem::path& dataDir);

// One converted lottery by stem (only its own sources are read), or nullopt
// when one of its source files is missing (see missingRealSource).
std::optional<RealLottery> realLottery(const std::string& stem);

}  // namespace sorvanta::testing
