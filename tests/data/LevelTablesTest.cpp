// The level, endless, shop and wheel tables: the accessors that do more than read one cell.
#include "TableFixture.h"

#include "data/IGiftConfig.h"
#include "data/IGiftStateSource.h"
#include "data/IItemGrant.h"
#include "data/LevelData.h"
#include "data/RewardData.h"
#include "data/ShopData.h"
#include "data/TurnplateData.h"
#include "data/WuJingConfigData.h"
#include "engine/Log.h"

#include <map>
#include <set>

namespace {

// One object plays both the source of taken gifts and the receiver of grants. Tests fill the two
// sets to mark gifts as taken and read the remaining members to see what was granted or reported.
class FakeSaveDocument : public IGiftStateSource, public IItemGrant {
public:
    bool GetYizeGiftGetedState(int level) override { return yizeTaken.contains(level); }
    bool GetPassGameGiftGetedState(int level) override { return passTaken.contains(level); }
    // An entry in the map appears only when something is granted, so the map's size also shows
    // that no other item type was touched.
    void AddItemNum(ItemType type, int count) override { items[type] += count; }
    void AddHuaFeiAmount(float amount) override { huaFei += amount; }
    int GetSelectedLevel() override { return 7; }
    void SendEvent(int eventType, const std::vector<std::string>& pairs) override {
        events.emplace_back(eventType, pairs);
    }

    std::set<int> yizeTaken;
    std::set<int> passTaken;
    std::map<ItemType, int> items;
    float huaFei = 0.0f;
    std::vector<std::pair<int, std::vector<std::string>>> events;
};

class FakeGiftConfig : public IGiftConfig {
public:
    bool GetIsActivedState(PayType type) override { return active.contains(type); }
    std::string GetGiftTitle(PayType type) override {
        return "Title of " + std::string(EnumTable::Name(type));
    }
    std::string GetContent(PayType type) override { return content[type]; }
    // An inactive gift has no level list at all, even if a test has filled one in. An active gift
    // without levels gives an empty list.
    std::optional<std::vector<int>> GetLevelsArrayToShow(PayType type) override {
        if (!active.contains(type)) {
            return std::nullopt;
        }
        return levels[type];
    }

    std::set<PayType> active;
    std::map<PayType, std::string> content;
    std::map<PayType, std::vector<int>> levels;
};

class LevelTablesTest : public TableFixture {
protected:
    // The level and shop tables look up reward ids in RewardData, so it is loaded before each
    // test. Its ItemType cell may hold a name or a number: the 2 of row 5 reads as Jewel.
    void SetUp() override {
        TableFixture::SetUp();
        WriteTable("Data/RewardData",
                   {"Id,Name,ItemType,IconName", "3,Coins,Coin,icon_coin", "5,Gems,2,icon_gem"});
        RewardData::Instance().InitData(std::string(RewardData::kResource));
    }
    // The installed pointers refer to members of this fixture, which are destroyed right after
    // TearDown. Left in place, they would dangle into the next test.
    void TearDown() override {
        IGiftStateSource::Install(nullptr);
        IGiftConfig::Install(nullptr);
        IItemGrant::Install(nullptr);
        TableFixture::TearDown();
    }

    FakeSaveDocument save;
    FakeGiftConfig config;
};

TEST_F(LevelTablesTest, JewelCountByDistance) {
    WriteTable("Data/WuJingConfigData", {"Id,IDList,RewardDis,RewardJewelCount", "1,4|5,100|200|300,1|2|3"});
    WuJingConfigData::Instance().InitData(std::string(WuJingConfigData::kResource));
    const WuJingConfigData& config = WuJingConfigData::Instance();
    struct Case {
        float distance;
        int jewels;
    };
    // A distance limit pays only once it is passed: exactly 200 still gives 1, while 250 has
    // passed 200 and gives 2. Below the first limit the first count applies, and beyond the last
    // limit the last one does.
    for (const Case c :
         {Case{0, 1}, Case{50, 1}, Case{150, 1}, Case{200, 1}, Case{250, 2}, Case{300.5f, 3}, Case{350, 3}}) {
        EXPECT_EQ(config.GetJewelCountByDistance(c.distance), c.jewels) << c.distance;
    }
    EXPECT_EQ(config.GetIDList(), (std::optional<std::vector<std::string>>{{"4", "5"}}));
}

// At 350 the third limit is passed, but the count list has a single entry. The answer is 0 with a
// log line, not a read past the end of the list.
TEST_F(LevelTablesTest, JewelCountWithUnequalListsIsZeroNotACrash) {
    WriteTable("Data/WuJingConfigData", {"Id,IDList,RewardDis,RewardJewelCount", "1,4|5,100|200|300,1"});
    WuJingConfigData::Instance().InitData(std::string(WuJingConfigData::kResource));
    engine::LogCapture capture;
    EXPECT_EQ(WuJingConfigData::Instance().GetJewelCountByDistance(350), 0);
    EXPECT_TRUE(capture.Contains("give both lists the same length"));
}

TEST_F(LevelTablesTest, LevelAwardStarStrNamesEachReward) {
    // A cell lists reward=count pairs separated by |. Each pair is expanded through RewardData
    // into name, item type, icon and count, so 5=2 becomes Gems=Jewel=icon_gem=2.
    WriteTable("Data/LevelData",
               {"Id,LevelAward1Star,LevelAward2Star,LevelAward3Star", "4,3=100,3=200|5=2,"});
    LevelData::Instance().InitData(std::string(LevelData::kResource));
    const LevelData& levels = LevelData::Instance();
    EXPECT_EQ(levels.GetLevelAwardStarStr(1, 4), "Coins=Coin=icon_coin=100");
    EXPECT_EQ(levels.GetLevelAwardStarStr(2, 4), "Coins=Coin=icon_coin=200|Gems=Jewel=icon_gem=2");
    engine::LogCapture capture;
    // An empty award cell is valid and gives an empty text without logging.
    EXPECT_EQ(levels.GetLevelAwardStarStr(3, 4), "");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LevelTablesTest, GiftOfferStates) {
    LevelData& levels = LevelData::Instance();
    {
        // With nothing installed yet, the answer is false and one line is logged. This relies on
        // TearDown having removed what earlier tests installed.
        engine::LogCapture capture;
        EXPECT_FALSE(levels.GetYizeGiftState(3));
        EXPECT_EQ(capture.Lines().size(), 1u);
    }
    IGiftStateSource::Install(&save);
    IGiftConfig::Install(&config);
    config.active = {PayType::InnerGameGift, PayType::RewardsGift3Stars};
    config.levels[PayType::InnerGameGift] = {2, 3};
    config.levels[PayType::FreeInnerGameGift] = {3};
    config.levels[PayType::RewardsGift3Stars] = {3};

    // A gift is offered when it is active, the level is in its list and it has not been taken for
    // that level.
    EXPECT_TRUE(levels.GetYizeGiftState(3));
    EXPECT_FALSE(levels.GetYizeGiftState(4));
    // Not active, though level 3 is listed.
    EXPECT_FALSE(levels.GetFreeYizeGiftState(3));
    EXPECT_TRUE(levels.GetPassGameGiftState(3));

    save.yizeTaken = {3};
    EXPECT_FALSE(levels.GetYizeGiftState(3));
    // The two gifts keep separate taken marks, so taking the first for level 3 leaves the second
    // on offer.
    EXPECT_TRUE(levels.GetPassGameGiftState(3));
    save.passTaken = {3};
    EXPECT_FALSE(levels.GetPassGameGiftState(3));
}

TEST_F(LevelTablesTest, ShopRowsReadTheirOffer) {
    WriteTable("Data/ShopData", {"Id,PayJsonType,GiftIcon", "1,CoinGift,shop_coin", "2,JewelGift,shop_gem",
                                 "3,MultiCoin,shop_double"});
    ShopData::Instance().InitData(std::string(ShopData::kResource));
    IGiftConfig::Install(&config);
    // A gift's content lists reward*count pairs separated by |, and the first pair describes the
    // shop row: 5*60|3*10 gives the icon of reward 5 and the count 60.
    config.content[PayType::CoinGift] = "3*5000";
    config.content[PayType::JewelGift] = "5*60|3*10";
    config.content[PayType::MultiCoin] = "3*1";
    const ShopData& shop = ShopData::Instance();

    EXPECT_EQ(shop.GetItemName(1), "Title of CoinGift");
    EXPECT_EQ(shop.GetIconName(2), "icon_gem");
    EXPECT_EQ(shop.GetCount(2), 60);
    EXPECT_EQ(shop.GetItemType(1), ItemType::Coin);
    // MultiCoin is a special case: its content points to reward 3, a Coin, yet the row reports
    // DoubleCoin.
    EXPECT_EQ(shop.GetItemType(3), ItemType::DoubleCoin);
    EXPECT_EQ(shop.GetIndex(PayType::JewelGift), 2);
    // The index is the row id of the gift, and 0 means that no row sells it.
    EXPECT_EQ(shop.GetIndex(PayType::PowerGift), 0);
}

TEST_F(LevelTablesTest, WheelPrizesAreZeroBasedAndGrantThroughTheSaveDocument) {
    WriteTable("Data/TurnplateData", {"Id,ItemType,AwardCount,SpriteName", "1,Coin,200,wheel_coin",
                                      "2,HuaFei,5,wheel_phone", "3,Gold,1,x"});
    TurnplateData::Instance().InitData(std::string(TurnplateData::kResource));
    const TurnplateData& wheel = TurnplateData::Instance();
    // Prize index 0 reads the row with id 1, so an index is one less than its row id.
    EXPECT_EQ(wheel.GetItemType(0), "Coin");
    EXPECT_EQ(wheel.GetSpriteName(1), "wheel_phone");

    engine::LogCapture capture;
    // Without an installed receiver the award is only logged.
    wheel.AddAward(0);
    EXPECT_TRUE(capture.Contains("no item grant"));

    IItemGrant::Install(&save);
    wheel.AddAward(0);
    // HuaFei is not an item type, so its amount goes through a call of its own and sends no event.
    // That is why two awards leave a single event below.
    wheel.AddAward(1);
    EXPECT_EQ(save.items[ItemType::Coin], 200);
    EXPECT_EQ(save.huaFei, 5.0f);
    ASSERT_EQ(save.events.size(), 1u);
    EXPECT_EQ(save.events[0].first, 1);
    EXPECT_EQ(save.events[0].second, (std::vector<std::string>{"类型_Coin", "数量_200", "Level", "7"}));

    // An unknown prize type grants nothing rather than a bogus item.
    capture.Clear();
    wheel.AddAward(2);
    EXPECT_EQ(save.items.size(), 1u);
    EXPECT_TRUE(capture.Contains("\"Gold\" is neither an ItemType name nor HuaFei"));
}

}  // namespace
