// A developer's local override of the level rows, read from "SelfLocalGameLevelData.csv" in the
// writable data folder when the race is set to test local level data. Same file format, columns
// and key scheme as GameLevelData; a missing cell reads as the empty text without a log line.
#pragma once

#include "data/DataProblem.h"
#include "data/TableParser.h"

#include <string>
#include <string_view>
#include <vector>

class SelfLocalGameLevelData {
public:
    static constexpr std::string_view kFileName = "SelfLocalGameLevelData.csv";
    static constexpr std::string_view kHeader =
        "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID";

    static SelfLocalGameLevelData& Instance();

    // Creates the file with only the header line when it does not exist, then reads it.
    void CheckAndInitData();
    // Reads the file again, replacing every row.
    void RefreshData();

    int GetDataRow() const { return DataRow; }
    const std::string& GetNode(int id) const;
    const std::string& GetContent(int id) const;
    int GetUseTime(int id) const;
    int GetCircleCount(int id) const;
    const std::string& GetStrOpponent(int id) const;
    const std::string& GetGameLevelModel(int id) const;
    const std::string& GetSceneType(int id) const;
    const std::string& GetRoadModelName(int id) const;
    const std::string& GetRoadPointID(int id) const;
    // The row has a non-empty "Content".
    bool IsIDExist(int id) const;

private:
    SelfLocalGameLevelData();
    const std::string& Get(std::string_view column, int id) const;
    int GetInt(std::string_view column, int id) const;

    TableParser::Map DataTable;
    int DataRow = 0;
    mutable std::string keyBuffer_;
};
