#include "race/RaceScene.h"

#include "engine/GameObject.h"
#include "race/RoadPathManager.h"

void RaceScene::Build() {
    engine::GameObject* road = engine::GameObject::Create("RoadPathManager");
    auto* manager = road->AddComponent<RoadPathManager>();
    manager->isTest = false;
    manager->curLevel = 1;
}
