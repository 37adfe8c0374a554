/*
 * Builds timelines of float tweens on the fixture's manager, advances the clock and checks values,
 * callback counts and handles at chosen moments. A tween handed to Append, Join or Insert leaves
 * the manager's own count and moves only through its sequence, so time flows from Update to the
 * sequence and from there to the captured floats. Most times are multiples of the 0.125 s step of
 * Run, which keeps the clock exact. Single large updates check instead that nothing on the
 * timeline is skipped or repeated.
 */
#include "engine/tween/TweenFixture.h"

#include "engine/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using tweentest::TweenFixture;
using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendPlaysOneAfterAnotherAndEachStartsFromWhereTheLastEnded) {
    float x = 0.0f;
    int callbacks = 0;
    int completes = 0;
    // The timeline lasts 2.5 s: the first move to 1 s, the interval to 1.5 s, the second move to
    // 2.5 s, and the callback at that end.
    engine::Sequence sequence = manager.NewSequence();
    sequence.Append(Linear(x, 10.0f, 1.0f))
        .AppendInterval(0.5f)
        .Append(Linear(x, 20.0f, 1.0f))
        .AppendCallback([&] { ++callbacks; })
        .OnComplete([&] { ++completes; });
    EXPECT_EQ(manager.Count(), 1) << "tweens in a sequence are driven by it";

    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    Run(0.75f);  // 1.25 s: in the interval
    EXPECT_EQ(x, 10.0f);
    Run(0.75f);  // 2 s: half-way through the second move, which started from 10
    EXPECT_FLOAT_EQ(x, 15.0f);
    EXPECT_EQ(callbacks, 0);
    // Reaches 2.5 s. The last move lands on its end value, so the comparison can be exact, and the
    // ended sequence leaves the manager.
    Run(0.5f);
    EXPECT_EQ(x, 20.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(SequenceTest, JoinAndInsertPlaceTweensInParallel) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    // Join places c at the start of the last appended tween, b, not at its end. Insert takes a
    // time counted from the start of the sequence, so d runs from 0.25 s to 1.25 s whatever was
    // appended before it.
    manager.NewSequence()
        .Append(Linear(a, 1.0f, 1.0f))
        .Append(Linear(b, 1.0f, 1.0f))
        .Join(Linear(c, 1.0f, 0.5f))
        .Insert(0.25f, Linear(d, 1.0f, 1.0f));
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_FLOAT_EQ(d, 0.25f);
    Run(0.75f);  // 1.25 s: b and c both began at 1 s
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(d, 1.0f);
}

TEST_F(SequenceTest, LargeDeltaPlaysEverythingInTimelineOrderOnce) {
    std::vector<std::string> order;
    float x = 0.0f;
    // Callbacks are added out of order on purpose, since their time decides when they run. Entries
    // at the same time keep the order they were added: "0.3", "start-of-move" and the start of the
    // move all fall at 0.3 s. The move then ends at 0.8 s, where "end" follows it.
    manager.NewSequence()
        .InsertCallback(0.3f, [&] { order.push_back("0.3"); })
        .InsertCallback(0.1f, [&] { order.push_back("0.1"); })
        .AppendCallback([&] { order.push_back("start-of-move"); })  // the timeline ends at 0.3 so far
        .Append(Linear(x, 1.0f, 0.5f).OnStart([&] { order.push_back("move"); }).OnComplete([&] { order.push_back("moved"); }))
        .AppendCallback([&] { order.push_back("end"); })
        .InsertCallback(0.0f, [&] { order.push_back("0"); })
        .OnComplete([&] { order.push_back("complete"); });
    manager.Update(100.0f);
    // The first update already passed the whole timeline; this one would show up as repeated
    // entries if a finished sequence still ran.
    manager.Update(100.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "0.1", "0.3", "start-of-move", "move", "moved", "end", "complete"}));
    EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartWithCallbacksEachLoop) {
    float x = 0.0f;
    int atStart = 0;
    int atEnd = 0;
    engine::Sequence sequence = manager.NewSequence();
    // With the delay of 0.5 s and loops of 1 s, the loops begin at 0.5, 1.5 and 2.5 s. The
    // callback at time zero belongs to the loop, so it waits for the delay and runs again on each
    // pass.
    sequence.AppendCallback([&] { ++atStart; })
        .Append(Linear(x, 1.0f, 1.0f))
        .AppendCallback([&] { ++atEnd; })
        .SetLoops(3, engine::LoopType::Restart)
        .SetDelay(0.5f);
    Run(0.375f);
    EXPECT_EQ(atStart, 0);
    Run(0.375f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(atStart, 1);
    Run(1.0f);  // a quarter into the second loop: back from the start value
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atEnd, 1);
    // 3.5 s is the delay plus three loops. Restart loops finish on the end value, so x stays at 1.
    Run(1.75f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(atEnd, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheWholeTimelineBackward) {
    // Two moves of the same value: going back, the first move must own the value again.
    float x = 0.0f;
    manager.NewSequence()
        .Append(Linear(x, 10.0f, 1.0f))
        .Append(Linear(x, 20.0f, 1.0f))
        .SetLoops(2, engine::LoopType::Yoyo);
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 15.0f);
    Run(1.0f);  // 2.5 s: half a second back from the end
    EXPECT_FLOAT_EQ(x, 15.0f);
    Run(1.0f);  // 3.5 s: inside the first move again
    EXPECT_FLOAT_EQ(x, 5.0f);
    // At 4 s the backward pass is over, and x is back at the value the first move started from.
    Run(0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(manager.Count(), 0);

    // A hand pointing for ever: out in 0.5 s, back in 0.5 s.
    float hand = 0.0f;
    engine::Sequence pointing = manager.NewSequence();
    pointing.Append(Linear(hand, 1.0f, 0.5f)).SetLoops(-1, engine::LoopType::Yoyo).SetId("HandQuence");
    // Samples every 0.25 s, half a play each: out, at the far end, back, at the start, and out
    // again in the third play.
    const float expected[] = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f};
    for (float e : expected) {
        Run(0.25f);
        EXPECT_FLOAT_EQ(hand, e);
    }
    // However large the delta, endless loops have no end to reach, so the sequence must still be
    // there to be killed by its id.
    manager.Update(1000.0f);
    EXPECT_TRUE(pointing.IsActive());
    EXPECT_EQ(manager.KillById("HandQuence"), 1);
}

TEST_F(SequenceTest, DelaysAndLoopsOfTweensInsideFillTheirSpan) {
    float a = 0.0f, b = 0.0f;
    // The first tween takes its full span on the timeline: 0.5 s of delay, counted once, plus two
    // plays of 0.5 s. That makes 1.5 s before b may begin.
    manager.NewSequence()
        .Append(Linear(a, 1.0f, 0.5f).SetDelay(0.5f).SetLoops(2, engine::LoopType::Yoyo))
        .Append(Linear(b, 1.0f, 1.0f));
    Run(0.25f);
    EXPECT_EQ(a, 0.0f);
    Run(0.5f);  // 0.75 s
    EXPECT_FLOAT_EQ(a, 0.5f);
    Run(0.5f);  // 1.25 s: coming back
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    Run(0.5f);  // 1.75 s: b began at 1.5 s
    EXPECT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, NestedSequencesKeepTheirTiming) {
    float a = 0.0f, b = 0.0f;
    engine::Sequence inner = manager.NewSequence();
    // One pass of the inner sequence lasts 1 s, half waiting and half moving. Two loops make it 2
    // s long, so b begins at 2 s.
    inner.AppendInterval(0.5f).Append(Linear(a, 1.0f, 0.5f)).SetLoops(2);
    manager.NewSequence().Append(inner).Append(Linear(b, 1.0f, 1.0f));
    // The inner sequence is driven by the outer one and no longer counts by itself.
    EXPECT_EQ(manager.Count(), 1);
    Run(0.75f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Run(1.0f);  // 1.75 s: the inner sequence's second loop
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    Run(0.5f);  // 2.25 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, KillingTheSequenceStopsEverythingInIt) {
    float a = 0.0f, b = 0.0f;
    int calls = 0;
    engine::Tween first = Linear(a, 1.0f, 1.0f);
    engine::Sequence sequence = manager.NewSequence();
    sequence.Append(first).Join(Linear(b, 1.0f, 1.0f)).AppendCallback([&] { ++calls; }).SetId("shakeExActivity");
    first.Kill();  // driven by the sequence: its own Kill does nothing
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);

    // The count returned is of the sequence alone; the two tweens inside stop with it, and their
    // handles become inactive.
    EXPECT_EQ(manager.KillById("shakeExActivity"), 1);
    EXPECT_FALSE(first.IsActive());
    // Long enough to pass the end at 1 s, so unchanged values and a zero call count show that
    // nothing of the timeline ran on.
    Run(2.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(calls, 0);

    // Killed from one of its own callbacks: the rest of the timeline does not run.
    float c = 0.0f;
    engine::Sequence selfKilling = manager.NewSequence();
    // The callback and c both sit at 0 s and the callback was added first, so the kill comes
    // before c has written anything. The lambda captures the handle by reference, which is why the
    // handle is declared on its own line.
    selfKilling.AppendCallback([&] { selfKilling.Kill(); }).Join(Linear(c, 1.0f, 1.0f));
    manager.Update(5.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(SequenceTest, ExpiredLinksStopTheSequenceOrJustTheirTween) {
    auto sequenceOwner = std::make_shared<int>(0);
    auto tweenOwner = std::make_shared<int>(0);
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int completes = 0;
    // Here SetLink follows the closing bracket of Append, so it ties the whole sequence to the
    // owner. In the next sequence it is inside the bracket and ties only b.
    manager.NewSequence().Append(Linear(a, 1.0f, 1.0f)).SetLink(sequenceOwner).OnComplete([&] { ++completes; });
    manager.NewSequence()
        .Append(Linear(b, 1.0f, 1.0f).SetLink(tweenOwner))
        .Join(Linear(c, 1.0f, 1.0f))
        .OnComplete([&] { ++completes; });
    Run(0.5f);
    sequenceOwner.reset();
    tweenOwner.reset();
    // 1.5 s in all, past the end of both sequences. The first was stopped at 0.5 s without
    // completing; the second lost only b, went on with c and completed, hence the single
    // completion.
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyPlayOrBelongElsewhere) {
    engine::LogCapture capture;
    float a = 0.0f, b = 0.0f;
    engine::Tween running = Linear(a, 1.0f, 1.0f);
    // One update is enough to start the tween, and from then on a sequence refuses it.
    manager.Update(0.25f);
    engine::Sequence late = manager.NewSequence();
    late.Append(running);
    EXPECT_TRUE(capture.Contains("already playing, finished or in a sequence"));

    engine::Tween shared = Linear(b, 1.0f, 1.0f);
    engine::Sequence owner = manager.NewSequence();
    owner.Append(shared);
    late.Append(shared);
    owner.Append(owner);
    // One line for each refusal: the running tween, the tween that already has an owner, and the
    // sequence appended to itself.
    EXPECT_EQ(capture.Lines().size(), 3u);

    manager.Update(0.25f);
    // The update above started the owner, and its timeline can no longer be extended.
    owner.AppendInterval(1.0f);
    EXPECT_TRUE(capture.Contains("cannot append an interval to a sequence that has started"));
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(a, 0.75f) << "the refused tween still plays on its own";
    // The refusals left the first owner's timeline intact: b has moved for the two updates since
    // it was added.
    EXPECT_FLOAT_EQ(b, 0.5f);
}

}  // namespace
