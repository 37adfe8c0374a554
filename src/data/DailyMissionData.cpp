/*
 * Reads daily missions by row id; the constructor and RefreshData make the same InitData call, so
 * a refresh works on the existing instance.
 */
#include "data/DailyMissionData.h"

DailyMissionData& DailyMissionData::Instance() {
    static DailyMissionData instance;
    return instance;
}

DailyMissionData::DailyMissionData() { InitData(std::string(kResource)); }

void DailyMissionData::RefreshData() { InitData(std::string(kResource)); }

const std::string& DailyMissionData::GetMissionName(int id) const { return ReadText("missionName", id); }

const std::string& DailyMissionData::GetMissionDes(int id) const { return ReadText("missionDes", id); }

const std::string& DailyMissionData::GetMissionType(int id) const { return ReadText("missionType", id); }

// The column is looked up by this exact spelling, "missonTarget", so correcting it here alone
// would break the match with the table.
int DailyMissionData::GetMissionTarget(int id) const { return ReadInt("missonTarget", id); }

const std::string& DailyMissionData::GetMissionReward(int id) const { return ReadText("missionReward", id); }

const std::string& DailyMissionData::GetMissionIcon(int id) const { return ReadText("missionIcon", id); }
