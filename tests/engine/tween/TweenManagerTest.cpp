/*
 * Checks what the manager does across many tweens: killing by id or target, pausing, and surviving
 * callbacks that change its list while an update is running. Most tests take a few tweens part of
 * the way, apply one operation, then update again to see which values still move. The last test
 * uses the static facade, which forwards to whichever manager is current. It runs without the
 * fixture because it must begin with no current manager and then create and destroy its own.
 */
#include "engine/tween/TweenFixture.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tweentest::TweenFixture;
using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, KillByIdKillsEveryTweenAndSequenceWithThatId) {
    float a = 0.0f, b = 0.0f, c = 0.0f, number = 0.0f, text = 0.0f, inSequence = 0.0f;
    Linear(a, 1.0f, 1.0f).SetId("Show");
    Linear(b, 1.0f, 1.0f).SetId("Show");
    Linear(c, 1.0f, 1.0f).SetId("Hide");
    // A number and a text are different ids even when they read the same, so killing 7 must leave
    // "7" running.
    Linear(number, 1.0f, 1.0f).SetId(7);
    Linear(text, 1.0f, 1.0f).SetId("7");
    // The sequence carries the id and counts as one; the tween inside has no count of its own.
    // With the five tweens above that makes six.
    manager.NewSequence().SetId("Show").Append(Linear(inSequence, 1.0f, 1.0f));
    EXPECT_EQ(manager.Count(), 6);
    manager.Update(0.25f);

    // Two tweens and the sequence. The tween inside the sequence stops too but is not counted.
    EXPECT_EQ(manager.KillById("Show"), 3);
    EXPECT_EQ(manager.KillById(7), 1);
    EXPECT_FALSE(manager.IsTweening("Show"));
    EXPECT_FALSE(manager.IsTweening(7));
    EXPECT_TRUE(manager.IsTweening("7"));
    EXPECT_TRUE(manager.IsTweening("Hide"));
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.KillById("Show"), 0);

    manager.Update(0.25f);
    // A plain kill writes nothing more, so the values stay where the single 0.25 s update left
    // them.
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.25f);
    EXPECT_EQ(inSequence, 0.25f);
    EXPECT_EQ(number, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FLOAT_EQ(text, 0.5f);
}

TEST_F(TweenManagerTest, KillWithCompleteByIdAndByTarget) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int completes = 0;
    // Targets are told apart by address, not by content: both integers hold 0, yet killing by one
    // must not touch the tween of the other.
    const int panel = 0;
    const int other = 0;
    Linear(a, 1.0f, 1.0f).SetId("CoinCountChange").OnComplete([&] { ++completes; });
    Linear(b, 2.0f, 1.0f).SetTarget(&panel).SetLoops(-1);
    Linear(c, 3.0f, 1.0f).SetTarget(&other);
    manager.Update(0.5f);

    // The second argument completes the tween before it goes: the value jumps to its end and
    // OnComplete runs.
    EXPECT_EQ(manager.KillById("CoinCountChange", true), 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(completes, 1);
    // Without that argument b stays half-way to 2, at 1. With its endless loops it would not have
    // ended by itself.
    EXPECT_EQ(manager.KillByTarget(&panel), 1);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(manager.Count(), 1);
    manager.KillAll(true);
    EXPECT_EQ(c, 3.0f);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenManagerTest, PauseAllFreezesEverythingIncludingDelaysUntilPlayAll) {
    float running = 0.0f, delayed = 0.0f, sequenced = 0.0f, later = 0.0f;
    Linear(running, 1.0f, 1.0f);
    Linear(delayed, 1.0f, 1.0f).SetDelay(0.5f);
    manager.NewSequence().AppendInterval(0.25f).Append(Linear(sequenced, 1.0f, 1.0f));
    // At 0.375 s the delayed tween has 0.125 s of its delay left, and the one in the sequence is
    // 0.125 s into its move.
    Run(0.375f);

    // Pauses the tweens that exist now, not the manager itself, whose updates go on and drive
    // whatever is added later.
    manager.PauseAll();
    Run(10.0f);
    EXPECT_FLOAT_EQ(running, 0.375f);
    EXPECT_EQ(delayed, 0.0f);
    EXPECT_FLOAT_EQ(sequenced, 0.125f);
    // A tween started during the pause (the revival screen's own animation) plays.
    Linear(later, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(later, 0.5f);

    manager.PlayAll();
    // The delayed tween spends 0.125 s on the rest of its delay and 0.125 s moving. Time spent
    // paused counts for neither.
    Run(0.25f);
    EXPECT_FLOAT_EQ(running, 0.625f);
    EXPECT_FLOAT_EQ(delayed, 0.125f) << "the delay went on from 0.375 s";
    EXPECT_FLOAT_EQ(sequenced, 0.375f);
}

TEST_F(TweenManagerTest, CallbacksMayKillAndStartTweensDuringUpdate) {
    float early = 0.0f, self = 0.0f, late = 0.0f, spawned = 0.0f;
    int selfCompletes = 0;
    int lateWrites = 0;
    engine::Tween earlyTween = Linear(early, 1.0f, 1.0f);
    // Declared before it is assigned, because the callback below captures the handle by reference
    // and kills its own tween through it.
    engine::Tween selfTween;
    // The old "late" tween is killed before a new one takes the same id; the other way round the
    // new one would be killed as well. The nested Update must not move anything, or the spawned
    // tween would already be at its end.
    selfTween = Linear(self, 1.0f, 1.0f).OnComplete([&] { ++selfCompletes; }).OnUpdate([&] {
        // Kills a tween already updated this frame, one still to come, and itself; starts another.
        earlyTween.Kill();
        manager.KillById("late");
        selfTween.Kill();
        Linear(spawned, 1.0f, 1.0f).SetId("late");
        manager.Update(1.0f);
    });
    manager.To([&] { return late; }, [&](float v) { late = v; ++lateWrites; }, 1.0f, 1.0f).SetId("late");
    manager.Update(0.25f);
    // Tweens are updated in the order they were created: early had its step before the callback
    // killed it, while late was killed before its first write.
    EXPECT_EQ(early, 0.25f);
    EXPECT_EQ(self, 0.25f);
    EXPECT_EQ(lateWrites, 0);
    EXPECT_EQ(spawned, 0.0f) << "a tween created during Update starts moving on the next one";
    EXPECT_TRUE(manager.IsTweening("late"));
    EXPECT_EQ(manager.Count(), 1);

    // Only the spawned tween is left to move, and this is its first step.
    manager.Update(0.25f);
    EXPECT_EQ(early, 0.25f);
    EXPECT_EQ(self, 0.25f);
    EXPECT_EQ(selfCompletes, 0);
    EXPECT_EQ(spawned, 0.25f);
}

TEST_F(TweenManagerTest, OnCompleteMayRestartAndKillAllMayCascade) {
    // Restarting under the same id from OnComplete, as the coin counter does.
    float counter = 0.0f;
    int restarts = 0;
    // The function captures itself by reference so that it can hand itself to the next tween. The
    // first tween ends at 1, two restarts lead to 2 and 3, and the third call starts nothing.
    std::function<void()> restart = [&] {
        if (++restarts < 3) {
            Linear(counter, counter + 1.0f, 0.5f).SetId("CoinCountChange").OnComplete(restart);
        }
    };
    Linear(counter, 1.0f, 0.5f).SetId("CoinCountChange").OnComplete(restart);
    // A tween started from OnComplete moves on the next update, so the three tweens take three
    // frames and the rest must change nothing.
    for (int frame = 0; frame < 10; ++frame) {
        manager.Update(1.0f);
    }
    EXPECT_EQ(counter, 3.0f);
    EXPECT_EQ(restarts, 3);
    EXPECT_FALSE(manager.IsTweening("CoinCountChange"));

    // A callback completing everything while the pass is running.
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> order;
    Linear(a, 1.0f, 1.0f).OnComplete([&] { order.push_back("a"); });
    // The first KillAll comes from the update of b and completes b too, whose OnComplete then
    // calls KillAll again inside the first call. A tween must count as ended before its callback
    // runs, or this would complete it twice or never return.
    Linear(b, 1.0f, 1.0f).OnUpdate([&] { manager.KillAll(true); }).OnComplete([&] {
        order.push_back("b");
        manager.KillAll(true);
    });
    Linear(c, 1.0f, 1.0f).OnComplete([&] { order.push_back("c"); });
    // Only a quarter of the duration, so the completions can come only from KillAll.
    manager.Update(0.25f);
    // Sorted because the order in which KillAll completes tweens is not what is checked here.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"})) << "each completes once";
    EXPECT_EQ(a + b + c, 3.0f);
    EXPECT_EQ(manager.Count(), 0);
}

TEST(TweensFacade, UsesTheCurrentManager) {
    engine::LogCapture capture;
    // Depends on earlier tests leaving no manager current.
    ASSERT_EQ(engine::TweenManager::Current(), nullptr);
    float value = 0.0f;
    engine::Tween none = engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(capture.Contains("no tween manager is current"));
    EXPECT_FALSE(engine::Tweens::NewSequence().IsActive());

    {
        engine::TweenManager manager;
        engine::TweenManager::SetCurrent(&manager);
        engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(engine::Ease::Linear)
            .SetId("facade");
        EXPECT_TRUE(engine::Tweens::IsTweening("facade"));
        EXPECT_EQ(engine::Tweens::Count(), 1);
        engine::Tweens::PauseAll();
        // This half second falls in the pause and must not count; only the next one moves the
        // value, to 0.5.
        manager.Update(0.5f);
        engine::Tweens::PlayAll();
        manager.Update(0.5f);
        EXPECT_FLOAT_EQ(value, 0.5f);
        EXPECT_EQ(engine::Tweens::KillById("facade"), 1);
    }
    EXPECT_EQ(engine::TweenManager::Current(), nullptr) << "a destroyed manager stops being current";
    // With no manager the call finds nothing to kill and returns zero.
    EXPECT_EQ(engine::Tweens::KillById("facade"), 0);
}

}  // namespace
