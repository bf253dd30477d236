#pragma once

#include <string>
#include <unordered_set>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/user_prompt.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The history an import merges into: `draws` (newest first) of `lottery`, in
// the date order `dateOrder`, saved through `fs`; questions and messages go to
// `prompt`.
struct HistoryImportTarget {
    FileSystem& fs;
    UserPrompt& prompt;
    const LotteryDefinition& lottery;
    int dateOrder;
    DrawList& draws;
};

// The choices of the Duplicate Date question ("duplicate-date"), in order.
inline constexpr int kDuplicateAcceptThis = 0;  // "&Accept the new entry"
inline constexpr int kDuplicateAcceptAll = 1;   // "Accept all &duplicate entries"
inline constexpr int kDuplicateRejectAll = 2;   // "&Reject all duplicate entries"
inline constexpr int kDuplicateCancel = 3;      // "&Cancel history import"
Choice duplicateDateChoice(const std::string& dateText);

// The one merge path of every import of draws (history text, results files):
// draws that passed their source's checks wait here, dates the history holds
// already are settled with the Duplicate Date choice, and the history changes
// only in commit(), in one step.
//
//   HistoryMerge merge(target);
//   for each draw: merge.settle(key, shownDate) -> Stop ends (nothing changes),
//                  Skip leaves the draw out, Add / Replace -> merge.add(draw, key, ...)
//   merge.commit();   // replaced draws leave, new ones go in, the file is saved
//
// Keys are dateKey values (day number * 10 + draw of day).
class HistoryMerge {
public:
    explicit HistoryMerge(const HistoryImportTarget& target);

    // How duplicates are settled before any question: Ask asks for each one
    // until "Accept all" or "Reject all" is chosen.
    enum class Duplicates { Ask, AcceptAll, RejectAll };
    void setDuplicates(Duplicates d);

    enum class Settled { Add, Replace, Skip, Stop };
    // For a draw of date key `key`: Add when the history holds no draw of that
    // key; otherwise the Duplicate Date choice (with `shownDate`) or the
    // choice made for all: Replace, Skip (counted as skipped) or Stop (Cancel).
    Settled settle(int key, const std::string& shownDate);

    bool inHistory(int key) const { return existingKeys_.count(key) != 0; }
    bool waiting(int key) const { return waitingKeys_.count(key) != 0; }
    // A draw joins the waiting list; with `replaces` the history's draw of the
    // same key leaves at the commit.
    void add(const DrawRecord& draw, int key, bool replaces);
    // Room for `count` more waiting draws (a caller that knows how many come).
    void reserve(size_t count) {
        waiting_.reserve(waiting_.size() + count);
        waitingKeys_.reserve(waitingKeys_.size() + count);
    }
    // Counts a draw left out by its source (a refused line).
    void countSkipped() { ++skipped_; }

    // Merges the waiting draws into the history and saves it. The save's problem
    // when it failed: the history is then unchanged.
    Expected<void> commit();

    int waitingCount() const { return static_cast<int>(waiting_.size()); }
    int replacedCount() const { return static_cast<int>(replaceKeys_.size()); }
    int skippedCount() const { return skipped_; }

private:
    FileSystem& fs_;
    UserPrompt& prompt_;
    const LotteryDefinition& lot_;
    const int dateOrder_;
    DrawList& draws_;
    std::unordered_set<int> existingKeys_;
    DrawList waiting_;
    std::unordered_set<int> waitingKeys_;
    std::unordered_set<int> replaceKeys_;
    int skipped_ = 0;
    bool acceptAll_ = false;
    bool rejectAll_ = false;
};

}  // namespace sorvanta
