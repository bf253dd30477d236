#include "core/session/user_range_commands.h"

#include "core/lottery/lottery_file.h"
#include "core/session/filter_commands.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

UserRangeSave saveUserRanges(Workspace& ws, int category, const std::array<UserRange, 11>& ranges) {
    if (!mayEditUserRanges(ws, category)) return UserRangeSave::InUse;
    if (!storeUserRanges(ws, category, ranges)) return UserRangeSave::Unchanged;
    WorkspaceState& s = st(ws);
    return saveCurrentLottery(ws.fs(), ws.prompt(), s.lottery, s.userFilters)
               ? UserRangeSave::Saved
               : UserRangeSave::WriteFailed;
}

}  // namespace sorvanta
