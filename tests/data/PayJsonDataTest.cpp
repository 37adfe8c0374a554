// The gift configuration and lucky wheel documents, their updates, and the tables that read them.
#include "SaveTestFolder.h"

#include "data/BuildSettings.h"
#include "data/DataAdapters.h"
#include "data/IGiftConfig.h"
#include "data/IGiftStateSource.h"
#include "data/IItemGrant.h"
#include "data/ItemGrantAdapter.h"
#include "data/LevelData.h"
#include "data/RewardData.h"
#include "data/ShopData.h"
#include "data/TurnplateData.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

// One name serves three purposes here: the shipped resource under PayJsonData::kResourceFolder,
// the writable copy in the save folder, and the Version text an update has to carry.
const std::string kVariant(BuildSettings::kGiftConfig);

// Gives each test freshly loaded tables on top of the save folder. Tests change the copy named
// kVariant on disk, then call Restart() so that the next Instance() has to load it again.
class PayJsonDataTest : public SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        // Other tests load the tables from their own fixtures; these read the shipped ones.
        RewardData::Instance().InitData(std::string(RewardData::kResource));
        TurnplateData::Instance().InitData(std::string(TurnplateData::kResource));
        LevelData::Instance().InitData(std::string(LevelData::kResource));
        ShopData::Instance().InitData(std::string(ShopData::kResource));
    }

    // The shipped variant with one change, as text.
    static std::string ShippedWith(std::string_view section, std::string_view entry, JsonValue value) {
        auto document = *JsonValue::ParseObject(
            *engine::Resources::LoadText(std::string(PayJsonData::kResourceFolder) + kVariant));
        // Only this entry differs from the shipped text, so a test that reads it back can tell
        // whether the answer came from the copy or from the resource.
        document[std::string(section)].AsObject()[std::string(entry)] = std::move(value);
        return JsonValue(document).Dump();
    }

    // Parses the text before the first newline, or the whole text if there is none. An empty
    // optional means it was not a JSON object, which is how the update test tells a plain copy
    // from an enciphered one.
    std::optional<JsonValue::Object> ReadPlainCopy(const std::string& name) {
        const std::string text = ReadFile(name);
        return JsonValue::ParseObject(text.substr(0, text.find('\n')));
    }
};

TEST_F(PayJsonDataTest, WheelWaitsFollowTheSpinsUsedAndKeepTheLast) {
    TurnplateJsonData& wheel = TurnplateJsonData::Instance();
    wheel.miniJsonData["IntervalTime"] = JsonValue("60|120|300");
    // The spins used are a zero-based index into the list, held at its last entry: 1 used gives
    // 120, and 5 used lies past index 2 and still gives 300.
    const std::pair<int, int> cases[] = {{0, 60}, {1, 120}, {2, 300}, {5, 300}};
    for (const auto& [used, wait] : cases) {
        PlayerData::Instance().SetUseTurnplateTime(used);
        EXPECT_EQ(wheel.GetIntervalTime(), wait) << used << " spins used";
    }
    // One weight per wheel prize, in both sets.
    const int prizes = TurnplateData::Instance().GetDataRow();
    EXPECT_EQ(static_cast<int>(wheel.GetProbability(false).size()), prizes);
    EXPECT_EQ(static_cast<int>(wheel.GetProbability(true).size()), prizes);
    EXPECT_GT(wheel.GetTotalTime(), 0);
}

TEST_F(PayJsonDataTest, FirstStartWritesAnEncipheredCopyAndLaterStartsReadEitherForm) {
    // Called for its effect: creating the instance writes the copy that the next line reads.
    PayJsonData::Instance();
    const std::string copy = ReadFile(kVariant);
    // Plain JSON would show the key name "Title", so its absence is enough to prove the
    // enciphering without depending on the key.
    EXPECT_EQ(copy.find("Title"), std::string::npos) << "the first copy is enciphered";
    EXPECT_EQ(PayJsonData::Instance().GetGiftTitle(PayType::CoinGift), "Coin Pack");

    // Each of the three rounds uses a different title, so a value left over from the round before
    // cannot satisfy the check.
    WriteFile(kVariant, ShippedWith("CoinGift", "Title", JsonValue("Plain Pack")) + "\n");
    Restart();
    EXPECT_EQ(PayJsonData::Instance().GetGiftTitle(PayType::CoinGift), "Plain Pack");

    const std::string cipher =
        *DesCode::EncryptDES(ShippedWith("CoinGift", "Title", JsonValue("Secret Pack")), DesCode::PassWord());
    WriteFile(kVariant, cipher + "\n");
    Restart();
    EXPECT_EQ(PayJsonData::Instance().GetGiftTitle("CoinGift"), "Secret Pack");

    // This text can be read in neither form, so the title falls back to the shipped "Coin Pack"
    // instead of coming out empty.
    WriteFile(kVariant, "damaged\n");
    Restart();
    // Opened before the next Instance() call, so a line logged by that load or by RefreshJsonData
    // satisfies the check below.
    engine::LogCapture capture;
    EXPECT_EQ(PayJsonData::Instance().GetGiftTitle(PayType::CoinGift), "Coin Pack");
    PayJsonData::Instance().RefreshJsonData();
    EXPECT_TRUE(capture.Contains("neither JSON nor enciphered JSON"));
}

TEST_F(PayJsonDataTest, SectionAccessorsReadTheShippedOffers) {
    PayJsonData& pay = PayJsonData::Instance();
    EXPECT_TRUE(pay.GetIsActivedState(PayType::NewPlayerGift));
    // Types, counts and icons are parallel lists: the same position in each describes one item,
    // here 2000 coins, 20 jewels and 3 fly bombs.
    EXPECT_EQ(pay.GetGiftItemsTypeArr(PayType::NewPlayerGift),
              (std::vector<ItemType>{ItemType::Coin, ItemType::Jewel, ItemType::FlyBomb}));
    EXPECT_EQ(pay.GetGiftItemsCountsArr(PayType::NewPlayerGift), (std::vector<int>{2000, 20, 3}));
    EXPECT_EQ(pay.GetGiftItemsIconArr(PayType::NewPlayerGift),
              (std::vector<std::string>{"coin_icon", "jewel_icon", "flybomb_icon"}));
    EXPECT_EQ(pay.GetGiftItemsNameArr(PayType::NewPlayerGift).size(), 3u);
    EXPECT_TRUE(pay.GetUsePropsState(PayType::Reborn));
    EXPECT_EQ(pay.GetPropsCostType(PayType::Reborn), ItemType::Jewel);
    EXPECT_EQ(pay.GetPropsCostCount(PayType::Reborn), 10);
    EXPECT_EQ(pay.GetPropsCostIcon(PayType::Reborn), "jewel_icon");
    EXPECT_EQ(pay.GetLevelsArrayToShow(PayType::FreeInnerGameGift), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(pay.GetSignInDaysToShow(PayType::NewPlayerGift), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pay.GetFreeRebornTimes(), 3);
    // Walks the enum rather than a fixed list, so a PayType added without an id and a title in the
    // shipped document fails here under its own name.
    for (const auto& entry : EnumTable::Entries<PayType>()) {
        EXPECT_GT(pay.GetGiftID(entry.value), 0) << entry.name;
        EXPECT_FALSE(pay.GetGiftTitle(entry.value).empty()) << entry.name;
    }

    // An inactive offer answers with an empty optional, not with an empty list. Callers have to
    // check it before using the levels.
    pay.SetProperty("FreeInnerGameGift", "Active", JsonValue(false));
    EXPECT_FALSE(pay.GetLevelsArrayToShow(PayType::FreeInnerGameGift).has_value());
    // Parts that are not numbers are dropped without spoiling the rest: "a" and "x" disappear,
    // leaving 3 and 5. The Active flag is then given as the text "True" to show that it is
    // accepted like a boolean.
    pay.SetProperty("FreeInnerGameGift", "LevelToShow", JsonValue("3*a|x|5"));
    pay.SetProperty("FreeInnerGameGift", "Active", JsonValue("True"));
    EXPECT_EQ(pay.GetLevelsArrayToShow(PayType::FreeInnerGameGift), (std::vector<int>{3, 5}));
}

TEST_F(PayJsonDataTest, AMissingEntryIsLoggedAndAnsweredFromTheDefault) {
    PayJsonData& pay = PayJsonData::Instance();
    // Erased only from the live document, so the title found below has to come from the default
    // one.
    pay.miniJsonData["CoinGift"].AsObject().erase("Title");
    engine::LogCapture capture;
    EXPECT_EQ(pay.GetGiftTitle(PayType::CoinGift), "Coin Pack");
    EXPECT_TRUE(capture.Contains("===> keyName:CoinGift|secondKeyName:Title"));
    EXPECT_EQ(pay.GetProperty("CoinGift", "NoSuchEntry").ToText(), "");
    // An entry that neither document has is answered with empty text, and that empty text is also
    // stored in the default document.
    EXPECT_EQ(pay.miniOriginalFileJsonData.at("CoinGift").AsObject().at("NoSuchEntry"), JsonValue(""));
    EXPECT_EQ(pay.GetProperty("NoSuchOffer", "Title").ToText(), "");
}

TEST_F(PayJsonDataTest, AnUpdateReplacesOnlyValuesTheStoredDocumentHasAndWritesPlainJson) {
    PayJsonData& pay = PayJsonData::Instance();
    // Progress in the enciphered copy survives the update.
    pay.SetProperty("JewelGift", "Title", JsonValue("Jewel Chest"));
    ASSERT_TRUE(pay.SaveData());
    // Covers the possible outcomes in one document: Title differs and is replaced, while "4" and
    // "3" match the stored integers as text and so keep their integer type. Unknown and NewOffer
    // have no stored counterpart and are left out.
    const std::string incoming = R"({"Version":")" + kVariant + R"(",
        "FreeRebornTimes":"3",
        "CoinGift":{"Title":"Mega Coins","ParameterA":"4","Unknown":"x"},
        "NewOffer":{"Title":"y"}})";
    ASSERT_TRUE(pay.UpdateJsonData(incoming));
    const auto copy = ReadPlainCopy(kVariant);
    ASSERT_TRUE(copy.has_value()) << "written as plain JSON";
    const auto& coinGift = copy->at("CoinGift").AsObject();
    EXPECT_EQ(coinGift.at("Title"), JsonValue("Mega Coins"));
    EXPECT_EQ(coinGift.at("ParameterA"), JsonValue(4)) << "same text: unchanged";
    EXPECT_FALSE(coinGift.contains("Unknown"));
    EXPECT_FALSE(copy->contains("NewOffer"));
    EXPECT_EQ(copy->at("FreeRebornTimes"), JsonValue(3));
    EXPECT_EQ(copy->at("JewelGift").AsObject().at("Title"), JsonValue("Jewel Chest"));

    // Reloads from the written copy, so the getters below answer from what the update put on disk.
    pay.RefreshJsonData();
    EXPECT_EQ(pay.GetGiftTitle(PayType::CoinGift), "Mega Coins");
    EXPECT_EQ(pay.GetFreeRebornTimes(), 3);
}

TEST_F(PayJsonDataTest, InvalidUpdatesChangeNothing) {
    PayJsonData& pay = PayJsonData::Instance();
    const std::string before = ReadFile(kVariant);
    engine::LogCapture capture;
    // A null logged field means that only the refusal is checked. The capture is shared by all
    // cases and not emptied between them, so each expected message must be distinct to prove its
    // own case.
    const struct {
        std::string text;
        const char* logged;
    } cases[] = {
        {"", nullptr},
        {"not json", nullptr},
        {"[1,2]", nullptr},
        {"{}", nullptr},
        {R"({"Version":")" + kVariant + R"(","CoinGift":{"Title":null}})", "CoinGift:Title格式错误"},
        {R"({"Version":")" + kVariant + R"(","FreeRebornTimes":null})", "FreeRebornTimes格式错误"},
        {R"({"Version":"../../outside","CoinGift":{"Title":"x"}})", "is not the name of a gift configuration"},
        {R"({"Version":"NoSuchVariant","CoinGift":{"Title":"x"}})", "no gift configuration \"NoSuchVariant\""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(pay.UpdateJsonData(c.text)) << c.text;
        if (c.logged != nullptr) {
            EXPECT_TRUE(capture.Contains(c.logged)) << c.text;
        }
    }
    // A null value makes a document invalid even without a Version, whereas a section with no
    // entries is acceptable.
    EXPECT_FALSE(pay.IsValidJsonData(R"({"CoinGift":{"Title":null}})"));
    EXPECT_TRUE(pay.IsValidJsonData(R"({"CoinGift":{}})"));
    // Compares the whole file, so even a rewrite with equal values but other formatting or
    // enciphering would be noticed.
    EXPECT_EQ(ReadFile(kVariant), before);
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "outside"));
    EXPECT_FALSE(FileTool::IsFileExists("NoSuchVariant"));
}

TEST_F(PayJsonDataTest, TheTablesAskTheDocumentsThroughTheInstalledAdapters) {
    DataAdapters::Install();
    std::vector<std::pair<int, std::vector<std::string>>> reports;
    // The sink holds a reference to the local reports vector, so it must be taken out before this
    // test returns.
    ItemGrantAdapter::SetEventSink(
        [&](int type, const std::vector<std::string>& pairs) { reports.emplace_back(type, pairs); });

    // Level 2 offers its gift until the player's save marks it as collected. The answer therefore
    // joins the configuration with PlayerData.
    EXPECT_TRUE(LevelData::Instance().GetFreeYizeGiftState(2));
    EXPECT_FALSE(LevelData::Instance().GetFreeYizeGiftState(3));
    PlayerData::Instance().SetYizeGiftGetedState(2, true);
    EXPECT_FALSE(LevelData::Instance().GetFreeYizeGiftState(2));

    EXPECT_EQ(ShopData::Instance().GetItemName(1), PayJsonData::Instance().GetGiftTitle(PayType::CoinGift));
    EXPECT_EQ(ShopData::Instance().GetCount(1), 5000);

    // Read first so that the check measures only the award and does not depend on the coins a new
    // save starts with.
    const int coins = PlayerData::Instance().GetItemNum(ItemType::Coin);
    TurnplateData::Instance().AddAward(0);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::Coin), coins + TurnplateData::Instance().GetAwardCount(0));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second.size(), 4u);

    // These installations are global and would reach into later tests. Clearing the sink also
    // drops its reference to the local vector.
    ItemGrantAdapter::SetEventSink({});
    IGiftConfig::Install(nullptr);
    IGiftStateSource::Install(nullptr);
    IItemGrant::Install(nullptr);
}

}  // namespace
