#include "core/session/user_range_commands.h"

#include "core/lottery/lottery_file.h"
#include "core/session/filter_commands.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

Expected<UserRangeSave> saveUserRanges(Workspace& ws, int category,
                                       const std::array<UserRange, 11>& ranges) {
    if (auto may = mayEditUserRanges(ws, category); !may) return may.problem();
    if (!storeUserRanges(ws, category, ranges)) return UserRangeSave::Unchanged;
    WorkspaceState& s = st(ws);
    if (auto saved = saveCurrentLottery(ws.fs(), s.lottery, s.userFilters); !saved)
        return saved.problem();
    return UserRangeSave::Saved;
}

}  // namespace sorvanta
