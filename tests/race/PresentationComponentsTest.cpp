// The small presentation pieces: the drivers' and robots' triggers, the spinning shield, the
// texture that steps with the race clock, the two camera blurs and the line utility.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/RadialBlur.h"
#include "race/AnimatorManager.h"
#include "race/AnimatorNameDefine.h"
#include "race/AnimatorStateCallBack.h"
#include "race/CameraEffect.h"
#include "race/CameraMotionBlurEffects.h"
#include "race/Line3D.h"
#include "race/MechaAnimatorManager.h"
#include "race/ShieldAnim.h"
#include "race/TextureAnim.h"
#include "race/TimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives small visual components through fixed frames and reads the result from the engine object
// each one controls: an animator's triggers, a transform, a material's offset, a blur or a line
// renderer. For the animator tests, Model builds an object whose controller holds triggers but has
// no transitions, so fired triggers stay set until SetTriggers collects them. The blur and texture
// components look up or create their targets in the first frame, which is why those tests run one
// before looking at anything. Animator checks need no frames, since a trigger shows as soon as the
// operation returns.
constexpr float kFrame = 0.02f;

// Serves both as the board's parameters and as the list that SetTriggers scans. A trigger missing
// here would go unnoticed, and results come back in this order whatever the order of the calls.
const std::vector<std::string> kDriverTriggers = {
    "SittingTrigger",     "ShowTrigger1",         "ShowTrigger2",       "LeftMoveTrigger",    "LeftMoveBackTrigger",
    "RightMoveTrigger",   "RightMoveBackTrigger", "SpeedUpTrigger",     "SpeedUpBackTrigger", "PettyActionTrigger",
    "CrashTrigger",       "WinTrigger",           "FailTrigger",        "Attack1Trigger",     "Attack2Trigger",
    "Attack3Trigger",     "IdleTrigger",          "ShowTrigger",        "OpenTrigger",        "AttackTrigger",
    "BeAttackTrigger"};

// A controller that only holds the triggers: nothing consumes them, so a test sees what was set.
std::shared_ptr<engine::AnimatorController> TriggerBoard() {
    auto controller = engine::AnimatorController::Create("Board");
    for (const std::string& trigger : kDriverTriggers) {
        controller->AddTrigger(trigger);
    }
    // The one state has no transitions, so nothing uses up a trigger once it is set.
    controller->AddState("Run");
    return controller;
}

class Presentation : public ::testing::Test {
protected:
    void TearDown() override { engine_.world().DestroyAll(); }

    // The animator comes back through the reference parameter. It and its controller are in place
    // before the manager's Init, which may then rely on them.
    template <typename Manager>
    Manager& Model(engine::Animator*& animator) {
        engine::GameObject* model = engine::GameObject::Create("Model");
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(TriggerBoard());
        auto* manager = model->AddComponent<Manager>();
        manager->Init();
        return *manager;
    }

    // Reads the triggers without resetting them, so a test that goes on with the same animator has
    // to reset them itself.
    std::vector<std::string> SetTriggers(const engine::Animator& animator) const {
        std::vector<std::string> set;
        for (const std::string& trigger : kDriverTriggers) {
            if (animator.IsTriggerSet(trigger)) {
                set.push_back(trigger);
            }
        }
        return set;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Tick(kFrame);
        }
    }

    engine::Engine engine_;
};

using Triggers = std::vector<std::string>;

TEST_F(Presentation, DriverOperationsFireTheirTriggers) {
    struct Case {
        // A pointer to member function lets one loop run each operation against its own expected
        // triggers.
        void (AnimatorManager::*operation)();
        Triggers expected;
    };
    const Case cases[] = {
        {&AnimatorManager::Setting, {"SittingTrigger"}},
        {&AnimatorManager::Show1, {"ShowTrigger1"}},
        {&AnimatorManager::LeftMoveBack, {"LeftMoveBackTrigger"}},
        {&AnimatorManager::SpeedUp, {"SpeedUpTrigger"}},
        {&AnimatorManager::PettyAction, {"PettyActionTrigger"}},
        {&AnimatorManager::Crash, {"CrashTrigger"}},
        {&AnimatorManager::Win, {"WinTrigger"}},
        {&AnimatorManager::Fail, {"FailTrigger"}},
        {&AnimatorManager::Attack, {"Attack1Trigger"}},
    };
    for (const Case& c : cases) {
        engine::Animator* animator = nullptr;
        // A new model for each case keeps the triggers of earlier cases out of the result.
        AnimatorManager& driver = Model<AnimatorManager>(animator);
        (driver.*c.operation)();
        EXPECT_EQ(SetTriggers(*animator), c.expected) << c.expected.front();
    }
    // A lean cancels a pending return first.
    engine::Animator* animator = nullptr;
    AnimatorManager& driver = Model<AnimatorManager>(animator);
    // LeftMoveBack sets its trigger and LeftMove must clear it again. Were both left set, the lean
    // and the return would compete for the animator.
    driver.LeftMoveBack();
    driver.LeftMove();
    EXPECT_EQ(SetTriggers(*animator), Triggers{"LeftMoveTrigger"});
    driver.SetSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
}

TEST_F(Presentation, ShowAlternatesItsTwoWavesAndAHiddenDriverOnlySitsAndLeansRight) {
    engine::Animator* animator = nullptr;
    AnimatorManager& driver = Model<AnimatorManager>(animator);
    driver.Show();
    EXPECT_EQ(SetTriggers(*animator), Triggers{"ShowTrigger1"});
    // Nothing on the board consumes a trigger, so it is cleared by hand; otherwise the next check
    // would see both waves.
    animator->ResetTrigger("ShowTrigger1");
    driver.Show();
    EXPECT_EQ(SetTriggers(*animator), Triggers{"ShowTrigger2"});
    animator->ResetTrigger("ShowTrigger2");
    // The third call comes back to the first wave, which shows an alternation and not a one-time
    // switch.
    driver.Show();
    EXPECT_EQ(SetTriggers(*animator), Triggers{"ShowTrigger1"});

    engine::Animator* hiddenAnimator = nullptr;
    AnimatorManager& hidden = Model<AnimatorManager>(hiddenAnimator);
    // Triggers set on a hidden animator are kept while it stays disabled.
    hiddenAnimator->keepStateOnDisable = true;
    hidden.gameObject().SetActive(false);
    hidden.LeftMove();
    hidden.Win();
    hidden.Setting();
    hidden.RightMove();
    // LeftMove and Win are ignored while hidden, whereas Setting and RightMove get through. The
    // extra parentheses are needed because the preprocessor would otherwise split the braced list
    // at its comma into separate macro arguments.
    EXPECT_EQ(SetTriggers(*hiddenAnimator), (Triggers{"SittingTrigger", "RightMoveTrigger"}));
}

TEST_F(Presentation, RobotOperationsFireTheirTriggersAndNothingWithoutAnAnimator) {
    struct Case {
        void (MechaAnimatorManager::*operation)();
        const char* trigger;
    };
    const Case cases[] = {{&MechaAnimatorManager::Idle, "IdleTrigger"},     {&MechaAnimatorManager::Show, "ShowTrigger"},
                          {&MechaAnimatorManager::Open, "OpenTrigger"},     {&MechaAnimatorManager::Attack, "AttackTrigger"},
                          {&MechaAnimatorManager::BeAttack, "BeAttackTrigger"}, {&MechaAnimatorManager::Fail, "FailTrigger"},
                          {&MechaAnimatorManager::RightMove, "RightMoveTrigger"}};
    for (const Case& c : cases) {
        engine::Animator* animator = nullptr;
        // As with the drivers, each operation gets its own robot, so exactly one trigger is
        // expected every time.
        MechaAnimatorManager& robot = Model<MechaAnimatorManager>(animator);
        (robot.*c.operation)();
        EXPECT_EQ(SetTriggers(*animator), Triggers{c.trigger}) << c.trigger;
    }
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<MechaAnimatorManager>();
    bare->Init();
    bare->Attack();
    // Without an animator the call must neither crash nor record a trigger, so lastTrigger tells
    // what was really sent.
    EXPECT_TRUE(bare->lastTrigger.empty());
}

TEST_F(Presentation, TheStateCallbacksAreGivenTheirManagerAndTheStateHashesMatchTheNames) {
    engine::GameObject* model = engine::GameObject::Create("Model");
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(TriggerBoard());
    // Added before Init, because Init is the step that hands the manager to the callbacks already
    // on the animator.
    auto* callback = animator->AddBehaviour<AnimatorStateCallBack>();
    auto* driver = model->AddComponent<AnimatorManager>();
    driver->Init();
    EXPECT_EQ(callback->animatorController, driver);
    EXPECT_EQ(AnimatorNameDefine::RunState, engine::Animator::StringToHash("Run"));
    // The constant is the hash of the controller's own state name, which differs from the
    // constant's name. Renaming the state in a controller would silently break comparisons with
    // it.
    EXPECT_EQ(AnimatorNameDefine::SpeedUpBackState, engine::Animator::StringToHash("jiasuback"));
}

TEST_F(Presentation, TheShieldTurnsAHundredAndFiftyDegreesASecondAboutItsOwnX) {
    auto* shield = engine::GameObject::Create("Shield")->AddComponent<ShieldAnim>();
    // 25 frames of 0.02 s at 150 degrees a second make 25 turns of 3 degrees. The tolerance below
    // covers the rounding that builds up over them.
    Frames(25);
    const glm::vec3 up = shield->transform().up();
    // Half a second: 75 degrees about x takes up towards +z.
    EXPECT_NEAR(up.y, std::cos(glm::radians(75.0f)), 1e-3f);
    EXPECT_NEAR(up.z, std::sin(glm::radians(75.0f)), 1e-3f);
}

TEST_F(Presentation, TheTextureStepsWithTheRaceClockAndStaysPutOnAnAxisWithoutScale) {
    engine::GameObject* holder = engine::GameObject::Create("Scroller");
    auto* renderer = holder->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = engine::Material::Create(engine::ShaderKind::Unlit);
    auto* scroll = holder->AddComponent<TextureAnim>();
    // Each step moves the texture by this much on x and y.
    scroll->shift = {0.25f, 0.5f};
    Frames(1);
    // The component holds a plain pointer to the renderer's shared material, so writing an offset
    // there changes every renderer that uses the material.
    ASSERT_EQ(scroll->material, renderer->sharedMaterial.get());
    struct Case {
        float t;
        bool smooth;
        glm::vec2 offset;
    };
    // The figures fit ten steps a second, wrapped at 1. At 0.35 s three whole steps give 3 * 0.25
    // = 0.75 and 3 * 0.5 = 1.5, which wraps to 0.5. Smooth mode keeps the fraction: at 0.25 s, 2.5
    // steps give 0.625 and 1.25, which wraps to 0.25. The times lie midway between steps, so float
    // rounding cannot tip one over.
    const Case cases[] = {{0.05f, false, {0.0f, 0.0f}}, {0.25f, false, {0.5f, 0.0f}}, {0.35f, false, {0.75f, 0.5f}},
                          {0.25f, true, {0.625f, 0.25f}}};
    for (const Case& c : cases) {
        scroll->smoon = c.smooth;
        const glm::vec2 offset = scroll->OffsetAt(c.t);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4f) << c.t;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-4f) << c.t;
    }
    scroll->smoon = false;
    renderer->sharedMaterial->textureScale = {0.0f, 1.0f};
    // At the same time the x offset was 0.75 with a scale of 1; a scale of 0 on an axis holds it
    // at 0.
    EXPECT_FLOAT_EQ(scroll->OffsetAt(0.35f).x, 0.0f);

    // The race's unpaused clock drives it.
    engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
    Frames(1);
    TimeManager::Instance->RealTotaleTime = 0.35f;
    // Even if this frame moves the clock on by 0.02 s, 0.37 s is still inside the third step, so y
    // stays at 0.5. The x axis still has no scale from above and is not checked.
    Frames(1);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial->textureOffset.y, 0.5f);
}

TEST_F(Presentation, TheRadialBlurFollowsTheSpeedUpSwitchAndItsSettings) {
    engine::GameObject* camera = engine::GameObject::Create("MainCamera");
    auto* effect = camera->AddComponent<CameraEffect>();
    // The blur is looked up only after this frame, by which time the component has put it on the
    // camera. It starts switched off.
    Frames(1);
    auto* blur = camera->GetComponent<engine::RadialBlur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->enabled());
    CameraEffect::Instance->StartEffect();
    Frames(1);
    EXPECT_TRUE(blur->IsShowing());
    // The reach and strength are the component's defaults, passed on to the blur while the effect
    // is running.
    EXPECT_FLOAT_EQ(blur->sampleDistance, 0.17f);
    EXPECT_FLOAT_EQ(blur->strength, 1.3f);
    EXPECT_EQ(blur->center, glm::vec2(0.5f));
    effect->SampleDist = 0.0f;
    Frames(1);
    EXPECT_FALSE(blur->enabled()) << "a blur of no reach leaves the picture as it is";
    // The reach is restored before the stop, so that the blur going off next is due to StopEffect
    // and not to the zero reach.
    effect->SampleDist = 0.17f;
    effect->StopEffect();
    Frames(1);
    EXPECT_FALSE(blur->enabled());
}

TEST_F(Presentation, TheMotionBlurFadesInByItsDeltaEachFrameAndOutToNothing) {
    engine::GameObject* camera = engine::GameObject::Create("MainCamera");
    auto* effect = camera->AddComponent<CameraMotionBlurEffects>();
    // The intensity moves by this amount per frame, not per second, so the number of frames alone
    // fixes the values below.
    effect->IntensityChangeDelta = 0.01f;
    Frames(1);
    auto* blur = camera->GetComponent<engine::MotionBlur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->enabled()) << "nothing switches it on";
    effect->TurnOnEffect();
    Frames(5);
    EXPECT_NEAR(effect->currentIntensity(), 0.05f, 1e-5f);
    EXPECT_TRUE(blur->IsShowing());
    Frames(20);
    // 25 frames would give 0.25, but the rise is capped at 0.125, which the 13th frame reaches.
    EXPECT_FLOAT_EQ(effect->currentIntensity(), 0.125f);
    effect->TurnOffEffect();
    Frames(3);
    // Fading out starts from the cap: 0.125 - 3 * 0.01 = 0.095.
    EXPECT_NEAR(effect->currentIntensity(), 0.095f, 1e-5f);
    Frames(20);
    // 0.095 is nine and a half steps, so the tenth would go below zero; the value is held at
    // exactly 0, and the blur is then disabled.
    EXPECT_FLOAT_EQ(effect->currentIntensity(), 0.0f);
    EXPECT_FALSE(blur->enabled());
    effect->EnableEffect = false;
    // EnableEffect is the master switch: while it is off, a request to turn on is dropped and not
    // remembered in isTurnOn.
    effect->TurnOnEffect();
    EXPECT_FALSE(effect->isTurnOn);
}

TEST_F(Presentation, ALineDrawsPointsOnTheGroundOrInSpaceAndOutlivesNoneOfItsObject) {
    engine::GameObject* parent = engine::GameObject::Create("Road");
    Line3D line = Line3D::Create(&parent->transform());
    ASSERT_NE(line.renderer(), nullptr);
    EXPECT_EQ(line.renderer()->transform().parent(), &parent->transform());
    // Flat points are taken as x and z with y at 0, so (1, 2) becomes (1, 0, 2).
    line.Data({{1.0f, 2.0f}, {3.0f, 4.0f}});
    EXPECT_EQ(line.renderer()->positions(), (std::vector<glm::vec3>{{1.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 4.0f}}));
    line.Data3D({{1.0f, 2.0f, 3.0f}});
    // New data replaces the old points: one point after two leaves a count of 1, not 3.
    EXPECT_EQ(line.renderer()->positionCount(), 1);
    line.setColor(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    line.setWidth(0.4f);
    EXPECT_EQ(line.renderer()->startColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(line.renderer()->endWidth, 0.4f);
    // Without an argument Disp reports whether the line is shown; with one it sets it.
    EXPECT_TRUE(line.Disp());
    line.Disp(false);
    EXPECT_FALSE(line.Disp());

    // The line object stays in the test while its renderer dies with the parent. The frame that
    // follows gives the engine time to carry out the destruction.
    engine::Destroy(parent);
    Frames(1);
    EXPECT_EQ(line.renderer(), nullptr);
    // With the renderer gone, these calls have to do nothing, and Disp answers false even right
    // after being asked to show the line.
    line.Data3D({{0.0f, 0.0f, 0.0f}});
    line.Disp(true);
    EXPECT_FALSE(line.Disp());
}

}  // namespace
