#pragma once

#include "core/reduction/reduction_types.h"

namespace sorvanta {

// The state of the Line Set Reduction Setup dialog: the chosen values and which
// choices are enabled. The dialog shows it; the rules live here.
struct ReductionSetup {
    ReductionRequest request;           // Standard, K = 1, M = 3, minimum entries, 100 passes
    bool severalEntriesEnabled = true;  // "At least 2" .. "At least 10"
    bool passesEnabled = true;
    bool fiveCorrectEnabled = true;  // "At least &5"
    int ballsDrawn = 6;
    bool quintMemory = true;

    // The dialog as it opens. `quintMemory`: C(P, 5) + 1 counters could be allocated.
    static ReductionSetup initial(int ballsDrawn, bool quintMemory);
    void chooseOptimum();
    void chooseStandard();
    // OK: the code the dialog returns (M, or M + ballsDrawn for the minimum list).
    int code() const { return reductionCode(request, ballsDrawn); }
};

}  // namespace sorvanta
