#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/history/draw_date.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// Size limits of what the server sends (docs/formats/update-file.md lists them).
inline constexpr std::size_t kMaxUpdateFileBytes = 64 * 1024;
inline constexpr std::size_t kMaxNewsFileBytes = 256 * 1024;
inline constexpr std::size_t kMaxLotteryFileBytes = kLotteryRecordSize + kUserFilterBlockSize;
// 40,000 full records: a century of daily draws.
inline constexpr std::size_t kMaxHistoryFileBytes = 40000 * kFullRecordSize;

// Why a downloaded file was refused.
enum class DownloadProblem { None, Truncated, Invalid, FutureDate };

// A lottery file from the server for local file `fileName` (a safe lottery
// file name): its record (the first 3328 bytes) and, when sent, the user
// filter block. Refused when shorter than the record (Truncated), of another
// size than the record or record and block, or when the record fails the
// lottery file validation or names an unsafe history file (Invalid). On
// success the bytes to write, with statsRange set to 0 (every draw in use).
struct DownloadedLottery {
    DownloadProblem problem = DownloadProblem::None;
    LotteryDefinition record{};
    std::string bytes;
};
DownloadedLottery checkDownloadedLottery(std::string_view body, const std::string& fileName);

// A history file from the server for `lottery`: whole records of the
// lottery's file form, each passing validateDrawRecord, in any order. A body
// that is not a whole number of records is Truncated; any record that fails
// validation makes the whole file Invalid, and a draw dated after the day
// after `today` (a server ahead by a time zone may already hold tomorrow's
// draw) makes it FutureDate. Dates stay day first, as in the file.
struct DownloadedHistory {
    DownloadProblem problem = DownloadProblem::None;
    DrawList draws;
};
DownloadedHistory checkDownloadedHistory(std::string_view body, const LotteryDefinition& lottery,
                                         const CalendarDate& today = sorvanta::today());

}  // namespace sorvanta
