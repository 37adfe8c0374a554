// What pick-ups leave behind them: one-shot particles (at most 13 at once on a low-quality
// device), coins flying to the counter and sliding labels, all back in their pools when done; the
// extra information of item-group entries; the coin bursts for scene content; and fresh copies
// of the item templates for the designers' tools.
#include "ItemFixture.h"

#include "engine/Pool.h"
#include "items/DropItemManage.h"
#include "items/DropSceneItemManager.h"
#include "items/ItemOtherInfo.h"
#include "items/ItemPrefabsCollection.h"
#include "items/SceneParticleController.h"
#include "items/ShowLabel.h"

namespace {

// Calls the feedback services directly in a started race and judges them mostly by how many
// objects their pools have out. Where an effect ends by itself, a test reads the count at once,
// advances the engine to just before the expected end and then just past it, and reads again. The
// road has one coin entry per group and the cars are held, so a test's own calls are what moves
// the counts. The device quality is static and outlives a test, which is why TearDown puts it back
// to High.
class FeedbackTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        UseRoad({Group(1, {Entry("CoinProp", 0, 600)}), Group(2, {Entry("CoinProp", 0, 600)})}, "1|2");
        SetPlayer(1, 101);
        StartRace();
        HoldCars();
    }

    void TearDown() override {
        SceneParticleController::deviceQuality = SceneParticleController::QualityLevel::High;
        ItemFixture::TearDown();
    }

    int Spawned(const char* pool) { return engine::Pool::Get(pool)->spawnedCount(); }
};

TEST_F(FeedbackTest, OnALowQualityDeviceParticlesBeyondTwelvePlayingAreDropped) {
    SceneParticleController& particles = *SceneParticleController::Instance;
    SceneParticleController::deviceQuality = SceneParticleController::QualityLevel::Low;
    // The limit still lets a particle start while twelve are playing and refuses once thirteen
    // are, so 20 requests leave 13. The pool count must agree with the counter: a dropped request
    // takes nothing out of the pool.
    for (int i = 0; i < 20; ++i) {
        particles.PlayParticle("explosion", glm::vec3(0.0f), nullptr, 0.0f);
    }
    EXPECT_EQ(particles.particleCount, 13);
    EXPECT_EQ(Spawned("SceneParticlePool"), 13);
    // With a delay a particle starts late and goes back that much later.
    RunSeconds(2.1f);
    EXPECT_EQ(particles.particleCount, 0);
    // The particle hangs under the parent as soon as the call returns, even though its delay has
    // not run out. The point given is where it ends up, not an offset added to the player's
    // position.
    particles.PlayParticle("FX_baozha02_hg", glm::vec3(1.0f, 2.0f, 3.0f), &Player().transform(), 1.0f);
    engine::GameObject* playing = Player().transform().Find("FX_baozha02_hg") != nullptr
                                      ? &Player().transform().Find("FX_baozha02_hg")->gameObject()
                                      : nullptr;
    ASSERT_NE(playing, nullptr) << "attached to the given parent";
    EXPECT_LT(glm::distance(playing->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f)), 1e-4f);
    // The two waits bracket the return between 3.9 and 4.1 seconds after the call, delay included.
    // The particle counts as playing through all of that time.
    RunSeconds(3.9f);
    EXPECT_EQ(particles.particleCount, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(particles.particleCount, 0);

    SceneParticleController::deviceQuality = SceneParticleController::QualityLevel::High;
    for (int i = 0; i < 20; ++i) {
        particles.PlayParticle("explosion", glm::vec3(0.0f), nullptr, 0.0f);
    }
    EXPECT_EQ(particles.particleCount, 20);
    // The counter may go up only for a particle that really came out of the pool; otherwise
    // nothing would ever bring it down again and the low-quality limit would fill up.
    particles.PlayParticle("NoSuchParticle", glm::vec3(0.0f), nullptr, 0.0f);
    EXPECT_EQ(particles.particleCount, 20) << "a particle the pool does not have plays nowhere";
}

TEST_F(FeedbackTest, FlyingCoinsAndLabelsGoBackToTheirPoolWhenDone) {
    DropItemManage& feedback = *DropItemManage::Instance;
    feedback.DropCoin(glm::vec3(0.0f), 3);
    EXPECT_EQ(Spawned("DropItemPool"), 3);
    RunSeconds(1.3f);
    EXPECT_EQ(Spawned("DropItemPool"), 0);
    feedback.ShowWeedOut(301);
    feedback.ShowCircleCount(2);
    // Both labels are out at the same time and are found in the order of the calls, so index 0 is
    // the overtaken car and index 1 the lap count.
    const auto labels = engine::GameObject::Find("DropItemManage")->GetComponentsInChildren<ShowLabel>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->coutText, "Passed " + ModelData::Instance().GetName(301));
    EXPECT_EQ(labels[1]->coutText, "2");
    // In from the left, a moment in the middle, out to the right: 1.6 seconds.
    RunSeconds(1.5f);
    EXPECT_EQ(Spawned("DropItemPool"), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(Spawned("DropItemPool"), 0);
}

TEST_F(FeedbackTest, BossCoinBurstsComeFromTheItemPool) {
    // Other objects may already be out of this pool, so the bursts are measured against this
    // baseline.
    const int before = Spawned("ItemPool");
    engine::GameObject* boss = engine::GameObject::Create("Boss");
    boss->transform().SetPosition(glm::vec3(10.0f, 0.0f, 50.0f));
    DropSceneItemManager& bursts = DropSceneItemManager::Instance();
    EXPECT_EQ(&bursts, &DropSceneItemManager::Instance());
    EXPECT_NE(engine::GameObject::Find(DropSceneItemManager::kObjectName), nullptr);
    bursts.BossExplodeCoin(boss->transform());
    EXPECT_EQ(Spawned("ItemPool"), before + 11);
    // The second burst is spread over frames: one coin during the call and one per frame, so 10
    // frames give 11 coins on top of the first burst's 11.
    bursts.BossDeadExplodeCoin(boss->transform());
    Step(10);
    EXPECT_EQ(Spawned("ItemPool"), before + 11 + 1 + 10) << "the first at once, then one at the end of each frame";
    // By now 35 frames have passed but the burst stops at 30 coins, 29 of them after the first.
    // None of the 41 has gone back yet.
    Step(25);
    EXPECT_EQ(Spawned("ItemPool"), before + 11 + 30);
}

TEST_F(FeedbackTest, TheItemPoolGivesDesignersFreshCopiesOfItsTemplatesByName) {
    auto* collection = engine::GameObject::Find("ItemPool")->GetComponent<ItemPrefabsCollection>();
    ASSERT_NE(collection, nullptr);
    // The copy carries the template's plain name and is not registered as spawned, so the pool
    // does not count it among its own objects.
    engine::Transform* car = collection->getItemTransformByName("NormalNPCCar3");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject().name(), "NormalNPCCar3");
    EXPECT_FALSE(engine::Pool::Get("ItemPool")->IsSpawned(&car->gameObject()));
    EXPECT_EQ(collection->getItemTransformByName("NormalNPCCar"), nullptr) << "exact names only";
}

TEST(ItemOtherInfo, TwoWholeNumbersJoinedByAnAmpersand) {
    EXPECT_EQ(ItemOtherInfo::CreateOtherInfo(0, 3), "0&3");
    struct Case {
        const char* text;
        bool parsed;
        int first;
        int second;
    };
    // A sign is accepted, but a missing part, a part that is no number or a third part makes the
    // whole text invalid. The zeros in the rejected cases are never compared.
    for (const Case& c : {Case{"0&3", true, 0, 3}, Case{"12&-4", true, 12, -4}, Case{"", false, 0, 0},
                          Case{"5", false, 0, 0}, Case{"a&1", false, 0, 0}, Case{"1&", false, 0, 0},
                          Case{"1&2&3", false, 0, 0}}) {
        const auto parts = ItemOtherInfo::Parse(c.text);
        ASSERT_EQ(parts.has_value(), c.parsed) << c.text;
        if (parts) {
            EXPECT_EQ(parts->first, c.first) << c.text;
            EXPECT_EQ(parts->second, c.second) << c.text;
        }
    }
}

}  // namespace
