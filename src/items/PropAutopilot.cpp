/*
 * Waits a random moment once an item is held, then uses it; a thinkLeft_ below zero means that no
 * wait is drawn yet.
 */
#include "items/PropAutopilot.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "race/GameData.h"

void PropAutopilot::Start() { propCon = gameObject().GetComponent<PropControl>(); }

void PropAutopilot::Update() {
    if (propCon == nullptr || propCon->curHavePropId == 0) {
        thinkLeft_ = -1.0f;
        return;
    }
    const bool paused = GameData::Instance != nullptr && GameData::Instance->IsPause();
    // The held-item button is locked during a speed-up and the robot form.
    if (paused || propCon->isSpeedUp || propCon->isShapeShift) {
        // Leaving thinkLeft_ untouched freezes the wait, which later goes on where it stopped.
        return;
    }
    if (thinkLeft_ < 0.0f) {
        thinkLeft_ = engine::Random::Range(minThinkSeconds, maxThinkSeconds);
    }
    thinkLeft_ -= engine::Time::deltaTime();
    if (thinkLeft_ > 0.0f) {
        return;
    }
    // Reset before the use, so that the next item draws its own wait.
    thinkLeft_ = -1.0f;
    propCon->UseCurProp();
    if (ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->SetPropIcon("");
    }
}
