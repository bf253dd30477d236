// The hot-number-sets clipboard text: any bytes after "HotNumSets" and a stem,
// read for a lottery shape chosen by the first byte. Every set that reads keeps
// to the lottery (limits up to the balls drawn, members within 1..highest), is
// counted as Load Hot Number Sets counts it, and writes a text that reads back
// to the same sets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/filters/hot_number_sets.h"
#include "core/filters/number_set_counts.h"
#include "fuzz_lottery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvanta;
    if (size < 1) return 0;
    const LotteryDefinition lot = fuzz::lotteryFromByte(data[0]);
    const int highest = lot.highestNumber;
    const int balls = lot.ballsDrawn;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string stem = historyStem("fuzz.hst");
    // The bytes as they come, and after the header of this lottery.
    for (const std::string& text :
         {std::string(rest), std::string(kHotSetsWord) + ":" + stem + std::string(rest)}) {
        const HotTextResult r = readHotNumberSets(text, stem, highest, balls);
        if (r.status != HotTextStatus::Read) {
            if (!r.sets.empty()) __builtin_trap();
            continue;
        }
        if (r.sets.empty() || r.sets.size() > static_cast<size_t>(kMaxHotSets)) __builtin_trap();
        for (const NumberSet& s : r.sets) {
            if (s.min < 0 || s.min > s.max || s.max > balls || s.memberCount() == 0)
                __builtin_trap();
            for (int n = 0; n <= 100; ++n)
                if (s.member[static_cast<size_t>(n)] && (n < 1 || n > highest)) __builtin_trap();
            if (setLineCount(s, highest, balls) < 0) __builtin_trap();
        }
        const HotTextResult again =
            readHotNumberSets(writeHotNumberSets(r.sets, stem), stem, highest, balls);
        if (again.status != HotTextStatus::Read || again.sets != r.sets) __builtin_trap();
    }
    return 0;
}
