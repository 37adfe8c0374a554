// The chase camera in a real race: the intro flight's angles and timing, the follow behind the
// player's car, holding still through a stun, and the looser and wider views of speed-ups and a
// big car.
#include "RaceFixture.h"

#include "engine/Transform.h"
#include "race/CarCameraFollow.h"
#include "race/PlayerCarControl.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace {

class CarCameraFollowTest : public RaceFixture {
protected:
    CarCameraFollow& Camera() { return *CarCameraFollow::Instance; }
    engine::Transform& Lens() { return Camera().transform(); }

    // Builds the race and lets the loading page hand over, which starts the intro once.
    void BuildUntilIntroStarts() {
        BuildRace();
        ASSERT_TRUE(RunUntil([this] { return Camera().IsCoroutineRunning("StartAnim") || Camera().isStartAnim; }, 2.0f));
    }

    int GameSkillOpenings() {
        const auto& shown = Screens().shownModules;
        return static_cast<int>(std::count(shown.begin(), shown.end(), UISceneModuleType::GameSkill));
    }

    static float WrapDegrees(float degrees) {
        const float d = std::fmod(degrees, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    }

    // The camera's height over the car, and its distance behind the car along the car's heading.
    glm::vec2 BehindAndAbove() {
        const glm::vec3 car = Player().transform().position();
        glm::vec3 forward = Player().transform().forward();
        forward.y = 0.0f;
        forward = glm::normalize(forward);
        const glm::vec3 offset = Lens().position() - car;
        return {-glm::dot(glm::vec3(offset.x, 0.0f, offset.z), forward), offset.y};
    }
};

TEST_F(CarCameraFollowTest, TheIntroStartsInFrontOfTheCarOnTheSideTheRoadCrossesAndEndsBehindIt) {
    struct Case {
        float yaw;
        float startAngle;
    };
    // Facing 0 the base is 90 (|0 - 90| > 80); facing 90 it is -90; the start is cut to tens.
    const Case cases[] = {{0.0f, 90.0f}, {90.0f, 0.0f}, {180.0f, 270.0f}, {270.0f, 180.0f}, {45.0f, -40.0f}};
    BuildUntilIntroStarts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        Player().transform().SetEulerAngles({0.0f, c.yaw, 0.0f});
        Camera().ShowStartAnim();
        EXPECT_FLOAT_EQ(Camera().startAngle, c.startAngle);
        EXPECT_FLOAT_EQ(Camera().endAngle, c.startAngle + 180.0f);
        const glm::vec3 car = Player().transform().position();
        const float radians = c.startAngle * 3.14f / 180.0f;
        const glm::vec3 expected(car.x + 10.0f * std::cos(radians), 10.0f, car.z + 10.0f * std::sin(radians));
        EXPECT_LT(glm::distance(Lens().position(), expected), 1e-3f);
        const glm::vec3 euler = Lens().eulerAngles();
        EXPECT_NEAR(euler.x, 20.0f, 1e-3f);
        EXPECT_NEAR(WrapDegrees(euler.y), WrapDegrees(270.0f - c.startAngle), 1e-2f);
        // The start lies ahead of the car or beside it, never behind.
        const glm::vec3 forward = Player().transform().forward();
        EXPECT_GT(glm::dot(expected - car, glm::vec3(forward.x, 0.0f, forward.z)), -1.0f);
    }
    // A car along the world's axes is flown round to its back: at the follow distance and height,
    // at the follow pitch.
    Player().transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    Camera().ShowStartAnim();
    ASSERT_TRUE(RunUntil([this] { return Camera().isStartRun; }, 4.0f));
    const glm::vec2 place = BehindAndAbove();
    EXPECT_NEAR(place.x, 10.0f, 0.05f);
    EXPECT_NEAR(place.y, 8.5f, 1e-2f);
    EXPECT_NEAR(Lens().eulerAngles().x, 20.0f, 1e-2f);
}

TEST_F(CarCameraFollowTest, TheIntroWaitsAFifthOfASecondThenTurnsForThreePointSixAndOpensTheCountdownOnce) {
    BuildUntilIntroStarts();
    EXPECT_FALSE(Camera().isStartAnim);
    RunSeconds(0.16f);
    EXPECT_FALSE(Camera().isStartAnim) << "still waiting";
    ASSERT_TRUE(RunUntil([this] { return Camera().isStartAnim; }, 0.1f));
    const int before = GameSkillOpenings();
    RunSeconds(3.56f);
    EXPECT_TRUE(Camera().isStartAnim);
    EXPECT_FALSE(Camera().isStartRun);
    EXPECT_NEAR(Camera().percent, 3.56f / 3.6f, 0.01f);
    EXPECT_EQ(GameSkillOpenings(), before);
    RunSeconds(0.08f);
    EXPECT_FALSE(Camera().isStartAnim);
    EXPECT_TRUE(Camera().isStartRun);
    EXPECT_FLOAT_EQ(Camera().turnAngle, 180.0f);
    EXPECT_EQ(GameSkillOpenings(), before + 1);
    RunSeconds(1.0f);
    EXPECT_EQ(GameSkillOpenings(), before + 1) << "the countdown opens once";
}

TEST_F(CarCameraFollowTest, FollowsBehindAndAboveTheCarLookingAlongTheRoad) {
    StartRace();
    RunSeconds(3.0f);
    const glm::vec2 place = BehindAndAbove();
    // Behind by the follow distance plus the lag of a moving target, 8.5 above.
    EXPECT_GT(place.x, 9.5f);
    EXPECT_LT(place.x, 12.5f);
    EXPECT_NEAR(place.y, 8.5f, 0.6f);
    const glm::vec3 euler = Lens().eulerAngles();
    EXPECT_NEAR(euler.x, 20.0f, 1.0f);
    const glm::vec3 heading = Player().curCenterMoveDir;
    const float roadYaw = glm::degrees(std::atan2(heading.x, heading.z));
    EXPECT_NEAR(WrapDegrees(euler.y - roadYaw + 180.0f) - 180.0f, 0.0f, 5.0f);
}

TEST_F(CarCameraFollowTest, HoldsStillWhileTheCarIsStunnedAndFollowsAgainAfter) {
    StartRace();
    RunSeconds(2.0f);
    Player().CarVertigo(1.0f);
    Step();
    const glm::vec3 held = Lens().position();
    RunSeconds(0.8f);
    EXPECT_EQ(Lens().position(), held);
    RunSeconds(1.5f);
    EXPECT_FALSE(Player().isLighting);
    EXPECT_GT(glm::distance(Lens().position(), held), 1.0f);
}

TEST_F(CarCameraFollowTest, SpeedUpsLoosenTheFollowAndABigCarWidensTheView) {
    StartRace();
    struct Case {
        bool on;
        float followSpeed;
        float seconds;
    };
    for (const Case c : {Case{true, 10.0f, 0.25f}, Case{false, 20.0f, 1.05f}}) {
        Camera().SetSpeedUp(c.on);
        RunSeconds(c.seconds);
        EXPECT_FLOAT_EQ(Camera().followSpeed, c.followSpeed) << c.on;
    }
    struct View {
        bool big;
        float angle;
        float distance;
        float height;
    };
    for (const View v : {View{true, 15.0f, -15.1f, 10.55f}, View{false, 10.0f, -12.1f, 6.55f}}) {
        Camera().SetChangeBig(v.big);
        RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(Camera().angle, v.angle) << v.big;
        EXPECT_FLOAT_EQ(Camera().distance, v.distance) << v.big;
        EXPECT_FLOAT_EQ(Camera().height, v.height) << v.big;
    }
}

TEST_F(CarCameraFollowTest, AShakeLastsItsTimeAndMovesTheCameraSideways) {
    StartRace();
    RunSeconds(1.0f);
    Camera().ActiveShake(0.5f, 1.0f);
    EXPECT_TRUE(Camera().shakeFlag);
    float widest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 before = Lens().position();
        const glm::vec3 right = Lens().right();
        Step();
        widest = std::max(widest, std::abs(glm::dot(Lens().position() - before, right)));
    }
    EXPECT_GT(widest, 0.05f);
    RunSeconds(0.2f);
    EXPECT_FALSE(Camera().shakeFlag);
}

}  // namespace
