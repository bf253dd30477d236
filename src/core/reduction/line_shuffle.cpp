#include "core/reduction/line_shuffle.h"

#include <utility>

namespace sorvanta {

bool shuffleLines(std::vector<Line>& lines, ReductionRandom& random,
                  const std::atomic<bool>* running) {
    const std::size_t n = lines.size();
    constexpr std::size_t kStopLines = 4096;
    for (std::size_t i = 0; i < n; ++i) {
        if (running && i % kStopLines == 0 && !running->load(std::memory_order_relaxed))
            return false;
        const std::size_t pos = i + 1 < n ? i + 1 : 0;
        const std::size_t r = random.next() % 500;
        std::size_t partner;
        if (r == 0 || r >= n)
            partner = n - 1;
        else if (r > n / 2)
            partner = r - 1;
        else
            partner = pos + r < n ? pos + r : 0;
        std::swap(lines[pos], lines[partner]);
    }
    return true;
}

}  // namespace sorvanta
