/*
 * Holds the race back until both readiness flags are true, then shows the player interface and
 * starts the controller. Start launches the polling coroutine, which ends after a single handover.
 */
#include "race/RaceLoadingStandIn.h"

#include "data/EnumTable.h"
#include "engine/SceneManager.h"
#include "race/GameController.h"
#include "race/GlobalConst.h"
#include "race/RaceScreens.h"

#include <string>

RaceLoadingStandIn* RaceLoadingStandIn::Instance = nullptr;

void RaceLoadingStandIn::Awake() {
    Instance = this;
    // The flags are global and can outlast a scene; left true from an earlier race, they would let
    // the handover happen too early.
    GlobalConst::IsReady = false;
    GlobalConst::IsUIReady = false;
}

void RaceLoadingStandIn::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void RaceLoadingStandIn::Start() { StartCoroutine("WaitUntilReady", WaitUntilReady()); }

engine::Routine RaceLoadingStandIn::WaitUntilReady() {
    while (!(GlobalConst::IsReady && GlobalConst::IsUIReady)) {
        co_await engine::Wait(kCheckEverySeconds);
    }
    LoadGameSceneComplete();
}

void RaceLoadingStandIn::LoadGameSceneComplete() {
    handedOver = true;
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->ShowModule(UISceneModuleType::GamePlayerUI);
    }
    if (GameController::Instance != nullptr) {
        GameController::Instance->StartFromLoading();
    }
}

void RaceLoadingStandIn::LoadScene() {
    // Cleared before the load is requested, so the next scene does not begin with this one's
    // readiness.
    GlobalConst::IsReady = false;
    GlobalConst::IsUIReady = false;
    engine::SceneManager::LoadScene(std::string(EnumTable::Name(GlobalConst::SceneName)));
}
