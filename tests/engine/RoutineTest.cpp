/*
 * Checks the coroutines that a component starts and the engine resumes: when each kind of wait
 * ends, what stops a routine, and when its frame is released or reused. Scripted holds the
 * routines, which note their steps as "what@frame". RoutineTest owns the log and the Engine and
 * moves time through Frames, at 0.25 s a frame unless told otherwise, so four frames make one
 * second. Steps taken inside StartCoroutine carry frame 0, and later ones the number of the tick
 * that resumed them.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineFrames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

// A component whose routines write what they do, with the frame they did it in.
class Scripted : public Component {
public:
    std::vector<std::string>* log = nullptr;

    void Note(const std::string& what) { log->push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine Countdown() {
        Note("3");
        co_await Wait(1.0f);
        Note("2");
        co_await Wait(1.0f);
        Note("1");
        co_await NextFrame();
        Note("go");
    }

    Routine Child() {
        Note("child begins");
        co_await NextFrame();
        Note("child ends");
    }

    Routine Parent() {
        Note("parent begins");
        // The child begins at once, without a frame in between, and the parent goes on in the same
        // frame in which the child ends.
        co_await Child();
        Note("parent ends");
    }

    bool ready = false;
    Routine WaitForReady() {
        // The condition reads the member through this at each check, so a change made from outside
        // is seen. The component must therefore outlive the wait.
        co_await Until([this] { return ready; });
        Note("ready");
    }

    Routine EndOfFrameAndStep() {
        co_await EndOfFrame();
        Note("end of frame");
        co_await NextFixedStep();
        Note("fixed step");
    }

    // A local of a suspended coroutine is destroyed along with its frame, so the entry written by
    // this destructor shows the moment the frame goes away.
    struct Guard {
        std::vector<std::string>* log;
        ~Guard() { log->push_back("frame destroyed"); }
    };
    Routine Forever() {
        Guard guard{log};
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }

    Routine StopsItself() {
        Note("before");
        // Works only if the routine was started under the name "self". The frame cannot be freed
        // while its own code is running, so the stop takes effect at the next wait and "never" is
        // not reached.
        StopCoroutine("self");
        co_await NextFrame();
        Note("never");
    }

    Routine Throws() {
        // The wait moves the throw out of StartCoroutine and into a tick, where the engine has to
        // deal with it.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    // Waits its own number of frames, then writes down the number it was given.
    Routine Numbered(int number) {
        // The remainder gives 0 to 6 waits: 7 ends inside StartCoroutine, while 13 needs six
        // frames. Routines started in order therefore end in a different one.
        for (int frame = 0; frame < number % 7; ++frame) {
            co_await NextFrame();
        }
        // The number is read after the waits, so two live routines sharing one frame by mistake
        // would show up as a wrong or repeated number.
        finishedNumbers.push_back(number);
    }
    std::vector<int> finishedNumbers;
};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the Engine and so destroyed after it: a Guard in a routine still suspended
    // at teardown can write to the log.
    std::vector<std::string> log;
    Engine engine;
    Scripted* script = nullptr;

    void SetUp() override {
        script = GameObject::Create("Script")->AddComponent<Scripted>();
        script->log = &log;
    }
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(seconds);
        }
    }
};

TEST_F(RoutineTest, WaitsGameTimeAndFrames) {
    script->StartCoroutine("countdown", script->Countdown());
    EXPECT_THAT(log, ElementsAre("3@0")) << "a routine runs at once up to its first wait";
    Frames(9);
    // At 0.25 s a frame the two 1 s waits end in frames 4 and 8, and NextFrame adds one more for
    // "go".
    EXPECT_THAT(log, ElementsAre("3@0", "2@4", "1@8", "go@9"));
    EXPECT_FALSE(script->IsCoroutineRunning("countdown"));
}

TEST_F(RoutineTest, WaitingForAChildRoutineRunsItToItsEnd) {
    script->StartCoroutine(script->Parent());
    Frames(2);
    EXPECT_THAT(log, ElementsAre("parent begins@0", "child begins@0", "child ends@1", "parent ends@1"));
}

TEST_F(RoutineTest, UntilIsCheckedOncePerFrame) {
    script->StartCoroutine(script->WaitForReady());
    Frames(2);
    EXPECT_TRUE(log.empty());
    script->ready = true;
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ready@3"));
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    script->StartCoroutine(script->EndOfFrameAndStep());
    // 0.01 s is half a physics step, so this frame has none. The second tick brings the total to
    // 0.02 s and with it the step, in frame 2.
    engine.Tick(0.01f);
    EXPECT_THAT(log, ElementsAre("end of frame@1"));
    engine.Tick(0.01f);
    EXPECT_THAT(log, ElementsAre("end of frame@1", "fixed step@2"));
}

TEST_F(RoutineTest, StoppingByNameDestroysTheFrame) {
    script->StartCoroutine("loop", script->Forever());
    Frames(1);
    script->StopCoroutine("loop");
    // The frame is destroyed inside StopCoroutine, not at a later tick, so its locals are already
    // gone when the call returns.
    EXPECT_THAT(log, ElementsAre("tick@1", "frame destroyed"));
    Frames(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, RestartStopsTheRunningOneFirst) {
    script->StartCoroutine("loop", script->Forever());
    script->RestartCoroutine("loop", script->Forever());
    EXPECT_THAT(log, ElementsAre("frame destroyed"));
    Frames(1);
    // Both loops would write the same text, so a single "tick@1" shows that just one of them is
    // left.
    EXPECT_THAT(log, ElementsAre("frame destroyed", "tick@1"));
}

TEST_F(RoutineTest, DisablingOrDestroyingTheOwnerStopsItsRoutines) {
    script->StartCoroutine("loop", script->Forever());
    script->gameObject().SetActive(false);
    EXPECT_THAT(log, ElementsAre("frame destroyed"));
    script->gameObject().SetActive(true);
    // The earlier frame is gone for good, so the routine has to be started anew after each way of
    // stopping it.
    script->StartCoroutine("loop", script->Forever());
    script->SetEnabled(false);
    // One "frame destroyed" for each stop so far: SetActive(false) on the object and
    // SetEnabled(false) on the component.
    EXPECT_EQ(log.size(), 2u);
    script->SetEnabled(true);
    script->StartCoroutine("loop", script->Forever());
    Destroy(&script->gameObject());
    Frames(1);
    EXPECT_EQ(log.back(), "frame destroyed");
    EXPECT_EQ(engine.world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    LogCapture capture;
    script->gameObject().SetActive(false);
    // A refused start returns false and does not run the body at all; otherwise Countdown would
    // have noted "3" at once.
    EXPECT_FALSE(script->StartCoroutine("countdown", script->Countdown()));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("not started"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    script->StartCoroutine("self", script->StopsItself());
    Frames(2);
    EXPECT_THAT(log, ElementsAre("before@0"));
}

TEST_F(RoutineTest, AnErrorStopsOnlyThatRoutineAndIsLogged) {
    LogCapture capture;
    script->StartCoroutine("bad", script->Throws());
    script->StartCoroutine("loop", script->Forever());
    // The exception must not leave Tick: the failed routine counts as ended, and the loop beside
    // it keeps running.
    Frames(2);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_FALSE(script->IsCoroutineRunning("bad"));
    EXPECT_TRUE(script->IsCoroutineRunning("loop"));
}

TEST_F(RoutineTest, EndedRoutineFramesAreReusedAndOverlappingOnesStayApart) {
    // Warm up: one routine of this kind runs and ends, leaving its frame behind.
    script->StartCoroutine(script->Numbered(1));
    // Numbered(1) waits one frame, so two frames carry it past its end.
    Frames(2);
    // Taken after the warm-up, so any rise from here means that a frame came from the heap instead
    // of being reused.
    const size_t heapFrames = RoutineFrames::heapFrameCount();
    for (int round = 0; round < 5; ++round) {
        script->StartCoroutine(script->Numbered(1));
        Frames(2);
    }
    EXPECT_EQ(RoutineFrames::heapFrameCount(), heapFrames) << "one after another, they share one frame";

    // Many at once, ending in a mixed order, some stopped early: each keeps its own locals.
    script->finishedNumbers.clear();
    std::vector<int> expected;
    for (int number = 0; number < 60; ++number) {
        // A name may be shared: 9, 19, 29, 39, 49 and 59 all run as "stopped", and one
        // StopCoroutine call covers them.
        const std::string name = number % 10 == 9 ? "stopped" : "kept";
        script->StartCoroutine(name, script->Numbered(number));
        // One that needs no wait has ended before it could be stopped.
        if (name == "kept" || number % 7 == 0) {
            // Of those six only 49 is divisible by 7 and ends inside StartCoroutine, so 54 kept
            // numbers and this one make 55.
            expected.push_back(number);
        }
    }
    script->StopCoroutine("stopped");
    // The longest routines wait six frames, so eight leave none running.
    Frames(8);
    EXPECT_THAT(script->finishedNumbers, ::testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(script->world().routines().RunningCount(), 0u);
    // Started again, the same crowd is served from the frames it left.
    const size_t afterCrowd = RoutineFrames::heapFrameCount();
    for (int number = 0; number < 60; ++number) {
        script->StartCoroutine(script->Numbered(number));
    }
    Frames(8);
    EXPECT_EQ(RoutineFrames::heapFrameCount(), afterCrowd);
    // The list was not cleared after the first crowd, and nothing is stopped in this one: 55 + 60
    // = 115.
    EXPECT_EQ(script->finishedNumbers.size(), expected.size() + 60);
}

TEST_F(RoutineTest, DelayedCallsByName) {
    int fired = 0;
    int repeated = 0;
    // 0.7 s lies between the second frame, at 0.5 s, and the third, at 0.75 s, so the call comes
    // in the third. The repeating one is due every 0.25 s, once a frame.
    script->Invoke("hint", 0.7f, [&] { ++fired; });
    script->InvokeRepeating("blink", 0.25f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(script->IsInvoking("hint"));
    Frames(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(repeated, 1);
    Frames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(script->IsInvoking("hint"));
    script->CancelInvoke("blink");
    const int before = repeated;
    Frames(3);
    EXPECT_EQ(repeated, before);

    script->Invoke("later", 1.0f, [&] { ++fired; });
    // Destroys the component alone, not its object. Its call would be due after 1 s, in the fourth
    // frame, so the four frames below would reveal it.
    Destroy(script);
    Frames(4);
    EXPECT_EQ(fired, 1) << "a destroyed component's delayed calls are cancelled";
}

}  // namespace
}  // namespace engine
