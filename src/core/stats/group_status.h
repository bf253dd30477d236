#pragma once

#include <string_view>

namespace sorvanta {

// How a group (or number) stands against its expected interval.
enum class GroupStatus { Cold, Neutral, Overdue, LongOverdue };

// The expected interval read back from its display text ("%7.1f"); the text
// "     -" (interval 100000 or more) and an empty text read as 0.
double everyFromText(std::string_view everyText);

// The current status of a group: `drawsSince` is the newest occurrence's
// position (the number of draws when it never occurred), `every` the expected
// interval, widened by `overduePercent` (-50..100).
//   Cold: drawsSince = 1; Neutral: every = 0 or drawsSince <= E;
//   Overdue: E < drawsSince <= 1.5 E; LongOverdue: drawsSince > 1.5 E.
GroupStatus currentGroupStatus(double every, int drawsSince, int overduePercent);
// The same rules without the Cold one: Neutral, Overdue or LongOverdue by the
// widened interval alone.
GroupStatus intervalStatus(double every, int drawsSince, int overduePercent);

// The status a past draw's group had at the time of that draw, `drawsBack` draws
// after its previous occurrence. Unlike the current status, an expected interval
// of 0 makes every drawsBack > 1 LongOverdue.
GroupStatus pastDrawStatus(double every, int drawsBack, int overduePercent);

}  // namespace sorvanta
