// Every trigger the race fires at the driver and at the robot visibly moves the model: the
// triggered model's joints end up away from where an untouched twin's are, and it is in the
// state that trigger leads to. One-shot states run back to steering (or running) afterwards.
#include "art/DriverAnimation.h"
#include "art/HeroCarArt.h"
#include "art/RobotAnimation.h"
#include "art/RobotArt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "data/ModelAnimationData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// How far apart two models' joints are: the largest move of a joint's local position plus the
// largest turn, in units and in radians.
float PoseDistance(engine::Transform& a, engine::Transform& b, const std::vector<std::string>& joints) {
    float most = 0.0f;
    for (const std::string& joint : joints) {
        // Both lookups are used unchecked, so each listed joint must exist in both models.
        engine::Transform* ja = a.FindDeep(joint);
        engine::Transform* jb = b.FindDeep(joint);
        const float moved = glm::distance(ja->localPosition(), jb->localPosition());
        // The inverse of one rotation times the other is the turn between them, with angle 0 when
        // they match.
        const float turned = glm::angle(glm::inverse(ja->localRotation()) * jb->localRotation());
        const float scaled = glm::distance(ja->localScale(), jb->localScale());
        // Keeps the single largest difference of any kind over all joints, not a sum: a move of
        // 0.02, a turn of 0.3 and no scaling give 0.3.
        most = std::max({most, moved, turned, scaled});
    }
    return most;
}

// One trigger to test, with the state the animator must be in one frame after it is fired.
struct Case {
    const char* trigger;
    const char* state;
    // Triggers fired first, as the game does (a lean before its way back).
    std::vector<const char*> before;
};

// Builds two equal models for each case, brings both to the same pose, then fires the tested
// trigger at only one of them. Whatever difference appears afterwards comes from that trigger and
// not from the idle movement both share.
void ExpectEveryTriggerMoves(const std::function<engine::GameObject*()>& build, const std::vector<std::string>& joints,
                             const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // A new engine for each case, so no pose or state carries over from the case before.
        engine::Engine engine;
        engine::GameObject* fired = build();
        engine::GameObject* twin = build();
        auto* animator = fired->GetComponent<engine::Animator>();
        auto* twinAnimator = twin->GetComponent<engine::Animator>();
        // The preparing triggers go to both models. For LeftMoveBackTrigger both lean for 0.4 s,
        // then one goes back while the twin keeps leaning.
        for (engine::Animator* a : {animator, twinAnimator}) {
            a->Advance(0.5f);
            for (const char* trigger : c.before) {
                a->SetTrigger(trigger);
                a->Advance(0.4f);
            }
        }
        animator->SetTrigger(c.trigger);
        // A failure here returns from this helper only, which skips the remaining cases of this
        // model; the calling test goes on with the next type.
        ASSERT_TRUE(animator->HasParameter(c.trigger));
        float most = 0.0f;
        for (int frame = 0; frame < 12; ++frame) {
            animator->Advance(1.0f / 30.0f);
            twinAnimator->Advance(1.0f / 30.0f);
            // The state is checked on the first frame alone, since a short state may already have
            // ended later in the 12 frames.
            if (frame == 0) {
                EXPECT_EQ(animator->currentStateName(), c.state);
            }
            // Takes the largest distance over 12 frames, or 0.4 s, so a movement that swings out
            // and returns within that time still counts.
            most = std::max(most, PoseDistance(fired->transform(), twin->transform(), joints));
        }
        EXPECT_GT(most, 0.05f) << "the model hardly moved";
    }
}

class AnimationArt : public ::testing::Test {
protected:
    // Set again before each test, so every test starts from the real assets even though one of
    // them switches the root to a folder of its own.
    void SetUp() override { engine::Resources::SetRoot(RACER_ASSETS_DIR); }
};

TEST_F(AnimationArt, EveryDriverTriggerVisiblyMovesTheDriver) {
    // The state names are written out because they do not always follow from the trigger:
    // SpeedUpBackTrigger leads to "jiasuback". The triggers that end a lean or a speed-up list the
    // one that begins it.
    const std::vector<Case> cases = {
        {"SittingTrigger", "Sitting", {}},
        {"ShowTrigger1", "Show1", {}},
        {"ShowTrigger2", "Show2", {}},
        {"LeftMoveTrigger", "LeftMove", {}},
        {"LeftMoveBackTrigger", "LeftMoveBack", {"LeftMoveTrigger"}},
        {"RightMoveTrigger", "RightMove", {}},
        {"RightMoveBackTrigger", "RightMoveBack", {"RightMoveTrigger"}},
        {"SpeedUpTrigger", "SpeedUp", {}},
        {"SpeedUpBackTrigger", "jiasuback", {"SpeedUpTrigger"}},
        {"PettyActionTrigger", "PettyAction", {}},
        {"CrashTrigger", "Crash", {}},
        {"WinTrigger", "Win", {}},
        {"FailTrigger", "Fail", {}},
        {"Attack1Trigger", "Attack1", {}},
        {"Attack2Trigger", "Attack2", {}},
        {"Attack3Trigger", "Attack3", {}},
    };
    // Sixteen triggers for five heroes make 80 separate scenes with two cars each.
    for (int type = 1; type <= 5; ++type) {
        ExpectEveryTriggerMoves([type] { return HeroCarArt::Build(type, "Car"); },
                                {"Driver", "DriverBody", "DriverHead", "DriverArmL", "DriverArmR"}, cases);
    }
}

TEST_F(AnimationArt, EveryRobotTriggerVisiblyMovesTheRobot) {
    // IdleTrigger is fired out of an attack, so the robot's return to idle can be told from the
    // twin, which is left to play on from the attack.
    const std::vector<Case> cases = {
        {"ShowTrigger", "Show", {}},
        {"OpenTrigger", "Open", {}},
        {"LeftMoveTrigger", "LeftMove", {}},
        {"LeftMoveBackTrigger", "LeftMoveBack", {"LeftMoveTrigger"}},
        {"RightMoveTrigger", "RightMove", {}},
        {"RightMoveBackTrigger", "RightMoveBack", {"RightMoveTrigger"}},
        {"AttackTrigger", "Attack", {}},
        {"BeAttackTrigger", "BeAttack", {}},
        {"FailTrigger", "Fail", {}},
        {"IdleTrigger", "Idle", {"AttackTrigger"}},
    };
    for (int type = 1; type <= 5; ++type) {
        ExpectEveryTriggerMoves([type] { return RobotArt::Build(type, "Mecha"); },
                                {RobotArt::kHips, RobotArt::kChest, RobotArt::kHead, RobotArt::kArmLeft, RobotArt::kArmRight,
                                 RobotArt::kLegLeft, RobotArt::kLegRight},
                                cases);
    }
}

// Fires one trigger at a newly built car and looks where the animator rests much later. Win and
// Fail are final poses, and a lean or a speed-up lasts until its own back trigger, so these must
// still be in their state.
TEST_F(AnimationArt, OneShotStatesReturnAndHeldStatesHold) {
    struct Hold {
        const char* trigger;
        const char* after;
    };
    const Hold cases[] = {{"CrashTrigger", "Run"},    {"Attack3Trigger", "Run"}, {"ShowTrigger1", "Run"},
                          {"SittingTrigger", "Run"},  {"WinTrigger", "Win"},     {"FailTrigger", "Fail"},
                          {"LeftMoveTrigger", "LeftMove"}, {"SpeedUpTrigger", "SpeedUp"}};
    for (const Hold& c : cases) {
        engine::Engine engine;
        engine::GameObject* car = HeroCarArt::Build(1, "Car");
        auto* animator = car->GetComponent<engine::Animator>();
        animator->SetTrigger(c.trigger);
        // 150 frames of 1/30 s are 5 s, which must stay longer than the one-shot states tested
        // here.
        for (int frame = 0; frame < 150; ++frame) {
            animator->Advance(1.0f / 30.0f);
        }
        EXPECT_EQ(animator->currentStateName(), c.after) << c.trigger;
    }
}

TEST_F(AnimationArt, StatesTheRaceNamesExistAndClipsTakeTheirLengthsFromTheTable) {
    const auto driver = DriverAnimation::Controller();
    for (const char* state : {"Run", "Attack1", "Attack2", "Attack3", "jiasuback", "chuchang"}) {
        EXPECT_NE(driver->FindState(state), nullptr) << state;
    }
    // A designer retimes Show1 and the robot's Attack; Crash is not listed and keeps its own.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "art_animation_lengths";
    std::filesystem::create_directories(folder / "Data");
    // The unnamed stream is closed at the end of this statement, so the whole table is on disk
    // before it is read.
    std::ofstream(folder / "Data" / "ModelAnimationData.csv")
        << "Id,Owner,StateName,TriggerName,Duration\r\n1,Driver,Show1,ShowTrigger1,3.5\r\n"
           "2,Robot,Attack,AttackTrigger,1.25\r\n";
    engine::Resources::SetRoot(folder.string());
    // The refresh has to come after the root changes and before the two Build calls, or the clips
    // would be built with the lengths loaded earlier.
    ModelAnimationData::Instance().RefreshData();
    const auto retimed = DriverAnimation::Build();
    const auto robot = RobotAnimation::Build();
    // Puts the real root and table back before the checks, since the table is shared with other
    // tests. The lengths checked below must therefore have been stored in the controllers when
    // they were built.
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    ModelAnimationData::Instance().RefreshData();
    std::filesystem::remove_all(folder);
    EXPECT_FLOAT_EQ(retimed->FindState("Show1")->length(), 3.5f);
    // Crash has no row in the temporary table, so 0.8 s is the length set in the animation code;
    // changing it there means changing it here.
    EXPECT_FLOAT_EQ(retimed->FindState("Crash")->length(), 0.8f);
    EXPECT_FLOAT_EQ(robot->FindState("Attack")->length(), 1.25f);
}

}  // namespace
