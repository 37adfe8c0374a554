/*
 * Runs a timed hint: InitData stores the duration and the callback, Show starts the wait, and Hide
 * closes the module and then runs the callback. InitData comes before Show, because the wait takes
 * its length from modelDelayHideTime.
 */
#include "race/FinishHintStandIn.h"

#include <utility>

void FinishHintStandIn::InitData(RaceScreens::HintType type, std::function<void()> callback) {
    hintType = type;
    if (type == RaceScreens::HintType::Win) {
        modelDelayHideTime = 3.0f;
    } else if (type != RaceScreens::HintType::Fail) {
        modelDelayHideTime = 2.0f;
    }
    HideHintTextEvent = std::move(callback);
}

void FinishHintStandIn::Show() {
    isShowing = true;
    RestartCoroutine("HideHintIE", HideHintIE());
}

engine::Routine FinishHintStandIn::HideHintIE() {
    co_await engine::Wait(modelDelayHideTime);
    Hide();
}

void FinishHintStandIn::Hide() {
    isShowing = false;
    // The hint module is closed before the callback runs, so a screen the callback opens follows
    // it.
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->HideModule(UISceneModuleType::HintInGame);
    }
    if (HideHintTextEvent) {
        // The callback may prepare the next hint, so it runs from a copy.
        const std::function<void()> callback = HideHintTextEvent;
        callback();
    }
}
