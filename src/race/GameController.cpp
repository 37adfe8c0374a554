/*
 * Steers the race through its phases by switching GameData's pause flag and asking RaceScreens for
 * modules. Start prepares the data and the screens, StartFromLoading plays the camera intro, and
 * StartGo lifts the pause. Dead and Reborn are a pair: the first freezes the race and its tweens,
 * the second releases both. FinishGame passes AfterWinEffect to the hint as its callback, which
 * leads to the rank list or straight to ShowEndGame.
 */
#include "race/GameController.h"

#include "data/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "race/AnimatorManager.h"
#include "race/CarCameraFollow.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/GameData.h"
#include "race/GlobalConst.h"
#include "race/RaceAudio.h"
#include "race/RaceLoadingStandIn.h"
#include "race/RaceScreens.h"
#include "race/RoadPathManager.h"

GameController* GameController::Instance = nullptr;
std::function<bool()> GameController::autoGiftOfferDue;

namespace {

void ShowModule(UISceneModuleType type) {
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->ShowModule(type);
    }
}

void SetEventLayer(int layer) {
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->SetEventLayer(layer);
    }
}

void SetPause(bool paused) {
    if (GameData::Instance != nullptr) {
        GameData::Instance->SetIsPause(paused);
    }
}

// Yields null when the manager, the player's car or its animator is absent, so callers check the
// result before using it.
AnimatorManager* PlayerDriver() {
    const CarManager* manager = CarManager::Instance;
    return manager != nullptr && manager->playerCarMove != nullptr ? manager->playerCarMove->animManager : nullptr;
}

}  // namespace

void GameController::Awake() { Instance = this; }

void GameController::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a newer controller that has
    // already registered itself is kept.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GameController::Start() {
    if (GameData::Instance != nullptr) {
        GameData::Instance->Init();
    }
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->Init();
    }
    // Raised last, because the loading page waits for this flag and both Init calls must be done
    // by then.
    GlobalConst::IsReady = true;
}

void GameController::StartFromLoading() {
    if (CarCameraFollow::Instance != nullptr) {
        CarCameraFollow::Instance->ShowStartAnim();
    }
    SetEventLayer(0);
}

void GameController::StartGo() { SetPause(false); }

void GameController::PauseGame() {
    SetPause(true);
    RaceAudio::PauseMusicAndSounds();
}

void GameController::ResumeGame() {
    SetPause(false);
    RaceAudio::ResumeMusicAndSounds();
}

void GameController::Dead() {
    // Dead sets the pause flag itself, so a second call while the race is still frozen stops here
    // and opens no second offer.
    if (GameData::Instance == nullptr || GameData::Instance->IsPause()) {
        return;
    }
    SetPause(true);
    if (engine::TweenManager* tweens = engine::TweenManager::Current()) {
        tweens->PauseAll();
    }
    SetEventLayer(0);
    RestartCoroutine("OpenRevivalOffer", OpenRevivalOffer());
    RaceAudio::PlaySound(RaceAudio::Sound::VorlaxDeath);
}

engine::Routine GameController::OpenRevivalOffer() {
    co_await engine::Wait(0.7f);
    ShowModule(UISceneModuleType::GameReborn);
}

void GameController::Reborn() {
    // Tweens resume and the pause is lifted before the cars are revived, so CarManager::Reborn
    // runs in a race that is already unfrozen.
    if (engine::TweenManager* tweens = engine::TweenManager::Current()) {
        tweens->PlayAll();
    }
    SetPause(false);
    if (CarManager::Instance != nullptr) {
        CarManager::Instance->Reborn();
    }
}

void GameController::FinishGame(bool isWin) {
    if (CarManager::Instance != nullptr) {
        // Comes before IsWin is set, because GameData::SetRank ignores values once the race is won
        // and a final rank written later would be lost.
        CarManager::Instance->SetFinalRank();
    }
    if (GameData::Instance != nullptr) {
        GameData::Instance->IsWin = isWin;
    }
    if (itemSpawner != nullptr) {
        itemSpawner->SetActive(false);
    }
    AnimatorManager* driver = PlayerDriver();
    RaceScreens* screens = RaceScreens::Instance;
    if (isWin) {
        if (screens != nullptr) {
            screens->CheckMission();
        }
        if (driver != nullptr) {
            driver->Win();
        }
    } else if (driver != nullptr) {
        driver->Fail();
    }
    if (screens != nullptr) {
        // The hint gets its type and callback before its module is shown below. The callback
        // captures this controller, so the controller must still exist when the hint ends.
        screens->InitFinishHint(isWin ? RaceScreens::HintType::Win : RaceScreens::HintType::Fail,
                                [this] { AfterWinEffect(); });
    }
    ShowModule(UISceneModuleType::HintInGame);
}

// Runs after a loss as well as a win, since FinishGame passes the same callback for both.
void GameController::AfterWinEffect() {
    if (PlayerData::Instance().IsWuJinGameMode()) {
        ShowEndGame();
    } else {
        ShowModule(UISceneModuleType::GameRank);
    }
}

void GameController::ShowEndGame() {
    SetPause(true);
    ShowModule(UISceneModuleType::GameEndingScore);
    // The 0.8 s delay keeps the road and cars in place while the end screen opens.
    Invoke("Hide3DObject", 0.8f, [this] { Hide3DObject(); });
}

void GameController::Hide3DObject() {
    if (RoadPathManager::Instance != nullptr) {
        RoadPathManager::Instance->DestoryResource();
    }
    // The objects are found by name and deactivated, not destroyed; a name that isn't found is
    // skipped.
    for (const char* name : {"Car", "Manager"}) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) {
            object->SetActive(false);
        }
    }
}

void GameController::RestartGame() {
    const bool levelMode = PlayerData::Instance().GetGameMode() == "Level";
    // The function is tested before it is called, since calling an empty std::function throws.
    // Outside level mode it isn't asked at all.
    if (levelMode && autoGiftOfferDue && autoGiftOfferDue()) {
        GlobalConst::ShowModuleType = UISceneModuleType::LevelSelect;
        GlobalConst::SceneName = SceneType::UIScene;
    } else {
        GlobalConst::SceneName = SceneType::GameScene;
    }
    // Both branches above have chosen SceneName by now; it has to be set before loading starts.
    if (RaceLoadingStandIn::Instance != nullptr) {
        RaceLoadingStandIn::Instance->LoadScene();
    }
}
