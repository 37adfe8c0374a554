// What the save document tells the achievement tracker: counts to check, and the tracked ids and
// finished lines when they are stored. The tracker installs itself; until then nothing is told.
#pragma once

#include "data/AchievementType.h"

#include <vector>

class IAchievementHooks {
public:
    virtual ~IAchievementHooks() = default;

    virtual void Check(AchievementType type, int num) = 0;
    virtual void RefreshIds(const std::vector<int>& newIds) = 0;
    virtual void RefreshAlreadyDone(const std::vector<int>& alreadyDone) = 0;

    static void Install(IAchievementHooks* hooks);
    static IAchievementHooks* Installed();
};
