/*
 * Pauses the race and opens a gift offer when the player takes the pack, and decides in Init
 * whether the pack appears at all. GetItem only starts the exchange: the screen behind ItemScreens
 * resumes the race and runs the passed handler if the offer is taken. The static isShow is shared
 * by all packs and limits a race to one.
 */
#include "items/LiBaoProp.h"

#include "data/LevelData.h"
#include "data/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "items/ItemReports.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "race/GameController.h"
#include "race/PlayerCarControl.h"

#include <string>

void LiBaoProp::GetItem(PropControl* propCon) {
    if (propCon == nullptr || !propCon->isPlayer) {
        return;
    }
    TakeItem();
    // Without a gift offer to show, nothing would resume the race.
    if (ItemScreens::Instance == nullptr) {
        return;
    }
    if (GameController::Instance != nullptr) {
        GameController::Instance->PauseGame();
    }
    // Captures nothing and looks the player up when it runs, because by then this item may be back
    // in its pool.
    const auto useFreeFlyBombs = [] {
        if (PlayerCarControl::Instance != nullptr && PlayerCarControl::Instance->propCon != nullptr) {
            PlayerCarControl::Instance->propCon->UsePropByType(PropType::FlyBmob);
        }
    };
    const int level = PlayerData::Instance().GetSelectedLevel();
    if (LevelData::Instance().GetFreeYizeGiftState(level)) {
        ItemScreens::Instance->ShowLevelGift(PayType::FreeInnerGameGift, useFreeFlyBombs, true);
    } else {
        ItemScreens::Instance->ShowLevelGift(PayType::InnerGameGift, useFreeFlyBombs, true);
        ItemReports::SendEvent(ItemReports::EventType::Gift_Light,
                               {"State", "自动弹出", "Level", std::to_string(level)});
    }
}

void LiBaoProp::Init() {
    PropsBase::Init();
    PlayerData& player = PlayerData::Instance();
    const int level = player.GetSelectedLevel();
    const LevelData& levels = LevelData::Instance();
    const bool offered =
        !player.IsWuJinGameMode() && (levels.GetYizeGiftState(level) || levels.GetFreeYizeGiftState(level));
    // A pack hidden here leaves isShow unset, so it does not use up the race's one pack.
    if (!offered) {
        gameObject().SetActive(false);
        return;
    }
    for (engine::Transform* model : modelArray) {
        // The spin loops forever and a pooled pack can be initialised again, so the old tween goes
        // first or spins would pile up.
        engine::Tweens::KillByTarget(model);
        engine::DOLocalRotate(*model, glm::vec3(0.0f, 180.0f, 0.0f), kSpinSeconds)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    if (isShow) {
        gameObject().SetActive(false);
        return;
    }
    isShow = true;
}
