/*
 * Works out minRank for the selected level by pairing its mission ids with their targets.
 */
#include "race/RankMissionStandIn.h"

#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/PlayerData.h"

void RankMissionStandIn::InitMission() {
    minRank = 5;
    PlayerData& player = PlayerData::Instance();
    if (player.IsWuJinGameMode()) {
        return;
    }
    iCurLevel = player.GetSelectedLevel();
    const auto ids = LevelData::Instance().GetMissionIdList(iCurLevel);
    const auto targets = LevelData::Instance().GetMissionNumList(iCurLevel);
    if (!ids || !targets) {
        return;
    }
    // The lists are matched by index up to the shorter one. If several missions are of the Ranking
    // type, the last one decides.
    for (size_t i = 0; i < ids->size() && i < targets->size(); ++i) {
        if (MissionData::Instance().GetMissionType((*ids)[i]) == MissionType::Ranking) {
            minRank = (*targets)[i];
        }
    }
}
