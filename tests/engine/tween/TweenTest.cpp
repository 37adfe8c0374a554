/*
 * Follows single tweens from creation to their end: delay, start, loops, completion, or an early
 * stop by a kill or an expired link. Each tween reads and writes a local variable through its
 * getter and setter, and the manager's updates are the only clock. Values on the way are compared
 * with a tolerance, while end values are mostly compared exactly, because a tween must land on its
 * end and not merely near it. Counters show that callbacks run the right number of times.
 */
#include "engine/tween/TweenFixture.h"

#include "engine/Log.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace {

using tweentest::TweenFixture;
using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesAlongItsEaseAndFinishesExactlyOnTheEndValue) {
    float value = 0.0f;
    int completes = 0;
    engine::Tween tween = Linear(value, 10.0f, 1.0f).OnComplete([&] { ++completes; });
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.IsActive());
    // Takes the clock to 1.1 s, past the end. The value must stop at exactly 10 rather than run on
    // to 11.
    manager.Update(0.6f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.Count(), 0);

    // An outside change after the end has to survive the next update.
    value = 3.0f;
    manager.Update(0.1f);
    EXPECT_EQ(value, 3.0f) << "a finished tween writes nothing more";

    float eased = 0.0f;
    manager.To([&] { return eased; }, [&](float v) { eased = v; }, 1.0f, 1.0f).SetEase(engine::Ease::InQuad);
    // InQuad squares the progress, so half of the time gives a quarter of the way.
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(eased, 0.25f);
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStarts) {
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f).SetDelay(0.5f);
    // The two outside writes tell the possible start values apart. Half-way to 10 is 5 from the
    // value at creation, 7 from this one and 8 from the one set just before the delay ends.
    value = 4.0f;
    Run(0.25f);
    EXPECT_EQ(value, 4.0f);
    value = 6.0f;
    Run(0.25f);  // the delay is over: the start is read now
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheNextUpdate) {
    float value = 1.0f;
    int completes = 0;
    Linear(value, 5.0f, 0.0f).OnComplete([&] { ++completes; });
    // Creating the tween writes nothing, even with no duration; the jump waits for an update.
    EXPECT_EQ(value, 1.0f);
    manager.Update(0.016f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenTest, LargeDeltaFinishesOnceOnTheLastLoopsEnd) {
    struct Case {
        int loops;
        engine::LoopType type;
        float finalValue;
    };
    // Restart loops end on the end value however many there are. Yoyo plays alternate, so an even
    // count finishes back at the start value 2 and an odd count at 7.
    const Case cases[] = {
        {1, engine::LoopType::Restart, 7.0f},
        {3, engine::LoopType::Restart, 7.0f},
        {2, engine::LoopType::Yoyo, 2.0f},  // there and back
        {3, engine::LoopType::Yoyo, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        float value = 2.0f;
        int starts = 0;
        int completes = 0;
        // OutBack overshoots its end on the way, so an exact final value shows that the last write
        // is the end itself and not a point on the curve.
        manager.To([&] { return value; }, [&](float v) { value = v; }, 7.0f, 0.3f)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(c.loops, c.type)
            .SetDelay(0.2f)
            .OnStart([&] { ++starts; })
            .OnComplete([&] { ++completes; });
        // One update covers the delay and all loops, at most 1.1 s. The second must not start or
        // complete anything again.
        manager.Update(100.0f);
        manager.Update(100.0f);
        EXPECT_EQ(value, c.finalValue);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, DelayCountsBeforeTheFirstLoopOnly) {
    float value = 0.0f;
    int starts = 0;
    // No loop type is given, and the value seen in the second loop shows that the default goes
    // back to the start each time. OnStart belongs to the tween, not to a loop, so its count stays
    // at one.
    engine::Tween tween = Linear(value, 1.0f, 1.0f).SetDelay(0.5f).SetLoops(3).OnStart([&] { ++starts; });
    Run(0.375f);
    EXPECT_EQ(starts, 0);
    Run(0.375f);  // 0.75 s: a quarter into the first loop
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Run(1.0f);  // 1.75 s: a quarter into the second loop, no second delay
    EXPECT_FLOAT_EQ(value, 0.25f);
    Run(1.625f);  // 3.375 s
    EXPECT_TRUE(tween.IsActive());
    Run(0.125f);  // 3.5 s = delay + three loops
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, YoyoPlaysBackAndForth) {
    float value = 0.0f;
    Linear(value, 1.0f, 1.0f).SetLoops(4, engine::LoopType::Yoyo);
    // Each sample is taken 0.25 s into a play of 1 s. Plays going out read 0.25, plays coming back
    // read 0.75.
    const float expected[] = {0.25f, 0.75f, 0.25f, 0.75f};
    for (float e : expected) {
        Run(0.25f);
        EXPECT_FLOAT_EQ(value, e);
        // Finishes the current play, so that the next sample again falls a quarter into its own.
        Run(0.75f);
    }
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(manager.Count(), 0);

    // A blink: six plays of 0.3 s from 1 to 0 end back at 1 after 1.8 s.
    float alpha = 1.0f;
    engine::Tween blink = manager.To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(6, engine::LoopType::Yoyo);
    // 53 frames are about 1.767 s, just short of the end.
    for (int frame = 0; frame < 53; ++frame) {
        manager.Update(1.0f / 30.0f);
    }
    EXPECT_TRUE(blink.IsActive());
    // Frame 54 would reach 1.8 s only if thirtieths added up exactly in floats, so one more frame
    // is given before the end is checked.
    manager.Update(1.0f / 30.0f);
    manager.Update(1.0f / 30.0f);
    EXPECT_FALSE(blink.IsActive());
    EXPECT_EQ(alpha, 1.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndStopOnKill) {
    float value = 0.0f;
    int completes = 0;
    engine::Tween tween = Linear(value, 1.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).OnComplete([&] { ++completes; });
    // 100 s at 30 frames a second is 200 plays. The value must stay within its range at each turn,
    // with no drift as the clock grows.
    for (int frame = 0; frame < 3000; ++frame) {
        manager.Update(1.0f / 30.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    // A huge delta must neither complete an endless tween nor take long to work through.
    manager.Update(1.0e6f);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, VectorsAndColours) {
    glm::vec3 position(0.0f);
    manager.To([&] { return position; }, [&](glm::vec3 p) { position = p; }, glm::vec3(2.0f, 4.0f, -6.0f), 1.0f)
        .SetEase(engine::Ease::Linear);
    glm::vec4 colour(1.0f);
    manager.To([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), 1.0f)
        .SetEase(engine::Ease::Linear);
    // Components move independently. The colour's x starts and ends at 1 and so must stay there
    // while w fades.
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, -3.0f);
    EXPECT_FLOAT_EQ(colour.w, 0.5f);
    EXPECT_FLOAT_EQ(colour.x, 1.0f);
    manager.Update(0.5f);
    EXPECT_EQ(position, glm::vec3(2.0f, 4.0f, -6.0f));
    EXPECT_EQ(colour.w, 0.0f);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    float value = 3.0f;
    // Relative makes the end value an offset from the start: 3 plus 2 gives 5.
    Linear(value, 2.0f, 1.0f).SetRelative();
    manager.Update(2.0f);
    EXPECT_EQ(value, 5.0f);

    // 10 units at 5 units a second take 2 s.
    float angle = 0.0f;
    // SetSpeedBased turns the last argument of Linear from seconds into units a second.
    engine::Tween turn = Linear(angle, 10.0f, 5.0f).SetSpeedBased();
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(angle, 5.0f);
    manager.Update(1.0f);
    EXPECT_EQ(angle, 10.0f);
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenTest, KillCompleteAndPauseThroughTheHandle) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    int aCompletes = 0;
    int bCompletes = 0;
    int cStarts = 0;
    int cCompletes = 0;
    engine::Tween ta = Linear(a, 1.0f, 1.0f).OnComplete([&] { ++aCompletes; });
    engine::Tween tb = Linear(b, 1.0f, 1.0f).OnComplete([&] { ++bCompletes; });
    engine::Tween tc = Linear(c, 1.0f, 1.0f).SetDelay(5.0f).OnStart([&] { ++cStarts; }).OnComplete([&] { ++cCompletes; });
    manager.Update(0.5f);

    // The three ways to stop early: a plain kill leaves the value at 0.5 and calls nothing, while
    // a completing kill and Complete both jump to the end and run OnComplete.
    ta.Kill();
    tb.Kill(true);
    tc.Complete();  // still in its delay: it starts and ends at once
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(bCompletes, 1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(cStarts, 1);
    EXPECT_EQ(cCompletes, 1);
    EXPECT_EQ(manager.Count(), 0);

    float d = 0.0f;
    engine::Tween td = Linear(d, 1.0f, 1.0f).SetDelay(0.25f);
    // A pause holds the delay as well, so the second that follows uses up none of it.
    td.Pause();
    Run(1.0f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_TRUE(td.IsPaused());
    td.Play();
    // The delay takes the first 0.25 s and the move the rest, which gives 0.25.
    Run(0.5f);
    EXPECT_FLOAT_EQ(d, 0.25f);
}

TEST_F(TweenTest, HandlesOfEndedTweensDoNothing) {
    float value = 0.0f;
    int calls = 0;
    engine::Tween tween = Linear(value, 1.0f, 0.1f).OnComplete([&] { ++calls; });
    manager.Update(1.0f);
    ASSERT_EQ(calls, 1);
    // Calls on the handle of an ended tween are ignored but can still be chained. The new callback
    // adds 10 so that a wrongly revived tween would show in the count.
    tween.SetDelay(1.0f).SetLoops(3).SetEase(engine::Ease::OutBack).SetId("x").OnComplete([&] { calls += 10; });
    tween.Complete();
    tween.Kill(true);
    tween.Play();
    manager.Update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager.IsTweening("x"));

    // A handle that never had a tween accepts the same calls.
    engine::Tween empty;
    empty.SetId("y").Kill(true);
    EXPECT_FALSE(empty.IsActive());

    // Declared outside the block so that it outlives its manager. The handle must notice that the
    // manager is gone instead of reaching into it.
    engine::Tween orphan;
    {
        engine::TweenManager shortLived;
        orphan = shortLived.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        EXPECT_TRUE(orphan.IsActive());
    }
    orphan.Complete();
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenTest, ExpiredLinkKillsSilentlyWithoutWriting) {
    auto owner = std::make_shared<int>(0);
    float value = 0.0f;
    int writes = 0;
    int callbacks = 0;
    manager.To([&] { return value; }, [&](float v) { value = v; ++writes; }, 1.0f, 1.0f)
        .SetLink(owner)
        .OnUpdate([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; });
    manager.Update(0.25f);
    ASSERT_EQ(writes, 1);
    // Drops the only strong reference. The link watches the owner without keeping it alive, so
    // this is enough to end the tween at the next update.
    owner.reset();
    manager.Update(0.25f);
    manager.Update(5.0f);
    EXPECT_EQ(writes, 1);
    // The one call is OnUpdate from the first update; ending through the link does not run
    // OnComplete.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager.Count(), 0);

    // Expired while still waiting in its delay: it never starts.
    auto other = std::make_shared<int>(0);
    const float before = value;
    int starts = 0;
    Linear(value, 2.0f, 1.0f).SetDelay(1.0f).SetLink(other).OnStart([&] { ++starts; });
    manager.Update(0.5f);
    other.reset();
    // Long enough for the rest of the delay and the whole move, so only the expired link can
    // explain that nothing started.
    manager.Update(5.0f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, before);
}

TEST_F(TweenTest, EmptyGetterOrSetterGivesAnEmptyHandle) {
    engine::LogCapture capture;
    // Calling an empty std::function throws, so To refuses it at once and registers nothing that a
    // later update could call.
    engine::Tween tween = manager.To(std::function<float()>{}, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(capture.Contains("getter or the setter is empty"));
    EXPECT_EQ(manager.Count(), 0);
    manager.Update(1.0f);
}

}  // namespace
