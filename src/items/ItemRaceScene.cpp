/*
 * Adds the item layer to a race scene: templates, spawner component, pools, managers and the
 * player's magnet zone. Build is a single pass whose order matters, since templates are registered
 * and the pools created before any pool is warmed. The object "ItemPool" and the player's car are
 * only looked up, so they must already exist to receive their parts.
 */
#include "items/ItemRaceScene.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "items/CreatePropManager.h"
#include "items/DropItemManage.h"
#include "items/ItemPrefabsCollection.h"
#include "items/ItemScreensStandIn.h"
#include "items/ItemTemplates.h"
#include "items/MagnetCheck.h"
#include "items/PropAutopilot.h"
#include "items/SceneParticleController.h"
#include "race/RaceScene.h"

namespace {

// The zone is a child of the car and so travels with it. As a trigger it reports overlaps without
// pushing anything, and the kinematic body without gravity keeps physics from moving it away from
// the car.
void AddMagnetZone(engine::GameObject& playerCar) {
    engine::GameObject* zone = engine::GameObject::Create("MagnetCheck", &playerCar.transform());
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    auto* body = zone->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* magnet = zone->AddComponent<MagnetCheck>();
    magnet->mCollider = box;
    magnet->SetMagnetType(MagnetCheck::MagnetType::Normal);
    // Shown only while a magnet runs.
    zone->SetActive(false);
}

}  // namespace

void ItemRaceScene::Build(engine::GameObject& spawner) {
    ItemTemplates::Register();
    spawner.AddComponent<CreatePropManager>();

    if (engine::GameObject* itemPool = engine::GameObject::Find("ItemPool")) {
        itemPool->AddComponent<ItemPrefabsCollection>()->prefabNames = ItemTemplates::ItemPoolNames();
    }
    // Both pools must exist before the loop below, which finds each pool by its object's name and
    // passes over one it cannot find.
    engine::Pool::Create("SceneParticlePool");
    engine::Pool::Create("DropItemPool");
    for (const ItemTemplates::Prewarm& prewarm : ItemTemplates::PrewarmCounts()) {
        if (engine::GameObject* holder = engine::GameObject::Find(prewarm.pool)) {
            if (auto* pool = holder->GetComponent<engine::Pool>()) {
                pool->Prewarm(prewarm.name, prewarm.count);
            }
        }
    }
    engine::GameObject::Create("SceneParticleController")->AddComponent<SceneParticleController>();
    // Comes after the pools because its Start looks up "DropItemPool".
    engine::GameObject::Create("DropItemManage")->AddComponent<DropItemManage>();
    ItemScreensStandIn::Create();

    // Without a player car the scene gets neither the magnet zone nor the autopilot.
    if (engine::GameObject* playerCar = engine::GameObject::Find("Car/PlayerCar")) {
        AddMagnetZone(*playerCar);
        if (RaceScene::options().autopilot) {
            playerCar->AddComponent<PropAutopilot>();
        }
    }
}
