#include "core/reduction/subset_rank.h"

#include <cstring>
#include <new>

namespace sorvanta {

int subsetRank(const int* numbers, int size) {
    int rank = numbers[0];
    for (int t = 2; t <= size; ++t) rank += static_cast<int>(binomial(numbers[t - 1] - 1, t));
    return rank;
}

void decodeSubsetRank(int rank, int size, int* numbers) {
    for (int t = size; t >= 2; --t) {
        int h = t;
        while (binomial(h, t) < rank) ++h;
        numbers[t - 1] = h;
        rank -= static_cast<int>(binomial(h - 1, t));
    }
    numbers[0] = rank;
}

namespace {

struct PlaceTables {
    // [ballsDrawn - 5][size - 1]
    PlaceCombinations tables[2][6];
    PlaceTables() {
        for (int k = 5; k <= 6; ++k) {
            for (int m = 1; m <= k; ++m) {
                PlaceCombinations& pc = tables[k - 5][m - 1];
                // Colex order: the lowest place that can move up moves, the places
                // below it return to 0, 1, ...
                int cur[6] = {0, 1, 2, 3, 4, 5};
                for (;;) {
                    auto& out = pc.places[static_cast<size_t>(pc.count++)];
                    for (int i = 0; i < m; ++i)
                        out[static_cast<size_t>(i)] = static_cast<std::uint8_t>(cur[i]);
                    int i = 0;
                    while (i < m && cur[i] + 1 == (i + 1 < m ? cur[i + 1] : k)) ++i;
                    if (i >= m || i >= 6) break;
                    ++cur[i];
                    for (int j = 0; j < i; ++j) cur[j] = j;
                }
            }
        }
    }
};

}  // namespace

const PlaceCombinations& placeCombinations(int ballsDrawn, int size) {
    static const PlaceTables kTables;
    return kTables.tables[ballsDrawn - 5][size - 1];
}

std::unique_ptr<SubsetCounters> SubsetCounters::allocate(int highestNumber, int size,
                                                         std::size_t limitBytes) {
    const auto length = static_cast<std::size_t>(binomial(highestNumber, size)) + 1;
    if (limitBytes != 0 && length * sizeof(std::int32_t) > limitBytes) return nullptr;
    std::unique_ptr<SubsetCounters> c(new (std::nothrow) SubsetCounters);
    if (!c) return nullptr;
    c->data_.reset(new (std::nothrow) std::int32_t[length]);
    if (!c->data_) return nullptr;
    c->highestNumber_ = highestNumber;
    c->size_ = size;
    c->length_ = length;
    c->zero();
    return c;
}

void SubsetCounters::zero() {
    std::memset(data_.get(), 0, length_ * sizeof(std::int32_t));
}

bool quintMemoryAvailable(int highestNumber, std::size_t limitBytes) {
    return SubsetCounters::allocate(highestNumber, 5, limitBytes) != nullptr;
}

}  // namespace sorvanta
