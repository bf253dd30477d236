#include "core/online/downloaded_files.h"

#include "core/lottery/lottery_file.h"
#include "core/online/server_names.h"

namespace sorvanta {

DownloadedLottery checkDownloadedLottery(std::string_view body, const std::string& fileName) {
    DownloadedLottery out;
    if (body.size() < kLotteryRecordSize) {
        out.problem = DownloadProblem::Truncated;
        return out;
    }
    if (body.size() != kLotteryRecordSize && body.size() != kMaxLotteryFileBytes) {
        out.problem = DownloadProblem::Invalid;
        return out;
    }
    const std::optional<LotteryDefinition> record = parseLotteryRecord(body);
    if (!record || !validateLotteryRecord(*record, fileName) ||
        !isSafeHistoryFileName(fieldText(record->historyFile))) {
        out.problem = DownloadProblem::Invalid;
        return out;
    }
    out.record = *record;
    out.record.statsRange = 0;
    out.bytes = serializeLotteryRecord(out.record);
    out.bytes.append(body.substr(kLotteryRecordSize));
    return out;
}

DownloadedHistory checkDownloadedHistory(std::string_view body, const LotteryDefinition& lottery,
                                         const CalendarDate& today) {
    DownloadedHistory out;
    const int latestKey = (dayNumber(today) + 1) * 10 + 9;
    const bool full = usesFullRecords(lottery);
    const size_t size = recordSize(lottery);
    if (body.size() % size != 0) {
        out.problem = DownloadProblem::Truncated;
        return out;
    }
    out.draws.reserve(body.size() / size);
    for (size_t at = 0; at < body.size(); at += size) {
        const DrawRecord record = parseDrawRecord(body.data() + at, full);
        if (!validateDrawRecord(record, lottery)) {
            out.problem = DownloadProblem::Invalid;
            out.draws.clear();
            return out;
        }
        if (dateKey(record.date, record.drawOfDay, kDayFirst) > latestKey) {
            out.problem = DownloadProblem::FutureDate;
            out.draws.clear();
            return out;
        }
        out.draws.push_back(record);
    }
    return out;
}

}  // namespace sorvanta
