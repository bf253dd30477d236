#include "core/stats/winning_sets.h"

#include <algorithm>
#include <bit>

#include "core/base/numbered_strings.h"
#include "core/base/translation.h"

namespace sorvanta {

namespace {

std::uint64_t maskOf(const DrawRecord& d, int balls) {
    std::uint64_t m = 0;
    for (int i = 0; i < balls && i < 6; ++i) {
        const int n = d.numbers[i];
        if (n >= 1 && n <= 63) m |= std::uint64_t{1} << n;
    }
    return m;
}

}  // namespace

namespace {

constexpr int kPlanes = 3;  // counts 0..7

// The bits set in x. std::popcount calls a library routine where the build
// targets processors without the instruction; this stays inline.
inline int bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// The draws whose count (bit-sliced in p0, p1, p2) is at least g (0..7).
std::uint64_t atLeast(std::uint64_t p0, std::uint64_t p1, std::uint64_t p2, int g) {
    std::uint64_t ge = ~std::uint64_t{0};
    ge = (g & 1) ? (p0 & ge) : (p0 | ge);
    ge = (g & 2) ? (p1 & ge) : (p1 | ge);
    ge = (g & 4) ? (p2 & ge) : (p2 | ge);
    return ge;
}

}  // namespace

WinningSetsSearch::WinningSetsSearch(const DrawList& draws, const WinningSetsRequest& r)
    : range_(std::clamp(r.range, 0, static_cast<int>(draws.size()))),
      balls_(std::clamp(r.ballsDrawn, 1, 6)),
      atLeast_(r.atLeast),
      noMoreThan_(r.noMoreThan),
      maxSize_(std::min(r.highestNumber - 1, 36)),
      words_((static_cast<std::size_t>(range_) + 63) / 64) {
    draws_.reserve(static_cast<size_t>(range_));
    holders_.assign(64 * words_, 0);
    full_.assign(kPlanes * words_, 0);
    for (int i = 0; i < range_; ++i) {
        const std::uint64_t m = maskOf(draws[static_cast<size_t>(i)], balls_);
        draws_.push_back(m);
        const auto at = static_cast<size_t>(i);
        const std::uint64_t bit = std::uint64_t{1} << (at % 64);
        const int size = bitCount(m);
        for (int p = 0; p < kPlanes; ++p)
            if ((size >> p) & 1) full_[static_cast<size_t>(p) * words_ + at / 64] |= bit;
        for (std::uint64_t rest = m; rest != 0; rest &= rest - 1)
            holders_[static_cast<size_t>(std::countr_zero(rest)) * words_ + at / 64] |= bit;
    }
    // The draws sharing a number with each draw.
    meeting_.assign(static_cast<size_t>(range_) * words_, 0);
    for (size_t i = 0; i < draws_.size(); ++i)
        for (std::uint64_t m = draws_[i]; m != 0; m &= m - 1)
            for (size_t w = 0; w < words_; ++w)
                meeting_[i * words_ + w] |=
                    holders_[static_cast<size_t>(std::countr_zero(m)) * words_ + w];
    lastWord_ = range_ % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (range_ % 64)) - 1;
    base_.planes.assign(kPlanes * words_, 0);
    work_.planes.assign(kPlanes * words_, 0);
}

template <std::size_t W>
void WinningSetsSearch::addNumber(State& s, int n) const {
    // Adds one to the count of every draw holding n.
    const size_t words = W ? W : words_;
    s.candidate |= std::uint64_t{1} << n;
    ++s.size;
    const std::uint64_t* h = holders_.data() + static_cast<size_t>(n) * words;
    std::uint64_t* p0 = s.planes.data();
    std::uint64_t* p1 = p0 + words;
    std::uint64_t* p2 = p1 + words;
    for (size_t w = 0; w < words; ++w) {
        const std::uint64_t c0 = p0[w] & h[w];
        p0[w] ^= h[w];
        const std::uint64_t c1 = p1[w] & c0;
        p1[w] ^= c0;
        p2[w] ^= c1;
    }
}

template <std::size_t W>
std::uint64_t WinningSetsSearch::qualifying(const State& s, int g, size_t w) const {
    const size_t words = W ? W : words_;
    const std::uint64_t p0 = s.planes[w];
    const std::uint64_t p1 = s.planes[words + w];
    const std::uint64_t p2 = s.planes[2 * words + w];
    // A draw's count never exceeds its size: it is below it unless equal.
    const std::uint64_t notFull =
        (p0 ^ full_[w]) | (p1 ^ full_[words + w]) | (p2 ^ full_[2 * words + w]);
    return atLeast(p0, p1, p2, g) & notFull;
}

template <std::size_t W>
bool WinningSetsSearch::grow(State& s, int g) const {
    const size_t words = W ? W : words_;
    // Every draw at level g before the walk is still there when the walk comes
    // to it (counts only grow): the candidate ends holding all their numbers.
    // When those alone make it too big, the walk need not be made.
    std::uint64_t reach = s.candidate;
    for (size_t w = 0; w < words; ++w)
        for (std::uint64_t q = qualifying<W>(s, g, w); q != 0; q &= q - 1)
            reach |= draws_[w * 64 + static_cast<size_t>(std::countr_zero(q))];
    if (reach == s.candidate) return true;  // no draw at this level: nothing to add
    if (bitCount(reach) > maxSize_) return false;
    // The draws are visited newest first, each once, with the counts of the
    // moment: a draw that reaches g behind the walk waits for the next level.
    size_t word = 0;
    std::uint64_t done = 0;  // bits of the current word already visited
    while (word < words) {
        const std::uint64_t pending = qualifying<W>(s, g, word) & ~done;
        if (pending == 0) {
            ++word;
            done = 0;
            continue;
        }
        const int bitIndex = std::countr_zero(pending);
        done |= (std::uint64_t{2} << bitIndex) - 1;
        for (std::uint64_t add = draws_[word * 64 + static_cast<size_t>(bitIndex)] & ~s.candidate;
             add != 0; add &= add - 1)
            addNumber<W>(s, std::countr_zero(add));
        // The candidate only grows: once too big it stays too big.
        if (s.size > maxSize_) return false;
    }
    return true;
}

template <std::size_t W>
int WinningSetsSearch::coverage(const State& s, std::array<int, 5>* first) const {
    // The draws whose count lies within the limits.
    const size_t words = W ? W : words_;
    const int hi = std::clamp(noMoreThan_ + 1, 0, 7);
    const int lo = std::clamp(atLeast_, 0, 7);
    int covered = 0;
    int noted = 0;
    for (size_t w = 0; w < words; ++w) {
        const std::uint64_t p0 = s.planes[w];
        const std::uint64_t p1 = s.planes[words + w];
        const std::uint64_t p2 = s.planes[2 * words + w];
        std::uint64_t in = atLeast(p0, p1, p2, lo);
        if (noMoreThan_ < 7) in &= ~atLeast(p0, p1, p2, hi);
        if (w + 1 == words) in &= lastWord_;
        if (first)
            for (std::uint64_t f = in; f != 0 && noted < 5; f &= f - 1)
                (*first)[static_cast<size_t>(noted++)] =
                    static_cast<int>(w * 64) + std::countr_zero(f) + 1;
        covered += bitCount(in);
    }
    return covered;
}

template <std::size_t W>
bool WinningSetsSearch::nothingToKeep(const State& s) const {
    // With "no more than" at least the balls drawn, a draw is covered while it
    // has at least "at least" members: coverage only grows with the candidate.
    // Once it exceeds the largest threshold by 100 or more, every candidate
    // still to come from this one falls in the shared count of its size; when
    // those counts are full for every size it could still reach, none of them
    // can be kept.
    if (noMoreThan_ < balls_ || s.size >= maxSize_ || !sizesFull(s.size)) return false;
    return noneToKeep(s.size, coverage<W>(s, nullptr));
}

bool WinningSetsSearch::sizesFull(int size) const {
    if (size >= maxSize_) return true;
    const std::uint64_t sizes =
        (maxSize_ >= 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << maxSize_) - 1) &
        ~((std::uint64_t{2} << size) - 1);
    return (fullSizes_ & sizes) == sizes;
}

bool WinningSetsSearch::noneToKeep(int size, int covered) const {
    const int largestThreshold = std::max(3, range_ / 100 + maxSize_ / 3);
    return sizesFull(size) && covered - largestThreshold >= 100;
}

template <std::size_t W>
void WinningSetsSearch::consider(const State& s) {
    std::array<int, 5> first{};
    const int covered = coverage<W>(s, &first);
    const int threshold = std::max(3, range_ / 100 + s.size / 3);
    if (covered < threshold) return;
    const int key = s.size * 1000 + std::min(covered - threshold, 100);
    int& count = tally_[key];
    if (count >= 10) return;
    if (!keptMasks_.insert(s.candidate).second) return;
    if (++count == 10 && covered - threshold >= 100) fullSizes_ |= std::uint64_t{1} << s.size;
    NumberSetCandidate set;
    for (int n = 1; n <= 63; ++n)
        if ((s.candidate >> n) & 1U) set.members[static_cast<size_t>(n)] = 1;
    set.size = s.size;
    set.jackpotsCovered = covered;
    set.coveredDraws = first;
    kept_.push_back(set);
}

template <std::size_t W>
void WinningSetsSearch::search(int a) {
    // The state of draw A alone, then of A with each older draw B.
    base_.candidate = 0;
    base_.size = 0;
    std::fill(base_.planes.begin(), base_.planes.end(), 0);
    for (std::uint64_t m = draws_[static_cast<size_t>(a)]; m != 0; m &= m - 1)
        addNumber<W>(base_, std::countr_zero(m));
    const size_t words = W ? W : words_;
    // The draws holding a number of A, for the quick look at each pair below.
    std::array<std::uint64_t, W ? W : 1> heldStatic{};
    std::vector<std::uint64_t> heldDynamic;
    std::uint64_t* held = heldStatic.data();
    if constexpr (W == 0) {
        heldDynamic.assign(words, 0);
        held = heldDynamic.data();
    }
    for (std::uint64_t m = base_.candidate; m != 0; m &= m - 1) {
        const std::uint64_t* h = holders_.data() + static_cast<size_t>(std::countr_zero(m)) * words;
        for (size_t w = 0; w < words; ++w) held[w] |= h[w];
    }
    for (int b = a + 1; b < range_; ++b) {
        if (fullSizes_ != 0 && atLeast_ <= 1 && noMoreThan_ >= balls_) {
            // With "at least" 0 or 1 the draws covered by A and B are those
            // holding any of their numbers: enough to see that nothing grown
            // from this pair can be kept, without its counts.
            const std::uint64_t added = draws_[static_cast<size_t>(b)] & ~base_.candidate;
            int covered = range_;
            if (atLeast_ == 1) {
                covered = 0;
                const std::uint64_t* heldB = meeting_.data() + static_cast<size_t>(b) * words;
                for (size_t w = 0; w < words; ++w) covered += bitCount(held[w] | heldB[w]);
            }
            if (noneToKeep(base_.size + bitCount(added), covered)) continue;
        }
        work_.candidate = base_.candidate;
        work_.size = base_.size;
        std::copy(base_.planes.begin(), base_.planes.end(), work_.planes.begin());
        for (std::uint64_t m = draws_[static_cast<size_t>(b)] & ~base_.candidate; m != 0;
             m &= m - 1)
            addNumber<W>(work_, std::countr_zero(m));
        for (int g = balls_; g >= 1 && work_.size <= maxSize_; --g) {
            const int before = work_.size;
            // At g = balls only a draw inside the candidate qualifies: it adds nothing.
            if (g == balls_) continue;
            if (fullSizes_ != 0 && nothingToKeep<W>(work_)) break;
            if (!grow<W>(work_, g)) break;
            if (work_.size == before) continue;
            consider<W>(work_);
        }
    }
}

bool WinningSetsSearch::step() {
    if (done()) return false;
    const int a = next_++;
    // The common small ranges with the number of words known to the compiler.
    switch (words_) {
        case 1:
            search<1>(a);
            break;
        case 2:
            search<2>(a);
            break;
        case 3:
            search<3>(a);
            break;
        case 4:
            search<4>(a);
            break;
        default:
            search<0>(a);
            break;
    }
    return !done();
}

std::vector<NumberSetCandidate> WinningSetsSearch::sets() const {
    std::vector<NumberSetCandidate> list = kept_;
    sortWinningSets(list);
    return list;
}

std::vector<NumberSetCandidate> findWinningSets(const DrawList& draws,
                                                const WinningSetsRequest& request) {
    WinningSetsSearch search(draws, request);
    while (search.step()) {
    }
    return search.sets();
}

void sortWinningSets(std::vector<NumberSetCandidate>& sets) {
    std::stable_sort(sets.begin(), sets.end(),
                     [](const NumberSetCandidate& x, const NumberSetCandidate& y) {
                         if (x.size != y.size) return x.size < y.size;
                         if (x.jackpotsCovered != y.jackpotsCovered)
                             return x.jackpotsCovered > y.jackpotsCovered;
                         return x.coveredDraws < y.coveredDraws;
                     });
}

std::string winningSetRow(const NumberSetCandidate& set) {
    std::string row = strprintf("\t%3d\t%3d", set.size, set.jackpotsCovered);
    bool empty = false;
    for (int p : set.coveredDraws) {
        empty = empty || p == 0;
        row += empty ? std::string("\t  -") : strprintf("\t%3d", p);
    }
    return row;
}

std::string winningSetsCaption(int range, TextLanguage language) {
    return formatIn(language, "WinningSets",
                    SORVANTA_TRANSLATE_NOOP("WinningSets", "Winning Number Sets (Last %d Draws)"),
                    range);
}

}  // namespace sorvanta
