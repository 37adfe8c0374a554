/*
 * Keeps one set of host callbacks for the whole program and forwards each report to its callback,
 * dropping the report when none is connected.
 */
#include "items/ItemReports.h"

#include <utility>

namespace {
// Built on first use, so static initialisation order cannot matter.
ItemReports::Output& Current() {
    static ItemReports::Output output;
    return output;
}
}  // namespace

void ItemReports::SetOutput(Output output) { Current() = std::move(output); }

void ItemReports::SendEvent(EventType type, const std::vector<std::string>& pairs) {
    if (Current().sendEvent) {
        Current().sendEvent(type, pairs);
    }
}

void ItemReports::CheckDailyMission(DailyMissionType type, int value) {
    if (Current().checkDailyMission) {
        Current().checkDailyMission(type, value);
    }
}
