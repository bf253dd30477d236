// Fuzzes the filter-set text: clipboard form (header, option line, category
// lines) and file sections, against a 6/49 and a 5/25 lottery. Whatever is
// accepted must apply without fault, and the set it gives must write a text
// that reads back to the same set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/user_prompt.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_text.h"

namespace {

using namespace sorvanta;

class SilentPrompt : public UserPrompt {
public:
    void inform(std::string_view, MessageIcon) override {}
    Answer askYesNo(std::string_view) override { return Answer::Yes; }
    Answer askYesNoCancel(std::string_view) override { return Answer::Yes; }
    Answer askOkCancel(std::string_view, MessageIcon) override { return Answer::Ok; }
    int choose(const Choice& c) override { return c.defaultIndex; }
};

struct Lottery {
    LotteryDefinition record{};
    Catalogue catalogue;
};

Lottery makeLottery(int highest, int balls) {
    Lottery l;
    l.record.highestNumber = highest;
    l.record.ballsDrawn = balls;
    l.record.separateBonusSet = 1;
    l.record.bonusSetSize = 12;
    for (int n = 1; n <= highest; n += 3) l.record.coupon.outerMarks[n] = 1;
    l.record.coupon.outerCounts[1] = 1;  // marks outer/inner data as present
    UserFilterBlock user{};
    user.widthRanges[0] = {5, 10};
    user.widthRanges[1] = {20, 30};
    user.sumRanges[0] = {60, 90};
    l.catalogue = buildCatalogue(l.record, user);
    return l;
}

// Applies a section to an empty set and writes it.
std::string applied(const Lottery& l, const FilterSection& section) {
    SilentPrompt prompt;
    FilterChoice set;
    applyLoadedLines(set, section, l.catalogue, prompt);
    return formatSection(section.header.title, l.catalogue.balls(), set);
}

// A written set reads back and writes the same text again. (The first write
// may differ from the input: legacy forms are written in the current form, and
// a tolerance above the number of active categories is written as that number.)
void roundTrip(const Lottery& l, const FilterSection& section) {
    const std::string& title = section.header.title;
    if (title.empty() || title.size() > 50 || title.find('[') != std::string::npos) return;
    const std::string first = applied(l, section);
    const auto reread = parseClipboardText(first, l.catalogue, l.record.bonusSetSize);
    if (!reread) __builtin_trap();
    const std::string second = applied(l, *reread);
    const auto again = parseClipboardText(second, l.catalogue, l.record.bonusSetSize);
    if (!again || applied(l, *again) != second) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Lottery kLotteries[] = {makeLottery(49, 6), makeLottery(25, 5)};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Lottery& l : kLotteries) {
        if (const auto section = parseClipboardText(text, l.catalogue, l.record.bonusSetSize))
            roundTrip(l, *section);

        // The same bytes as a filter file: every section that reads.
        std::vector<std::string> lines;
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            lines.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        for (const std::string& title : usableTitles(lines, l.catalogue.balls())) {
            const auto at = findSection(lines, title);
            const auto header = parseSectionHeader(lines[*at]);
            const auto ctx = contextForHeader(*header, l.catalogue, l.record.bonusSetSize, false);
            if (!ctx) continue;
            if (const auto section = parseSectionBody(*header, sectionBody(lines, *at), *ctx))
                roundTrip(l, *section);
        }
        (void)withoutSection(lines, "x");
    }
    return 0;
}
