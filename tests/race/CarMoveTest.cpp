// One car on a long straight: the speed model, steering and lateral moves, the drift, laps,
// contacts with other cars through the real collision step, and the knock-outs.
#include "RaceFixture.h"

#include "engine/physics/Rigidbody.h"
#include "race/CarBody.h"
#include "race/CarParticleControl.h"
#include "race/PlayerWheelsRotation.h"
#include "race/RoadPathManager.h"
#include "race/TrafficCarStandIn.h"

#include <cmath>

namespace {

// Drives cars on a hand-made road, with no roster and no countdown, and reads their fields after a
// known number of steps. SetUp builds the road and an unpaused GameData; MakeCar adds a car and
// starts it, SetSpeed then fixes its speed and cap, and stepping the world does the rest, contacts
// included. A step is 0.02 seconds, which the expected distances rest on. A positive xOffset is to
// the left of the road's middle, so steering left raises it and steering right lowers it.
class CarMoveTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // A long thin loop; from about 1000 to 3000 it runs straight along +z.
        WriteTable("Data/RoadData", {"Id,Content", "1,0*0*0^0*0*1000^0*0*2000^0*0*3000^0*0*4000^60*0*4000^60*0*0"});
        // The table has to be written before the road component is built from it.
        engine_.emplace();
        engine::World& world = engine_->world();
        world.BeginBuild();
        road_ = engine::GameObject::Create("Road")->AddComponent<RoadPathManager>();
        road_->pathId = 1;
        data_ = engine::GameObject::Create("Data")->AddComponent<GameData>();
        world.EndBuild();
        // While paused the cars neither move nor change speed, so stepping them would do nothing
        // without this.
        data_->SetIsPause(false);
    }

    // Adds a car to the running world and starts it at moveLen on the road. Place, offset and type
    // are set before StartRun, which takes startPosLen as the car's road distance. Only a
    // PlayerCar counts as the player, and only a NormalCar gets the traffic component. The counter
    // keeps the object names apart.
    CarMove& MakeCar(float moveLen, float xOffset, CarMove::CarType type = CarMove::CarType::OpponentCar) {
        engine::World& world = engine_->world();
        world.BeginBuild();
        engine::GameObject* object = engine::GameObject::Create("Car" + std::to_string(++cars_));
        CarBody::AddTo(*object);
        auto* car = object->AddComponent<CarMove>();
        object->AddComponent<PropControlBase>();
        object->AddComponent<CarParticleControl>();
        if (type == CarMove::CarType::NormalCar) {
            object->AddComponent<TrafficCarStandIn>();
        }
        world.EndBuild();
        car->carType = type;
        car->isPlayer = type == CarMove::CarType::PlayerCar;
        car->startPosLen = moveLen;
        car->xOffset = xOffset;
        car->StartRun();
        return *car;
    }

    // Sets the cap in both fields, because SetMaxSpeed works the cap out from origMaxSpeed, and
    // maxSpeed alone would not last once it ran. The speed may lie above the cap; the car then
    // slows down to it.
    static void SetSpeed(CarMove& car, float speed, float cap) {
        car.speed = speed;
        car.maxSpeed = car.origMaxSpeed = cap;
    }

    RoadPathManager* road_ = nullptr;
    GameData* data_ = nullptr;
    int cars_ = 0;
};

struct SpeedCase {
    float start;
    float cap;
    int steps;
    float expected;
    friend void PrintTo(const SpeedCase& c, std::ostream* out) {
        *out << c.start << " to " << c.cap << " in " << c.steps << " steps";
    }
};

class CarSpeedTest : public CarMoveTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CarSpeedTest, SpeedClimbsByTheAccelerationAndFallsThreeTimesAsFast) {
    CarMove& car = MakeCar(1000.0f, 0.0f);
    SetSpeed(car, GetParam().start, GetParam().cap);
    // This gives 0.1 a step upwards and 0.3 downwards: 299 steps from 0 reach 29.9 and the 300th
    // reaches the cap of 30. From 30, 33 steps give 30 - 9.9 = 20.1, and the 34th stops at 20
    // instead of going on to 19.8.
    car.acceleration = 0.1f;
    Step(GetParam().steps);
    EXPECT_NEAR(car.speed, GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Steps, CarSpeedTest,
                         ::testing::Values(SpeedCase{0.0f, 30.0f, 299, 29.9f}, SpeedCase{0.0f, 30.0f, 300, 30.0f},
                                           SpeedCase{0.0f, 30.0f, 400, 30.0f}, SpeedCase{30.0f, 20.0f, 33, 20.1f},
                                           SpeedCase{30.0f, 20.0f, 34, 20.0f}));

TEST_F(CarMoveTest, TheCarAdvancesAlongTheRoadAtItsOffset) {
    CarMove& car = MakeCar(1500.0f, 4.0f);
    SetSpeed(car, 25.0f, 25.0f);
    Step(50);
    EXPECT_NEAR(car.moveLen, 1500.0f + 25.0f, 1e-2f);
    const glm::vec3 expected = road_->GetPointByLen(car.moveLen, 4.0f);
    EXPECT_NEAR(glm::distance(car.transform().position(), expected), 0.0f, 1e-3f);
    EXPECT_GT(glm::dot(car.transform().forward(), glm::vec3(0, 0, 1)), 0.999f);
}

TEST_F(CarMoveTest, HoldingLeftAtTheEdgeDoesNothingAndJustInsideEndsAtTheEdge) {
    // The cars are 100 apart so that they cannot touch. The one at 17.6 is close enough to the
    // limit of 18 for the request to be dropped, while the one at 17.4 starts a move whose target
    // is cut to 18.
    CarMove& atEdge = MakeCar(1000.0f, 17.6f);
    CarMove& inside = MakeCar(1100.0f, 17.4f);
    SetSpeed(atEdge, 50.0f, 50.0f);
    SetSpeed(inside, 50.0f, 50.0f);
    atEdge.isTurnLeft = inside.isTurnLeft = true;
    Step();
    EXPECT_FALSE(atEdge.isChangeXOffset);
    EXPECT_FLOAT_EQ(atEdge.xOffset, 17.6f);
    EXPECT_TRUE(inside.isChangeXOffset);
    EXPECT_FLOAT_EQ(inside.targetOffset, 18.0f);
    EXPECT_FLOAT_EQ(inside.targetOffsetEnd, 18.0f);
    ASSERT_TRUE(RunUntil([&] { return !inside.isChangeXOffset; }, 2.0f));
    EXPECT_LE(inside.xOffset, 18.0f);
    EXPECT_NEAR(inside.xOffset, 18.0f, 0.5f);
}

// The sideways speed limit depends on the forward speed: 25 at 50, but 10 at 30.
struct LateralCase {
    float carSpeed;
    float lateralCap;
    friend void PrintTo(const LateralCase& c, std::ostream* out) { *out << "car speed " << c.carSpeed; }
};

class LateralMoveTest : public CarMoveTest, public ::testing::WithParamInterface<LateralCase> {};

TEST_P(LateralMoveTest, AMoveSpeedsUpSidewaysThenSlowsToItsEnd) {
    CarMove& car = MakeCar(1000.0f, 0.0f);
    SetSpeed(car, GetParam().carSpeed, GetParam().carSpeed);
    car.ChangeOffsetTo(3.0f, false);
    EXPECT_FLOAT_EQ(car.targetOffsetEnd, 3.04f);
    float previous = 0.0f;
    float fastest = 0.0f;
    bool slowing = false;
    int steps = 0;
    while (car.isChangeXOffset && steps++ < 200) {
        const float before = car.changeSpeed;
        Step();
        // The step that ends the move also zeroes changeSpeed, so leaving here keeps the last
        // moving speed in previous for the tolerance below.
        if (!car.isChangeXOffset) {
            break;
        }
        previous = car.changeSpeed;
        fastest = std::max(fastest, previous);
        if (!car.isChangeSpeedUp) {
            slowing = true;
            EXPECT_GE(previous, 5.0f) << "never below the floor while slowing";
            EXPECT_LE(previous, std::max(before, 5.0f));
        } else {
            EXPECT_FLOAT_EQ(previous, std::min(before + 1.0f, GetParam().lateralCap));
        }
    }
    EXPECT_TRUE(slowing);
    EXPECT_LE(fastest, GetParam().lateralCap);
    EXPECT_FALSE(car.isChangeXOffset);
    EXPECT_FLOAT_EQ(car.changeSpeed, 0.0f);
    // The last step can miss the end by at most its own length, speed times 0.02 s: at the floor
    // of 5 that is 0.1.
    EXPECT_LE(std::abs(car.xOffset - 3.04f), previous * 0.02f + 1e-4f) << "ends within one step of 3.04";
}

INSTANTIATE_TEST_SUITE_P(CarSpeeds, LateralMoveTest,
                         ::testing::Values(LateralCase{50.0f, 25.0f}, LateralCase{30.0f, 10.0f}));

TEST_F(CarMoveTest, AForcedMoveRunsAtThirtyFiveAndIgnoresSteering) {
    CarMove& car = MakeCar(1000.0f, 0.0f);
    SetSpeed(car, 30.0f, 30.0f);
    car.ChangeOffsetTo(2.0f, true);
    car.isTurnRight = true;
    Step();
    EXPECT_NEAR(car.xOffset, 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(car.targetOffset, 2.0f) << "the steering request was ignored";
    car.ChangeOffsetTo(-5.0f, false);
    EXPECT_FLOAT_EQ(car.targetOffset, 2.0f);
    Step(2);
    // At 35 a second each step covers 0.7, so three steps make 2.1, just past the target of 2. The
    // next step releases the lock, and only the step after that takes up the held steering.
    EXPECT_NEAR(car.xOffset, 2.1f, 1e-3f);
    Step();
    EXPECT_FALSE(car.isLockChange);
    Step();
    EXPECT_TRUE(car.isChangeXOffset) << "once the forced move ends the held steering works again";
    EXPECT_LT(car.targetOffset, car.xOffset);
}

TEST_F(CarMoveTest, LapsCountFromTheRoadsFirstPointOncePerLoop) {
    CarMove& car = MakeCar(50.0f, 0.0f);
    SetSpeed(car, 10.0f, 10.0f);
    EXPECT_EQ(car.circleCount, 1);
    car.moveLen = road_->pathLen - 0.1f;
    Step();
    EXPECT_EQ(car.circleCount, 2);
    Step(5);
    EXPECT_EQ(car.circleCount, 2);
    // moveLen keeps growing over the laps instead of starting again at 0, so the second crossing
    // lies at twice the path length.
    car.moveLen = 2.0f * road_->pathLen - 0.1f;
    Step();
    EXPECT_EQ(car.circleCount, 3);
}

TEST_F(CarMoveTest, DriftSparksBeyondFifteenDegreesAndSkidMarksBeyondThirty) {
    // Starting near the right edge gives the car nearly the whole width to cross, so the yaw has
    // time to pass 30 degrees.
    CarMove& car = MakeCar(1000.0f, -17.0f, CarMove::CarType::PlayerCar);
    SetSpeed(car, 50.0f, 50.0f);
    auto* effects = car.gameObject().GetComponent<CarParticleControl>();
    car.isTurnLeft = true;
    float sparksAt = 0.0f;
    float tracesAt = 0.0f;
    for (int i = 0; i < 100 && tracesAt == 0.0f; ++i) {
        // Taken before the step so that sparksAt records the angle of the very step that turned
        // the sparks on. The loop ends at the first skid marks.
        const bool sparksBefore = effects->isShowSpark;
        Step();
        const float angle = std::abs(car.changeAngle);
        if (!sparksBefore && effects->isShowSpark) {
            sparksAt = angle;
        }
        if (effects->isShowRunEffect) {
            tracesAt = angle;
            EXPECT_TRUE(Heard(RaceAudio::Sound::Drifting));
        } else {
            EXPECT_FALSE(Heard(RaceAudio::Sound::Drifting));
        }
    }
    EXPECT_GT(sparksAt, 15.0f);
    EXPECT_LT(sparksAt, 17.0f);
    EXPECT_GT(tracesAt, 30.0f);
    EXPECT_LT(car.changeAngle, 0.0f) << "moving left yaws the car to the left";
    // Letting go, the angle decays and the effects go.
    car.isTurnLeft = false;
    // Letting go does not end everything at once: the speeding-up phase has to finish first, the
    // effects are gone a step later, and the yaw then returns to exactly 0.
    ASSERT_TRUE(RunUntil([&] { return !car.isChangeSpeedUp; }, 2.0f));
    Step();
    EXPECT_FALSE(effects->isShowSpark);
    EXPECT_FALSE(effects->isShowRunEffect);
    ASSERT_TRUE(RunUntil([&] { return car.changeAngle == 0.0f; }, 3.0f));
    EXPECT_FLOAT_EQ(car.turnSpeed, car.turnSpeedMin);
}

TEST_F(CarMoveTest, ABumpFromBehindSpeedsTheCarAheadAndThrowsTheBumperAside) {
    CarMove& player = MakeCar(1000.0f, 0.0f, CarMove::CarType::PlayerCar);
    CarMove& rival = MakeCar(1003.2f, 0.5f);
    SetSpeed(player, 30.0f, 30.0f);
    SetSpeed(rival, 20.0f, 20.0f);
    Step();
    // The car ahead goes from 20 to 40 and the bumper drops from 30 to 24. Each is pushed 2 away
    // from the other: the player from 0 to -2, the rival from 0.5 to 2.5.
    EXPECT_FLOAT_EQ(rival.speed, 40.0f);
    EXPECT_FLOAT_EQ(player.speed, 24.0f);
    EXPECT_TRUE(player.isLockChange);
    EXPECT_FLOAT_EQ(player.targetOffset, -2.0f);
    EXPECT_TRUE(rival.isLockChange) << "the car ahead is pushed aside too";
    EXPECT_FLOAT_EQ(rival.targetOffset, 2.5f);
    EXPECT_EQ(data_->crashCount(), 1);
    EXPECT_TRUE(Heard(RaceAudio::Sound::CarCrash));
    // Still overlapping on the next step: no second bump.
    Step();
    EXPECT_EQ(data_->crashCount(), 1);
}

// One contact with a traffic car. The player's cap is 30 in each case, so 30 is full speed and 25
// is not; speedAfter is the player's speed after the contact step.
struct TrafficCase {
    float playerSpeed;
    bool shielded;
    bool blownAway;
    float speedAfter;
    friend void PrintTo(const TrafficCase& c, std::ostream* out) {
        *out << "speed " << c.playerSpeed << (c.shielded ? " shielded" : "");
    }
};

class TrafficContactTest : public CarMoveTest, public ::testing::WithParamInterface<TrafficCase> {};

TEST_P(TrafficContactTest, AtFullSpeedOrInvincibleTheTrafficCarIsBlownAway) {
    const TrafficCase c = GetParam();
    CarMove& player = MakeCar(1000.0f, 0.0f, CarMove::CarType::PlayerCar);
    CarMove& traffic = MakeCar(1003.0f, 0.0f, CarMove::CarType::NormalCar);
    SetSpeed(player, c.playerSpeed, 30.0f);
    // Without acceleration the contact alone changes the player's speed; otherwise 25 would also
    // climb towards the cap during the step.
    player.acceleration = 0.0f;
    SetSpeed(traffic, 10.0f, 10.0f);
    player.propCon->isShield = c.shielded;
    Step();
    EXPECT_EQ(traffic.isRunning, !c.blownAway);
    EXPECT_NEAR(player.speed, c.speedAfter, 1e-4f);
    // A blown-away car earns coins and counts in crashCarCount, an ordinary contact counts in
    // crashCount, and one contact must not count in both.
    EXPECT_EQ(data_->crashCarCount(), c.blownAway ? 1 : 0);
    EXPECT_EQ(data_->curCoin(), c.blownAway ? PropConfigData::Instance().GetAddCoin(11) : 0);
    EXPECT_EQ(data_->crashCount(), c.blownAway ? 0 : 1);
    EXPECT_EQ(Heard(RaceAudio::Sound::CarCrashFly), c.blownAway);
    if (c.blownAway) {
        EXPECT_FALSE(traffic.gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
        RunSeconds(2.1f);
        EXPECT_FALSE(traffic.gameObject().activeSelf()) << "a blown-away car leaves the road";
    } else {
        EXPECT_FLOAT_EQ(traffic.speed, 30.0f);
    }
}

// At full speed the player pays 6 for the hit, a shielded hit at 25 costs nothing, and a plain hit
// at 25 costs 7.
INSTANTIATE_TEST_SUITE_P(Cases, TrafficContactTest,
                         ::testing::Values(TrafficCase{30.0f, false, true, 24.0f},
                                           TrafficCase{25.0f, true, true, 25.0f},
                                           TrafficCase{25.0f, false, false, 18.0f}));

struct PushCase {
    bool otherInvincible;
    float expectedTarget;
    friend void PrintTo(const PushCase& c, std::ostream* out) { *out << (c.otherInvincible ? "invincible" : "plain"); }
};

class SidePushTest : public CarMoveTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(SidePushTest, CarsSideBySidePushEachOtherApart) {
    CarMove& left = MakeCar(1000.0f, 1.5f);
    CarMove& right = MakeCar(1000.5f, 0.0f);
    SetSpeed(left, 20.0f, 20.0f);
    SetSpeed(right, 20.0f, 20.0f);
    left.propCon->isShield = GetParam().otherInvincible;
    Step();
    EXPECT_TRUE(right.isLockChange);
    EXPECT_FLOAT_EQ(right.targetOffset, GetParam().expectedTarget);
    // The left car moves by 2, from 1.5 to 3.5, with or without its shield; the shield only throws
    // its neighbour further, to -3.3 instead of -2.
    EXPECT_FLOAT_EQ(left.targetOffset, 3.5f);
    EXPECT_FLOAT_EQ(left.speed, 20.0f) << "a side push costs no speed";
}

INSTANTIATE_TEST_SUITE_P(Pushes, SidePushTest, ::testing::Values(PushCase{false, -2.0f}, PushCase{true, -3.3f}));

// hit starts the knock-out on the car, and seconds is how long it lasts. The name becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
struct KnockOutCase {
    const char* name;
    std::function<void(CarMove&)> hit;
    float seconds;
    friend void PrintTo(const KnockOutCase& c, std::ostream* out) { *out << c.name; }
};

class KnockOutTest : public CarMoveTest, public ::testing::WithParamInterface<KnockOutCase> {};

TEST_P(KnockOutTest, AKnockedOutCarStopsWhereItIsAndDrivesOnAfterwards) {
    CarMove& car = MakeCar(1500.0f, 0.0f);
    SetSpeed(car, 30.0f, 30.0f);
    Step();
    const glm::vec3 where = car.transform().position();
    const float distance = car.moveLen;
    GetParam().hit(car);
    EXPECT_FALSE(car.isRunning);
    EXPECT_FLOAT_EQ(car.speed, 0.0f);
    // Looks three steps before the end and, 0.1 s later, two steps after it, so that rounding to
    // whole steps cannot decide the result. The car sets off again from speed 0, which keeps it
    // within 0.5 of where it stopped.
    RunSeconds(GetParam().seconds - 0.06f);
    EXPECT_FALSE(car.isRunning);
    EXPECT_FLOAT_EQ(car.moveLen, distance);
    RunSeconds(0.1f);
    EXPECT_TRUE(car.isRunning);
    EXPECT_FALSE(car.isCarExplode || car.isSliping || car.isLighting);
    EXPECT_LT(glm::distance(car.transform().position(), where), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KnockOutTest,
    ::testing::Values(KnockOutCase{"thrown", [](CarMove& car) { car.CarExplode(); }, 0.4f},
                      KnockOutCase{"spun", [](CarMove& car) { car.CarSlip(); }, 0.2f},
                      KnockOutCase{"stunned", [](CarMove& car) { car.CarVertigo(1.5f); }, 1.5f},
                      KnockOutCase{"struck", [](CarMove& car) { car.CarLighting(1.0f); }, 1.0f}),
    [](const ::testing::TestParamInfo<KnockOutCase>& info) { return std::string(info.param.name); });

TEST_F(CarMoveTest, ThrownUpLiftsTheCarAndKnockOutsOfAHiddenCarAreIgnored) {
    CarMove& car = MakeCar(1500.0f, 0.0f);
    const float height = car.transform().position().y;
    // The lift of 8 happens inside the call, so it is checked without a step.
    car.CarExplode();
    EXPECT_NEAR(car.transform().position().y, height + 8.0f, 1e-3f);
    CarMove& hidden = MakeCar(1600.0f, 0.0f);
    hidden.gameObject().SetActive(false);
    hidden.CarExplode();
    hidden.CarSlip();
    hidden.CarLighting(1.0f);
    EXPECT_TRUE(hidden.isRunning);
    EXPECT_FALSE(hidden.isCarExplode || hidden.isSliping || hidden.isLighting);
}

struct CapCase {
    bool speedUp;
    bool shapeShift;
    bool speedAdd;
    bool mushroom;
    float factor;
    friend void PrintTo(const CapCase& c, std::ostream* out) {
        *out << (c.speedUp ? "speed-up " : "") << (c.shapeShift ? "robot " : "") << (c.speedAdd ? "boost " : "")
             << (c.mushroom ? "mushroom " : "") << "x" << c.factor;
    }
};

class MaxSpeedTest : public CarMoveTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(MaxSpeedTest, EffectsRaiseTheCap) {
    CarMove& car = MakeCar(1000.0f, 0.0f);
    SetSpeed(car, 20.0f, 40.0f);
    car.propCon->isSpeedUp = GetParam().speedUp;
    car.propCon->isShapeShift = GetParam().shapeShift;
    car.propCon->isSpeedAdd = GetParam().speedAdd;
    car.propCon->isMushroom = GetParam().mushroom;
    EXPECT_FLOAT_EQ(car.SetMaxSpeed(), 40.0f * GetParam().factor);
    EXPECT_FLOAT_EQ(car.maxSpeed, 40.0f * GetParam().factor);
    // The boost raises the cap but gives no protection, so speedAdd is left out here.
    EXPECT_EQ(car.IsInvincible(), GetParam().speedUp || GetParam().shapeShift || GetParam().mushroom);
}

// Factors do not multiply: speed-up with mushroom gives 2.5, not 2.5 x 1.5 = 3.75, so a cap of 40
// becomes 100.
INSTANTIATE_TEST_SUITE_P(Flags, MaxSpeedTest,
                         ::testing::Values(CapCase{false, false, false, false, 1.0f},
                                           CapCase{true, false, false, false, 2.5f},
                                           CapCase{false, true, false, false, 1.5f},
                                           CapCase{false, false, true, false, 1.5f},
                                           CapCase{false, false, false, true, 1.5f},
                                           CapCase{true, false, false, true, 2.5f}));

TEST_F(CarMoveTest, NothingMovesWhileTheRaceIsPaused) {
    CarMove& car = MakeCar(1000.0f, 0.0f);
    SetSpeed(car, 20.0f, 30.0f);
    data_->SetIsPause(true);
    car.isTurnLeft = true;
    Step(20);
    EXPECT_FLOAT_EQ(car.moveLen, 1000.0f);
    EXPECT_FLOAT_EQ(car.speed, 20.0f);
    EXPECT_FLOAT_EQ(car.xOffset, 0.0f);
    EXPECT_FLOAT_EQ(car.runningTime, 0.0f);
}

TEST_F(CarMoveTest, WheelsSpinWithTheSpeedAndSteerWithTheSteering) {
    CarMove& car = MakeCar(1000.0f, 0.0f);
    SetSpeed(car, 30.0f, 30.0f);
    engine::World& world = engine_->world();
    world.BeginBuild();
    // The wheel hangs below the model, which hangs below the car. It has to find its car by
    // itself, as runCar is not set here.
    engine::GameObject* model = engine::GameObject::Create("Model", &car.transform());
    auto* wheel = engine::GameObject::Create("lun_fl", &model->transform())->AddComponent<PlayerWheelsRotation>();
    world.EndBuild();
    car.yMaxRotate = 20.0f;
    car.isTurnRight = true;
    car.minXOffset = 0.0f;
    Step(5);
    EXPECT_EQ(wheel->runCar, &car);
    // 30 units a second turn the wheel 3000 degrees a second: 60 a step, kept below 360.
    EXPECT_NEAR(wheel->rotateX, 300.0f, 1e-2f);
    // The sixth step makes 360, which wraps to 0. The steering angle is a fifth of yMaxRotate, 20
    // x 0.2 = 4 degrees.
    Step();
    EXPECT_NEAR(wheel->rotateX, 0.0f, 1e-2f);
    EXPECT_NEAR(wheel->rotateY, 20.0f * 0.2f, 1e-4f);
}

}  // namespace
