#include "core/reduction/reduction_setup.h"

namespace sorvanta {

ReductionSetup ReductionSetup::initial(int ballsDrawn, bool quintMemory) {
    ReductionSetup s;
    s.ballsDrawn = ballsDrawn;
    s.quintMemory = quintMemory;
    s.fiveCorrectEnabled = ballsDrawn == 6;
    return s;
}

void ReductionSetup::chooseOptimum() {
    request.mode = ReductionMode::Optimum;
    request.winningEntries = 1;
    if (request.numbersCorrect == 5) request.numbersCorrect = 4;
    request.optimiseFor = OptimiseFor::MinimumEntries;
    severalEntriesEnabled = false;
    passesEnabled = false;
    if (!quintMemory) fiveCorrectEnabled = false;
}

void ReductionSetup::chooseStandard() {
    request.mode = ReductionMode::Standard;
    severalEntriesEnabled = true;
    passesEnabled = true;
    fiveCorrectEnabled = ballsDrawn == 6;
}

}  // namespace sorvanta
