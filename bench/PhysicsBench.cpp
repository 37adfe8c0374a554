// One physics step of a race: the cars' box triggers moving along a 3000 unit road loop among the
// static item triggers streamed onto it. The step should cost about the same however many items
// lie on the road, since only the items near a car are tested.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kRoadLength = 3000.0f;
constexpr float kRadius = kRoadLength / (2.0f * 3.14159265f);
constexpr int kCarCount = 15;

glm::vec3 RoadPoint(float distance, float offset) {
    const float angle = distance / kRadius;
    const float radius = kRadius + offset;
    return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
}

// Counts what the cars pick up, so the deliveries are part of the measured step.
class PickupCounter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& /*other*/) override { ++pickups; }
    int pickups = 0;
};

struct Race {
    engine::Engine engine;
    std::vector<engine::Transform*> cars;
    std::vector<float> distances;
    std::vector<float> speeds;
    std::vector<float> offsets;

    explicit Race(int itemCount) {
        engine::RandomSource random(5);
        for (int i = 0; i < itemCount; ++i) {
            engine::GameObject* item = engine::GameObject::Create("Item");
            item->SetTag("Item");
            item->transform().SetPosition(RoadPoint(random.Range(0.0f, kRoadLength), random.Range(-12.0f, 12.0f)));
            auto* box = item->AddComponent<engine::BoxCollider>();
            box->isTrigger = true;
            box->size = {1.5f, 1.5f, 1.5f};
        }
        for (int i = 0; i < kCarCount; ++i) {
            engine::GameObject* car = engine::GameObject::Create("Car");
            car->SetTag("ItemCar");
            auto* box = car->AddComponent<engine::BoxCollider>();
            box->isTrigger = true;
            box->size = {2.0f, 1.5f, 4.0f};
            auto* body = car->AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            car->AddComponent<PickupCounter>();
            cars.push_back(&car->transform());
            distances.push_back(static_cast<float>(i) * 12.0f);
            speeds.push_back(random.Range(60.0f, 80.0f));
            offsets.push_back(random.Range(-10.0f, 10.0f));
        }
        engine.physics().SyncTransforms();
    }

    // What the cars' FixedUpdate does before the physics step: place each car further along.
    void DriveAndStep() {
        constexpr float step = engine::Clock::kFixedStepSeconds;
        for (size_t i = 0; i < cars.size(); ++i) {
            distances[i] = std::fmod(distances[i] + speeds[i] * step, kRoadLength);
            const glm::vec3 position = RoadPoint(distances[i], offsets[i]);
            cars[i]->SetPosition(position);
            cars[i]->LookAt(RoadPoint(distances[i] + 2.0f, offsets[i]));
        }
        engine.physics().PhysicsStep(step);
    }
};

void PhysicsBaseline(benchmark::State& state) {
    Race race(0);
    for (auto _ : state) {
        race.DriveAndStep();
    }
}
BENCHMARK(PhysicsBaseline)->Name("Physics/Baseline");

void PhysicsStepAmongItems(benchmark::State& state) {
    Race race(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        race.DriveAndStep();
    }
}
BENCHMARK(PhysicsStepAmongItems)->Name("Physics/StepAmongItems")->Arg(400)->Arg(1600);

// The computer driver's look ahead: a 10 unit ray from a car.
void PhysicsRaycast(benchmark::State& state) {
    Race race(400);
    size_t i = 0;
    for (auto _ : state) {
        const engine::Transform& car = *race.cars[i++ % race.cars.size()];
        benchmark::DoNotOptimize(engine::Physics::Raycast(car.position() + car.forward() * 2.5f, car.forward(), 10.0f));
    }
}
BENCHMARK(PhysicsRaycast)->Name("Physics/Raycast10AmongItems");

// One explosion: every collider within 20 units.
void PhysicsOverlapSphere(benchmark::State& state) {
    Race race(400);
    std::vector<engine::Collider*> found;
    found.reserve(64);
    size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 center = race.cars[i++ % race.cars.size()]->position();
        benchmark::DoNotOptimize(engine::Physics::OverlapSphere(center, 20.0f, engine::Layers::kEverything, found));
    }
}
BENCHMARK(PhysicsOverlapSphere)->Name("Physics/OverlapSphere20AmongItems");

}  // namespace
