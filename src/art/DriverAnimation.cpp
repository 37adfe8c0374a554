/*
 * Poses the driver's joints with procedural clips and wires them into one animator controller.
 * Each sampler gets a pose, a time in seconds and a phase through the clip, and writes offsets for
 * the joints DriverArt names. Build adds the triggers, then the states with their own exits, then
 * the transitions open from any state. Controller keeps one built result for sharing.
 */
#include "art/DriverAnimation.h"

#include "art/AnimationLengths.h"
#include "art/DriverArt.h"
#include "art/Motion.h"

#include <string>

namespace {

using engine::AnimationClip;
using engine::AnimationPose;

// These repeat DriverArt's names because the clips find joints by name; a name that differs from
// the object DriverArt::Build creates would leave that joint unmoved.
constexpr const char* kRoot = DriverArt::kRoot;
constexpr const char* kBody = DriverArt::kBody;
constexpr const char* kHead = DriverArt::kHead;
constexpr const char* kArmL = DriverArt::kArmLeft;
constexpr const char* kArmR = DriverArt::kArmRight;
constexpr float kBlend = 0.12f;

// Turning the steering wheel: side +1 leans and steers to the left, -1 to the right.
void Lean(AnimationPose& pose, float side, float amount) {
    pose.Rotate(kBody, {0.0f, side * -8.0f * amount, side * 14.0f * amount});
    pose.Rotate(kHead, {0.0f, side * -12.0f * amount, side * 8.0f * amount});
    // The arms pitch in opposite directions, like two hands on a turning wheel. With side 1 and
    // amount 0.5 the left arm gets 9 degrees and the right -9, while the whole figure shifts 0.06
    // toward negative x.
    pose.Rotate(kArmL, {side * 18.0f * amount, 0.0f, 0.0f});
    pose.Rotate(kArmR, {side * -18.0f * amount, 0.0f, 0.0f});
    pose.Move(kRoot, {side * -0.12f * amount, 0.0f, 0.0f});
}

void Run(AnimationPose& pose, float, float phase) {
    pose.Move(kRoot, {0.0f, 0.025f * Motion::Swing(phase, 2.0f), 0.0f});
    pose.Rotate(kHead, {2.0f * Motion::Swing(phase, 2.0f), 0.0f, 3.0f * Motion::Swing(phase, 1.0f)});
    pose.Rotate(kArmL, {4.0f * Motion::Swing(phase, 1.0f), 0.0f, 0.0f});
    pose.Rotate(kArmR, {-4.0f * Motion::Swing(phase, 1.0f), 0.0f, 0.0f});
}

// The figure starts 0.45 above the seat and its drop is timed over the first 60% of the clip. The
// squash starts at phase 0.5, so it overlaps the end of the fall. At a squash of 0.08 the body is
// 1.08 wide and 0.92 high.
void Sitting(AnimationPose& pose, float, float phase) {
    const float drop = 1.0f - Motion::Ease(phase / 0.6f);
    pose.Move(kRoot, {0.0f, 0.45f * drop, 0.0f});
    // A little squash as the driver lands in the seat.
    const float squash = 0.08f * Motion::Hump((phase - 0.5f) / 0.5f);
    pose.Scale(kBody, {1.0f + squash, 1.0f - squash, 1.0f + squash});
}

// The 0.01 floor keeps the scale above zero whatever Pop returns. The turn counts down from 360
// degrees, so the figure ends facing the way it sits.
void Appear(AnimationPose& pose, float, float phase) {
    pose.Scale(kRoot, std::max(Motion::Pop(phase), 0.01f));
    pose.Rotate(kRoot, {0.0f, 360.0f * (1.0f - Motion::Ease(phase)), 0.0f});
}

// The weight up multiplies every angle, so raising and lowering the arm, head and body stay in
// step. Its two spans cover the first and last 15% of the clip, 0.3 seconds each at the fallback
// length of 2 seconds.
void Wave(AnimationPose& pose, float, float phase) {
    const float up = Motion::Span(phase, 0.0f, 0.15f) * (1.0f - Motion::Span(phase, 0.85f, 1.0f));
    pose.Rotate(kArmR, {-150.0f * up, 0.0f, 0.0f});
    pose.Rotate(kArmR, {0.0f, 35.0f * up * Motion::Swing(phase, 4.0f), 0.0f});
    pose.Rotate(kHead, {-6.0f * up, 20.0f * up, -10.0f * up});
    pose.Rotate(kBody, {0.0f, 15.0f * up, 0.0f});
}

void Cheer(AnimationPose& pose, float, float phase) {
    const float up = Motion::Span(phase, 0.0f, 0.12f) * (1.0f - Motion::Span(phase, 0.85f, 1.0f));
    // Shifts the swing from -1..1 to 0..1 so the arms can alternate: at pump 1 and full weight the
    // left arm is at -165 degrees and the right at -140, and at pump 0 they trade places.
    const float pump = 0.5f + 0.5f * Motion::Swing(phase, 3.0f);
    pose.Rotate(kArmL, {(-140.0f - 25.0f * pump) * up, 0.0f, 0.0f});
    pose.Rotate(kArmR, {(-140.0f - 25.0f * (1.0f - pump)) * up, 0.0f, 0.0f});
    // The absolute value turns the downward half of each swing into another hop, so the driver
    // never sinks into the seat.
    pose.Move(kRoot, {0.0f, 0.25f * up * std::abs(Motion::Swing(phase, 3.0f)), 0.0f});
    pose.Rotate(kHead, {-10.0f * up, 0.0f, 10.0f * up * Motion::Swing(phase, 1.5f)});
}

// The lean is timed in seconds, not phase, so it takes 0.2 seconds whatever clip length the table
// gives. Only the shaking follows the phase.
void SpeedUp(AnimationPose& pose, float seconds, float phase) {
    const float in = Motion::Ease(seconds / 0.2f);
    pose.Rotate(kBody, {-16.0f * in, 0.0f, 0.0f});
    pose.Rotate(kHead, {-12.0f * in, 0.0f, 2.0f * Motion::Swing(phase, 6.0f)});
    pose.Rotate(kArmL, {-14.0f * in, 0.0f, 0.0f});
    pose.Rotate(kArmR, {-14.0f * in, 0.0f, 0.0f});
    // The rumble of the boost.
    pose.Move(kRoot, {0.02f * Motion::Swing(phase, 9.0f), 0.03f * Motion::Swing(phase, 7.0f), -0.1f * in});
}

// Starts from the offsets SpeedUp holds (-16 body, -12 head, -14 arms, -0.1 root) and eases them
// out, so a change to those numbers belongs in both. The humps tip the body and head a little past
// upright on the way.
void SpeedUpBack(AnimationPose& pose, float, float phase) {
    const float out = 1.0f - Motion::Ease(phase);
    pose.Rotate(kBody, {-16.0f * out + 6.0f * Motion::Hump(phase), 0.0f, 0.0f});
    pose.Rotate(kHead, {-12.0f * out + 8.0f * Motion::Hump(phase), 0.0f, 0.0f});
    pose.Rotate(kArmL, {-14.0f * out, 0.0f, 0.0f});
    pose.Rotate(kArmR, {-14.0f * out, 0.0f, 0.0f});
    pose.Move(kRoot, {0.0f, 0.0f, -0.1f * out});
}

// The span weights 1, -2 and 1 take the head yaw to 40, then 40 - 80 = -40, then back to 0. The
// last look span and the rise of the scratch share phases 0.55 to 0.7, so the hand comes up as the
// head returns to the middle.
void PettyAction(AnimationPose& pose, float, float phase) {
    // Looks to one side, then the other, then scratches its head.
    const float look = 40.0f * (Motion::Span(phase, 0.0f, 0.15f) - 2.0f * Motion::Span(phase, 0.25f, 0.45f) +
                                Motion::Span(phase, 0.55f, 0.7f));
    pose.Rotate(kHead, {0.0f, look, 0.0f});
    const float scratch = Motion::Span(phase, 0.55f, 0.7f) * (1.0f - Motion::Span(phase, 0.9f, 1.0f));
    pose.Rotate(kArmR, {-125.0f * scratch, -30.0f * scratch, 0.0f});
    pose.Rotate(kArmR, {8.0f * scratch * Motion::Swing(phase, 10.0f), 0.0f, 0.0f});
    pose.Rotate(kHead, {0.0f, 0.0f, -12.0f * scratch});
}

void Crash(AnimationPose& pose, float, float phase) {
    const float hit = 1.0f - Motion::Ease(phase);
    pose.Rotate(kArmL, {-130.0f * hit, 0.0f, 0.0f});
    pose.Rotate(kArmR, {-130.0f * hit, 0.0f, 0.0f});
    pose.Rotate(kArmL, {0.0f, -40.0f * hit * Motion::Swing(phase, 4.0f), 0.0f});
    pose.Rotate(kArmR, {0.0f, 40.0f * hit * Motion::Swing(phase, 4.0f), 0.0f});
    pose.Rotate(kHead, {10.0f * hit, 0.0f, 30.0f * hit * Motion::Swing(phase, 3.0f)});
    pose.Rotate(kBody, {-15.0f * hit, 0.0f, 0.0f});
    pose.Move(kRoot, {0.0f, 0.35f * Motion::Hump(phase * 1.6f), 0.0f});
}

// As in SpeedUp, the entry runs on seconds while the pumping runs on phase. The arms alternate: at
// pump 1 the left is at -125 degrees and the right at -150.
void Win(AnimationPose& pose, float seconds, float phase) {
    const float in = Motion::Ease(seconds / 0.25f);
    const float pump = std::abs(Motion::Swing(phase, 2.0f));
    pose.Rotate(kArmL, {(-150.0f + 25.0f * pump) * in, 0.0f, 0.0f});
    pose.Rotate(kArmR, {(-150.0f + 25.0f * (1.0f - pump)) * in, 0.0f, 0.0f});
    pose.Move(kRoot, {0.0f, 0.3f * pump * in, 0.0f});
    pose.Rotate(kHead, {-12.0f * in, 0.0f, 12.0f * in * Motion::Swing(phase, 1.0f)});
    pose.Rotate(kBody, {0.0f, 20.0f * in * Motion::Swing(phase, 1.0f), 0.0f});
}

void Fail(AnimationPose& pose, float seconds, float phase) {
    const float in = Motion::Ease(seconds / 0.4f);
    pose.Rotate(kHead, {28.0f * in, 14.0f * in * Motion::Swing(phase, 1.0f), 0.0f});
    pose.Rotate(kBody, {14.0f * in, 0.0f, 0.0f});
    pose.Rotate(kArmL, {28.0f * in, 0.0f, 0.0f});
    pose.Rotate(kArmR, {28.0f * in, 0.0f, 0.0f});
    pose.Move(kRoot, {0.0f, -0.12f * in, 0.0f});
    pose.Scale(kHead, 1.0f - 0.03f * in);
}

// The side has to match the arm, 1 for the left and -1 for the right, since it sets which way the
// body and head turn behind the punch.
void Punch(AnimationPose& pose, const char* arm, float side, float phase) {
    const float hit = Motion::Strike(phase, 0.3f);
    pose.Rotate(arm, {-40.0f * hit, side * 10.0f * hit, 0.0f});
    pose.Move(arm, {0.0f, 0.1f * hit, 0.35f * hit});
    pose.Rotate(kBody, {0.0f, side * -22.0f * hit, 0.0f});
    pose.Rotate(kHead, {0.0f, side * -10.0f * hit, 0.0f});
}

void Attack3(AnimationPose& pose, float, float phase) {
    // Arms out, one whole spin in the seat.
    const float out = Motion::Hump(phase);
    // A whole 360 degrees brings the body back to its starting direction; another angle would
    // leave it turned when the blend to Run begins.
    pose.Rotate(kBody, {0.0f, 360.0f * Motion::Ease(phase), 0.0f});
    pose.Rotate(kArmL, {-35.0f * out, 65.0f * out, 0.0f});
    pose.Rotate(kArmR, {-35.0f * out, -65.0f * out, 0.0f});
    pose.Move(kRoot, {0.0f, 0.2f * out, 0.0f});
}

// LeanIn and LeanOut use the same Lean with opposite weights, so the return clip starts in the
// pose the lean was holding.
void LeanIn(AnimationPose& pose, float side, float phase) { Lean(pose, side, Motion::Ease(phase)); }
void LeanOut(AnimationPose& pose, float side, float phase) { Lean(pose, side, 1.0f - Motion::Ease(phase)); }

}  // namespace

std::shared_ptr<engine::AnimatorController> DriverAnimation::Build() {
    auto controller = engine::AnimatorController::Create("Driver");
    for (const char* trigger :
         {"SittingTrigger", "ShowTrigger1", "ShowTrigger2", "LeftMoveTrigger", "LeftMoveBackTrigger", "RightMoveTrigger",
          "RightMoveBackTrigger", "SpeedUpTrigger", "SpeedUpBackTrigger", "PettyActionTrigger", "CrashTrigger",
          "WinTrigger", "FailTrigger", "Attack1Trigger", "Attack2Trigger", "Attack3Trigger"}) {
        controller->AddTrigger(trigger);
    }
    // One name serves as state name, clip name and key for the length lookup, so renaming a state
    // also changes which length it gets and breaks transitions that still use the old name.
    auto state = [&](const char* name, float fallbackSeconds, bool loop, AnimationClip::Sampler sampler) -> engine::AnimatorState& {
        const float seconds = AnimationLengths::Get(DriverAnimation::kOwner, name, fallbackSeconds);
        return controller->AddState(name, AnimationClip::Create(name, seconds, loop, std::move(sampler)));
    };
    auto returnsToRun = [](engine::AnimatorState& s) { s.AddTransition("Run").AtExitTime(1.0f).Blend(0.2f); };

    state("Run", 1.2f, true, Run);
    returnsToRun(state("Sitting", 1.0f, false, Sitting));
    returnsToRun(state("chuchang", 1.0f, false, Appear));
    returnsToRun(state("Show1", 2.0f, false, Wave));
    returnsToRun(state("Show2", 2.0f, false, Cheer));
    // No return to Run here: the clip does not loop, so the lean holds until LeftMoveBackTrigger
    // or an any-state trigger arrives. The destination is given by name before that state is
    // added.
    state("LeftMove", 0.3f, false, [](AnimationPose& p, float, float phase) { LeanIn(p, 1.0f, phase); })
        .AddTransition("LeftMoveBack")
        .When("LeftMoveBackTrigger")
        .Blend(0.05f);
    returnsToRun(state("LeftMoveBack", 0.3f, false, [](AnimationPose& p, float, float phase) { LeanOut(p, 1.0f, phase); }));
    state("RightMove", 0.3f, false, [](AnimationPose& p, float, float phase) { LeanIn(p, -1.0f, phase); })
        .AddTransition("RightMoveBack")
        .When("RightMoveBackTrigger")
        .Blend(0.05f);
    returnsToRun(
        state("RightMoveBack", 0.3f, false, [](AnimationPose& p, float, float phase) { LeanOut(p, -1.0f, phase); }));
    state("SpeedUp", 0.5f, true, SpeedUp).AddTransition("jiasuback").When("SpeedUpBackTrigger").Blend(0.1f);
    returnsToRun(state("jiasuback", 0.5f, false, SpeedUpBack));
    returnsToRun(state("PettyAction", 1.5f, false, PettyAction));
    returnsToRun(state("Crash", 0.8f, false, Crash));
    state("Win", 2.0f, true, Win);
    state("Fail", 2.0f, true, Fail);
    returnsToRun(state("Attack1", 0.6f, false, [](AnimationPose& p, float, float phase) { Punch(p, kArmL, 1.0f, phase); }));
    returnsToRun(state("Attack2", 0.6f, false, [](AnimationPose& p, float, float phase) { Punch(p, kArmR, -1.0f, phase); }));
    returnsToRun(state("Attack3", 0.8f, false, Attack3));

    // The three Back triggers are left out on purpose of the table's use: they only act from the
    // state they undo, through the transitions set above. A new trigger has to be in the trigger
    // list as well as here.
    const std::pair<const char*, const char*> fromAnyState[] = {
        {"SittingTrigger", "Sitting"},   {"ShowTrigger1", "Show1"},         {"ShowTrigger2", "Show2"},
        {"LeftMoveTrigger", "LeftMove"}, {"RightMoveTrigger", "RightMove"}, {"SpeedUpTrigger", "SpeedUp"},
        {"PettyActionTrigger", "PettyAction"}, {"CrashTrigger", "Crash"},  {"WinTrigger", "Win"},
        {"FailTrigger", "Fail"},         {"Attack1Trigger", "Attack1"},     {"Attack2Trigger", "Attack2"},
        {"Attack3Trigger", "Attack3"}};
    for (const auto& [trigger, destination] : fromAnyState) {
        controller->AddAnyStateTransition(destination).When(trigger).Blend(kBlend);
    }
    return controller;
}

// Clip lengths are fixed at the first call; later changes to the length table show only in a
// controller from a new Build. The result is const because every model shares it.
std::shared_ptr<const engine::AnimatorController> DriverAnimation::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}
