// The effects a car carries: at most one playing per kind, spawned from the car effect pool and
// given back when stopped (or when a timed one runs out), and the skid marks and sparks built at
// exactly four wheels.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/PlayerWheelsRotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds cars out of real components in a live engine, plays effects on them and checks both the
// car's particleTable and the pool's counters. The fixture registers one template per effect name
// and then creates the pool; MakeCar assembles a car and initialises its effects, and Run moves
// time on in fixed ticks. A kind is followed through three places: IsPlaying, its slot in
// particleTable, and the pool's spawned count. The template registry is reached through static
// calls and not through the fixture's engine, so whatever a test registers has to be removed again
// in TearDown.
constexpr float kStep = 0.02f;

// Dereferences the component without a check, so the object must carry a CarMove. MakeCar adds one
// to each car it builds.
CarMove& CarMoveOf(const CarParticleControl& effects) { return *effects.gameObject().GetComponent<CarMove>(); }

class CarParticleControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Walks the enum by its integer values, 0 up to kCarParticleTypeCount - 1, so a new kind
        // inside that range gets its template without a change here.
        for (int type = 0; type < kCarParticleTypeCount; ++type) {
            RegisterEffect(CarParticleControl::TemplateFor(static_cast<CarParticleType>(type)));
        }
        RegisterEffect(CarParticleControl::kTraceTemplate);
        RegisterEffect(CarParticleControl::kSparkTemplate);
        // Uses the component's own constant for the name, so the test and the code under test
        // cannot drift apart on which pool they mean.
        pool_ = engine::Pool::Create(CarParticleControl::kPoolName);
    }

    // The objects go first, then the template names. The Vertigo test has already unregistered one
    // of these names itself, so Unregister is called twice for it.
    void TearDown() override {
        engine_.world().DestroyAll();
        for (const std::string& name : registered_) {
            engine::Templates::Unregister(name);
        }
    }

    void RegisterEffect(const std::string& name) {
        registered_.push_back(name);
        // The factory captures the name by value because it runs long after this call has
        // returned; a captured reference could dangle.
        engine::Templates::Register(name, [name] {
            engine::GameObject* effect = engine::GameObject::Create(name);
            // With playOnAwake off, a particle system that is found playing was started by the
            // component under test and not by its own creation.
            effect->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
            return effect;
        });
    }

    // A car with its model and the given number of wheels, as the roster leaves it.
    CarParticleControl& MakeCar(int carId, int wheels) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        auto* move = car->AddComponent<CarMove>();
        move->carId = carId;
        // The model is a child of the car with its own offset. This keeps apart effects hung on
        // the car and those hung on the model, and the tests check the parent of both sorts.
        engine::GameObject* model = engine::GameObject::Create("Model", &car->transform());
        model->transform().SetLocalPosition({0.0f, 0.0f, -1.8f});
        move->carTransform = &model->transform();
        // At most four wheels may be asked for, since wheelPlaces_ has four entries and the index
        // is not checked.
        for (int i = 0; i < wheels; ++i) {
            engine::GameObject* wheel = engine::GameObject::Create("lun" + std::to_string(i), &model->transform());
            wheel->transform().SetLocalPosition(wheelPlaces_[i]);
            wheel->AddComponent<PlayerWheelsRotation>();
        }
        auto* effects = car->AddComponent<CarParticleControl>();
        // Called by hand once the model and wheels are in place, so the component starts from a
        // finished car.
        effects->Init();
        return *effects;
    }

    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest tick. 1.9 / 0.02 should be 95, but a
        // float quotient just below it would otherwise be cut to 94.
        const int steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i) {
            engine_.Tick(kStep);
        }
    }

    engine::Engine engine_;
    engine::Pool* pool_ = nullptr;
    std::vector<std::string> registered_;
    // Places are local to the model. The skid mark test compares entry i with traceList[i], so the
    // order here must match the order in which the wheels are added.
    const glm::vec3 wheelPlaces_[4] = {{-1.0f, 0.5f, 1.3f}, {1.0f, 0.5f, 1.3f}, {-1.0f, 0.5f, -1.2f}, {1.0f, 0.5f, -1.2f}};
};

TEST_F(CarParticleControlTest, AKindPlaysOnceUntilStoppedAndComesBackFromThePool) {
    CarParticleControl& car = MakeCar(101, 4);
    car.PlayParticle(CarParticleType::Shield, false, 0.0f);
    car.PlayParticle(CarParticleType::Shield, false, 0.0f);
    // The second call for a kind that is already playing must not spawn: a count of 2 here would
    // mean that the first shield had been lost from its slot while still out of the pool.
    EXPECT_EQ(pool_->spawnedCount(), 1) << "one shield";
    // The slot is the enum's integer value. The pointer is kept and read again after the stop,
    // which works because the pool deactivates the object and keeps it for reuse.
    engine::GameObject* shield = car.particleTable[static_cast<int>(CarParticleType::Shield)];
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->transform().parent(), &car.transform());
    EXPECT_EQ(shield->transform().localPosition(), glm::vec3(0.0f, 0.0f, -1.8f));
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_TRUE(shield->GetComponent<engine::ParticleSystem>()->isPlaying());

    car.StopParticle(CarParticleType::Shield);
    EXPECT_FALSE(car.IsPlaying(CarParticleType::Shield));
    EXPECT_EQ(pool_->spawnedCount(), 0);
    EXPECT_FALSE(shield->activeSelf());

    car.PlayParticle(CarParticleType::Shield, false, 0.0f);
    EXPECT_TRUE(car.IsPlaying(CarParticleType::Shield));
    // One creation and one reuse over two plays show that the second shield is the first object
    // handed out again.
    EXPECT_EQ(pool_->createdCount(), 1);
    EXPECT_EQ(pool_->reusedCount(), 1) << "the same shield again";
    // Other kinds play beside it.
    car.PlayParticle(CarParticleType::Magnet, false, 0.0f);
    EXPECT_EQ(pool_->spawnedCount(), 2);
}

TEST_F(CarParticleControlTest, ATimedEffectGoesBackToThePoolWhenItsTimeIsUp) {
    CarParticleControl& car = MakeCar(101, 4);
    car.PlayParticle(CarParticleType::Mushroom, true, 2.0f);
    const engine::GameObject* grown = car.particleTable[static_cast<int>(CarParticleType::Mushroom)];
    // 95 ticks reach 1.9 s and ten more reach 2.1 s. The tenth of a second on either side of the 2
    // s limit keeps the test independent of the exact tick on which the effect ends.
    Run(1.9f);
    EXPECT_TRUE(car.IsPlaying(CarParticleType::Mushroom));
    EXPECT_TRUE(pool_->IsSpawned(grown));
    Run(0.2f);
    EXPECT_FALSE(car.IsPlaying(CarParticleType::Mushroom));
    EXPECT_FALSE(pool_->IsSpawned(grown));

    // Stopped early and played again, the new one keeps its own full time.
    car.PlayParticle(CarParticleType::Mushroom, true, 2.0f);
    Run(1.0f);
    car.StopParticle(CarParticleType::Mushroom);
    car.PlayParticle(CarParticleType::Mushroom, true, 2.0f);
    // The first timer would have run out 2.0 s after the first play, and this point is 2.5 s after
    // it. The second play began at 1.0 s and lasts until 3.0 s, so an effect still playing proves
    // that the stop cancelled the old timer.
    Run(1.5f);
    EXPECT_TRUE(car.IsPlaying(CarParticleType::Mushroom));
}

TEST_F(CarParticleControlTest, TheTallRobotsJetsSitHigherAndEffectsTakeTheCarsSize) {
    CarParticleControl& tall = MakeCar(201, 4);
    tall.transform().SetLocalScale(glm::vec3(1.8f));
    tall.PlayParticle(CarParticleType::ShapeSpeedUp, false, 0.0f);
    engine::GameObject* jets = tall.particleTable[static_cast<int>(CarParticleType::ShapeSpeedUp)];
    ASSERT_NE(jets, nullptr);
    // The position is local to the car, so the height stays 4.5 although the car is scaled by 1.8.
    // Only the world scale, checked next, picks up the car's size.
    EXPECT_EQ(jets->transform().localPosition(), glm::vec3(0.0f, 4.5f, -1.8f));
    EXPECT_NEAR(jets->transform().lossyScale().x, 1.8f, 1e-4f);
    CarParticleControl& small = MakeCar(301, 4);
    small.PlayParticle(CarParticleType::ShapeSpeedUp, false, 0.0f);
    EXPECT_EQ(small.particleTable[static_cast<int>(CarParticleType::ShapeSpeedUp)]->transform().localPosition(),
              glm::vec3(0.0f, 0.0f, -1.8f));
}

TEST_F(CarParticleControlTest, SkidMarksAndSparksSitAtEachOfFourWheelsAndShowOnlyWhenAsked) {
    CarParticleControl& car = MakeCar(101, 4);
    Run(0.04f);
    EXPECT_TRUE(car.traceList.empty()) << "built a tenth of a second after the first frame";
    // Five more ticks bring the total to 0.14 s, past the tenth of a second after which the marks
    // are built.
    Run(0.1f);
    ASSERT_EQ(car.traceList.size(), 4u);
    ASSERT_EQ(car.sparkList.size(), 4u);
    // Added to each wheel's place: the first wheel at (-1, 0.5, 1.3) gets its mark at (-1, -0.06,
    // 1.02).
    const glm::vec3 offset(0.0f, -0.56f, -0.28f);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(car.traceList[i]->transform().parent(), CarMoveOf(car).carTransform);
        EXPECT_LT(glm::distance(car.traceList[i]->transform().localPosition(), wheelPlaces_[i] + offset), 1e-4f);
        EXPECT_FALSE(car.traceList[i]->activeSelf());
        EXPECT_FALSE(car.sparkList[i]->activeSelf());
    }
    car.ShowSpark();
    car.ShowTrace();
    EXPECT_TRUE(car.isShowRunEffect);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(car.sparkList[i]->activeSelf());
        EXPECT_TRUE(car.traceList[i]->activeSelf());
    }
    car.HideSpark();
    car.HideTrace();
    EXPECT_FALSE(car.isShowRunEffect);
    EXPECT_FALSE(car.sparkList[0]->activeSelf());
    EXPECT_FALSE(car.traceList[3]->activeSelf());

    CarParticleControl& threeWheeler = MakeCar(101, 3);
    Run(0.2f);
    // 0.2 s is well past the building delay, so the empty lists come from the wheel count and not
    // from looking too early. Three wheels give no marks at all, not three.
    EXPECT_TRUE(threeWheeler.traceList.empty());
    EXPECT_TRUE(threeWheeler.sparkList.empty());
}

TEST_F(CarParticleControlTest, AnEffectWithoutATemplateShowsNothingAndStillCountsAsPlaying) {
    engine::Templates::Unregister(CarParticleControl::TemplateFor(CarParticleType::Vertigo));
    CarParticleControl& car = MakeCar(101, 4);
    car.PlayParticle(CarParticleType::Vertigo, false, 0.0f);
    EXPECT_TRUE(car.IsPlaying(CarParticleType::Vertigo));
    // Whether a kind is playing is recorded apart from its object, so the slot can be null while
    // IsPlaying is true. Code that reads particleTable has to check the pointer first.
    EXPECT_EQ(car.particleTable[static_cast<int>(CarParticleType::Vertigo)], nullptr);
    car.StopParticle(CarParticleType::Vertigo);
    EXPECT_FALSE(car.IsPlaying(CarParticleType::Vertigo));
}

}  // namespace
