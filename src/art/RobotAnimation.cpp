/*
 * Poses the robot's joints from formulas and wires those poses into a state machine. Each sampler
 * gets the clip's seconds and phase and writes joint offsets into a pose; Build wraps the samplers
 * in clips, makes a state of each and links the states by name. Triggers enter most states from
 * anywhere, while the two lean-back states are reached only from their own lean. Controller keeps
 * a single built result for sharing.
 */
#include "art/RobotAnimation.h"

#include "art/AnimationLengths.h"
#include "art/Motion.h"
#include "art/RobotArt.h"

namespace {

using engine::AnimationClip;
using engine::AnimationPose;

constexpr const char* kHips = RobotArt::kHips;
constexpr const char* kChest = RobotArt::kChest;
constexpr const char* kHead = RobotArt::kHead;
constexpr const char* kArmL = RobotArt::kArmLeft;
constexpr const char* kArmR = RobotArt::kArmRight;
constexpr const char* kLegL = RobotArt::kLegLeft;
constexpr const char* kLegR = RobotArt::kLegRight;

// Running strides: legs and arms swing opposite, the hips bob twice a stride.
void Stride(AnimationPose& pose, float phase, float cycles, float amount) {
    const float swing = Motion::Swing(phase, cycles);
    pose.Rotate(kLegL, {35.0f * swing * amount, 0.0f, 0.0f});
    pose.Rotate(kLegR, {-35.0f * swing * amount, 0.0f, 0.0f});
    // The 8 degree splay does not depend on the swing, so the arms stay clear of the body through
    // the whole stride. The amount scales every part of the pose together.
    pose.Rotate(kArmL, {-30.0f * swing * amount, 0.0f, -8.0f * amount});
    pose.Rotate(kArmR, {30.0f * swing * amount, 0.0f, 8.0f * amount});
    pose.Move(kHips, {0.0f, 0.12f * std::abs(swing) * amount, 0.0f});
    pose.Rotate(kChest, {8.0f * amount, 6.0f * swing * amount, 0.0f});
    pose.Rotate(kHead, {-6.0f * amount, -4.0f * swing * amount, 0.0f});
}

void Idle(AnimationPose& pose, float, float phase) { Stride(pose, phase, 2.0f, 1.0f); }

void Show(AnimationPose& pose, float, float phase) {
    // Both arms up, a flex, a nod at the camera.
    const float up = Motion::Span(phase, 0.0f, 0.15f) * (1.0f - Motion::Span(phase, 0.85f, 1.0f));
    const float flex = Motion::Swing(phase, 3.0f);
    pose.Rotate(kArmL, {0.0f, 0.0f, -95.0f * up});
    pose.Rotate(kArmR, {0.0f, 0.0f, 95.0f * up});
    // The two arms flex by turns: with up at 1 and flex at 1, the left bends 60 degrees and the
    // right 12, and with flex at -1 they change places.
    pose.Rotate(kArmL, {-60.0f * up * (0.6f + 0.4f * flex), 0.0f, 0.0f});
    pose.Rotate(kArmR, {-60.0f * up * (0.6f - 0.4f * flex), 0.0f, 0.0f});
    pose.Rotate(kHead, {10.0f * up * Motion::Swing(phase, 2.0f), 0.0f, 0.0f});
    pose.Move(kHips, {0.0f, 0.15f * up * std::abs(flex), 0.0f});
}

void Open(AnimationPose& pose, float, float phase) {
    // Folded up like a car, then it stands up and spreads its arms.
    const float unfold = Motion::Pop(phase);
    // Capped so the joints never fold backwards when unfold passes 1. The scale below uses the
    // uncapped value, so at 1.1 the body swells to 1.045 of its size while the fold stays at 0.
    const float fold = 1.0f - std::min(unfold, 1.0f);
    pose.Move(kHips, {0.0f, -1.1f * fold, 0.0f});
    pose.Scale(kHips, 0.55f + 0.45f * unfold);
    pose.Rotate(kLegL, {-70.0f * fold, 0.0f, 0.0f});
    pose.Rotate(kLegR, {-70.0f * fold, 0.0f, 0.0f});
    pose.Rotate(kArmL, {-80.0f * fold, 0.0f, -40.0f * Motion::Hump(phase)});
    pose.Rotate(kArmR, {-80.0f * fold, 0.0f, 40.0f * Motion::Hump(phase)});
    pose.Rotate(kHead, {25.0f * fold, 0.0f, 0.0f});
    // The chest turns through a full circle while unfolding, so it faces the same way at both ends
    // of the turn.
    pose.Rotate(kChest, {30.0f * fold, 360.0f * (1.0f - Motion::Ease(phase)), 0.0f});
}

// The side is 1 for the left move and -1 for the right, and amount 0 is the upright pose. The head
// tilts 8 degrees against the 16 of the hips, so it stays nearer upright than the body.
void Lean(AnimationPose& pose, float side, float amount) {
    pose.Rotate(kArmL, {-20.0f * amount, 0.0f, -10.0f * amount});
    pose.Rotate(kArmR, {-20.0f * amount, 0.0f, 10.0f * amount});
    pose.Rotate(kHips, {0.0f, 0.0f, side * 16.0f * amount});
    pose.Rotate(kHead, {0.0f, side * -15.0f * amount, side * -8.0f * amount});
    // The arm picked here gets its 45 degrees in the same direction as its 10 degree splay above,
    // so it swings further out from the body.
    pose.Rotate(side > 0.0f ? kArmR : kArmL, {0.0f, 0.0f, side * 45.0f * amount});
}

void Attack(AnimationPose& pose, float, float phase) {
    // Fists up behind the head, then a smash down in front.
    const float raise = Motion::Span(phase, 0.0f, 0.35f);
    const float smash = Motion::Span(phase, 0.35f, 0.5f);
    const float settle = Motion::Span(phase, 0.7f, 1.0f);
    // Three overlapping stages make one angle: raise alone gives -170 degrees, raise and smash
    // together -50, and settle fades the sum to 0 so that the pose ends at rest. The chest, hips
    // and head below follow the same pattern.
    const float arms = (-170.0f * raise + 120.0f * smash) * (1.0f - settle);
    pose.Rotate(kArmL, {arms, 0.0f, 0.0f});
    pose.Rotate(kArmR, {arms, 0.0f, 0.0f});
    pose.Rotate(kChest, {(-15.0f * raise + 35.0f * smash) * (1.0f - settle), 0.0f, 0.0f});
    pose.Move(kHips, {0.0f, (0.4f * raise - 0.6f * smash) * (1.0f - settle), 0.0f});
    pose.Rotate(kHead, {(-10.0f * raise + 15.0f * smash) * (1.0f - settle), 0.0f, 0.0f});
}

void BeAttack(AnimationPose& pose, float, float phase) {
    // Every offset is multiplied by hit, so the robot is back at rest whenever hit is 0. The chest
    // and head shake at different rates, 3 and 4 cycles, which keeps them out of step.
    const float hit = Motion::Strike(phase, 0.2f);
    pose.Rotate(kChest, {-28.0f * hit, 0.0f, 10.0f * hit * Motion::Swing(phase, 3.0f)});
    pose.Rotate(kHead, {-20.0f * hit, 25.0f * hit * Motion::Swing(phase, 4.0f), 0.0f});
    pose.Rotate(kArmL, {-60.0f * hit, 0.0f, -30.0f * hit});
    pose.Rotate(kArmR, {-60.0f * hit, 0.0f, 30.0f * hit});
    pose.Move(kHips, {0.0f, 0.1f * hit, -0.5f * hit});
}

void Fail(AnimationPose& pose, float seconds, float) {
    // Timed in seconds, not phase, so a longer clip does not slow the fall: at 0.4 seconds Ease
    // gets 0.5 whatever the clip's length.
    const float down = Motion::Ease(seconds / 0.8f);
    pose.Move(kHips, {0.0f, -1.2f * down, 0.0f});
    pose.Rotate(kLegL, {-80.0f * down, 0.0f, 0.0f});
    pose.Rotate(kLegR, {-80.0f * down, 0.0f, 0.0f});
    pose.Rotate(kChest, {25.0f * down, 0.0f, 0.0f});
    pose.Rotate(kHead, {30.0f * down, 0.0f, 0.0f});
    pose.Rotate(kArmL, {20.0f * down, 0.0f, 10.0f * down});
    pose.Rotate(kArmR, {20.0f * down, 0.0f, -10.0f * down});
}

}  // namespace

std::shared_ptr<engine::AnimatorController> RobotAnimation::Build() {
    auto controller = engine::AnimatorController::Create("Robot");
    for (const char* trigger : {"IdleTrigger", "ShowTrigger", "OpenTrigger", "LeftMoveTrigger", "LeftMoveBackTrigger",
                                "RightMoveTrigger", "RightMoveBackTrigger", "AttackTrigger", "BeAttackTrigger",
                                "FailTrigger"}) {
        controller->AddTrigger(trigger);
    }
    auto state = [&](const char* name, float fallbackSeconds, bool loop, AnimationClip::Sampler sampler) -> engine::AnimatorState& {
        // The state's name is also the key for its clip length, so renaming a state changes which
        // table entry it reads.
        const float seconds = AnimationLengths::Get(RobotAnimation::kOwner, name, fallbackSeconds);
        return controller->AddState(name, AnimationClip::Create(name, seconds, loop, std::move(sampler)));
    };
    // Exit time 1 is the end of the clip, so a one-shot plays through before it blends back over
    // 0.2 seconds.
    auto returnsToIdle = [](engine::AnimatorState& s) { s.AddTransition("Idle").AtExitTime(1.0f).Blend(0.2f); };

    state("Idle", 1.5f, true, Idle);
    returnsToIdle(state("Show", 2.0f, false, Show));
    returnsToIdle(state("Open", 0.8f, false, Open));
    // There is no timed way back to Idle: the lean is held until the back trigger or an any-state
    // trigger comes. LeftMoveBack starts at the full lean this one ends in, so a very short blend
    // is enough.
    state("LeftMove", 0.3f, false, [](AnimationPose& p, float, float phase) { Lean(p, 1.0f, Motion::Ease(phase)); })
        .AddTransition("LeftMoveBack")
        .When("LeftMoveBackTrigger")
        .Blend(0.05f);
    returnsToIdle(state("LeftMoveBack", 0.3f, false,
                        [](AnimationPose& p, float, float phase) { Lean(p, 1.0f, 1.0f - Motion::Ease(phase)); }));
    state("RightMove", 0.3f, false, [](AnimationPose& p, float, float phase) { Lean(p, -1.0f, Motion::Ease(phase)); })
        .AddTransition("RightMoveBack")
        .When("RightMoveBackTrigger")
        .Blend(0.05f);
    returnsToIdle(state("RightMoveBack", 0.3f, false,
                        [](AnimationPose& p, float, float phase) { Lean(p, -1.0f, 1.0f - Motion::Ease(phase)); }));
    returnsToIdle(state("Attack", 1.0f, false, Attack));
    returnsToIdle(state("BeAttack", 0.6f, false, BeAttack));
    // Has no transition of its own, so the robot stays down until a trigger from the list below
    // moves it on.
    state("Fail", 1.5f, false, Fail);

    // The two back triggers are left out on purpose of the state graph: straightening up from any
    // other pose would first snap the robot into a full lean.
    const std::pair<const char*, const char*> fromAnyState[] = {
        {"IdleTrigger", "Idle"},         {"ShowTrigger", "Show"},           {"OpenTrigger", "Open"},
        {"LeftMoveTrigger", "LeftMove"}, {"RightMoveTrigger", "RightMove"}, {"AttackTrigger", "Attack"},
        {"BeAttackTrigger", "BeAttack"}, {"FailTrigger", "Fail"}};
    for (const auto& [trigger, destination] : fromAnyState) {
        controller->AddAnyStateTransition(destination).When(trigger).Blend(0.12f);
    }
    return controller;
}

std::shared_ptr<const engine::AnimatorController> RobotAnimation::Controller() {
    // Clip lengths are settled at the first call; later changes to the table do not reach this
    // shared controller.
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}
