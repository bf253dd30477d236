#include "core/history/history_merge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"

namespace sorvanta {

Choice duplicateDateChoice(const std::string& dateText) {
    Choice c;
    c.id = "duplicate-date";
    c.text = formatNumbered(37, dateText.c_str());
    c.options = {"&Accept the new entry", "Accept all &duplicate entries",
                 "&Reject all duplicate entries", "&Cancel history import"};
    c.defaultIndex = kDuplicateAcceptThis;
    return c;
}

HistoryMerge::HistoryMerge(const HistoryImportTarget& target)
    : fs_(target.fs),
      prompt_(target.prompt),
      lot_(target.lottery),
      dateOrder_(target.dateOrder),
      draws_(target.draws) {
    for (const DrawRecord& d : draws_)
        existingKeys_.insert(dateKey(d.date, d.drawOfDay, dateOrder_));
    // The file's draws of days that are not play days are not in memory, but
    // the save keeps them: a draw of their date is a duplicate all the same.
    for (int key : hiddenDrawKeys(fs_, lot_, dateOrder_)) existingKeys_.insert(key);
}

void HistoryMerge::setDuplicates(Duplicates d) {
    acceptAll_ = d == Duplicates::AcceptAll;
    rejectAll_ = d == Duplicates::RejectAll;
}

HistoryMerge::Settled HistoryMerge::settle(int key, const std::string& shownDate) {
    if (!inHistory(key)) return Settled::Add;
    if (rejectAll_) {
        ++skipped_;
        return Settled::Skip;
    }
    if (!acceptAll_) {
        const int choice = prompt_.choose(duplicateDateChoice(shownDate));
        if (choice < 0 || choice == kDuplicateCancel) return Settled::Stop;
        if (choice == kDuplicateRejectAll) {
            rejectAll_ = true;
            ++skipped_;
            return Settled::Skip;
        }
        if (choice == kDuplicateAcceptAll) acceptAll_ = true;
    }
    return Settled::Replace;
}

void HistoryMerge::add(const DrawRecord& draw, int key, bool replaces) {
    waiting_.push_back(draw);
    waitingKeys_.insert(key);
    if (replaces) replaceKeys_.insert(key);
}

Expected<void> HistoryMerge::commit() {
    // Newest first by date key; one sort rather than an insertion per draw
    // (imports of thousands of draws). The kept draws of the history come
    // first, then the waiting ones (index past the history's end).
    std::vector<std::pair<int, size_t>> order;
    order.reserve(draws_.size() + waiting_.size());
    for (size_t i = 0; i < draws_.size(); ++i) {
        const int key = dateKey(draws_[i].date, draws_[i].drawOfDay, dateOrder_);
        if (!replaceKeys_.count(key)) order.emplace_back(key, i);
    }
    for (size_t i = 0; i < waiting_.size(); ++i)
        order.emplace_back(dateKey(waiting_[i].date, waiting_[i].drawOfDay, dateOrder_),
                           draws_.size() + i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    DrawList merged;
    merged.reserve(order.size());
    // Waiting draws never share a key with a kept one (settle saw to it); two
    // kept draws on one date stay both, as the history held them.
    for (const auto& [key, i] : order)
        if (key >= 0) merged.push_back(i < draws_.size() ? draws_[i] : waiting_[i - draws_.size()]);
    if (auto saved = saveHistoryInUse(fs_, prompt_, lot_, dateOrder_, merged); !saved) return saved;
    draws_ = std::move(merged);
    return {};
}

}  // namespace sorvanta
