#pragma once

#include <atomic>
#include <vector>

#include "core/lines/line.h"
#include "core/reduction/reduction_random.h"

namespace sorvanta {

// The shuffle of the standard reduction. Walks the list from its first line to its
// last; at each position i the line after it (position i + 1, or the first line
// after the last) is exchanged with a partner chosen from r = random mod 500:
//   r = 0 or r >= n:    the last line;
//   r > n / 2:          the line at position r - 1;
//   otherwise:          the line r positions after the exchanged one, or the first
//                       line when that would pass the end of the list.
// With `running` the walk ends (the list partly shuffled) within a few thousand
// lines once the flag is cleared; false then.
bool shuffleLines(std::vector<Line>& lines, ReductionRandom& random,
                  const std::atomic<bool>* running = nullptr);

}  // namespace sorvanta
