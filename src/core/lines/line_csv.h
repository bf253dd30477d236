#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/lines/line.h"
#include "core/lines/line_list.h"
#include "core/lines/line_set_io.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// Lines as a plain CSV file for spreadsheets, written like the results CSV of
// the history: a header row, "," between fields, numbers without padding, LF
// line ends. One column per main number ("n1" .. "n5" or "n6"), then, in a
// lottery whose lines carry bonus numbers of a separate set, one column per
// bonus number ("bonus 1", "bonus 2"), left empty where a line has none.

// The header row, with its line end.
std::string linesCsvHeader(const LotteryDefinition& lottery);

// Longest row formatLineCsvInto writes; a buffer of this size always suffices.
inline constexpr std::size_t kMaxLineCsvBytes = 32;

// Writes the row of `line` with its line end into `out` and returns its length.
std::size_t formatLineCsvInto(char* out, const Line& line, const LotteryDefinition& lottery);

// The whole file's text (for small lists and tests).
std::string linesCsvText(const LineList& lines, const LotteryDefinition& lottery);

struct LinesCsvResult {
    bool ok = false;
    bool stopped = false;    // `progress.running` was cleared: nothing changed
    FileError error;         // when neither
    std::int64_t lines = 0;  // rows written when ok
};

// Writes `lines` as a CSV file at `path` through one buffer, with progress: a
// temporary file renamed over `path` once complete, so a failure or a Stop
// leaves an existing file as it was. Runs on any thread; `lines` must not
// change meanwhile.
LinesCsvResult writeLinesCsv(FileSystem& fs, const std::string& path, const LineList& lines,
                             const LotteryDefinition& lottery, const Progress& progress = {});

}  // namespace sorvanta
