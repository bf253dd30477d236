// The Line Editor's Paste: any bytes as clipboard text, pasted into an editor of
// a lottery shape chosen by the first byte, once with bonus numbers to give and
// once without. The editor then holds valid lines in order, each once, every
// row is accounted for, and the editor's Copy text pastes back to the same lines
// in every separator.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/lines/line_editor.h"
#include "core/lines/line_list.h"
#include "fuzz_lottery.h"

namespace {

using namespace sorvanta;

void checkLines(const LineEditorList& editor, const LotteryDefinition& lot) {
    const auto& lines = editor.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && !(lines[i - 1] < lines[i])) __builtin_trap();
        const Line& l = lines[i];
        for (int k = 0; k < lot.ballsDrawn; ++k) {
            if (l.numbers[k] < 1 || l.numbers[k] > lot.highestNumber) __builtin_trap();
            if (k > 0 && l.numbers[k] <= l.numbers[k - 1]) __builtin_trap();
        }
        for (int k = lot.ballsDrawn; k < 6; ++k)
            if (l.numbers[k] != 0) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const LotteryDefinition lot = fuzz::lotteryFromByte(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::function<bool(LineList&)> noBonus = [](LineList&) { return false; };
    const std::function<bool(LineList&)> someBonus = [&lot](LineList& lines) {
        // Gives every line the first bonus numbers of the set, as a Bonus Balls choice would.
        LineList given;
        for (Line l : lines) {
            for (int b = 0; b < lot.bonusBallsDrawn && b < 2; ++b)
                l.bonus[b] = static_cast<std::uint8_t>(b + 1);
            given.append(l, nullptr);
        }
        lines = std::move(given);
        return true;
    };
    for (const auto* give : {&noBonus, &someBonus}) {
        LineEditorList editor;
        const PasteResult r = editor.paste(text, lot, *give);
        if (r.taken != editor.count() || r.taken < 0 || r.notFitting < 0 || r.duplicates < 0 ||
            r.noBonus < 0 || r.overflow < 0)
            __builtin_trap();
        (void)pasteReportText(r);
        checkLines(editor, lot);
        // A second paste of the same text finds every line present.
        const PasteResult twice = editor.paste(text, lot, *give);
        if (twice.taken != 0 || editor.count() != r.taken) __builtin_trap();
        for (LineFormat f : {LineFormat::Comma, LineFormat::Dash, LineFormat::Space}) {
            LineEditorList copy;
            const PasteResult back =
                copy.paste(editor.copyText(lot, lineFormatSeparator(f)), lot, noBonus);
            if (back.taken != editor.count() || copy.lines() != editor.lines()) __builtin_trap();
        }
        LineList list;
        (void)editor.toLineList(list, nullptr);
    }
    return 0;
}
