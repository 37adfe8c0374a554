// The computer driver's lane choices: away from a car beside it, none when boxed in, a random side
// when free, and a change as soon as its forward rays meet a car ahead.
#include "RaceFixture.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Templates.h"
#include "race/CarBody.h"
#include "race/CarParticleControl.h"
#include "race/CreateOpponetCarManager.h"
#include "race/GroupCar.h"
#include "race/OpponenetCarControl.h"
#include "race/RaceStandInTemplates.h"
#include "race/RoadPathManager.h"

#include <cmath>
#include <map>

namespace {

// Puts cars on a long straight road and checks what the computer driver decides, read from
// isChangeXOffset and targetOffset on its CarMove. SetUp writes the road table before the engine
// and road are built, then lifts the pause so that cars can move. MakeCar places a car and starts
// it either through its driver's Init or by StartRun alone, which gives the tests plain neighbours
// to steer around. Tests clear isChangeXOffset by hand to tell one decision from the next. The
// last two tests cover rivals spawned from an item group and the tool that lays out traffic.
class OpponenetCarControlTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // Points are parted by ^ and coordinates by *. The first five run straight along z from 0
        // to 4000, so a car placed at 1500 that drives 20 units a second for 20 s reaches about
        // 1900 and meets no bend.
        WriteTable("Data/RoadData", {"Id,Content", "1,0*0*0^0*0*1000^0*0*2000^0*0*3000^0*0*4000^60*0*4000^60*0*0"});
        engine_.emplace();
        engine::World& world = engine_->world();
        world.BeginBuild();
        engine::GameObject::Create("Road")->AddComponent<RoadPathManager>()->pathId = 1;
        engine::GameObject::Create("Data")->AddComponent<GameData>();
        world.EndBuild();
        GameData::Instance->SetIsPause(false);
    }

    // A car at a road distance and offset; with a driver when asked (started by its Init).
    CarMove& MakeCar(float moveLen, float xOffset, OpponenetCarControl** driver = nullptr) {
        engine::World& world = engine_->world();
        world.BeginBuild();
        engine::GameObject* object = engine::GameObject::Create("Car");
        CarBody::AddTo(*object);
        auto* car = object->AddComponent<CarMove>();
        object->AddComponent<PropControlBase>();
        object->AddComponent<CarParticleControl>();
        auto* control = object->AddComponent<OpponenetCarControl>();
        world.EndBuild();
        // Position and speed are set after the build but before Init or StartRun, so the car
        // starts with them in place.
        car->startPosLen = moveLen;
        car->xOffset = xOffset;
        // Every car gets the same speed and top speed, so the gaps set up by a test hold while the
        // steps run.
        car->speed = car->maxSpeed = 20.0f;
        if (driver != nullptr) {
            *driver = control;
            control->Init();
        } else {
            car->StartRun();
        }
        return *car;
    }
};

struct SideCase {
    // Offsets of cars beside the driver (at 0); the driver's right is the smaller offset.
    std::vector<float> neighbours;
    // -1 right, +1 left, 0 no move.
    int direction;
    friend void PrintTo(const SideCase& c, std::ostream* out) {
        *out << c.neighbours.size() << " beside, " << c.direction;
    }
};

class ChangeOffsetRandTest : public OpponenetCarControlTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ChangeOffsetRandTest, MovesAwayFromACarBesideIt) {
    OpponenetCarControl* driver = nullptr;
    CarMove& car = MakeCar(1500.0f, 0.0f, &driver);
    for (const float offset : GetParam().neighbours) {
        // Level with the ray origins at the front of the driver's car.
        MakeCar(1501.8f, offset);
    }
    Step();
    // The step above may already have started a change. Clearing the flag makes sure that what is
    // checked below comes from the direct call.
    car.isChangeXOffset = false;
    driver->ChangeOffsetRand();
    // When boxed in, no new target is chosen, so there is no move to measure.
    if (GetParam().direction == 0) {
        EXPECT_FALSE(car.isChangeXOffset);
        return;
    }
    ASSERT_TRUE(car.isChangeXOffset);
    const float move = car.targetOffset - car.xOffset;
    // A move is 2 to 4 units to either side; the small margin absorbs float rounding at both ends.
    EXPECT_GE(std::abs(move), 2.0f - 1e-3f);
    EXPECT_LE(std::abs(move), 4.0f + 1e-3f);
    // A larger offset lies to the driver's left. With a neighbour at -3, on the right, the target
    // has to be between +2 and +4.
    EXPECT_EQ(move > 0.0f ? 1 : -1, GetParam().direction);
}

// The cases are right side taken, left side taken and both taken.
INSTANTIATE_TEST_SUITE_P(Neighbours, ChangeOffsetRandTest,
                         ::testing::Values(SideCase{{-3.0f}, 1}, SideCase{{3.0f}, -1}, SideCase{{-3.0f, 3.0f}, 0}));

TEST_F(OpponenetCarControlTest, AFreeCarPicksEitherSideAndLogsItsDecision) {
    OpponenetCarControl* driver = nullptr;
    CarMove& car = MakeCar(1500.0f, 0.0f, &driver);
    driver->isDebug = true;
    Step();
    engine::LogCapture log;
    int left = 0;
    int right = 0;
    for (int i = 0; i < 40; ++i) {
        // Both flags are cleared before each draw, so that a decision from the previous round
        // cannot hold back the next one.
        car.isChangeXOffset = false;
        car.isLockChange = false;
        driver->ChangeOffsetRand();
        (car.targetOffset > car.xOffset ? left : right) += 1;
    }
    // If both sides are equally likely, a side comes up five times or fewer in 40 draws with a
    // chance below one in a million, so the bound is loose enough not to fail by luck.
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
    // With no neighbours, both flags in the logged line read false. The line depends on isDebug
    // having been set above.
    EXPECT_TRUE(log.Contains("checkOffsetRand false false"));
}

TEST_F(OpponenetCarControlTest, ACarAheadInItsLaneMakesItChange) {
    OpponenetCarControl* driver = nullptr;
    CarMove& car = MakeCar(1500.0f, 0.0f, &driver);
    // Eight units ahead and half a unit to the side, at the same speed: the gap neither closes nor
    // opens during the four steps.
    CarMove& ahead = MakeCar(1508.0f, 0.5f);
    ahead.speed = ahead.maxSpeed = 20.0f;
    Step(3);
    EXPECT_FALSE(car.isChangeXOffset) << "the rays look only every fourth step";
    Step();
    EXPECT_TRUE(car.isChangeXOffset);
}

TEST_F(OpponenetCarControlTest, TheLaneChangeRoutineWaitsSixSecondsThenChangesEveryThreeToSix) {
    OpponenetCarControl* driver = nullptr;
    CarMove& car = MakeCar(1500.0f, 0.0f, &driver);
    int changes = 0;
    float firstAt = 0.0f;
    for (int step = 1; step <= 1000; ++step) {
        Step();
        if (car.isChangeXOffset) {
            if (++changes == 1) {
                firstAt = static_cast<float>(step) * 0.02f;
            }
            // Clearing the flag as soon as it is seen counts each change once, and not again on
            // every step for which it would stay set.
            car.isChangeXOffset = false;
        }
    }
    EXPECT_GE(firstAt, 9.0f);
    // Six seconds of waiting plus one interval of 3 to 6 s gives 9 to 12 s. The extra 0.1 s allows
    // five steps of delay.
    EXPECT_LE(firstAt, 12.1f);
    // Over the 20 s: the first change after 9 to 12 s, then one every 3 to 6 s.
    EXPECT_GE(changes, 2);
    // The quickest run changes at 9, 12, 15 and 18 s, which makes four. The slowest changes at 12
    // and 18 s, which makes two.
    EXPECT_LE(changes, 4);
}

TEST_F(OpponenetCarControlTest, ExtraRivalsFromAnItemGroupStartWhereTheGroupPutsThemAndDriveThemselves) {
    // In each entry the first triple gives the place: its x becomes the car's xOffset and its z
    // its startPosLen, so -6*0*300 starts at 300 with offset -6.
    WriteTable("Data/ItemGroupData",
               {"Id,Content", "7,TestRival^-6*0*300^0*0*0*1|TestRival^9*0*420^0*0*0*1|CoinProp^0*0*500^0*0*0*1"});
    engine::Templates::Register("TestRival", [] {
        engine::GameObject* object = engine::GameObject::Create("TestRival");
        CarBody::AddTo(*object);
        object->AddComponent<CarMove>()->carType = CarMove::CarType::OpponentCar;
        object->AddComponent<PropControlBase>();
        object->AddComponent<CarParticleControl>();
        object->AddComponent<OpponenetCarControl>();
        return object;
    });
    engine::World& world = engine_->world();
    world.BeginBuild();
    engine::Pool::Create("ItemPool");
    auto* manager = engine::GameObject::Create("Extra")->AddComponent<CreateOpponetCarManager>();
    // Set before EndBuild, so that the group number is in place by the time the manager starts.
    manager->carGroupID = 7;
    world.EndBuild();
    Step();
    const auto rivals = manager->gameObject().GetComponentsInChildren<CarMove>();
    ASSERT_EQ(rivals.size(), 2u) << "only the entries whose template is a car";
    EXPECT_FLOAT_EQ(rivals[0]->startPosLen, 300.0f);
    EXPECT_FLOAT_EQ(rivals[0]->xOffset, -6.0f);
    EXPECT_FLOAT_EQ(rivals[1]->xOffset, 9.0f);
    // The test never calls Init or StartRun on these cars, so a running rival was started by the
    // manager or its own components.
    EXPECT_TRUE(rivals[1]->isRunning);
    Step(10);
    EXPECT_GT(rivals[1]->moveLen, 420.0f);
    engine::Templates::Unregister("TestRival");
}

TEST_F(OpponenetCarControlTest, TheTrafficGroupToolLaysOutAFewCarsInRowsAndLanes) {
    engine::GameObject* object = engine::GameObject::Create("Group");
    auto* group = object->AddComponent<GroupCar>();
    group->carCount = 4;
    // Works as a push button: a step carries out the request and clears the flag, so it is set
    // again for each layout.
    group->isExecute = true;
    {
        // The first run has no pool yet and should only log. The inner block ends the capture
        // before the pool is created.
        engine::LogCapture log;
        Step();
        EXPECT_TRUE(log.Contains("no PrefabsCollection here, please new one "));
    }
    engine::World& world = engine_->world();
    world.BeginBuild();
    engine::Pool::Create("ItemPool");
    world.EndBuild();
    RaceStandInTemplates::RegisterMissing();
    size_t placed = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        group->isExecute = true;
        Step();
        EXPECT_FALSE(group->isExecute);
        // carCount is a ceiling and not a promise: a layout may hold fewer cars. It also shows
        // that one run's cars do not pile up on the next.
        EXPECT_LE(group->itemList.size(), 4u);
        placed += group->itemList.size();
        // Floats work as keys here because the rows sit at exactly 0, 10 and 20.
        std::map<float, int> perRow;
        for (const engine::Transform* car : group->itemList) {
            const glm::vec3 at = car->localPosition();
            // Lanes are 7 apart and reach 14 to either side: -14, -7, 0, 7 and 14. These are exact
            // in a float, and the -0 that fmod gives for negative lanes still compares equal to 0.
            EXPECT_EQ(std::fmod(at.x, 7.0f), 0.0f);
            EXPECT_LE(std::abs(at.x), 14.0f);
            ++perRow[at.z];
        }
        for (const auto& [row, count] : perRow) {
            // Three cars at most across five lanes leave at least two lanes open in a row.
            EXPECT_LE(count, 3) << "row " << row;
            EXPECT_TRUE(row == 0.0f || row == 10.0f || row == 20.0f);
        }
    }
    // The checks above would also pass on empty layouts, so this asks for more than one car per
    // run on average.
    EXPECT_GT(placed, 10u);
}

}  // namespace
