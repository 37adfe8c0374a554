/*
 * Turns the entries of one item group into cars on the road. Start looks up the pool and then
 * calls CreateByID, which also needs RoadPathManager's static instance; if either is absent, no
 * car is placed.
 */
#include "race/CreateOpponetCarManager.h"

#include "data/ItemGroupData.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "race/CarMove.h"
#include "race/OpponenetCarControl.h"
#include "race/RoadPathManager.h"

CreateOpponetCarManager* CreateOpponetCarManager::Instance = nullptr;

void CreateOpponetCarManager::Awake() { Instance = this; }

void CreateOpponetCarManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CreateOpponetCarManager::Start() {
    itemPool = engine::Pool::Get("ItemPool");
    CreateByID(carGroupID);
}

void CreateOpponetCarManager::CreateByID(int id) {
    if (itemPool == nullptr || RoadPathManager::Instance == nullptr) {
        return;
    }
    const RoadPathManager& road = *RoadPathManager::Instance;
    for (const ItemContentStru& entry : ItemGroupData::Instance().GetContentList(id)) {
        engine::GameObject* car = itemPool->Spawn(entry.prefabName, &transform());
        if (car == nullptr) {
            // An entry whose spawn fails is skipped, and the remaining entries are still placed.
            continue;
        }
        const glm::vec3 at = road.GetPointByLen(entry.pos.z, entry.pos.x);
        car->transform().SetPosition(at);
        // Aims the car at the point one unit farther along at the same lateral offset: an entry at
        // 50 looks towards 51.
        car->transform().LookAt(road.GetPointByLen(entry.pos.z + 1.0f, entry.pos.x));
        if (auto* move = car->GetComponent<CarMove>()) {
            // The road position is written before the driver's Init below, so Init finds it
            // already set.
            move->startPosLen = entry.pos.z;
            move->moveLen = entry.pos.z;
            move->xOffset = entry.pos.x;
        }
        if (auto* driver = car->GetComponent<OpponenetCarControl>()) {
            driver->Init();
        }
    }
}
