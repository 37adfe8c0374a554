/*
 * Assembles the race's objects in code and wires them together. Build first prepares what the
 * objects rely on, namely the layer, the templates and the pools, then makes the road, the cars,
 * the managers, the camera, the screens and the loading page. The cars come before the managers
 * because CarManager is given their transforms. The choices in options() are read during the
 * build, so they must be set beforehand.
 */
#include "race/RaceScene.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "race/CarBody.h"
#include "race/CarCameraFollow.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/GameController.h"
#include "race/GameData.h"
#include "race/OpponenetCarControl.h"
#include "race/PlayerCarControl.h"
#include "race/PropControlBase.h"
#include "race/RaceAutopilot.h"
#include "race/RaceLoadingStandIn.h"
#include "race/RaceScreensStandIn.h"
#include "race/RaceStandInTemplates.h"
#include "race/RoadPathManager.h"
#include "race/TimeManager.h"
#include "race/TrafficStandIn.h"

#include <string>

namespace {

engine::GameObject* MakeCar(const std::string& name, engine::Transform& parent, CarMove::CarType type) {
    engine::GameObject* car = engine::GameObject::Create(name, &parent);
    CarBody::AddTo(*car);
    auto* move = car->AddComponent<CarMove>();
    move->carType = type;
    move->startPosLen = RaceScene::kStartPosLen;
    // A supplied handler function must add the component itself, as its returned pointer is not
    // used here; without one, the plain base gives the car a handler that has no items.
    const auto& addItemHandler = RaceScene::options().addItemHandler;
    if (addItemHandler) {
        addItemHandler(*car);
    } else {
        car->AddComponent<PropControlBase>();
    }
    car->AddComponent<CarParticleControl>();
    return car;
}

}  // namespace

RaceScene::Options& RaceScene::options() {
    // One instance lives for the whole program, so settings carry over to later builds until they
    // are changed.
    static Options current;
    return current;
}

void RaceScene::Build() {
    CarBody::DefineLayer();
    RaceStandInTemplates::RegisterMissing();
    engine::Pool::Create("CharactersPool");
    engine::Pool::Create("ItemPool");

    engine::GameObject* road = engine::GameObject::Create("RoadPathManager");
    auto* roadPath = road->AddComponent<RoadPathManager>();
    roadPath->isTest = false;
    roadPath->curLevel = 1;

    engine::GameObject* cars = engine::GameObject::Create("Car");
    engine::GameObject* player = MakeCar("PlayerCar", cars->transform(), CarMove::CarType::PlayerCar);
    player->AddComponent<PlayerCarControl>();
    if (options().autopilot) {
        player->AddComponent<RaceAutopilot>();
    }
    // Filled in creation order, so index 0 is OpponentCar0 and index 3 is OpponentCar3.
    std::vector<engine::Transform*> slots;
    for (int slot = 0; slot < 4; ++slot) {
        engine::GameObject* opponent =
            MakeCar("OpponentCar" + std::to_string(slot), cars->transform(), CarMove::CarType::OpponentCar);
        opponent->AddComponent<OpponenetCarControl>();
        slots.push_back(&opponent->transform());
    }

    engine::GameObject* managers = engine::GameObject::Create("Manager");
    managers->AddComponent<GameData>();
    auto* controller = managers->AddComponent<GameController>();
    auto* roster = managers->AddComponent<CarManager>();
    // These are set after AddComponent returns, so code that runs inside that call cannot rely on
    // them.
    roster->playerCarTrans = &player->transform();
    roster->opponentCarTrans = slots;
    managers->AddComponent<TimeManager>();
    // The object is made either way, and only its contents depend on the options, so the
    // controller always receives a spawner.
    engine::GameObject* spawner = engine::GameObject::Create("PropManager", &managers->transform());
    if (options().addItemSpawner) {
        options().addItemSpawner(*spawner);
    } else {
        spawner->AddComponent<TrafficStandIn>();
    }
    controller->itemSpawner = spawner;

    engine::GameObject::Create("MainCamera")->AddComponent<CarCameraFollow>();
    RaceScreensStandIn::Create();
    engine::GameObject::Create("LoadingPage")->AddComponent<RaceLoadingStandIn>();
}
