// The per-race state: the player's character and coin multiplier, the level's drops, the item
// durations with each hero's own skill, and the counters' change events.
#include "RaceFixture.h"

namespace {

// Writes the player's state and, where needed, a level table, builds a GameData in a fresh engine
// and compares its fields with the expected values. SetPlayer has to come before Init, since Init
// copies the character's id, level and type out of the player's record. MakeData replaces the
// engine on each call, so a reference from an earlier call must not be used after the next one.
// The hero skill tests rely on this order: they build a GameData below the skill level, copy one
// number out of it, then build a second at that level.
class GameDataTest : public RaceFixture {
protected:
    GameData& MakeData() {
        engine_.emplace();
        engine::World& world = engine_->world();
        world.BeginBuild();
        auto* data = engine::GameObject::Create("Data")->AddComponent<GameData>();
        world.EndBuild();
        return *data;
    }
};

TEST_F(GameDataTest, InitReadsThePlayersCharacterAndCoinCard) {
    // 304 is split into type 3, from 304 / 100, and level 4, the remainder. The checks below read
    // both parts.
    SetPlayer(1, 304);
    PlayerData::Instance().SetForeverDoubleCoin(1);
    GameData& data = MakeData();
    data.Init();
    EXPECT_EQ(data.selectedModelId, 304);
    EXPECT_EQ(data.selectedModelLevel, 4);
    EXPECT_EQ(data.selectedModelType, 3);
    // The permanent double coin card, set to 1 above, is what raises the multiplier to 2.
    EXPECT_EQ(data.curMulti, 2);
    EXPECT_TRUE(data.IsPause()) << "a race starts frozen";
    EXPECT_EQ(data.rank(), 1);
}

TEST_F(GameDataTest, DropsAreDrawnBelowEachCountAndTheFruitsStartAtZero) {
    const std::string header =
        "Id,DropItemRewardIdList,DropItemRewardIdListCount,MissionIdList,MissionNumList,LevelAward1Star,"
        "LevelAward2Star,LevelAward3Star,LevelIcon,AheadDis,LastDis";
    // Ids and counts pair up by position: 10 with 5, 14 with 1 and 1 with 3. The checks below
    // match these to Apple, Ginseng and Coin.
    WriteTable("Data/LevelData", {header, "1,10|14|1,5|1|3,3,10,1=1,1=1,1=1,head_belto,100,100"});
    SetPlayer(1, 101);
    GameData& data = MakeData();
    // The same GameData is drawn thirty times. Amounts that added up instead of being drawn afresh
    // would soon break the upper bounds.
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        data.InitDropProps();
        EXPECT_GE(data.GetReward(ItemType::Apple), 1);
        // The count is an exclusive upper bound, so 5 gives 1 to 4 and 3 gives 1 or 2. For a count
        // of 1 that range would be empty, and the result is 1 all the same.
        EXPECT_LT(data.GetReward(ItemType::Apple), 5);
        EXPECT_EQ(data.GetReward(ItemType::Ginseng), 1) << "a count of 1 drops exactly one";
        EXPECT_GE(data.GetReward(ItemType::Coin), 1);
        EXPECT_LT(data.GetReward(ItemType::Coin), 3);
        EXPECT_EQ(data.GetReward(ItemType::Banana), 0);
    }
    // The six fruits first, in their fixed order, then what the level adds.
    ASSERT_EQ(data.RewardDic.size(), 7u);
    EXPECT_EQ(data.RewardDic[0].first, ItemType::Apple);
    EXPECT_EQ(data.RewardDic[1].first, ItemType::Banana);
    // Apple and Ginseng are already among the six fruits, so Coin is the one new entry: 6 + 1 = 7,
    // at index 6.
    EXPECT_EQ(data.RewardDic[6].first, ItemType::Coin);
}

struct SkillCase {
    // The hero's type times a hundred; the test adds the level itself.
    int character;
    // Which duration the hero's skill changes, and by how much (factor, then addition).
    float GameData::*duration;
    // The expected value is base * factor + addition, so 1 and 0 are the neutral values.
    float factor;
    float addition;
    // GoogleTest finds this by argument-dependent lookup and prints, for example, "type 3" for a
    // failing case instead of raw bytes.
    friend void PrintTo(const SkillCase& c, std::ostream* out) { *out << "type " << c.character / 100; }
};

class HeroSkillTest : public GameDataTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(HeroSkillTest, TheHerosSkillWorksFromItsSkillLevelOn) {
    const SkillCase c = GetParam();
    const int skillLevel = ModelData::Instance().GetSkillLevel(c.character);
    // The test also needs the level just below the skill level, and that must still be at least 1.
    ASSERT_GT(skillLevel, 1);
    // Dividing and multiplying by 100 drops any level from the id. With a skill level of 3, type
    // 300 would be tried as 302 and then 303.
    SetPlayer(1, c.character / 100 * 100 + skillLevel - 1);
    GameData& below = MakeData();
    below.Init();
    // Copied as a plain number, because the next MakeData replaces the engine that this GameData
    // lives in.
    const float base = below.*c.duration;
    SetPlayer(1, c.character / 100 * 100 + skillLevel);
    GameData& at = MakeData();
    at.Init();
    // The robot form's time grows with the level itself, so compare with the table there.
    const float expectedBase =
        c.duration == &GameData::ShapeTime ? ModelData::Instance().GetShapeTime(c.character / 100 * 100 + skillLevel)
                                           : base;
    EXPECT_FLOAT_EQ(at.*c.duration, expectedBase * c.factor + c.addition);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, HeroSkillTest,
    ::testing::Values(SkillCase{100, &GameData::SpeedUpTime, 1.1f, 0.0f},
                      SkillCase{200, &GameData::AddCoinPecent, 1.1f, 0.0f},
                      SkillCase{300, &GameData::ShieldTime, 1.0f, 1.0f},
                      SkillCase{400, &GameData::ShapeTime, 1.2f, 0.0f},
                      SkillCase{500, &GameData::MissileVertigoTime, 1.0f, 1.0f}));

TEST_F(GameDataTest, ItemDurationsComeFromTheItemTable) {
    // Level 1 lies below the skill levels, which the hero test requires to be above 1, so the
    // durations here are the plain table values.
    SetPlayer(1, 101);
    GameData& data = MakeData();
    data.Init();
    const PropConfigData& props = PropConfigData::Instance();
    EXPECT_FLOAT_EQ(data.ShieldTime, props.GetSkillTime(13));
    EXPECT_FLOAT_EQ(data.SpeedAddTime, props.GetSkillTime(25));
    EXPECT_FLOAT_EQ(data.SpeedUpLightingVertigoTime, props.GetVertigoTime(11));
    EXPECT_FLOAT_EQ(data.TurtleShellVertigoTime, props.GetVertigoTime(22));
    EXPECT_FLOAT_EQ(data.CuttleFishTime, props.GetSkillTime(21));
    EXPECT_FLOAT_EQ(data.ShapeTime, ModelData::Instance().GetShapeTime(101));
}

TEST_F(GameDataTest, CountersRaiseTheirEventsAndDisablingDropsTheCoinAndPauseSubscribers) {
    GameData& data = MakeData();
    std::vector<int> coins;
    std::vector<bool> pauses;
    int crashes = 0;
    // Collecting the values in a vector also catches a repeated notification, which a single
    // variable would hide.
    data.CoinChangeEvnet.add([&coins](const int& value) { coins.push_back(value); });
    data.IsPauseChangeEvent.add([&pauses](const bool& value) { pauses.push_back(value); });
    data.CrashChangeEvent.add([&crashes](const int& value) { crashes = value; });
    data.SetCurCoin(3);
    data.SetIsPause(false);
    data.SetCrashCount(2);
    EXPECT_EQ(coins, std::vector<int>{3});
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_EQ(crashes, 2);
    data.SetEnabled(false);
    EXPECT_EQ(data.CoinChangeEvnet.Count(), 0u);
    EXPECT_EQ(data.IsPauseChangeEvent.Count(), 0u);
    // The crash event keeps its subscriber through the disable, unlike the other two, so a
    // listener there must not count on being dropped.
    EXPECT_EQ(data.CrashChangeEvent.Count(), 1u);
}

}  // namespace
