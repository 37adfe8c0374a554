// The reports items make to the rest of the game: event reports for the host (a gift offer that
// opened by itself, a tutorial step reached) and the daily mission of using items. Passed on to
// whatever the app connects; the platform and progression layers take them over when they exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

class ItemReports {
public:
    // The report kinds the items send, numbered as the host's event list numbers them.
    enum class EventType : int { Gift_Light = 26, Guide = 36 };
    // The daily mission kinds the items advance, numbered as the daily mission table names them.
    enum class DailyMissionType : int { UseProp = 0 };

    struct Output {
        // pairs alternate key and value.
        std::function<void(EventType, const std::vector<std::string>& pairs)> sendEvent;
        std::function<void(DailyMissionType, int value)> checkDailyMission;
    };

    static void SetOutput(Output output);

    static void SendEvent(EventType type, const std::vector<std::string>& pairs);
    static void CheckDailyMission(DailyMissionType type, int value);
};
