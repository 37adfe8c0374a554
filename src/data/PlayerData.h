// The player's whole saved progress: one JSON document kept in memory, read and written through
// typed operations, stored enciphered as one line in the file "PlayerData" of the data folder.
// The shipped default document ("Data/PlayerData") gives the first state and the value of any key
// a saved document lacks.
//
// A child's progress must survive anything, so every save first keeps the previous good save as
// "PlayerData.backup", and a save file that cannot be read is set aside as "PlayerData.damaged"
// while the backup (or, when that fails too, the default document) takes its place.
#pragma once

#include "data/ItemType.h"
#include "data/JsonValue.h"
#include "data/PayType.h"
#include "data/PlayerDataChangeHandler.h"
#include "data/SingletonBase.h"
#include "data/UIGuideType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerData : public SingletonBase<PlayerData> {
public:
    using ItemType = ::ItemType;
    enum class GameMode : int { WuJin = 0, Level = 1 };
    // Where the document in memory came from.
    enum class LoadSource { NewFile, SaveFile, Backup, Default };

    static constexpr std::string_view kFileName = "PlayerData";
    static constexpr std::string_view kBackupSuffix = ".backup";
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    std::string DataFileName;
    JsonValue::Object miniJsonData;
    JsonValue::Object miniOriginalFileJsonData;

    PlayerDataChangeHandler<int> CoinChangeEvent;
    PlayerDataChangeHandler<int> JewelChangeEvent;
    PlayerDataChangeHandler<int> StrengthChangeEvent;
    PlayerDataChangeHandler<int> FlyBombChangeEvent;
    PlayerDataChangeHandler<int> ShieldChangeEvent;
    PlayerDataChangeHandler<int> SpeedUpChangeEvent;
    PlayerDataChangeHandler<int> MagnetChangeEvent;
    PlayerDataChangeHandler<int> EggChangeEvent;
    PlayerDataChangeHandler<int> UpdateModelChangeEvent;
    PlayerDataChangeHandler<std::vector<int>> DailyMissionStateChangeEvent;

    // Drops the subscribers of the coin, jewel, energy, model, fly-bomb, shield and speed-up events.
    void ClearPlayerDataChangeEvent();

    // Loads the save file fileName of the data folder (see the file comment for what happens when
    // it cannot be read).
    void InitData(std::string fileName);
    // Writes the document enciphered; false (and a log line) when it could not be written, in which
    // case the previous save is still on disk.
    bool SaveData();
    LoadSource GetLoadSource() const { return loadSource_; }

    // The current value; a key the document lacks is copied from the default document first.
    const JsonValue& GetProperty(std::string_view keyName);
    const JsonValue& GetProperty(std::string_view keyName, std::string_view secondKeyName);
    void SetProperty(std::string_view keyName, JsonValue value);
    void SetProperty(std::string_view keyName, std::string_view secondKeyName, JsonValue value);

    int GetItemNum(ItemType type);
    int GetItemNum(std::string_view typeName);
    void SetItemNum(ItemType type, int num);
    void SetItemNum(std::string_view typeName, int num);
    void AddItemNum(ItemType type, int num);
    void AddItemNum(std::string_view typeName, int num);
    void ReduceItemNum(ItemType type, int num);
    void ReduceItemNum(std::string_view typeName, int num);

    int GetForeverDoubleCoin();
    void SetForeverDoubleCoin(int state);
    std::string GetGameMode();
    bool IsWuJinGameMode();
    // Only "WuJin" and "Level" are stored.
    void SetGameMode(std::string_view mode);
    bool GetNewPlayerState();
    void SetNewPlayerToFalse();
    bool GetUIGuideState(UIGuideType type);
    void SetUIGuideToFalse(UIGuideType type);
    bool GetIsUIGuideEnd();
    void SetIsUIGuideEndToTrue();

    bool CheckHasGetedHuiKuiBigGiftState(int id);
    void SetHuiKuiBigGiftState(int id);
    bool GetHuiKuiMiniGiftState();
    void SetHuiKuiMiniGiftState(bool state);
    bool GetVorlBrotherState();
    void SetVorlBrotherState(bool state);
    bool GetOneKeyToFullLevelGetedState();
    void SetOneKeyToFullLevelGetedState(bool state);
    std::vector<int> GetYizeGiftGetedStateArr();
    bool GetYizeGiftGetedState(int level);
    void SetYizeGiftGetedState(int level, bool state);
    std::vector<int> GetPassGameGiftGetedStateArr();
    bool GetPassGameGiftGetedState(int level);
    void SetPassGameGiftGetedState(int level, bool state);

    bool GetSoundState();
    void SetSoundState(bool state);
    bool GetMusicState();
    void SetMusicState(bool state);
    float GetSoundVolume();
    void SetSoundVolume(float volume);
    float GetMusicVolume();
    void SetMusicVolume(float volume);

    int GetSelectedModel();
    void SetSelectedModel(int id);
    // One character id per owned character type.
    std::vector<int> GetModelState();
    void SetModelState(const std::vector<int>& ids);
    // Replaces the owned character of id's type by id, or adds id when that type is not owned.
    void UpdateModelState(int id);
    int GetSelectedLevel();
    void SetSelectedLevel(int level);
    int GetCurrentChallengeLevel();
    void SetCurrentChallengeLevel(int level);

    // Per-level lists hold level l at element l - 1; a level past the end reads 0.
    std::vector<int> GetLevelStarState();
    int GetLevelStarState(int level);
    void SetLevelStarState(const std::vector<int>& stars);
    void SetLevelStarState(int level, int stars);
    std::string GetLevelMissionState();
    bool GetLevelMissionState(int level, int missionId);
    void SetLevelMissionState(const std::vector<std::string>& parts);
    void SetLevelMissionState(int level, const std::vector<int>& missionIds);
    // Play count and failures of the selected level.
    int GetLevePlayCount();
    int GetEachLevelFailCount();
    // Adds count to the selected level's failures.
    void SetEachLevelFailCount(int count);
    void SetSelectModelIsTestDrive(bool state);

    int GetSignInTimes();
    void SetSignInTimes(int times);
    std::string GetLastSignInDate();
    void SetLastSignInDate(std::string_view date);
    int GetFreeRebornTimes();
    void SetFreeRebornTimes(int times);
    void AddFreeRebornTimes();
    int64_t GetStrengthRecoverLT();
    void SetStrengthRecoverLT(int64_t ticks);
    std::string GetLastTurnplateDate();
    // Stores the local date and time now.
    void SetLastTurnplateDate();
    void SetLastTurnplateDate(std::string_view date);
    int64_t GetLastTurnplateRecoverLT();
    void SetLastTurnplateRecoverLT(int64_t ticks);
    int GetUseTurnplateTime();
    void SetUseTurnplateTime(int times);

    std::vector<int> GetAchievementIds();
    void SetAchievementIds(const std::vector<int>& ids);
    void SetAchievementIds(int index, int value);
    std::vector<float> GetAchievementCurrentNum();
    float GetAchievementCurrentNum(int index);
    void SetAchievementCurrentNum(const std::vector<float>& nums);
    void SetAchievementCurrentNum(int index, float value);
    std::vector<int> GetAchievementState();
    int GetAchievementState(int index);
    void SetAchievementState(const std::vector<int>& states);
    void SetAchievementState(int index, int value);
    std::vector<int> GetAchievementAreadyIsGet();
    int GetAchievementAreadyIsGet(int index);
    void SetAchievementAreadyIsGet(const std::vector<int>& ids);
    void SetAchievementAreadyIsGet(int index, int value);

    std::vector<int> GetDailyMissionCurNum();
    // An array with fewer than two values is ignored.
    void SetDailyMissionCurNum(const std::vector<int>& nums);
    void SetDailyMissionCurNum(int index, int value);
    std::vector<int> GetDailyMissionState();
    int GetDailyMissionState(int index);
    void SetDailyMissionState(const std::vector<int>& states);
    void SetDailyMissionState(int index, int value);
    std::string GetDailyMissionDateTime();
    void SetDailyMissionDateTime(std::string_view dateTime);
    std::vector<int> GetDailMissionCurMissionId();
    void SetDailyMissionCurMissionId(const std::vector<int>& ids);

    PayType GetCommonGiftType();
    void SetCommonGiftType(PayType type);
    bool GetCommonGiftIsBuy();
    void SetCommonGiftIsBuy(bool state);

    bool GetMonthCardGiftState();
    void SetMonthCardGiftState(bool state);
    bool GetMonthCardGiftAutoRenewState();
    void SetMonthCardGiftAutoRenewState(bool state);
    bool GetMonthCardGiftRewardsState();
    void SetMonthCardGiftRewardsState(bool state);
    int GetBuyMonthCardDate();
    void SetBuyMonthCardDate(int month);
    bool GetIsShowedMonthCardGift();
    void SetIsShowedMonthCardGift(bool state);
    void SetRemoveAds(bool state);
    std::string GetPlatformType();
    void SetPlatformType(std::string_view type);
    std::string GetChannelType();
    void SetChannelType(std::string_view type);
    bool GetIsATypeBagState();
    void SetIsATypeBagState(bool state);
    bool GetIsBTypeBagState();
    void SetIsBTypeBagState(bool state);
    bool GetIsCTypeBagState();
    void SetIsCTypeBagState(bool state);
    bool GetCTypeBagState();
    void SetCTypeBagState(bool state);
    bool GetPlayBreathingEffectState();
    void SetPlayBreathingEffectState(bool state);
    bool GetPlayFingerGuideState();
    void SetPlayFingerGuideState(bool state);

    // The phone-credit prize balance of the online activities.
    float GetHuaFeiAmount();
    void AddHuaFeiAmount(float amount);

private:
    friend class SingletonBase<PlayerData>;
    PlayerData();

    // The save file's first line as a document, or nothing with why set to what is wrong with it.
    std::optional<JsonValue::Object> DecodeSaveLine(const std::optional<std::string>& line, std::string& why) const;
    // Reads fileName into the current document; the line read is left in line.
    bool LoadFrom(std::string_view fileName, LoadSource source, std::string& line, std::string& why);
    void UseDefaultDocument(const std::string& defaultText);
    // Puts back the default document's section wherever the loaded document has something else.
    void RepairSections();

    // A value of the wanted kind: the current one, else the default document's (stored, logged),
    // else nothing. An empty second key means a top-level key.
    const JsonValue* ReadChecked(std::string_view key, std::string_view second, bool (*accepts)(const JsonValue&),
                                 std::string_view wanted);
    int ReadExactInt(std::string_view key, std::string_view second = {});
    bool ReadExactBool(std::string_view key, std::string_view second = {});
    int ReadIntViaText(std::string_view key, std::string_view second = {});
    float ReadFloatViaText(std::string_view key, std::string_view second = {});
    bool ReadBoolViaText(std::string_view key, std::string_view second = {});
    int64_t ReadLongViaText(std::string_view key, std::string_view second = {});
    std::string ReadText(std::string_view key, std::string_view second = {});
    std::vector<int> ReadIntList(std::string_view key, std::string_view second = {});
    std::vector<float> ReadFloatList(std::string_view key, std::string_view second = {});
    void Store(std::string_view key, std::string_view second, JsonValue value);
    void StoreIntList(std::string_view key, std::string_view second, const std::vector<int>& list);

    // Element index of the list under key/second, or 0 (and "Error Index !") when there is none.
    int ReadIndexed(std::string_view key, std::string_view second, int index);
    // Replaces element index and stores the list through store; "Error Index !" when out of range.
    bool ReplaceIndexed(std::vector<int>& list, int index, int value);

    PlayerDataChangeHandler<int>* ItemEvent(ItemType type);

    LoadSource loadSource_ = LoadSource::NewFile;
    // The line in the save file, known whole because this run read it back or wrote it; the next
    // save writes it as the backup. Empty when the save file is not known to be good.
    std::string savedLine_;
};

template <>
struct EnumNames<PlayerData::GameMode> {
    static constexpr std::string_view kTypeName = "GameMode";
    static constexpr std::array<EnumEntry<PlayerData::GameMode>, 2> kEntries{{
        {PlayerData::GameMode::WuJin, "WuJin"},
        {PlayerData::GameMode::Level, "Level"},
    }};
};
