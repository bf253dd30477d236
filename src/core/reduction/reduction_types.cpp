#include "core/reduction/reduction_types.h"

#include <algorithm>

namespace sorvanta {

int reductionCode(const ReductionRequest& request, int ballsDrawn) {
    return request.mode == ReductionMode::Optimum ? request.numbersCorrect + ballsDrawn
                                                  : request.numbersCorrect;
}

ReductionRequest decodeReductionCode(int code, int ballsDrawn, ReductionRequest base) {
    if (code > ballsDrawn) {
        base.mode = ReductionMode::Optimum;
        base.numbersCorrect = code - ballsDrawn;
        base.winningEntries = 1;
    } else {
        base.mode = ReductionMode::Standard;
        base.numbersCorrect = code;
    }
    return base;
}

bool isValidRequest(const ReductionRequest& request, int ballsDrawn) {
    if (ballsDrawn != 5 && ballsDrawn != 6) return false;
    const int maxCorrect = ballsDrawn == 6 ? 5 : 4;
    if (request.numbersCorrect < 2 || request.numbersCorrect > maxCorrect) return false;
    if (std::find(kWinningEntriesChoices.begin(), kWinningEntriesChoices.end(),
                  request.winningEntries) == kWinningEntriesChoices.end())
        return false;
    if (request.mode == ReductionMode::Optimum) return request.winningEntries == 1;
    return request.passes >= 1;
}

}  // namespace sorvanta
