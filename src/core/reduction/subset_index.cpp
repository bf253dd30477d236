#include "core/reduction/subset_index.h"

#include "core/base/binomial.h"
#include "core/reduction/subset_rank.h"

namespace sorvanta {

namespace {
struct TermTable {
    std::int32_t v[7][64];
    TermTable() {
        for (int t = 0; t < 7; ++t)
            for (int a = 0; a < 64; ++a) v[t][a] = static_cast<std::int32_t>(binomial(a - 1, t));
    }
};
const TermTable& termTable() {
    static const TermTable kTable;
    return kTable;
}
}  // namespace

SubsetIndex::SubsetIndex(int highestNumber, int ballsDrawn, unsigned sizes)
    : balls_(ballsDrawn), sizes_(sizes) {
    for (int j = 1; j <= 5; ++j)
        if (sizes & (1u << j))
            tables_[static_cast<size_t>(j)].assign(
                static_cast<size_t>(binomial(highestNumber, j)) + 1, 0);
}

SubsetIndex::Terms SubsetIndex::termsOf(const Line& x) const {
    const TermTable& tt = termTable();
    Terms r;
    for (int t = 1; t <= 5; ++t)
        for (int p = 0; p < balls_; ++p) r.t[t][p] = tt.v[t][x.numbers[p]];
    return r;
}

void SubsetIndex::update(const Line& line, int delta) {
    const Terms terms = termsOf(line);
    for (int j = 1; j <= 5; ++j) {
        if (!(sizes_ & (1u << j)) || j > balls_) continue;
        auto& table = tables_[static_cast<size_t>(j)];
        const PlaceCombinations& pc = placeCombinations(balls_, j);
        for (int s = 0; s < pc.count; ++s) {
            const auto& pl = pc.places[static_cast<size_t>(s)];
            std::int32_t rank = 1;
            for (int i = 0; i < j; ++i) rank += terms.t[i + 1][pl[static_cast<size_t>(i)]];
            table[static_cast<size_t>(rank)] += static_cast<std::uint32_t>(delta);
        }
    }
    if ((sizes_ & (1u << 6)) && balls_ == 6) {
        const std::uint64_t m = line.mask();
        if (delta > 0) {
            ++wholeLines_[m];
        } else {
            auto it = wholeLines_.find(m);
            if (it != wholeLines_.end() && --it->second == 0) wholeLines_.erase(it);
        }
    }
}

void SubsetIndex::removeAll(const std::vector<Line>& lines) {
    // Zeroing the tables is cheaper than undoing a long list.
    std::size_t tableCells = 0;
    for (const auto& t : tables_) tableCells += t.size();
    if (lines.size() * 64 > tableCells) {
        for (auto& t : tables_) std::fill(t.begin(), t.end(), 0u);
        wholeLines_.clear();
        return;
    }
    for (const Line& l : lines) update(l, -1);
}

bool SubsetIndex::containsAnySubset(const Line& x, int j) const {
    if (j > balls_) return false;
    if (j == 6) return wholeLines_.count(x.mask()) != 0;
    const Terms terms = termsOf(x);
    const auto& table = tables_[static_cast<size_t>(j)];
    const PlaceCombinations& pc = placeCombinations(balls_, j);
    for (int s = 0; s < pc.count; ++s) {
        const auto& pl = pc.places[static_cast<size_t>(s)];
        std::int32_t rank = 1;
        for (int i = 0; i < j; ++i) rank += terms.t[i + 1][pl[static_cast<size_t>(i)]];
        if (table[static_cast<size_t>(rank)] != 0) return true;
    }
    return false;
}

std::int64_t SubsetIndex::sumOverSubsets(const Line& x, int j) const {
    return sumWithTerms(x, termsOf(x), j);
}

std::int64_t SubsetIndex::sumWithTerms(const Line& x, const Terms& terms, int j) const {
    if (j > balls_) return 0;
    if (j == 6) {
        auto it = wholeLines_.find(x.mask());
        return it == wholeLines_.end() ? 0 : it->second;
    }
    const auto& table = tables_[static_cast<size_t>(j)];
    const PlaceCombinations& pc = placeCombinations(balls_, j);
    std::int64_t sum = 0;
    for (int s = 0; s < pc.count; ++s) {
        const auto& pl = pc.places[static_cast<size_t>(s)];
        std::int32_t rank = 1;
        for (int i = 0; i < j; ++i) rank += terms.t[i + 1][pl[static_cast<size_t>(i)]];
        sum += table[static_cast<size_t>(rank)];
    }
    return sum;
}

void SubsetIndex::exactCounts(const Line& x, std::array<std::int64_t, 7>& cnt) const {
    // sum_j = sum over c >= j of C(c, j) * cnt[c]; solve from the top down.
    cnt.fill(0);
    const Terms terms = termsOf(x);
    for (int j = balls_; j >= 2; --j) {
        std::int64_t s = sumWithTerms(x, terms, j);
        for (int c = j + 1; c <= balls_; ++c) s -= binomial(c, j) * cnt[static_cast<size_t>(c)];
        cnt[static_cast<size_t>(j)] = s;
    }
}

}  // namespace sorvanta
