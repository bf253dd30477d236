#pragma once

#include <cstdint>
#include <vector>

#include "core/reduction/covering_search.h"

namespace sorvanta::covering {

// The search for lines only from a sparse list, as the set cover it is: the
// lines of the list are both what is covered and what covers (two lines cover
// each other when they share M numbers). Weighted local search (the row
// weighting of Gao, Weise and Li for unicost set cover): every line of the
// list has a weight, every candidate a score (the weight it would cover, or
// for a chosen line the weight only it covers), kept exactly as lines come
// and go. Once every line is covered the covering is kept and the chosen line
// with the least score goes; otherwise the chosen line with the least score
// (not the one just taken) goes, and the candidate with the highest score
// that covers a random uncovered line comes in (not the one just dropped),
// and the lines left uncovered gain weight. `start` must be lines of the list
// that cover it. The same seed and step budget give the same lines.
SearchRun searchListCover(const Targets& targets, SearchShared& shared, std::uint64_t seed,
                          const std::vector<Mask>& start);

}  // namespace sorvanta::covering
