/*
 * Checks the frame loop and what hangs on it: how frame time becomes fixed steps, how scenes
 * replace each other across ticks, how a pool hands out and takes back objects, and how tweens
 * follow their target. Time moves only by the amounts given to Tick or RunFrames, so the counts do
 * not depend on the speed of the machine. Scenes and templates are registered as builders under a
 * name and later asked for by that name.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct StepCounter : Component {
    int steps = 0;
    int frames = 0;
    float lastFixedDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime is the length of the step, 0.02 s, and not that of the
        // frame, which is 1/30 s in the first test.
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override { ++frames; }
};

TEST(MainLoop, FixedStepsFollowTheAccumulatedFrameTime) {
    Engine engine;
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // 30 frames a second carry 50 steps a second: 1 or 2 steps a frame, 50 after 30 frames.
    engine.RunFrames(30);
    EXPECT_EQ(counter->frames, 30);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
}

TEST(MainLoop, AStallRunsOnlyAFewSteps) {
    Engine engine;
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    engine.Tick(10.0f);
    // The 10 s frame is cut to kMaximumDeltaSeconds before steps are taken from it: 16 or 17 steps
    // of 0.02 s cover about a third of a second, where the full time would need 500.
    EXPECT_LE(counter->steps, 17);
    EXPECT_GE(counter->steps, 16);
    EXPECT_NEAR(Time::deltaTime(), Clock::kMaximumDeltaSeconds, 1e-6f);
    // The real-time clock is not cut and keeps the full 10 s.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.0f, 1e-4f);
}

TEST(MainLoop, TargetFrameRateSetsTheHeadlessFrameTime) {
    Engine engine;
    EXPECT_EQ(engine.targetFrameRate(), 30);
    engine.SetTargetFrameRate(60);
    EXPECT_FLOAT_EQ(engine.fixedFrameSeconds(), 1.0f / 60.0f);
}

TEST(Scenes, LoadingReplacesTheOldSceneOverAFrameAndKeepsPersistentObjects) {
    Engine engine;
    SceneManager::Register("TestMenu", [] { GameObject::Create("MenuRoot"); });
    SceneManager::Register("TestRace", [] { GameObject::Create("RaceRoot"); });
    GameObject* keeper = GameObject::Create("AudioContainer");
    // Exempts the object from the clearing done by a scene load; it has to survive two of them
    // below.
    keeper->DontDestroyOnLoad();

    auto menu = SceneManager::LoadScene("TestMenu");
    ASSERT_NE(menu, nullptr);
    engine.Tick(0.0f);
    engine.Tick(0.0f);
    EXPECT_TRUE(menu->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestMenu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    auto race = SceneManager::LoadScene("TestRace");
    // A load takes two ticks: the first removes the old scene and the second completes the new
    // one. In between, isDone is still false, so code must wait for it before looking for the new
    // objects.
    engine.Tick(0.0f);
    EXPECT_FALSE(race->isDone);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr) << "the old scene is gone at the end of the frame";
    engine.Tick(0.0f);
    EXPECT_TRUE(race->isDone);
    EXPECT_NE(GameObject::Find("RaceRoot"), nullptr);
    EXPECT_NE(GameObject::Find("AudioContainer"), nullptr);
}

TEST(Scenes, UnknownSceneIsReported) {
    Engine engine;
    // The capture has to exist before the call whose log line it should catch.
    LogCapture capture;
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

// Notes how often it was enabled and where it stood at that moment, which shows whether the pool
// places an object before switching it on.
struct Spinner : Component {
    int enables = 0;
    glm::vec3 placedAt{0.0f};
    void OnEnable() override {
        ++enables;
        placedAt = transform().position();
    }
};

class PoolTest : public ::testing::Test {
protected:
    // The fixture's members are built before SetUp runs, so the Engine is already there when the
    // pool object is created.
    void SetUp() override {
        Templates::Register("Coin", [] {
            GameObject* coin = GameObject::Create("Coin");
            coin->AddComponent<Spinner>();
            return coin;
        });
        pool = Pool::Create("ItemPool");
    }
    void TearDown() override { Templates::Unregister("Coin"); }

    Engine engine;
    Pool* pool = nullptr;
};

TEST_F(PoolTest, ReusesInstancesItWasGivenBack) {
    GameObject* road = GameObject::Create("Road");
    // glm::quat takes w first, so this is the identity rotation.
    GameObject* first = pool->Spawn("Coin", {1, 2, 3}, glm::quat(1, 0, 0, 0), &road->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &road->transform());
    EXPECT_EQ(first->GetComponent<Spinner>()->placedAt, glm::vec3(1, 2, 3)) << "placed before OnEnable";
    EXPECT_TRUE(pool->IsSpawned(first));

    // Giving an instance back switches it off and moves it under the pool, so it no longer hangs
    // on the road.
    pool->Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &pool->transform());
    GameObject* second = pool->Spawn("Coin");
    EXPECT_EQ(second, first);
    // One OnEnable for each Spawn: the same object was switched off and on again, not built anew.
    EXPECT_EQ(second->GetComponent<Spinner>()->enables, 2);
    EXPECT_EQ(pool->createdCount(), 1);
    EXPECT_EQ(pool->reusedCount(), 1);
    EXPECT_EQ(Pool::Get("ItemPool"), pool);
}

TEST_F(PoolTest, UnknownTemplatesAndForeignObjectsAreReported) {
    LogCapture capture;
    EXPECT_EQ(pool->Spawn("NoSuchItem"), nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("NoSuchItem"));
    GameObject* stranger = GameObject::Create("Stranger");
    pool->Despawn(stranger);
    // An object the pool did not hand out is left as it is; the attempt is only logged.
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(capture.Contains("did not spawn"));
}

TEST_F(PoolTest, ForgetsInstancesDestroyedElsewhereAndPrewarms) {
    GameObject* coin = pool->Spawn("Coin");
    // The coin goes without passing through Despawn, and the tick lets the pool drop it from its
    // spawned count.
    Destroy(coin);
    engine.Tick(0.0f);
    EXPECT_EQ(pool->spawnedCount(), 0);
    pool->Prewarm("Coin", 3);
    pool->Spawn("Coin");
    pool->Spawn("Coin");
    // One coin from the first Spawn and three from Prewarm make 4. The two later spawns take
    // prewarmed coins, so they raise the reused count to 2 and build nothing.
    EXPECT_EQ(pool->createdCount(), 4);
    EXPECT_EQ(pool->reusedCount(), 2);
    pool->DespawnAll();
    EXPECT_EQ(pool->spawnedCount(), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(MainLoop, TweensRunEachFrameAndDieWithTheirObject) {
    Engine engine;
    GameObject* panel = GameObject::Create("Panel");
    DOLocalMove(panel->transform(), {100, 0, 0}, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(15);
    // 15 frames at 30 a second are 0.5 s, half of the tween's 1 s, and with linear easing that is
    // half of 100.
    EXPECT_NEAR(panel->transform().localPosition().x, 50.0f, 0.5f);
    EXPECT_EQ(Tweens::Count(), 1);
    Destroy(panel);
    // The tween still had about half a second to run, so its end within two frames comes from the
    // destroyed panel and not from reaching its target.
    engine.RunFrames(2);
    EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
}  // namespace engine
