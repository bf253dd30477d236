#pragma once

#include <atomic>
#include <cstdint>

#include "core/lines/line_list.h"

namespace sorvanta {

class UserPrompt;

// Appends every line of a lottery with `balls` (5 or 6) main numbers from
// 1..`highest` to `out`, in the order of lines (1 2 3 4 5 6, 1 2 3 4 5 7, ...),
// without bonus numbers: the whole space, as a build with no filter passes it.
// False on allocation failure ("Out of memory." through `prompt` when given;
// the lines that fitted stay) or when `running` was found cleared.
bool appendEveryLine(LineList& out, int balls, int highest, UserPrompt* prompt = nullptr,
                     const std::atomic<bool>* running = nullptr);

}  // namespace sorvanta
