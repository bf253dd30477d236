#include "core/lines/line_space.h"

#include <array>
#include <vector>

namespace sorvanta {

bool appendEveryLine(LineList& out, int balls, int highest, UserPrompt* prompt,
                     const std::atomic<bool>* running) {
    if (balls < 1 || balls > 6 || highest < balls || highest > 255) return true;
    const int k = balls;
    std::array<int, 6> n{};
    for (int i = 0; i < k; ++i) n[static_cast<size_t>(i)] = i + 1;
    constexpr size_t kChunk = 4096;
    std::vector<Line> chunk;
    chunk.reserve(kChunk);
    for (;;) {
        // Every last number for the prefix n[0..k-2].
        Line l{};
        for (int i = 0; i < k - 1; ++i)
            l.numbers[i] = static_cast<std::uint8_t>(n[static_cast<size_t>(i)]);
        for (int last = n[static_cast<size_t>(k - 1)]; last <= highest; ++last) {
            l.numbers[k - 1] = static_cast<std::uint8_t>(last);
            chunk.push_back(l);
            if (chunk.size() == kChunk) {
                if (!out.append(chunk.data(), chunk.size(), prompt)) return false;
                chunk.clear();
                if (running && !running->load(std::memory_order_relaxed)) return false;
            }
        }
        // The next prefix: the rightmost of the first k-1 numbers that can grow.
        int i = k - 2;
        while (i >= 0 && n[static_cast<size_t>(i)] == highest - (k - 1 - i)) --i;
        if (i < 0) break;
        ++n[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            n[static_cast<size_t>(j)] = n[static_cast<size_t>(j - 1)] + 1;
    }
    return out.append(chunk.data(), chunk.size(), prompt);
}

}  // namespace sorvanta
