// PlayerData: game mode, tutorial flags, gifts taken, characters, levels, stars and missions.
#include "data/PlayerData.h"

#include "data/ConvertTool.h"
#include "data/IAchievementHooks.h"
#include "data/IDTool.h"
#include "data/IDoubleCoinDisplay.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// Level l lives at element l - 1; levels before the first and past the end read 0.
int LevelElement(const std::vector<int>& list, int level) {
    // Checked before the cast below, because level 0 would turn into a huge index. With three
    // elements, level 3 reads element 2 and level 4 reads 0.
    if (level < 1 || level > static_cast<int>(list.size())) {
        return 0;
    }
    return list[static_cast<size_t>(level - 1)];
}

// Replaces level l's element. A shorter list is first filled with zeros up to the level before,
// so a value never lands at an earlier level's place (a first failure may come at level 5).
bool WriteLevelElement(std::vector<int>& list, int level, int value) {
    // A false result tells the caller to skip storing, so a bad level leaves the saved list as it
    // was.
    if (level < 1) {
        engine::Log::Info("PlayerData: level {} does not exist; levels are numbered from 1. Nothing is stored.", level);
        return false;
    }
    // The list only ever grows here. Writing 3 for level 4 into {2} first gives {2, 0, 0, 0} and
    // then {2, 0, 0, 3}; a list that is already long enough keeps its length.
    if (static_cast<int>(list.size()) < level) {
        list.resize(static_cast<size_t>(level), 0);
    }
    list[static_cast<size_t>(level - 1)] = value;
    return true;
}

// Empty parts are kept, since a part's position is its level: "4||7" gives "4", "" and "7". Empty
// text gives one empty part rather than none, which is why callers test for empty text themselves.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // This may equal the text's length when the text ends in a separator. The next search then
        // finds nothing and substr yields a last, empty part, so "4|" gives "4" and "".
        start = end + 1;
    }
}

// Undoes Split for the same separator, as empty parts still get their separators and later parts
// keep their positions. An empty list and a list of one empty part both give empty text.
std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += parts[i];
    }
    return text;
}

// Ids are compared as whole numbers, not searched for as text, so mission 1 is not found in
// "12*3". The early return keeps an empty id away from ParseInt.
bool PartHasMission(std::string_view part, int missionId) {
    if (part.empty()) {
        return false;
    }
    for (const std::string& id : Split(part, '*')) {
        if (ConvertTool::ParseInt(id) == missionId) {
            return true;
        }
    }
    return false;
}

}  // namespace

int PlayerData::GetForeverDoubleCoin() { return ReadIntViaText("ForeverDoubleCoin"); }

// The state is stored before the display is told to refresh, so a display that reads it back gets
// the new value. Having no display installed is allowed.
void PlayerData::SetForeverDoubleCoin(int state) {
    SetProperty("ForeverDoubleCoin", JsonValue(state));
    if (IDoubleCoinDisplay* display = IDoubleCoinDisplay::Installed()) {
        display->RefreshDoubleCoinShow();
    }
}

std::string PlayerData::GetGameMode() { return ReadText("GameMode"); }

bool PlayerData::IsWuJinGameMode() { return GetGameMode() == EnumTable::Name(GameMode::WuJin); }

void PlayerData::SetGameMode(std::string_view mode) {
    // A name outside the GameMode table is dropped without a log line, and the mode stored before
    // stays in force.
    if (EnumTable::FromName<GameMode>(mode)) {
        SetProperty("GameMode", JsonValue(mode));
    }
}

bool PlayerData::GetNewPlayerState() { return ReadExactBool("IsNewPlayer"); }
void PlayerData::SetNewPlayerToFalse() { SetProperty("IsNewPlayer", JsonValue(false)); }

// The enum's name is the key inside the "UIGuide" section. A type without a name reads false, the
// same answer as a guide that SetUIGuideToFalse has switched off.
bool PlayerData::GetUIGuideState(UIGuideType type) {
    const std::string_view name = EnumTable::Name(type);
    if (name.empty()) {
        engine::Log::Info("Error Type : {}", static_cast<int>(type));
        return false;
    }
    return ReadExactBool("UIGuide", name);
}

void PlayerData::SetUIGuideToFalse(UIGuideType type) {
    const std::string_view name = EnumTable::Name(type);
    if (name.empty()) {
        engine::Log::Info("Error Type : {}", static_cast<int>(type));
        return;
    }
    SetProperty("UIGuide", name, JsonValue(false));
}

bool PlayerData::GetIsUIGuideEnd() { return ReadExactBool("IsUIGuideEnd"); }
void PlayerData::SetIsUIGuideEndToTrue() { SetProperty("IsUIGuideEnd", JsonValue(true)); }

bool PlayerData::CheckHasGetedHuiKuiBigGiftState(int id) {
    const std::vector<int> taken = ReadIntList("HuiKuiBigGiftState");
    return std::find(taken.begin(), taken.end(), id) != taken.end();
}

void PlayerData::SetHuiKuiBigGiftState(int id) {
    std::vector<int> taken = ReadIntList("HuiKuiBigGiftState");
    // An id already in the list is not added again, so repeating the call changes nothing and
    // stores nothing.
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) {
        taken.push_back(id);
        StoreIntList("HuiKuiBigGiftState", {}, taken);
    }
}

bool PlayerData::GetHuiKuiMiniGiftState() { return ReadExactBool("HuiKuiMiniGiftState"); }
void PlayerData::SetHuiKuiMiniGiftState(bool state) { SetProperty("HuiKuiMiniGiftState", JsonValue(state)); }
bool PlayerData::GetVorlBrotherState() { return ReadExactBool("VorlBrotherState"); }
void PlayerData::SetVorlBrotherState(bool state) { SetProperty("VorlBrotherState", JsonValue(state)); }
bool PlayerData::GetOneKeyToFullLevelGetedState() { return ReadExactBool("OneKeyToFullLevelState"); }
void PlayerData::SetOneKeyToFullLevelGetedState(bool state) { SetProperty("OneKeyToFullLevelState", JsonValue(state)); }

std::vector<int> PlayerData::GetYizeGiftGetedStateArr() { return ReadIntList("YizeGiftGetedState"); }
bool PlayerData::GetYizeGiftGetedState(int level) { return LevelElement(GetYizeGiftGetedStateArr(), level) != 0; }
std::vector<int> PlayerData::GetPassGameGiftGetedStateArr() { return ReadIntList("PassGameGiftGetedState"); }
bool PlayerData::GetPassGameGiftGetedState(int level) {
    return LevelElement(GetPassGameGiftGetedStateArr(), level) != 0;
}

namespace {

// Both gift lists grow together, so a level's two states always sit at the same element.
void PadGiftLists(std::vector<int>& yize, std::vector<int>& passGame, int level) {
    // Each step adds at most one zero per list, which is enough because the step before already
    // brought both to k - 1 elements. For level 4, {1} and {} become {1, 0, 0} and {0, 0, 0}. The
    // level's own element is left to WriteLevelElement, so the other list may end one shorter and
    // reads 0 there.
    for (int k = 1; k < level; ++k) {
        if (static_cast<int>(yize.size()) < k) {
            yize.push_back(0);
        }
        if (static_cast<int>(passGame.size()) < k) {
            passGame.push_back(0);
        }
    }
}

}  // namespace

void PlayerData::SetYizeGiftGetedState(int level, bool state) {
    std::vector<int> yize = GetYizeGiftGetedStateArr();
    std::vector<int> passGame = GetPassGameGiftGetedStateArr();
    PadGiftLists(yize, passGame, level);
    // Returning here drops both local copies, so a level below 1 changes neither stored list.
    if (!WriteLevelElement(yize, level, state ? 1 : 0)) {
        return;
    }
    // Both lists are stored although only one got a new state, since the padding may have
    // lengthened the other too.
    StoreIntList("YizeGiftGetedState", {}, yize);
    StoreIntList("PassGameGiftGetedState", {}, passGame);
}

void PlayerData::SetPassGameGiftGetedState(int level, bool state) {
    std::vector<int> yize = GetYizeGiftGetedStateArr();
    std::vector<int> passGame = GetPassGameGiftGetedStateArr();
    PadGiftLists(yize, passGame, level);
    if (!WriteLevelElement(passGame, level, state ? 1 : 0)) {
        return;
    }
    StoreIntList("YizeGiftGetedState", {}, yize);
    StoreIntList("PassGameGiftGetedState", {}, passGame);
}

int PlayerData::GetSelectedModel() { return ReadExactInt("SelectedModel"); }
void PlayerData::SetSelectedModel(int id) { SetProperty("SelectedModel", JsonValue(id)); }
std::vector<int> PlayerData::GetModelState() { return ReadIntList("ModelState"); }

// The achievement check takes the list's length as the number of characters owned, so ids must
// hold no more than one id per character type. UpdateModelState keeps to that by replacing an id
// of the same type.
void PlayerData::SetModelState(const std::vector<int>& ids) {
    StoreIntList("ModelState", {}, ids);
    if (IAchievementHooks* hooks = IAchievementHooks::Installed()) {
        hooks->Check(AchievementType::Role_Count_Total, static_cast<int>(ids.size()));
    }
}

// Only the owned list is written here; "SelectedModel" keeps its id even when the character it
// names has just been replaced.
void PlayerData::UpdateModelState(int id) {
    std::vector<int> owned = GetModelState();
    const auto sameType = std::find_if(owned.begin(), owned.end(), [&](int ownedId) {
        return IDTool::GetModelType(ownedId) == IDTool::GetModelType(id);
    });
    if (sameType != owned.end()) {
        *sameType = id;
    } else {
        owned.push_back(id);
    }
    // Stored before the event is raised, so a subscriber that calls GetModelState already finds
    // the new id. The event carries just that id, not the list.
    SetModelState(owned);
    UpdateModelChangeEvent.Invoke(id);
    if (IAchievementHooks* hooks = IAchievementHooks::Installed()) {
        hooks->Check(AchievementType::AnyRole_Level, IDTool::GetModelLevel(id));
    }
}

int PlayerData::GetSelectedLevel() { return ReadExactInt("SelectedLevel"); }
void PlayerData::SetSelectedLevel(int level) { SetProperty("SelectedLevel", JsonValue(level)); }
int PlayerData::GetCurrentChallengeLevel() { return ReadExactInt("CurrentChallengeLevel"); }
void PlayerData::SetCurrentChallengeLevel(int level) { SetProperty("CurrentChallengeLevel", JsonValue(level)); }

std::vector<int> PlayerData::GetLevelStarState() { return ReadIntList("LevelStarState"); }
int PlayerData::GetLevelStarState(int level) { return LevelElement(GetLevelStarState(), level); }
void PlayerData::SetLevelStarState(const std::vector<int>& stars) { StoreIntList("LevelStarState", {}, stars); }

// The new number replaces the old one even when it is lower, so a caller that wants to keep the
// best result must compare first.
void PlayerData::SetLevelStarState(int level, int stars) {
    std::vector<int> list = GetLevelStarState();
    if (WriteLevelElement(list, level, stars)) {
        StoreIntList("LevelStarState", {}, list);
    }
}

// One text holds all levels: '|' separates levels and '*' separates the mission ids of one level.
// In "1*3||2", level 1 has missions 1 and 3, level 2 has none and level 3 has mission 2.
std::string PlayerData::GetLevelMissionState() { return ReadText("LevelMissionState"); }

bool PlayerData::GetLevelMissionState(int level, int missionId) {
    const std::string text = GetLevelMissionState();
    if (text.empty() || level < 1) {
        return false;
    }
    const std::vector<std::string> parts = Split(text, '|');
    // The text may end before this level; such a level has no missions recorded.
    if (static_cast<int>(parts.size()) < level) {
        return false;
    }
    return PartHasMission(parts[static_cast<size_t>(level - 1)], missionId);
}

// Replaces the whole text, so parts must be in level order, with an empty string for a level
// without missions.
void PlayerData::SetLevelMissionState(const std::vector<std::string>& parts) {
    SetProperty("LevelMissionState", JsonValue(Join(parts, '|')));
}

void PlayerData::SetLevelMissionState(int level, const std::vector<int>& missionIds) {
    if (level < 1) {
        engine::Log::Info("PlayerData: level {} does not exist; levels are numbered from 1. Nothing is stored.", level);
        return;
    }
    std::vector<std::string> ids;
    for (const int id : missionIds) {
        ids.push_back(std::to_string(id));
    }
    const std::string text = GetLevelMissionState();
    if (text.empty()) {
        SetProperty("LevelMissionState", JsonValue(Join(ids, '*')));
        return;
    }
    std::vector<std::string> parts = Split(text, '|');
    if (static_cast<int>(parts.size()) < level) {
        parts.push_back(Join(ids, '*'));
    } else {
        // A reference, so the ids appended below change parts itself and reach the text joined at
        // the end.
        std::string& part = parts[static_cast<size_t>(level - 1)];
        for (const int id : missionIds) {
            // The part is searched again after each append, so an id repeated within missionIds is
            // also added once. Adding 3 and 5 to "1*3" gives "1*3*5".
            if (!PartHasMission(part, id)) {
                // The first id gets no '*' before it, because Split would turn a leading separator
                // into an empty id.
                part += part.empty() ? std::to_string(id) : "*" + std::to_string(id);
            }
        }
    }
    SetLevelMissionState(parts);
}

int PlayerData::GetLevePlayCount() { return LevelElement(ReadIntList("LevelCount"), GetSelectedLevel()); }
int PlayerData::GetEachLevelFailCount() { return LevelElement(ReadIntList("EachLevelFailCount"), GetSelectedLevel()); }

void PlayerData::SetEachLevelFailCount(int count) {
    std::vector<int> list = ReadIntList("EachLevelFailCount");
    // Read once, so the old count and the new one belong to the same level.
    const int level = GetSelectedLevel();
    // A level past the end counts from 0: one failure at level 3 turns {2} into {2, 0, 1}. With a
    // selected level below 1 nothing is stored.
    if (WriteLevelElement(list, level, LevelElement(list, level) + count)) {
        StoreIntList("EachLevelFailCount", {}, list);
    }
}

void PlayerData::SetSelectModelIsTestDrive(bool state) { SetProperty("SelectModelIsTestDrive", JsonValue(state)); }
