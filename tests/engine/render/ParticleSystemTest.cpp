// Particle systems in a headless engine: bursts and rates, lives that end, one-shot and looping
// cycles, the particle cap, and effects that leave the game's random sequence alone.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs particle systems frame by frame and reads their counts and states. Make returns a system
// that emits nothing by itself and whose particles live one second, so a test adds just the bursts
// or rate it needs. The usual order is to set the fields, call Play, run frames, then read. The
// last test hands a running system to a draw list between Begin and Finish.
class Particles : public ::testing::Test {
protected:
    ParticleSystem* Make() {
        auto* system = GameObject::Create("FX")->AddComponent<ParticleSystem>();
        system->emissionRate = 0.0f;
        system->startLifetime = 1.0f;
        return system;
    }
    // Takes a frame as a thirtieth of a second and rounds to the nearest whole frame, so that 0.3
    // × 30 gives 9 even if the float product falls just short.
    void RunSeconds(float seconds) { engine_.RunFrames(static_cast<int>(std::lround(seconds * 30.0f))); }

    Engine engine_;
};

TEST_F(Particles, ABurstFliesForItsLifetimeThenTheOneShotSystemStops) {
    ParticleSystem* system = Make();
    system->looping = false;
    system->duration = 0.5f;
    system->bursts = {{0.0f, 25}};
    system->Play();
    engine_.RunFrames(1);
    EXPECT_EQ(system->particleCount(), 25);
    EXPECT_TRUE(system->isPlaying());
    // With the first frame this makes 25 frames, about 0.83 seconds: past the half-second cycle
    // but within the particles' life.
    RunSeconds(0.8f);
    EXPECT_EQ(system->particleCount(), 25) << "still alive before their one-second life is over";
    EXPECT_FALSE(system->isEmitting()) << "the cycle of half a second is over";
    // Nine more frames bring the total to 34, about 1.13 seconds, so the burst has died.
    RunSeconds(0.3f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, ALoopingSystemEmitsAtItsRateAndRepeatsItsBursts) {
    ParticleSystem* system = Make();
    system->duration = 1.0f;
    system->emissionRate = 30.0f;
    system->bursts = {{0.5f, 10}};
    // A life longer than the two-second run means that no particle dies, and the count equals
    // everything emitted.
    system->startLifetime = 10.0f;
    system->Play();
    RunSeconds(2.0f);
    // Two seconds at 30 a second, plus the burst of each of the two cycles.
    EXPECT_NEAR(system->particleCount(), 60 + 20, 1);
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(Particles, StopLetsTheParticlesLiveOutAndClearRemovesThem) {
    ParticleSystem* system = Make();
    system->emissionRate = 60.0f;
    system->Play();
    RunSeconds(0.5f);
    const int flying = system->particleCount();
    // Half a second at 60 a second gives about 30, so 20 leaves room for where the frames fall.
    EXPECT_GT(flying, 20);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    engine_.RunFrames(1);
    EXPECT_LE(system->particleCount(), flying) << "no new particles after Stop";
    EXPECT_GT(system->particleCount(), 0);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, TheCapHoldsAndAPooledEffectComesBackClean) {
    ParticleSystem* system = Make();
    system->maxParticles = 40;
    system->bursts = {{0.0f, 100}};
    system->Play();
    engine_.RunFrames(1);
    EXPECT_EQ(system->particleCount(), 40);
    // Deactivating the object clears the particles at once, with no frame run in between.
    system->gameObject().SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    // Switched off before the object comes back, so that activation does not start the system and
    // only leftover state could make it play.
    system->playOnAwake = false;
    system->gameObject().SetActive(true);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(Particles, PlayWithChildrenStartsTheWholeEffect) {
    ParticleSystem* parent = Make();
    parent->playOnAwake = false;
    GameObject* child = GameObject::Create("Sparks", &parent->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->bursts = {{0.0f, 5}};
    sparks->emissionRate = 0.0f;
    // The parent emits nothing itself; its Play has to reach the child, whose playOnAwake is off.
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    engine_.RunFrames(1);
    EXPECT_EQ(sparks->particleCount(), 5);
    parent->Stop();
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(Particles, EffectsDrawFromTheirOwnRandomSourceNotTheGames) {
    Random::Seed(99);
    // A second source with the same seed gives the first number the game would draw. If the effect
    // took even one from the game's source, the comparison at the end would meet a later number.
    const uint32_t expected = RandomSource(99).NextUint();
    ParticleSystem* system = Make();
    system->shape = ParticleShape::Sphere;
    // The speed and size ranges and the sphere shape give the fifty particles something to draw
    // random values for.
    system->startSpeed = {1.0f, 5.0f};
    system->startSize = {0.2f, 0.8f};
    system->bursts = {{0.0f, 50}};
    system->Play();
    RunSeconds(0.5f);
    EXPECT_EQ(Random::Source().NextUint(), expected);
}

TEST_F(Particles, LiveParticlesBecomeOneBatchOfQuads) {
    ParticleSystem* system = Make();
    system->bursts = {{0.0f, 12}};
    system->Play();
    engine_.RunFrames(1);
    DrawList list;
    list.Begin(RenderView{});
    // Called by hand, since no renderer runs here to collect the system's quads.
    system->Submit(list, list.view());
    list.Finish();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].quadCount, 12u);
    EXPECT_EQ(list.transparent().size(), 1u) << "the default particle look is additive";
    EXPECT_FALSE(system->worldBounds().empty);
}

}  // namespace
}  // namespace engine
