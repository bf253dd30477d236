#include "core/filters/user_range_editor.h"

#include <algorithm>

#include "core/base/numbered_strings.h"

namespace sorvanta {

UserRangeEditor::UserRangeEditor(const UserFilterBlock& block, int category, int highest, int balls)
    : category_(category), domain_(userDomain(category, highest, balls)) {
    if (const UserRange* r = userRangesOf(block, category)) {
        const int n = userRangeCount(r);
        for (int i = 0; i < n; ++i) ranges_.push_back(r[i]);
    }
    markUsed();
}

void UserRangeEditor::markUsed() {
    used_.assign(static_cast<size_t>(std::max(0, domain_.high - domain_.low + 1)), false);
    for (size_t i = 0; i < ranges_.size(); ++i) {
        if (static_cast<int>(i) == editSlot_) continue;
        for (int v = std::max(ranges_[i].low, domain_.low);
             v <= std::min(ranges_[i].high, domain_.high); ++v)
            used_[static_cast<size_t>(v - domain_.low)] = true;
    }
}

bool UserRangeEditor::used(int v) const {
    if (v < domain_.low || v > domain_.high) return true;
    return used_[static_cast<size_t>(v - domain_.low)];
}

int UserRangeEditor::runStart(int v) const {
    while (v > domain_.low && !used(v - 1)) --v;
    return v;
}

int UserRangeEditor::runEnd(int v) const {
    while (v < domain_.high && !used(v + 1)) ++v;
    return v;
}

std::vector<std::string> UserRangeEditor::listTexts() const {
    std::vector<std::string> out;
    for (const UserRange& r : ranges_) out.push_back(strprintf("%d - %d", r.low, r.high));
    return out;
}

bool UserRangeEditor::canAddRange() const {
    return !editing() && static_cast<int>(ranges_.size()) < kMaxUserRanges;
}

bool UserRangeEditor::newRange() {
    if (!canAddRange()) return false;
    for (int v = domain_.low; v <= domain_.high; ++v) {
        if (used(v)) continue;
        editSlot_ = static_cast<int>(ranges_.size());
        low_ = v;
        high_ = runEnd(v);
        return true;
    }
    return false;
}

bool UserRangeEditor::editRange(int index) {
    if (editing() || index < 0 || index >= static_cast<int>(ranges_.size())) return false;
    editSlot_ = index;
    low_ = std::clamp(ranges_[static_cast<size_t>(index)].low, domain_.low, domain_.high);
    high_ = std::clamp(ranges_[static_cast<size_t>(index)].high, low_, domain_.high);
    markUsed();
    return true;
}

bool UserRangeEditor::deleteRange(int index) {
    if (editing() || index < 0 || index >= static_cast<int>(ranges_.size())) return false;
    ranges_.erase(ranges_.begin() + index);
    markUsed();
    return true;
}

bool UserRangeEditor::stepHigh(int delta) {
    if (!editing() || delta == 0) return false;
    if (delta < 0) {
        if (high_ <= low_) return false;  // stops at the low spin's value
        --high_;
        return true;
    }
    const int next = high_ + 1;
    if (next > domain_.high) return false;
    if (!used(next)) {
        high_ = next;
        return true;
    }
    for (int v = next + 1; v <= domain_.high; ++v)
        if (!used(v)) {
            low_ = v;
            high_ = runEnd(v);
            return true;
        }
    return false;
}

bool UserRangeEditor::stepLow(int delta) {
    if (!editing() || delta == 0) return false;
    if (delta > 0) {
        if (low_ >= high_) return false;  // stops at the high spin's value
        ++low_;
        return true;
    }
    const int next = low_ - 1;
    if (next < domain_.low) return false;
    if (!used(next)) {
        low_ = next;
        return true;
    }
    for (int v = next - 1; v >= domain_.low; --v)
        if (!used(v)) {
            high_ = v;
            low_ = runStart(v);
            return true;
        }
    return false;
}

bool UserRangeEditor::setLow(int value) {
    if (!editing() || value > high_ || value < runStart(low_)) return false;
    low_ = value;
    return true;
}

bool UserRangeEditor::setHigh(int value) {
    if (!editing() || value < low_ || value > runEnd(high_)) return false;
    high_ = value;
    return true;
}

bool UserRangeEditor::commit() {
    if (!editing()) return false;
    const UserRange r{low_, high_};
    if (editSlot_ >= static_cast<int>(ranges_.size()))
        ranges_.push_back(r);
    else
        ranges_[static_cast<size_t>(editSlot_)] = r;
    std::stable_sort(ranges_.begin(), ranges_.end(),
                     [](const UserRange& a, const UserRange& b) { return a.low < b.low; });
    editSlot_ = -1;
    markUsed();
    return true;
}

void UserRangeEditor::abandonEdit() {
    editSlot_ = -1;
    markUsed();
}

std::array<UserRange, kMaxUserRanges> UserRangeEditor::stored() const {
    std::array<UserRange, kMaxUserRanges> out{};
    for (size_t i = 0; i < ranges_.size() && i < out.size(); ++i) out[i] = ranges_[i];
    return out;
}

}  // namespace sorvanta
