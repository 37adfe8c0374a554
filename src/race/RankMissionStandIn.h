// Stands in for the level's mission board until the race screens exist: only the rank its rank
// mission asks for, which decides whether a rank race is won (5 when the level has none, and in
// the endless mode, where the board is not used).
#pragma once

#include "engine/Component.h"

class RankMissionStandIn : public engine::Component {
public:
    int minRank = 5;
    int iCurLevel = 0;

    void InitMission();
};
