#include "core/stats/group_status.h"

#include <cstdlib>
#include <string>

#include "core/base/c_locale.h"

namespace sorvanta {

double everyFromText(std::string_view everyText) {
    const std::string text(everyText);
    const CLocaleScope cLocale;
    return std::strtod(text.c_str(), nullptr);
}

namespace {
double widened(double every, int overduePercent) {
    return every * (100 + overduePercent) / 100.0;
}
}  // namespace

GroupStatus currentGroupStatus(double every, int drawsSince, int overduePercent) {
    if (drawsSince == 1) return GroupStatus::Cold;
    return intervalStatus(every, drawsSince, overduePercent);
}

GroupStatus intervalStatus(double every, int drawsSince, int overduePercent) {
    const double e = widened(every, overduePercent);
    if (every <= 0 || drawsSince <= e) return GroupStatus::Neutral;
    if (drawsSince <= 1.5 * e) return GroupStatus::Overdue;
    return GroupStatus::LongOverdue;
}

GroupStatus pastDrawStatus(double every, int drawsBack, int overduePercent) {
    if (drawsBack == 1) return GroupStatus::Cold;
    const double e = widened(every, overduePercent);
    if (drawsBack > 1.5 * e) return GroupStatus::LongOverdue;
    if (drawsBack > e) return GroupStatus::Overdue;
    return GroupStatus::Neutral;
}

}  // namespace sorvanta
