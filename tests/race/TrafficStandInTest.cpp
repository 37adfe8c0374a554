// Traffic cars of the level's item groups come onto the road ahead of the player, where the groups
// put them, and are taken back once far behind.
#include "RaceFixture.h"

#include "race/RoadPathManager.h"
#include "race/TrafficStandIn.h"

namespace {

class TrafficStandInTest : public RaceFixture {};

TEST_F(TrafficStandInTest, TrafficAppearsAheadWhereItsGroupSaysAndLeavesFarBehind) {
    WriteTable("Data/GameLevelData", {LevelHeader(), LevelRow(1, "502|501|500", 120, 3, "201|301", "Rank")});
    SetPlayer(1, 101);
    StartRace();
    Step(5);
    auto* traffic = engine::GameObject::Find("Manager/PropManager")->GetComponent<TrafficStandIn>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(traffic->itemGroupIDList, (std::vector<std::string>{"502", "501", "500"}));
    EXPECT_GE(traffic->groupsPlaced, 2);
    const auto cars = engine::GameObject::Find("Manager/PropManager")->GetComponentsInChildren<CarMove>();
    ASSERT_GE(cars.size(), 3u);
    // Group 502 comes first: cars at 40, 120 and 200 along the road, at offsets -6, 6 and 0.
    EXPECT_EQ(cars[0]->carType, CarMove::CarType::NormalCar);
    EXPECT_FLOAT_EQ(cars[0]->startPosLen, 40.0f);
    EXPECT_FLOAT_EQ(cars[0]->xOffset, -6.0f);
    EXPECT_FLOAT_EQ(cars[1]->startPosLen, 120.0f);
    EXPECT_FLOAT_EQ(cars[2]->startPosLen, 200.0f);
    for (const CarMove* car : cars) {
        EXPECT_LE(car->startPosLen, Player().moveLen + TrafficStandIn::kSpawnAheadDistance);
        EXPECT_GT(car->moveLen, car->startPosLen) << "traffic drives on its own";
        const glm::vec3 onRoad = RoadPathManager::Instance->GetPointByLen(car->moveLen, car->xOffset);
        EXPECT_LT(glm::distance(car->transform().position(), onRoad), 0.01f);
    }
    HoldCars();
    for (CarMove* car : cars) {
        car->isRunning = false;
    }
    Player().moveLen = 1500.0f;
    Step(6);
    for (const CarMove* car : cars) {
        EXPECT_FALSE(car->gameObject().activeSelf()) << "taken back 200 behind the player";
    }
}

}  // namespace
