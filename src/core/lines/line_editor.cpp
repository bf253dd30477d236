/*
 * Keeps a sorted vector of distinct lines and converts it to and from clipboard text, drawn
 * results and a LineList. After open has sorted its copy, new lines enter through insert, which
 * searches by halving, so the order must hold between calls. Clipboard rows pass through readRow,
 * and paste tallies its verdicts for pasteReportText. Values travel in eight slots: main numbers
 * from slot 0, bonus numbers from slot 6 even when only five main numbers exist.
 */
#include "core/lines/line_editor.h"

#include <algorithm>
#include <new>

#include "core/base/numbered_strings.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

namespace {

// A count other than 5 is treated as 6, so the result fits the six main slots.
int ballsOf(const LotteryDefinition& lottery) {
    return lottery.ballsDrawn == 5 ? 5 : 6;
}
// The clamp keeps bonus indexes within slots 6 and 7.
int bonusOf(const LotteryDefinition& lottery) {
    return lottery.separateBonusSet ? std::clamp(lottery.bonusBallsDrawn, 0, 2) : 0;
}

bool isSeparator(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case ',':
        case ';':
        case '-':
        case '+':
        case '"':
        case '\'':
        case '|':
            return true;
        default:
            return false;
    }
}

// NoBonus means the main numbers are good but the bonus numbers are absent; the line is still
// filled in, with zeros in the bonus slots, so that paste can have them supplied.
enum class RowKind { Empty, NotFitting, Complete, NoBonus };

// One clipboard row read as a line of the lottery.
RowKind readRow(std::string_view row, const LotteryDefinition& lottery, Line& line) {
    const int balls = ballsOf(lottery), bonus = bonusOf(lottery);
    std::vector<int> values;
    size_t i = 0;
    while (i < row.size()) {
        const char c = row[i];
        if (c >= '0' && c <= '9') {
            long v = 0;
            while (i < row.size() && row[i] >= '0' && row[i] <= '9') {
                // The cap keeps a long run of digits from overflowing: the next step reaches at
                // most 10,000,009 before it is cut back.
                v = std::min(v * 10 + (row[i] - '0'), 1'000'000L);
                ++i;
            }
            values.push_back(static_cast<int>(v));
            if (values.size() > static_cast<size_t>(balls + bonus)) return RowKind::NotFitting;
        } else if (isSeparator(c) || c == '\r') {
            ++i;
        } else {
            return RowKind::NotFitting;
        }
    }
    if (values.empty()) return RowKind::Empty;
    // With 6 main balls and 1 bonus ball, 7 values are complete, 6 lack the bonus and 5 do not
    // fit. With no bonus balls, the main numbers alone are complete.
    const bool complete = values.size() == static_cast<size_t>(balls + bonus);
    const bool mainOnly = bonus > 0 && values.size() == static_cast<size_t>(balls);
    if (!complete && !mainOnly) return RowKind::NotFitting;
    LineValues v{};
    for (int k = 0; k < balls; ++k) {
        const int n = values[static_cast<size_t>(k)];
        if (n < 1 || n > lottery.highestNumber) return RowKind::NotFitting;
        v[static_cast<size_t>(k)] = n;
    }
    // Sorting puts equal numbers side by side, which adjacent_find needs. It covers only the drawn
    // slots, so the 0 in slot 5 of a 5-ball line does not move to the front.
    std::sort(v.begin(), v.begin() + balls);
    if (std::adjacent_find(v.begin(), v.begin() + balls) != v.begin() + balls)
        return RowKind::NotFitting;
    if (complete) {
        for (int b = 0; b < bonus; ++b) {
            const int n = values[static_cast<size_t>(balls + b)];
            if (n < 1 || n > lottery.bonusSetSize) return RowKind::NotFitting;
            v[static_cast<size_t>(6 + b)] = n;
        }
        // Bonus numbers are compared only with each other; one may equal a main number.
        if (bonus == 2) {
            if (v[6] == v[7]) return RowKind::NotFitting;
            if (v[7] < v[6]) std::swap(v[6], v[7]);
        }
    }
    line = toLine(v);
    return complete ? RowKind::Complete : RowKind::NoBonus;
}

// `one` is returned unformatted, while `many` needs a %d for the count.
std::string plural(int n, const char* one, const char* many) {
    return n == 1 ? std::string(one) : strprintf(many, n);
}

}  // namespace

// isSeparator accepts each of these characters, so copied rows can be pasted back.
char lineFormatSeparator(LineFormat format) {
    switch (format) {
        case LineFormat::Comma:
            return ',';
        case LineFormat::Dash:
            return '-';
        case LineFormat::Space:
            return ' ';
    }
    return ',';
}

std::string pasteReportText(const PasteResult& r) {
    std::vector<std::string> parts;
    if (r.notFitting > 0)
        parts.push_back(plural(r.notFitting,
                               "1 pasted row does not fit this lottery and was skipped.",
                               "%d pasted rows do not fit this lottery and were skipped."));
    if (r.duplicates > 0)
        parts.push_back(plural(r.duplicates,
                               "1 pasted line is already in the list and was skipped.",
                               "%d pasted lines are already in the list and were skipped."));
    if (r.noBonus > 0)
        parts.push_back(plural(r.noBonus, "1 pasted line has no bonus numbers and was skipped.",
                               "%d pasted lines have no bonus numbers and were skipped.") +
                        "\nChoose the bonus balls in the Filters window to have them given.");
    if (r.overflow > 0)
        parts.push_back(
            strprintf("The line editor holds at most %s lines: ",
                      groupThousands(kLineEditorCapacity).c_str()) +
            plural(r.overflow, "1 pasted line was left out.", "%d pasted lines were left out."));
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : "\n\n") + p;
    return text;
}

// The state is reset before the question, so answering No also leaves an empty list. 32767 lines
// load; 32768 bring up the question.
bool LineEditorList::open(const LineList& current, UserPrompt& prompt) {
    lines_.clear();
    modified_ = historyLoaded_ = tooLarge_ = false;
    untouched_ = true;
    if (current.count() > kLineEditorCapacity) {
        if (prompt.askYesNo(kLineEditorTooLarge) != Answer::Yes) return false;
        tooLarge_ = true;
        return true;
    }
    try {
        lines_.assign(current.begin(), current.end());
    } catch (const std::bad_alloc&) {
        lines_.clear();  // the box ran out of space: it is emptied
        return true;
    }
    // The list box keeps its lines in order, one copy of each.
    std::sort(lines_.begin(), lines_.end());
    // unique drops only equal neighbours, so it has to follow the sort.
    lines_.erase(std::unique(lines_.begin(), lines_.end()), lines_.end());
    return true;
}

int LineEditorList::rowOf(const Line& line) const {
    const auto it = std::lower_bound(lines_.begin(), lines_.end(), line);
    return it != lines_.end() && *it == line ? static_cast<int>(it - lines_.begin()) : -1;
}

// Capacity and modified_ are left to the callers. A null prompt keeps duplicates silent, which
// paste uses because it counts them instead.
int LineEditorList::insert(const Line& line, const LotteryDefinition& lottery, UserPrompt* prompt) {
    const auto it = std::lower_bound(lines_.begin(), lines_.end(), line);
    if (it != lines_.end() && *it == line) {
        if (prompt)
            prompt->inform(strprintf("Entry %s\nis already included in the list.",
                                     formatLine(line, lottery).c_str()),
                           MessageIcon::Warning);
        return -1;
    }
    // The index is taken first because inserting invalidates `it`.
    const auto row = it - lines_.begin();
    lines_.insert(it, line);
    untouched_ = false;
    return static_cast<int>(row);
}

// A full list and a duplicate both give -1, but only the duplicate shows a message.
int LineEditorList::add(const Line& line, const LotteryDefinition& lottery, UserPrompt& prompt) {
    if (full()) return -1;
    const int row = insert(line, lottery, &prompt);
    if (row >= 0) modified_ = true;
    return row;
}

int LineEditorList::replace(int row, const Line& line, const LotteryDefinition& lottery,
                            UserPrompt& prompt) {
    if (row < 0 || row >= count()) return -1;
    const Line old = lines_[static_cast<size_t>(row)];
    // The old line leaves first, so a row saved unchanged does not meet itself as a duplicate, and
    // a full list has room. The result can be another row: with 10, 20, 30, replacing row 0 by 25
    // gives row 1.
    lines_.erase(lines_.begin() + row);
    const int at = insert(line, lottery, &prompt);
    if (at < 0) {
        lines_.insert(lines_.begin() + row, old);  // the old line stays
        return -1;
    }
    modified_ = true;
    return at;
}

int LineEditorList::remove(int row) {
    if (row < 0 || row >= count()) return count() > 0 ? std::min(row, count() - 1) : -1;
    lines_.erase(lines_.begin() + row);
    modified_ = true;
    untouched_ = false;
    if (lines_.empty()) return -1;
    // Removing row 4 of 5 leaves rows 0 to 3, so min(4, 3) selects row 3.
    return std::min(row, count() - 1);
}

// untouched_ is cleared even if the list was already empty, which tells an emptied editor from one
// that opened empty.
void LineEditorList::clear() {
    lines_.clear();
    untouched_ = false;
}

PasteResult LineEditorList::paste(std::string_view text, const LotteryDefinition& lottery,
                                  const std::function<bool(LineList&)>& giveBonus) {
    PasteResult r;
    LineList lacking;
    // Fullness is tested first, so once the list is full, a line already in it counts as overflow
    // and not as a duplicate.
    auto take = [&](const Line& line) {
        if (full()) {
            ++r.overflow;
        } else if (insert(line, lottery, nullptr) < 0) {
            ++r.duplicates;
        } else {
            ++r.taken;
        }
    };
    size_t start = 0;
    // CR and LF each end a row, so a CR LF pair yields an extra empty row, which is not counted.
    // After a final line break start equals text.size(), which substr accepts as an empty row.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        Line line{};
        switch (readRow(text.substr(start, end - start), lottery, line)) {
            case RowKind::Empty:
                break;
            case RowKind::NotFitting:
                ++r.notFitting;
                break;
            case RowKind::Complete:
                take(line);
                break;
            case RowKind::NoBonus:
                // These lines wait for one giveBonus call after the loop, so complete rows take
                // the free places first. A line that cannot be stored for want of memory counts as
                // noBonus.
                if (!lacking.append(line)) ++r.noBonus;
                break;
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    if (!lacking.empty()) {
        if (giveBonus && giveBonus(lacking)) {
            for (const Line& line : lacking) take(line);
        } else {
            r.noBonus += static_cast<int>(lacking.count());
        }
    }
    return r;
}

std::string LineEditorList::copyText(const LotteryDefinition& lottery, char separator) const {
    const int balls = ballsOf(lottery), bonus = bonusOf(lottery);
    std::string out;
    // Two digits and a separator per value, less the last separator, plus CR LF: 7 values take 14
    // + 6 + 2 = 22 = 3 * 7 + 1 characters.
    out.reserve(lines_.size() * static_cast<size_t>(3 * (balls + bonus) + 1));
    for (const Line& l : lines_) {
        const LineValues v = toValues(l);
        for (int i = 0; i < balls + bonus; ++i) {
            if (i > 0) out += separator;
            // With 5 balls, i = 5 reads slot 6 + 5 - 5 = 6 and so skips the unused slot 5.
            const int n =
                i < balls ? v[static_cast<size_t>(i)] : v[static_cast<size_t>(6 + i - balls)];
            out += strprintf("%02d", n);
        }
        out += "\r\n";
    }
    return out;
}

int LineEditorList::loadHistory(const DrawList& draws, int statsRange,
                                const LotteryDefinition& lottery, UserPrompt& prompt) {
    const int balls = ballsOf(lottery);
    // A negative range loads nothing, and one beyond the history loads all of it.
    const int n = std::clamp(statsRange, 0, static_cast<int>(draws.size()));
    int added = 0;
    for (int d = 0; d < n && !full(); ++d) {
        const DrawRecord& draw = draws[static_cast<size_t>(d)];
        LineValues v{};
        for (int i = 0; i < balls; ++i) v[static_cast<size_t>(i)] = draw.numbers[i];
        std::sort(v.begin(), v.begin() + balls);
        if (lottery.separateBonusSet) {
            v[6] = draw.bonus[0];
            v[7] = lottery.bonusBallsDrawn >= 2 ? draw.bonus[1] : 0;
        }
        if (insert(toLine(v), lottery, &prompt) >= 0) ++added;
    }
    // Both flags are set even when no draw was added, for instance with a range of 0.
    modified_ = true;
    historyLoaded_ = true;
    return added;
}

// On failure `out` may hold the first part of the lines.
bool LineEditorList::toLineList(LineList& out, UserPrompt* prompt) const {
    out.clear();
    return out.append(lines_.data(), lines_.size(), prompt);
}

}  // namespace sorvanta
