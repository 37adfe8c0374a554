// The gift configuration document: for every gift offer (one section per PayType name) whether it
// is active, its title and contents, where and when it may show and what a revival costs.
//
// The shipped variant "Data/PayVersionData/<name>" is the default document; a writable copy of the
// same name in the data folder is the current one (enciphered when the game wrote it, plain JSON
// after an update handed in by the platform). Lookups fall back from the current document to the
// default one.
#pragma once

#include "data/ItemType.h"
#include "data/JsonValue.h"
#include "data/PayType.h"
#include "data/SingletonBase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PayJsonData : public SingletonBase<PayJsonData> {
public:
    static constexpr std::string_view kResourceFolder = "Data/PayVersionData/";

    std::string sFilename;
    JsonValue::Object miniJsonData;
    JsonValue::Object miniOriginalFileJsonData;
    JsonValue::Object updateJsonData;
    JsonValue::Object versionJsonData;

    void InitData(std::string fileName);
    bool SaveData();
    // Loads the build's configured variant again.
    void RefreshJsonData();
    // An incoming document must be a non-empty object without null values (one level down too).
    bool IsValidJsonData(std::string_view jsonData);
    // Merges an incoming document into the stored document its "Version" names and writes that as
    // plain JSON. Only values the stored document already has are replaced. False when nothing was
    // written.
    bool UpdateJsonData(std::string_view jsonData);

    const JsonValue& GetProperty(std::string_view key);
    const JsonValue& GetProperty(std::string_view key, std::string_view secondKey);
    void SetProperty(std::string_view key, JsonValue value);
    void SetProperty(std::string_view key, std::string_view secondKey, JsonValue value);

    bool GetIsActivedState(PayType type);
    bool GetIsActivedState(std::string_view type);
    std::string GetGiftTitle(PayType type);
    std::string GetGiftTitle(std::string_view type);
    // Entries "<RewardData id>*<count>" separated by "|".
    std::string GetContent(PayType type);
    std::string GetContent(std::string_view type);
    std::vector<ItemType> GetGiftItemsTypeArr(PayType type);
    std::vector<ItemType> GetGiftItemsTypeArr(std::string_view type);
    std::vector<std::string> GetGiftItemsIconArr(PayType type);
    std::vector<std::string> GetGiftItemsIconArr(std::string_view type);
    std::vector<std::string> GetGiftItemsNameArr(PayType type);
    std::vector<std::string> GetGiftItemsNameArr(std::string_view type);
    std::vector<int> GetGiftItemsCountsArr(PayType type);
    std::vector<int> GetGiftItemsCountsArr(std::string_view type);
    // Nothing when the offer is not active.
    std::optional<std::vector<int>> GetLevelsArrayToShow(PayType type);
    std::optional<std::vector<int>> GetLevelsArrayToShow(std::string_view type);
    int GetParameterA(PayType type);
    int GetParameterA(std::string_view type);
    int GetGiftID(PayType type);
    int GetGiftID(std::string_view type);
    bool GetLevelLimitActiveState(PayType type);
    bool GetLevelLimitActiveState(std::string_view type);
    int GetMinLevelToShow(PayType type);
    int GetMinLevelToShow(std::string_view type);
    int GetMaxRoleLevelToShow(PayType type);
    int GetMaxRoleLevelToShow(std::string_view type);
    bool GetDateLimitActiveState(PayType type);
    bool GetDateLimitActiveState(std::string_view type);
    std::vector<int> GetSignInDaysToShow(PayType type);
    std::vector<int> GetSignInDaysToShow(std::string_view type);
    bool GetUsePropsState(PayType type);
    bool GetUsePropsState(std::string_view type);
    ItemType GetPropsCostType(PayType type);
    ItemType GetPropsCostType(std::string_view type);
    int GetPropsCostCount(PayType type);
    int GetPropsCostCount(std::string_view type);
    std::string GetPropsCostIcon(PayType type);
    std::string GetPropsCostIcon(std::string_view type);

    int GetFreeRebornTimes();

private:
    friend class SingletonBase<PayJsonData>;
    PayJsonData();

    // A stored document: the copy's first line as plain JSON, else deciphered; nothing when neither.
    static std::optional<JsonValue::Object> ReadCopy(std::string_view fileName);
    std::string Text(std::string_view type, std::string_view entry);
    int IntViaText(std::string_view type, std::string_view entry);
    bool BoolViaText(std::string_view type, std::string_view entry);
    struct RewardCount {
        int rewardId = 0;
        int count = 0;
    };
    // "<id>*<count>" pieces separated by "|"; malformed pieces are logged and skipped.
    std::vector<RewardCount> RewardCounts(std::string_view type, std::string_view entry);
};
