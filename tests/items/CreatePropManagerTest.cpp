// The road item spawner: the level's groups laid end to end, kept 1000 ahead of the player; items
// spawned once within 900 ahead, at most 11 a cycle, one cycle every sixth frame; taken back 200
// behind (traffic cars by where they have driven to); the oldest group dropped once it is empty;
// and the bonus group inserted ahead of the player at most once per 200 units.
#include "ItemFixture.h"

#include "data/WuJingConfigData.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "items/GuideItem.h"
#include "items/RandomProp.h"

namespace {

// Twenty coins, one every 10 units: a group 200 long.
std::vector<std::string> CoinLine() {
    std::vector<std::string> entries;
    for (int z = 10; z <= 200; z += 10) {
        entries.push_back(ItemFixture::Entry("CoinProp", 0, static_cast<float>(z)));
    }
    return entries;
}

class CreatePropManagerTest : public ItemFixture {
protected:
    void BuildWithGroups(const std::string& content, bool endless = false) {
        UseRoad({Group(1, CoinLine()), Group(2, CoinLine()), Group(3, CoinLine()), Group(4, CoinLine()),
                 Group(5000, {Entry("CoinProp", -6, 0), Entry("CoinProp", 0, 10), Entry("CoinProp", 6, 20)})},
                content);
        SetPlayer(1, 101, endless);
        // The first frame starts everything and runs the first cycle.
        BuildRace();
        HoldCars();
    }

    std::vector<std::string> PlacedGroups() {
        std::vector<std::string> names;
        for (engine::GameObject* holder : Spawner().groupList) {
            names.push_back(holder->name());
        }
        return names;
    }

    float FarthestSpawned() {
        float farthest = 0.0f;
        for (const auto& entry : Spawner().usingItemContentList) {
            farthest = std::max(farthest, entry.content.pathZ);
        }
        return farthest;
    }
};

TEST_F(CreatePropManagerTest, ItemsStreamInWithinNineHundredAheadElevenACycleEverySixthFrame) {
    BuildWithGroups("1|2|3");
    CreatePropManager& spawner = Spawner();
    EXPECT_EQ(spawner.groupsPlacedCount(), 1);
    EXPECT_EQ(spawner.usingItemContentList.size(), 11u);
    Step(5);
    EXPECT_EQ(spawner.usingItemContentList.size(), 11u) << "nothing happens between cycles";
    Step();
    EXPECT_EQ(spawner.groupsPlacedCount(), 2);
    EXPECT_EQ(spawner.usingItemContentList.size(), 22u);
    // Groups are placed until 1000 lie ahead; items spawn until 900.
    Step(6 * 20);
    EXPECT_GE(spawner.propGroupTotalLen, Player().moveLen + 1000.0f);
    EXPECT_LT(spawner.propGroupTotalLen, Player().moveLen + 1000.0f + 200.0f);
    EXPECT_LE(FarthestSpawned(), Player().moveLen + 900.0f);
    EXPECT_GT(FarthestSpawned(), Player().moveLen + 880.0f);
    const auto& first = spawner.usingItemContentList.front();
    EXPECT_FLOAT_EQ(first.content.pathZ, 10.0f);
    const glm::vec3 onRoad = RoadPathManager::Instance->GetPointByLen(10.0f, 0.0f);
    EXPECT_LT(glm::distance(first.content.selfTrans->position(), onRoad), 1e-3f);
    // The second group starts where the first ends.
    EXPECT_FLOAT_EQ(spawner.usingItemContentList[20].content.pathZ, 210.0f);
}

TEST_F(CreatePropManagerTest, ItemsGoBackTwoHundredBehindAndEmptyGroupsAreDropped) {
    BuildWithGroups("1|2|3");
    Step(6 * 20);
    CreatePropManager& spawner = Spawner();
    engine::GameObject* firstHolder = spawner.groupList.front();
    const std::weak_ptr<void> firstAlive = firstHolder->lifeToken();
    engine::Transform* firstCoin = spawner.usingItemContentList.front().content.selfTrans;
    Place(Player(), 305.0f, 0.0f);
    Step(6);
    for (const auto& entry : spawner.usingItemContentList) {
        EXPECT_GE(entry.content.pathZ, 105.0f);
    }
    EXPECT_FALSE(firstCoin->gameObject().activeSelf());
    EXPECT_EQ(firstCoin->parent(), &engine::GameObject::Find("ItemPool")->transform()) << "back in its pool";
    // Everything of the first group (10 to 200) is back once the player is past 400.
    Place(Player(), 405.0f, 0.0f);
    Step(6);
    EXPECT_NE(spawner.groupList.front(), firstHolder);
    Step();
    EXPECT_TRUE(firstAlive.expired()) << "the empty holder is destroyed";
    // Driving on, once 1100 units of road are filled, the pool hands out the coins it took back
    // instead of building new ones.
    const auto driveTo = [this](float from, float to) {
        for (float along = from; along < to; along += 50.0f) {
            Place(Player(), along, 0.0f);
            Step(6);
        }
    };
    driveTo(405.0f, 1405.0f);
    const int built = engine::Pool::Get("ItemPool")->createdCount();
    const int reused = engine::Pool::Get("ItemPool")->reusedCount();
    driveTo(1405.0f, 3405.0f);
    EXPECT_EQ(engine::Pool::Get("ItemPool")->createdCount(), built);
    EXPECT_GE(engine::Pool::Get("ItemPool")->reusedCount(), reused + 190);
}

TEST_F(CreatePropManagerTest, TheFirstGroupIsLaidOnceAndTheRestGoRound) {
    BuildWithGroups("1|2|3");
    Step(6 * 8);
    // Six groups of 200 cover the 1000 ahead of the start.
    EXPECT_EQ(PlacedGroups(), (std::vector<std::string>{"1", "2", "3", "2", "3", "2"}));
}

TEST_F(CreatePropManagerTest, TheEndlessRoadCyclesFromItsSecondGroup) {
    WriteTable("Data/WuJingConfigData", {"Id,IDList,RewardDis,RewardJewelCount", "1,1|2|3|4,500|1000,1|2"});
    BuildWithGroups("1|2", true);
    EXPECT_TRUE(Spawner().isWuJingModel);
    Step(6 * 8);
    EXPECT_EQ(PlacedGroups(), (std::vector<std::string>{"1", "2", "3", "4", "2", "3"}));
}

TEST_F(CreatePropManagerTest, AListOfOneGroupPlacesNothing) {
    engine::LogCapture capture;
    BuildWithGroups("1");
    Step(12);
    EXPECT_TRUE(Spawner().groupList.empty());
    EXPECT_TRUE(capture.Contains("at least two"));
}

TEST_F(CreatePropManagerTest, InsertionsComeAHundredAheadAtMostOncePerTwoHundredUnits) {
    BuildWithGroups("1|2");
    Step(6 * 20);
    CreatePropManager& spawner = Spawner();
    const float placed = spawner.propGroupTotalLen;
    const size_t groups = spawner.groupList.size();
    Place(Player(), 50.0f, 0.0f);
    spawner.InsertGruop();
    EXPECT_EQ(spawner.groupList.size(), groups + 1);
    EXPECT_EQ(spawner.groupList.back()->name(), "5000");
    EXPECT_FLOAT_EQ(spawner.propGroupTotalLen, placed);
    // The group's entries wait in reverse order, before the ones not yet spawned.
    const auto waiting = spawner.itemContentList.begin() + spawner.itemContentListIndex;
    EXPECT_FLOAT_EQ(waiting[0].content.pathZ, 50.0f + 100.0f + 20.0f);
    EXPECT_FLOAT_EQ(waiting[1].content.pathZ, 50.0f + 100.0f + 10.0f);
    EXPECT_FLOAT_EQ(waiting[2].content.pathZ, 50.0f + 100.0f);
    Place(Player(), 249.0f, 0.0f);
    spawner.InsertGruop();
    EXPECT_EQ(spawner.groupList.size(), groups + 1) << "199 units later: ignored";
    Place(Player(), 250.0f, 0.0f);
    spawner.InsertGruop();
    EXPECT_EQ(spawner.groupList.size(), groups + 2);
    EXPECT_FLOAT_EQ(spawner.propGroupTotalLen, placed);
    Step(6);
    const auto fromInsertions = [](const CreatePropManager::Entry& entry) {
        return entry.content.parent->gameObject().name() == "5000";
    };
    const auto inserted =
        std::count_if(spawner.usingItemContentList.begin(), spawner.usingItemContentList.end(), fromInsertions);
    EXPECT_EQ(inserted, 6) << "both insertions spawn at the next cycle";
}

TEST_F(CreatePropManagerTest, ExtraInfoSetsTheMarkersStepTheBoxsKindAndTrafficDrivesFromItsPlace) {
    UseRoad({Group(1, {Entry("GuideItem", 0, 100, "7&3"), Entry("PropBox", 6, 120, "2&15"),
                       Entry("PropBox", -6, 120, ""), Entry("NormalNPCCar2", -9, 300)}),
             Group(2, CoinLine())},
            "1|2");
    SetPlayer(1, 101);
    BuildRace();
    HoldCars();
    CreatePropManager& spawner = Spawner();
    ASSERT_GE(spawner.usingItemContentList.size(), 4u);
    auto object = [&](size_t i) -> engine::GameObject& {
        return spawner.usingItemContentList[i].content.selfTrans->gameObject();
    };
    EXPECT_EQ(object(0).GetComponent<GuideItem>()->curStep, GameGuideStep::UseFlyBmob);
    EXPECT_EQ(object(1).GetComponent<RandomProp>()->id, 2);
    EXPECT_EQ(object(1).GetComponent<RandomProp>()->propId, 15);
    EXPECT_EQ(object(2).GetComponent<RandomProp>()->propId, 0);
    const auto& car = spawner.usingItemContentList[3];
    EXPECT_TRUE(car.content.isCar);
    CarMove* traffic = object(3).GetComponent<CarMove>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_TRUE(traffic->isRunning);
    EXPECT_FLOAT_EQ(traffic->startPosLen, 300.0f);
    EXPECT_FLOAT_EQ(traffic->xOffset, -9.0f);

    // A traffic car goes back by how far it drove, not where it was placed.
    traffic->isRunning = false;
    traffic->moveLen = 900.0f;
    Place(Player(), 800.0f, 0.0f);
    Step(6);
    EXPECT_TRUE(object(3).activeSelf()) << "still ahead of the player's 200 behind";
    Place(Player(), 1101.0f, 0.0f);
    Step(6);
    EXPECT_FALSE(traffic->gameObject().activeSelf());
}

TEST_F(CreatePropManagerTest, AnObjectDestroyedElsewhereIsReportedAndForgotten) {
    BuildWithGroups("1|2");
    CreatePropManager& spawner = Spawner();
    const size_t spawned = spawner.usingItemContentList.size();
    engine::Destroy(&spawner.usingItemContentList.front().content.selfTrans->gameObject());
    engine::LogCapture capture;
    Step(6);
    EXPECT_TRUE(capture.Contains("some where destroy object"));
    EXPECT_EQ(spawner.usingItemContentList.size(), spawned + 10);
}

}  // namespace
