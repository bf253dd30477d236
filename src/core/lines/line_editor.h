#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/user_prompt.h"
#include "core/history/draw_record.h"
#include "core/lines/line.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The Line Editor's model: a copy of the current lines, always in line order
// without a second copy of any line, at most kLineEditorCapacity of them, with
// the editor's operations and texts. "&Done" hands the lines back through the
// session (finishLineEditor).

inline constexpr int kLineEditorCapacity = 32767;
inline constexpr const char* kLineEditorTooLarge =
    "The list of lines is too large to load into the line editor.\n"
    "Do you want to open the line editor anyway?";
inline constexpr const char* kRemoveAllLinesQuestion = "Do you want to remove all the lines?";

// The separators of the clipboard form ("Select Line Format").
enum class LineFormat { Comma, Dash, Space };
char lineFormatSeparator(LineFormat format);

// What a paste took and what it left out.
struct PasteResult {
    int taken = 0;       // lines added
    int notFitting = 0;  // rows that are no line of this lottery
    int duplicates = 0;  // lines already in the list (or twice in the text)
    int noBonus = 0;     // lines without bonus numbers when none could be given
    int overflow = 0;    // lines that found the editor full
};
// The message after a paste ("" when every row was taken or was empty).
std::string pasteReportText(const PasteResult& result);

class LineEditorList {
public:
    LineEditorList() = default;

    // The lines to edit: the current lines when there are fewer than
    // kLineEditorCapacity + 1. Otherwise the question kLineEditorTooLarge: No
    // gives false (the editor does not open); Yes an empty editor, which then
    // keeps the current lines unless lines are added to it (tooLarge()).
    bool open(const LineList& current, UserPrompt& prompt);

    const std::vector<Line>& lines() const { return lines_; }
    int count() const { return static_cast<int>(lines_.size()); }
    bool full() const { return count() >= kLineEditorCapacity; }
    // Add, Edit, Delete or Load History changed the lines.
    bool modified() const { return modified_; }
    // Load History filled the list (the line-set title no longer applies).
    bool historyLoaded() const { return historyLoaded_; }
    // The editor opened empty because the current lines were too many.
    bool tooLarge() const { return tooLarge_; }
    // True while the editor holds what it was opened with (for tooLarge()).
    bool untouched() const { return untouched_; }

    // The row of a line, or -1.
    int rowOf(const Line& line) const;

    // "&Add Line": inserts the line in order and returns its row; a line already
    // present gives "Entry %s\nis already included in the list." and -1.
    int add(const Line& line, const LotteryDefinition& lottery, UserPrompt& prompt);
    // "&Edit Line": replaces row `row` by `line` at its place in order and returns
    // its new row. A line equal to another row gives the message above; the old
    // row then stays and -1 is returned.
    int replace(int row, const Line& line, const LotteryDefinition& lottery, UserPrompt& prompt);
    // "&Delete Line": removes the row; returns the row to select (the one now at
    // that place, or the last; -1 when none is left).
    int remove(int row);
    // "D&elete All" (after its question): empties the list; `modified` stays.
    void clear();

    // "&Paste": reads the clipboard text row by row. A row holds numbers
    // separated by blanks, tabs, commas, semicolons, dashes, plus signs, quotes
    // or bars, with or without leading zeros; it is a line when it holds
    // ballsDrawn different numbers in 1..highestNumber and, with a separate bonus
    // set, either no bonus numbers or bonusBallsDrawn different ones in
    // 1..bonusSetSize. Main and bonus numbers are sorted. Lines without their
    // bonus numbers get them from `giveBonus` (the Filters window's Bonus Balls
    // choice), which returns false when it has none to give. Every other row
    // with any content, and every line already present, is left out and counted.
    // `modified` stays as it is.
    PasteResult paste(std::string_view text, const LotteryDefinition& lottery,
                      const std::function<bool(LineList& lines)>& giveBonus);

    // "&Copy": every line as one text row ending in CR LF, each value "%02d",
    // the main numbers then (with a separate bonus set) the bonus numbers, all
    // joined by `separator`.
    std::string copyText(const LotteryDefinition& lottery, char separator) const;

    // "&Load History": the newest `statsRange` draws, newest first, as lines
    // (with a separate bonus set with their bonus numbers), each inserted in
    // order; a draw line already present gives the "already included" message.
    // Returns the number of lines added.
    int loadHistory(const DrawList& draws, int statsRange, const LotteryDefinition& lottery,
                    UserPrompt& prompt);

    // The lines as a line list (for a check).
    bool toLineList(LineList& out, UserPrompt* prompt) const;

private:
    int insert(const Line& line, const LotteryDefinition& lottery, UserPrompt* prompt);

    std::vector<Line> lines_;
    bool modified_ = false;
    bool historyLoaded_ = false;
    bool tooLarge_ = false;
    bool untouched_ = true;
};

}  // namespace sorvanta
