/*
 * Throws coins into the scene around a boss with two coroutines, one for a ring and one for a
 * shower. Each works from a position copied when it starts, so it no longer needs the boss
 * afterwards. Both get their coins from SpawnCoin, which gives null when the pool is not found.
 * Instance finds or makes the component on demand, and OnDestroy clears the pointer so that a
 * later call looks again.
 */
#include "items/DropSceneItemManager.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"

#include <array>
#include <cmath>

namespace {
// The road's five lanes as fractions of its half-width, and that half-width.
constexpr std::array<float, 5> kLanes{-0.74f, -0.37f, 0.0f, 0.37f, 0.74f};
// Puts the outer lanes 0.74 * 8.75 = 6.475 to either side of the middle and the inner ones about
// 3.24.
constexpr float kLaneScale = 8.75f;

engine::GameObject* SpawnCoin(const glm::vec3& position) {
    engine::Pool* pool = engine::Pool::Get("ItemPool");
    return pool != nullptr ? pool->Spawn("CoinProp", position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
}
}  // namespace

DropSceneItemManager* DropSceneItemManager::instance_ = nullptr;

// An object of that name already in the scene is used before a new one is made, and the component
// is added only where it is lacking.
DropSceneItemManager& DropSceneItemManager::Instance() {
    if (instance_ == nullptr) {
        engine::GameObject* object = engine::GameObject::Find(kObjectName);
        if (object == nullptr) {
            object = engine::GameObject::Create(kObjectName);
        }
        instance_ = object->GetComponent<DropSceneItemManager>();
        if (instance_ == nullptr) {
            instance_ = object->AddComponent<DropSceneItemManager>();
        }
    }
    return *instance_;
}

void DropSceneItemManager::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void DropSceneItemManager::BossExplodeCoin(engine::Transform& bossTran) {
    if (isActiveAndEnabled()) {
        StartCoroutine(ExplodeRing(bossTran.position() + glm::vec3(0.0f, 4.0f, 0.0f)));
    }
}

engine::Routine DropSceneItemManager::ExplodeRing(glm::vec3 centre) {
    for (int k = 0; k <= 10; ++k) {
        engine::GameObject* coin = SpawnCoin(centre);
        if (coin == nullptr) {
            // A failed spawn costs only this coin; the others keep their places in the ring.
            continue;
        }
        // Ten steps of 36 degrees round the ring; the eleventh lands where the first did.
        const float angle = glm::radians(36.0f * static_cast<float>(k));
        // The ring stands upright in the x-y plane with radius 3: k = 0 goes to x + 3 and k = 5,
        // at 180 degrees, to x - 3.
        const glm::vec3 to = centre + glm::vec3(3.0f * std::cos(angle), 3.0f * std::sin(angle), 0.0f);
        engine::DOMove(coin->transform(), to, 0.4f);
    }
    co_await engine::Wait(0.9f);
}

void DropSceneItemManager::BossDeadExplodeCoin(engine::Transform& bossTran) {
    if (isActiveAndEnabled()) {
        StartCoroutine(Shower(bossTran.position()));
    }
}

engine::Routine DropSceneItemManager::Shower(glm::vec3 bossPosition) {
    for (float lane : kLanes) {
        for (int row = 0; row < 6; ++row) {
            const float x = lane * kLaneScale;
            // The six rows start from 0 to 20 beyond the boss. Its x is not used, so the lanes
            // stay centred on x = 0.
            const float z = bossPosition.z + 4.0f * static_cast<float>(row);
            const float a = engine::Random::Range(1.0f, 5.0f);
            const float b = engine::Random::Range(0.0f, 2.0f);
            const float c = engine::Random::Range(0.0f, 0.5f);
            const float d = engine::Random::Range(0.0f, 2.0f);
            // A coin starts between 9 and 13 high and comes down to height 1. Its start and
            // landing z are drawn separately, each up to 2 past the row.
            if (engine::GameObject* coin = SpawnCoin(glm::vec3(x, 8.0f + a, z + b))) {
                engine::DOMove(coin->transform(), glm::vec3(x + c, 1.0f, z + d), 0.4f);
            }
            co_await engine::EndOfFrame();
        }
    }
}
