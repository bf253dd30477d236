#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/filters/user_ranges.h"

namespace sorvanta {

// The "User defined" dialog of a user category (22 or 23) as a model: the
// category's ranges, the used-value marks of the domain, and the edit mode with
// its two spins. A value belongs to one range only.
//
// Outside edit mode: New, Edit and Delete work on the list. In edit mode the
// low and high spins move within the free values: low <= high always (a spin
// moved past the other stops at its value); the high spin moved up onto a used
// value makes the range the next free run above, the low spin moved down onto a
// used value the next free run below, and the move is refused when there is no
// such run; the spins never leave the domain. Set stores the range.
class UserRangeEditor {
public:
    UserRangeEditor(const UserFilterBlock& block, int category, int highest, int balls);

    int category() const { return category_; }
    UserDomain domain() const { return domain_; }
    const std::vector<UserRange>& ranges() const { return ranges_; }
    // "%d - %d" for every range.
    std::vector<std::string> listTexts() const;

    bool editing() const { return editSlot_ >= 0; }
    int editSlot() const { return editSlot_; }
    int low() const { return low_; }
    int high() const { return high_; }
    bool used(int value) const;

    // "&New" is enabled outside edit mode while fewer than 11 ranges exist.
    bool canAddRange() const;
    // Proposes the first free value and the end of its free run as a new range at
    // the end of the list. False (nothing happens) when no value is free.
    bool newRange();
    // Edit mode for range `index`; its values become free.
    bool editRange(int index);
    // Removes range `index` (the dialog asks first).
    bool deleteRange(int index);
    // Moves a spin by one step (+1 up, -1 down). False when the move is refused.
    bool stepLow(int delta);
    bool stepHigh(int delta);
    // A value typed into a spin's edit: accepted when it lies within the free run
    // of the edited range (the other spin's limit kept), else refused.
    bool setLow(int value);
    bool setHigh(int value);
    // "&Set": stores the edited range, sorts the ranges by low, leaves edit mode.
    bool commit();
    // "Cancel" in edit mode: abandons the edit.
    void abandonEdit();

    // The ranges in the form of the user filter block (storeUserRanges), unused
    // slots zero.
    std::array<UserRange, kMaxUserRanges> stored() const;

private:
    void markUsed();
    int runStart(int v) const;  // first value of the free run holding v
    int runEnd(int v) const;    // last value of the free run holding v

    int category_;
    UserDomain domain_;
    std::vector<UserRange> ranges_;
    std::vector<bool> used_;  // by value - domain.low
    int editSlot_ = -1;       // the edited slot; ranges_.size() for a new range
    int low_ = 0;
    int high_ = 0;
};

}  // namespace sorvanta
