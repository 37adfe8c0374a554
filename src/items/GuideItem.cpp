/*
 * Decides whether a road marker opens a lesson, and takes the marker once the player reaches it.
 * GetItem turns away other cars and one game mode, asks GuideFor for the lesson number, pauses and
 * shows the lesson if there is one, then hides the marker and reports its step.
 */
#include "items/GuideItem.h"

#include "data/PlayerData.h"
#include "items/ItemReports.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "race/GameController.h"

#include <string>

int GuideItem::GuideFor(GameGuideStep step, int challengeLevel) {
    PlayerData& player = PlayerData::Instance();
    if (challengeLevel == 1) {
        switch (step) {
            case GameGuideStep::Left:
                return 8;
            case GameGuideStep::Right:
                return 9;
            case GameGuideStep::UseCurProp:
                return 10;
            default:
                return 0;
        }
    }
    if (challengeLevel == 2) {
        // With no such item owned the result falls through to 0, so no lesson asks for an item the
        // player lacks.
        if (step == GameGuideStep::UseFlyBmob && player.GetItemNum(ItemType::FlyBomb) >= 1) {
            return 11;
        }
        if (step == GameGuideStep::UseSpeedup && player.GetItemNum(ItemType::SpeedUp) >= 1) {
            return 12;
        }
    }
    return 0;
}

void GuideItem::GetItem(PropControl* propCon) {
    PlayerData& player = PlayerData::Instance();
    // Returning here leaves the marker in place, so a computer car driving through does not use it
    // up.
    if (propCon == nullptr || !propCon->isPlayer || player.IsWuJinGameMode()) {
        return;
    }
    const int guide = GuideFor(curStep, player.GetCurrentChallengeLevel());
    // Only a tutorial overlay can resume the race it pauses.
    if (guide != 0 && ItemScreens::Instance != nullptr) {
        if (GameController::Instance != nullptr) {
            GameController::Instance->PauseGame();
        }
        ItemScreens::Instance->ShowGuide(guide);
        ItemScreens::Instance->ShowBubbleTipByID(guide);
    }
    // Outside the condition: the marker goes and the event is sent even when no lesson opened.
    TakeItem();
    ItemReports::SendEvent(ItemReports::EventType::Guide, {"Step", std::string(EnumTable::Name(curStep))});
}
