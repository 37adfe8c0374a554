/*
 * Shows the rank list for a fixed time, then hides it and hands control to GameController for the
 * end of the game.
 */
#include "race/RankListStandIn.h"

#include "race/GameController.h"
#include "race/RaceScreens.h"

void RankListStandIn::Show() {
    isShowing = true;
    // Drops a pending hide, so showing the list again restarts the full time.
    CancelInvoke("Hide");
    Invoke("Hide", kShowSeconds, [this] { Hide(); });
}

void RankListStandIn::Hide() {
    if (!isShowing) {
        return;
    }
    isShowing = false;
    CancelInvoke("Hide");
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->HideModule(UISceneModuleType::GameRank);
    }
    if (GameController::Instance != nullptr) {
        GameController::Instance->ShowEndGame();
    }
}
