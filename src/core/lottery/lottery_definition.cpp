#include "core/lottery/lottery_definition.h"

#include <algorithm>

#include "core/base/binomial.h"

namespace sorvanta {

std::int64_t LotteryDefinition::totalLines() const {
    return binomial(highestNumber, ballsDrawn);
}

const std::array<int, 32>& allowedHighestNumbers() {
    static const std::array<int, 32> kValues = [] {
        std::array<int, 32> v{};
        size_t i = 0;
        v[i++] = 25;
        v[i++] = 26;
        v[i++] = 28;
        for (int n = 30; n <= 56; ++n) v[i++] = n;
        v[i++] = 59;
        v[i++] = 60;
        return v;
    }();
    return kValues;
}

bool isAllowedHighestNumber(int n) {
    const auto& v = allowedHighestNumbers();
    return std::find(v.begin(), v.end(), n) != v.end();
}

std::string historyStem(const LotteryDefinition& lottery) {
    std::string h = fieldText(lottery.historyFile);
    auto dot = h.rfind(".hst");
    if (dot != std::string::npos && dot + 4 == h.size()) h.resize(dot);
    return h;
}

std::string lotteryFileName(const LotteryDefinition& lottery) {
    return historyStem(lottery) + ".kel";
}

}  // namespace sorvanta
