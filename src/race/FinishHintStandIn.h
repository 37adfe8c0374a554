// Stands in for the race-end hint until the race screens exist: stays 3 s after a win and 2 s
// otherwise, then hides and runs the callback the race flow gave it.
#pragma once

#include "engine/Component.h"
#include "race/RaceScreens.h"

#include <functional>

class FinishHintStandIn : public engine::Component {
public:
    float modelDelayHideTime = 2.0f;
    RaceScreens::HintType hintType = RaceScreens::HintType::Fail;
    std::function<void()> HideHintTextEvent;
    bool isShowing = false;

    void InitData(RaceScreens::HintType type, std::function<void()> callback);
    void Show();
    void Hide();

private:
    engine::Routine HideHintIE();
};
