/*
 * Reads the prize rows of a table set up on the first Instance call. The target level stays text,
 * while the prize cells are split at "|" into parallel lists of whole numbers.
 */
#include "data/ClearanceRedPaperData.h"

ClearanceRedPaperData& ClearanceRedPaperData::Instance() {
    static ClearanceRedPaperData instance;
    return instance;
}

ClearanceRedPaperData::ClearanceRedPaperData() { InitData(std::string(kResource)); }

const std::string& ClearanceRedPaperData::GetTargetLevel(int id) const { return ReadText("TargetLevel", id); }

std::optional<std::vector<int>> ClearanceRedPaperData::GetAwardType(int id) const {
    return ReadList<int>("AwardType", id, '|');
}

std::optional<std::vector<int>> ClearanceRedPaperData::GetAwardCount(int id) const {
    return ReadList<int>("AwardCount", id, '|');
}
