// The results import with a second file of bonus numbers and the user's
// layout choices: the input's first bytes choose the lottery, the header and
// date format settings and a date range, its first line is the --columns text,
// and the rest is the main file and the bonus file apart at the first byte 01.
// The merged history must be what its file holds, and its CSV export must
// plan again without a problem.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/results/results_import.h"
#include "fuzz_lottery.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvanta;
    if (size < 6) return 0;
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    const LotteryDefinition lottery = fuzz::lotteryFromByte(data[0]);
    const std::uint8_t flags = data[1];
    const int dateOrder = (flags & 1) ? 2 : 1;
    for (int i = 0; i < 4; ++i) prompt.queueChoice((flags >> 1) % 5 - 1);

    ResultsImportRequest request;
    ResultsLayoutOptions& o = request.layout;
    o.thisYear = 2029;
    o.preferMonthFirst = (flags & 2) != 0;
    static const DateFormat kFormats[] = {DateFormat::Auto, DateFormat::DMY, DateFormat::MDY,
                                          DateFormat::YMD, DateFormat::Compact};
    if (const int f = (flags >> 2) % 6; f > 0) o.dateFormat = kFormats[f - 1];
    if (const int h = (flags >> 5) % 3; h > 0) o.header = h == 1;
    // A date range of days from 1 January 1960 on, each end or neither.
    const int base = dayNumber(CalendarDate{1, 1, 1960});
    const int from = base + data[2] * 97, to = from + data[3] * 131;
    if (data[4] & 1) o.from = dateOfDayNumber(from);
    if (data[4] & 2) o.to = dateOfDayNumber(to);
    if (data[4] & 4) o.prizeRanks = {data[4] >> 3 & 7, kJackpotSlot};

    std::string_view rest(reinterpret_cast<const char*>(data) + 5, size - 5);
    const size_t eol = rest.find('\n');
    const std::string_view columns = rest.substr(0, eol == std::string_view::npos ? 0 : eol);
    if (eol != std::string_view::npos) rest.remove_prefix(eol + 1);
    if (!columns.empty()) {
        std::string error;
        o.columns = parseColumnList(columns, lottery, error);
        if (!o.columns && error.empty()) __builtin_trap();
    }
    const size_t apart = rest.find('\x01');
    fs.files["main.csv"] = std::string(rest.substr(0, apart));
    request.path = "main.csv";
    if (apart != std::string_view::npos) {
        fs.files["bonus.csv"] = std::string(rest.substr(apart + 1));
        request.bonusPath = "bonus.csv";
    }

    DrawList draws;
    const CalendarDate today{1, 1, 2030};
    const ResultsPlan plan = planResultsImport(fs, request, lottery, dateOrder, draws, today);
    planSummary(plan);
    columnSpecOf(plan.layout);
    if (static_cast<int>(plan.refused.size()) > kRefusalsKept) __builtin_trap();
    if (plan.draws.size() != plan.keys.size() || plan.draws.size() != plan.differs.size())
        __builtin_trap();
    const ResultsImportResult r =
        commitResultsImport(HistoryImportTarget{fs, prompt, lottery, dateOrder, draws}, plan,
                            HistoryMerge::Duplicates::Ask);
    if (r.outcome == ResultsImportResult::Outcome::Imported) {
        DrawList loaded;
        loadHistory(fs, prompt, lottery, dateOrder, {}, loaded);
        if (loaded.size() != draws.size()) __builtin_trap();
        fs.files["out.csv"] = resultsCsvText(lottery, draws, dateOrder);
        ResultsImportRequest back;
        back.path = "out.csv";
        back.layout.thisYear = 2029;
        const ResultsPlan again = planResultsImport(fs, back, lottery, dateOrder, {}, today);
        if (draws.size() >= 3 && !again.problem.empty()) __builtin_trap();
    }
    return 0;
}
