// The animator: named parameters, transitions on triggers, switches, numbers and exit time,
// procedural clips posing named parts from their rest placement, blends, speed, state callbacks.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Lean turns "Body" 30 degrees about z; LeanBack is a one-shot that returns to Run at its end.
std::shared_ptr<AnimatorController> LeanController() {
    // Tests find the animator in Run without calling Play, because Run is the state added first.
    // Lean can be entered from any state, but LeanBack only from Lean. The zero blends make a new
    // state's pose show in full on the step that switches, which lets tests read the angle
    // straight away.
    auto controller = AnimatorController::Create("Lean");
    controller->AddTrigger("LeanTrigger");
    controller->AddTrigger("LeanBackTrigger");
    controller->AddState("Run", AnimationClip::Create("Run", 1.0f, true, [](AnimationPose& pose, float, float phase) {
        pose.Move("Body", {0.0f, 0.1f * phase, 0.0f});
    }));
    controller->AddState("Lean", AnimationClip::Create("Lean", 0.5f, true, [](AnimationPose& pose, float, float) {
        pose.Rotate("Body", {0.0f, 0.0f, 30.0f});
    }));
    // A null pose function is allowed: the state still takes its 0.4 s but moves no part.
    AnimatorState& back = controller->AddState("LeanBack", AnimationClip::Create("LeanBack", 0.4f, false, nullptr));
    // Exit time is a fraction of the clip, so 1.0 means one full pass, here 0.4 s.
    back.AddTransition("Run").AtExitTime(1.0f).Blend(0.0f);
    controller->AddAnyStateTransition("Lean").When("LeanTrigger").Blend(0.0f);
    controller->FindState("Lean")->AddTransition("LeanBack").When("LeanBackTrigger").Blend(0.0f);
    return controller;
}

// Plain pointers into the hierarchy that MakeModel builds; the tests use them and never delete
// them.
struct Model {
    GameObject* root;
    Transform* body;
    Animator* animator;
};

// Builds the smallest model the clips can pose: a root carrying the animator and a child whose
// name, "Body", is what the clips address. Renaming the child would leave the clips with nothing
// to move.
Model MakeModel(std::shared_ptr<AnimatorController> controller) {
    GameObject* root = GameObject::Create("Car");
    GameObject* body = GameObject::Create("Body", &root->transform());
    // A rest height other than zero shows whether clips add to the rest placement or overwrite it.
    // It has to be set before the animator runs, since the expected heights all start from 1.
    body->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(std::move(controller));
    return {root, &body->transform(), animator};
}

// The clips here turn Body about z alone, so this one angle tells the whole pose.
float RollDegrees(const Transform& part) { return part.localEulerAngles().z; }

TEST(Animator, TriggersMoveThroughTheStatesAndAreSpentByTheTransition) {
    Engine engine;
    Model model = MakeModel(LeanController());
    model.animator->Advance(0.1f);
    EXPECT_EQ(model.animator->currentStateName(), "Run");

    // Setting a trigger only records it. The transition happens inside the next Advance, which
    // also clears the trigger.
    model.animator->SetTrigger("LeanTrigger");
    EXPECT_TRUE(model.animator->IsTriggerSet("LeanTrigger"));
    model.animator->Advance(0.1f);
    EXPECT_EQ(model.animator->currentStateName(), "Lean");
    EXPECT_FALSE(model.animator->IsTriggerSet("LeanTrigger")) << "the transition used the trigger up";
    EXPECT_NEAR(RollDegrees(*model.body), 30.0f, 1e-3f);

    // A trigger reset before the animator sees it does nothing.
    model.animator->SetTrigger("LeanBackTrigger");
    model.animator->ResetTrigger("LeanBackTrigger");
    model.animator->Advance(0.1f);
    EXPECT_EQ(model.animator->currentStateName(), "Lean");

    model.animator->SetTrigger("LeanBackTrigger");
    model.animator->Advance(0.1f);
    EXPECT_EQ(model.animator->currentStateName(), "LeanBack");
    EXPECT_NEAR(RollDegrees(*model.body), 0.0f, 1e-3f) << "a state that poses nothing leaves the part at rest";
    EXPECT_EQ(model.body->localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));

    // The one-shot state lasts 0.4 s, then its exit-time transition returns to Run.
    model.animator->Advance(0.3f);
    // 0.3 s is 0.75 of the 0.4 s clip, short of the exit time. The next 0.15 s brings it to 0.45
    // s, past the end.
    EXPECT_EQ(model.animator->currentStateName(), "LeanBack");
    model.animator->Advance(0.15f);
    EXPECT_EQ(model.animator->currentStateName(), "Run");
}

TEST(Animator, ClipsPoseNamedPartsFromTheirRestPlacement) {
    Engine engine;
    Model model = MakeModel(LeanController());
    model.animator->Advance(0.5f);
    // Run moves the body up by 0.1 x phase from where the model put it.
    EXPECT_NEAR(model.body->localPosition().y, 1.05f, 1e-4f);
    model.animator->Advance(0.25f);
    // The phase is now 0.75, giving 1 + 0.075. Offsets are taken from rest each time; adding to
    // the previous pose would give 1.05 + 0.075 = 1.125 instead.
    EXPECT_NEAR(model.body->localPosition().y, 1.075f, 1e-4f);
    // The loop wraps.
    model.animator->Advance(0.5f);
    // 1.25 s into a 1 s loop is phase 0.25, hence 1.025.
    EXPECT_NEAR(model.body->localPosition().y, 1.025f, 1e-4f);
}

TEST(Animator, ConditionsOnSwitchesAndNumbers) {
    // One row of the table: condition puts the rule on the Idle to Other transition, set then
    // gives the parameters their values on the animator, and switches says whether one step should
    // reach Other.
    struct Case {
        const char* name;
        std::function<void(AnimatorTransition&)> condition;
        std::function<void(Animator&)> set;
        bool switches;
    };
    // Rows that set nothing, or only some parameters, rely on the defaults: an untouched bool
    // counts as false, and an untouched Speed is not above 1. Greater is strict, so 0.5 against a
    // limit of 0.5 does not switch. Integer parameters are compared with limits given as floats.
    const std::vector<Case> cases = {
        {"bool true", [](AnimatorTransition& t) { t.When("Flag"); }, [](Animator& a) { a.SetBool("Flag", true); }, true},
        {"bool false", [](AnimatorTransition& t) { t.When("Flag"); }, [](Animator& a) { a.SetBool("Flag", false); }, false},
        {"bool not", [](AnimatorTransition& t) { t.WhenNot("Flag"); }, [](Animator&) {}, true},
        {"float above", [](AnimatorTransition& t) { t.WhenGreater("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
        {"float at", [](AnimatorTransition& t) { t.WhenGreater("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
        {"float below", [](AnimatorTransition& t) { t.WhenLess("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.2f); }, true},
        {"int equal", [](AnimatorTransition& t) { t.WhenEquals("Step", 2.0f); }, [](Animator& a) { a.SetInteger("Step", 2); }, true},
        {"int other", [](AnimatorTransition& t) { t.WhenEquals("Step", 2.0f); }, [](Animator& a) { a.SetInteger("Step", 3); }, false},
        {"int not equal", [](AnimatorTransition& t) { t.WhenNotEqual("Step", 2.0f); }, [](Animator& a) { a.SetInteger("Step", 3); }, true},
        {"all must hold", [](AnimatorTransition& t) { t.When("Flag").WhenGreater("Speed", 1.0f); },
         [](Animator& a) { a.SetBool("Flag", true); }, false},
    };
    for (const Case& c : cases) {
        // Each row gets its own engine, controller and model, so no parameter value or state
        // carries over to the next.
        Engine engine;
        auto controller = AnimatorController::Create("Conditions");
        controller->AddBool("Flag");
        controller->AddFloat("Speed");
        controller->AddInteger("Step");
        controller->AddState("Idle");
        controller->AddState("Other");
        // The condition goes on the shared controller before the model exists, while the values
        // are set per animator, so they have to wait until MakeModel returns.
        c.condition(controller->FindState("Idle")->AddTransition("Other"));
        Model model = MakeModel(controller);
        c.set(*model.animator);
        model.animator->Advance(0.02f);
        // Comparing the outcome with the flag catches both a missed switch and an unwanted one,
        // and the row's name says which case failed.
        EXPECT_EQ(model.animator->currentStateName() == "Other", c.switches) << c.name;
    }
}

TEST(Animator, ATransitionBlendsFromThePoseTheModelHad) {
    Engine engine;
    auto blended = AnimatorController::Create("Blend");
    blended->AddTrigger("Go");
    // A state without a clip poses nothing, so Body stays at its rest roll of 0 and the blend has
    // a known start.
    blended->AddState("Rest");
    blended->AddState("Turned", AnimationClip::Create("Turned", 1.0f, true, [](AnimationPose& pose, float, float) {
        pose.Rotate("Body", {0.0f, 0.0f, 40.0f});
    }));
    blended->AddAnyStateTransition("Turned").When("Go").Blend(0.4f);
    Model model = MakeModel(blended);
    model.animator->Advance(0.1f);
    model.animator->SetTrigger("Go");
    // This step takes the transition but does not count towards the blend, which is why the roll
    // is still 0 afterwards.
    model.animator->Advance(0.1f);
    EXPECT_TRUE(model.animator->IsInTransition());
    EXPECT_NEAR(RollDegrees(*model.body), 0.0f, 1e-3f) << "the blend starts where the model was";
    model.animator->Advance(0.2f);
    // 0.2 s of the 0.4 s blend is half way from 0 to 40 degrees.
    EXPECT_NEAR(RollDegrees(*model.body), 20.0f, 1e-2f);
    model.animator->Advance(0.2f);
    // The blend time is now used up at 0.4 s, so the transition ends and the clip's own pose shows
    // in full.
    EXPECT_FALSE(model.animator->IsInTransition());
    EXPECT_NEAR(RollDegrees(*model.body), 40.0f, 1e-3f);
}

TEST(Animator, SpeedScalesTimeAndPlayJumpsIntoAState) {
    Engine engine;
    Model model = MakeModel(LeanController());
    model.animator->Play("LeanBack");
    // Play switches at once, with no Advance needed in between.
    EXPECT_EQ(model.animator->currentStateName(), "LeanBack");
    model.animator->speed = 2.0f;
    // 0.4 s of clip at double speed takes 0.2 s.
    model.animator->Advance(0.21f);
    EXPECT_EQ(model.animator->currentStateName(), "Run");

    model.animator->speed = 1.0f;
    model.animator->Play("Run", 0.5f);
    // A step of zero moves no time but still applies the pose, so the body stands at 1 + 0.1 x
    // 0.5.
    model.animator->Advance(0.0f);
    EXPECT_NEAR(model.body->localPosition().y, 1.05f, 1e-4f);
    EXPECT_NEAR(model.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
}

// Writes state changes into a list owned by the test, so several recorders on one animator can
// keep separate logs. It holds only the list's address, so the list must still exist whenever a
// callback runs.
struct Recorder : StateMachineBehaviour {
    explicit Recorder(std::vector<std::string>& log) : events(&log) {}
    std::vector<std::string>* events;
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        events->push_back("enter " + *state.name);
        // Checked inside the callback, so it covers each state entered while a recorder listens.
        EXPECT_EQ(state.shortNameHash, Animator::StringToHash(*state.name));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { events->push_back("exit " + *state.name); }
};

TEST(Animator, BehavioursHearStatesStartAndEnd) {
    Engine engine;
    std::vector<std::string> events;
    std::vector<std::string> leanOnly;
    Model model = MakeModel(LeanController());
    model.animator->AddBehaviour<Recorder>(events);
    // Setting stateName narrows a behaviour to that state; left unset, as on the first recorder,
    // it hears them all.
    model.animator->AddBehaviour<Recorder>(leanOnly)->stateName = "Lean";
    model.animator->Advance(0.1f);
    model.animator->SetTrigger("LeanTrigger");
    model.animator->Advance(0.1f);
    model.animator->SetTrigger("LeanBackTrigger");
    model.animator->Advance(0.1f);
    // The old state's exit comes before the new state's enter. The starting state is announced
    // too, although the recorders were added after the controller was set.
    EXPECT_THAT(events, ElementsAre("enter Run", "exit Run", "enter Lean", "exit Lean", "enter LeanBack"));
    EXPECT_THAT(leanOnly, ElementsAre("enter Lean", "exit Lean"));
    EXPECT_EQ(model.animator->GetBehaviours<Recorder>().size(), 2u);
}

TEST(Animator, EnablingAgainStartsOverFromTheDefaultState) {
    Engine engine;
    Model model = MakeModel(LeanController());
    model.animator->SetTrigger("LeanTrigger");
    model.animator->Advance(0.1f);
    // Left unspent on purpose, to show that disabling drops pending triggers as well as the state.
    model.animator->SetTrigger("LeanBackTrigger");
    model.root->SetActive(false);
    model.root->SetActive(true);
    EXPECT_FALSE(model.animator->IsTriggerSet("LeanBackTrigger"));
    model.animator->Advance(0.1f);
    EXPECT_EQ(model.animator->currentStateName(), "Run");

    // With this flag set, the same off and on again leaves the animator in Lean, which is checked
    // without another Advance.
    model.animator->keepStateOnDisable = true;
    model.animator->SetTrigger("LeanTrigger");
    model.animator->Advance(0.1f);
    model.root->SetActive(false);
    model.root->SetActive(true);
    EXPECT_EQ(model.animator->currentStateName(), "Lean");
}

TEST(Animator, UnknownNamesAreReportedOnceAndChangeNothing) {
    Engine engine;
    LogCapture capture;
    auto controller = LeanController();
    // Ghost poses a part the model does not have. Playing it must log the missing part yet still
    // enter the state.
    controller->AddState("Ghost", AnimationClip::Create("Ghost", 1.0f, true, [](AnimationPose& pose, float, float) {
        pose.Rotate("Tail", {0.0f, 90.0f, 0.0f});
    }));
    Model model = MakeModel(controller);
    model.animator->SetTrigger("JumpTrigger");
    model.animator->SetTrigger("JumpTrigger");
    // The name exists, but as a trigger, so setting it as a bool is refused. Had the trigger been
    // set, the any-state transition would have moved Ghost to Lean and the last check would fail.
    model.animator->SetBool("LeanTrigger", true);
    model.animator->Play("Nowhere");
    model.animator->Play("Ghost");
    model.animator->Advance(0.1f);
    model.animator->Advance(0.1f);
    int jumpLines = 0;
    // The name is matched with its quotes, and two calls with it must leave a single line.
    for (const std::string& line : capture.Lines()) {
        jumpLines += line.find("'JumpTrigger'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(jumpLines, 1);
    EXPECT_TRUE(capture.Contains("no bool parameter 'LeanTrigger'"));
    EXPECT_TRUE(capture.Contains("no state 'Nowhere'"));
    EXPECT_TRUE(capture.Contains("part 'Tail'"));
    EXPECT_EQ(model.animator->currentStateName(), "Ghost");
}

TEST(Animator, StringHashIsStableAndTellsNamesApart) {
    // The constant is larger than a 32-bit int can hold, so the cast turns it into -2128831035.
    // Pinning it catches a change of the hash's starting value.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("Ru") + "n"));
    EXPECT_NE(Animator::StringToHash("Attack1"), Animator::StringToHash("Attack2"));
    EXPECT_NE(Animator::StringToHash("jiasuback"), Animator::StringToHash("chuchang"));
}

}  // namespace
}  // namespace engine
