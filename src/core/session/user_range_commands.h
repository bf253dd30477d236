#pragma once

#include <array>

#include "core/base/problem.h"
#include "core/lottery/lottery_definition.h"
#include "core/session/workspace.h"

namespace sorvanta {

enum class UserRangeSave {
    Unchanged,  // the ranges were those stored: nothing written
    Saved,      // stored in the user filter block and the lottery file written
};

// OK of the User defined dialog followed by saving the lottery: stores the ranges
// of user category 22 or 23 (storeUserRanges, which rebuilds the lookups, labels
// and sizes) and writes the lottery file with its user filter block. Refused,
// as "&Edit Filters" is, while the current filter set selects a group of it.
// When the lottery file cannot be written, the workspace keeps the new ranges
// (as the dialog's OK would) and the problem is returned.
Expected<UserRangeSave> saveUserRanges(Workspace& ws, int category,
                                       const std::array<UserRange, 11>& ranges);

}  // namespace sorvanta
