/*
 * Loads a level table from a file in the data folder and answers lookups by column and row id.
 * Construction makes sure the file exists and then parses it; the getters all go through Get. Get
 * builds its key in one shared buffer, so even const lookups must not run on two threads at once.
 * RefreshData replaces the map, so text references obtained earlier must not be used after it.
 */
#include "data/SelfLocalGameLevelData.h"

#include "data/ConvertTool.h"
#include "engine/DataFolder.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <charconv>
#include <filesystem>

SelfLocalGameLevelData& SelfLocalGameLevelData::Instance() {
    static SelfLocalGameLevelData instance;
    return instance;
}

SelfLocalGameLevelData::SelfLocalGameLevelData() { CheckAndInitData(); }

void SelfLocalGameLevelData::CheckAndInitData() {
    const std::filesystem::path path = engine::DataFolder::File(std::string(kFileName));
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::FileSystem::WriteTextAtomic(path, std::string(kHeader) + "\r\n");
    }
    RefreshData();
}

void SelfLocalGameLevelData::RefreshData() {
    const std::filesystem::path path = engine::DataFolder::File(std::string(kFileName));
    // Emptied before the read, so a file that cannot be read leaves no rows rather than the
    // previous ones.
    DataTable = TableParser::Map{};
    DataRow = 0;
    const auto text = engine::FileSystem::ReadText(path);
    if (!text) {
        return;
    }
    TableParser::Result parsed = TableParser::Parse(*text, path.string());
    DataTable = std::move(parsed.cells);
    DataRow = parsed.dataRow;
    // Only the first problem is logged, and the parsed cells are already in place by then.
    if (!parsed.problems.empty()) {
        engine::Log::Info("{}: {}.{}", path.string(), parsed.problems.front().message,
                          parsed.loadFailed ? " The local levels were not loaded." : "");
    }
}

// Keys have the form column_id, so "Content" and 7 look up "Content_7". The static empty text lets
// a miss return a reference that stays valid.
const std::string& SelfLocalGameLevelData::Get(std::string_view column, int id) const {
    static const std::string empty;
    // Twelve characters hold the longest int, the 11 of -2147483648; to_chars adds no terminator.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof(digits), id).ptr;
    keyBuffer_.clear();
    keyBuffer_.append(column).append(1, '_').append(digits, end);
    const auto it = DataTable.find(std::string_view(keyBuffer_));
    return it == DataTable.end() ? empty : it->second;
}

// A missing or blank cell gives 0 without reaching the number parser.
int SelfLocalGameLevelData::GetInt(std::string_view column, int id) const {
    const std::string& cell = Get(column, id);
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof(digits), id).ptr;
    return cell.empty() ? 0 : ConvertTool::ToInt(cell, {kFileName, std::string_view(digits, end), column});
}

// Reads the column "Note", despite the method's name.
const std::string& SelfLocalGameLevelData::GetNode(int id) const { return Get("Note", id); }
const std::string& SelfLocalGameLevelData::GetContent(int id) const { return Get("Content", id); }
int SelfLocalGameLevelData::GetUseTime(int id) const { return GetInt("UseTime", id); }
int SelfLocalGameLevelData::GetCircleCount(int id) const { return GetInt("CircleCount", id); }
const std::string& SelfLocalGameLevelData::GetStrOpponent(int id) const { return Get("OpponentList", id); }
const std::string& SelfLocalGameLevelData::GetGameLevelModel(int id) const {
    return Get("GameLevelModel", id);
}
const std::string& SelfLocalGameLevelData::GetSceneType(int id) const { return Get("SceneType", id); }
const std::string& SelfLocalGameLevelData::GetRoadModelName(int id) const { return Get("RoadModelName", id); }
const std::string& SelfLocalGameLevelData::GetRoadPointID(int id) const { return Get("RoadPointID", id); }
bool SelfLocalGameLevelData::IsIDExist(int id) const { return !GetContent(id).empty(); }
