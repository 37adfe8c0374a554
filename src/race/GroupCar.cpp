/*
 * Serves a layout request by replacing everything under this object with randomly placed cars.
 * Rebuild records the new cars in itemList, which PutItemInGroup and PutItemOutGroup then use to
 * move them under this object or beside it.
 */
#include "race/GroupCar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"

void GroupCar::Update() {
    if (!isExecute) {
        return;
    }
    // Cleared before the work, so one request gives one rebuild even when Rebuild returns early.
    isExecute = false;
    Rebuild();
}

void GroupCar::Rebuild() {
    // Iterates over a copy, so destroying children can't disturb the list being walked.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        engine::Destroy(&child->gameObject());
    }
    // Emptied before the early return below, so no pointers to the destroyed cars remain.
    itemList.clear();
    // The traffic car templates are kept by the item pool's object.
    if (engine::GameObject::Find("ItemPool") == nullptr) {
        engine::Log::Info("no PrefabsCollection here, please new one ");
        return;
    }
    int placed = 0;
    for (int row = 0; row < colCount; ++row) {
        int inRow = 0;
        for (int lane = -2; lane <= 2; ++lane) {
            const float draw = engine::Random::Value();
            // With the default carCount of 2, the total is reached before the row limit of 3.
            if (draw > 0.7f && inRow < kMostCarsPerRow && placed < carCount) {
                const int pick = engine::Random::Range(0, static_cast<int>(carPrefabName.size()));
                engine::GameObject* car = engine::Templates::Instantiate(carPrefabName[pick], &transform());
                if (car == nullptr) {
                    continue;
                }
                // With the default spacing, lane -2 in row 1 lands at x -14, z 10.
                car->transform().SetLocalPosition(
                    glm::vec3(lenX * static_cast<float>(lane), 0.0f, lenZ * static_cast<float>(row)));
                itemList.push_back(&car->transform());
                ++inRow;
                ++placed;
            }
        }
    }
}

void GroupCar::PutItemInGroup() {
    for (engine::Transform* item : itemList) {
        item->SetParent(&transform());
    }
}

void GroupCar::PutItemOutGroup() {
    for (engine::Transform* item : itemList) {
        item->SetParent(transform().parent());
    }
}
