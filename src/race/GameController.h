// Runs one race from the built scene to the end screen: the intro, the start, pause and resume,
// the time-out with its revival offer, the finish with its hint and rank list, and the end screen,
// after which the road and the cars are put away.
#pragma once

#include "engine/Component.h"

#include <functional>

namespace engine {
class GameObject;
}

class GameController : public engine::Component {
public:
    static GameController* Instance;
    // Whether the level-select gift offer is due before a restart (the gift checker answers it once
    // it exists; without one the restart reloads the race).
    static std::function<bool()> autoGiftOfferDue;

    // The item spawner's object, deactivated at the finish so no more items appear.
    engine::GameObject* itemSpawner = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartFromLoading();
    void StartGo();
    void PauseGame();
    void ResumeGame();
    // Time is up: the race freezes and the revival offer opens 0.7 s later.
    void Dead();
    void Reborn();
    void FinishGame(bool isWin);
    void AfterWinEffect();
    void ShowEndGame();
    void Hide3DObject();
    void RestartGame();

private:
    engine::Routine OpenRevivalOffer();
};
