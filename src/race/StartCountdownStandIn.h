// Stands in for the start countdown screen until the race screens exist: four steps of 0.85 s
// (3, 2, 1, go), then the race starts.
#pragma once

#include "engine/Component.h"

class StartCountdownStandIn : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.85f;

    // Number of countdown steps.
    float Duration = 4.0f;
    // The step shown now: 3, 2, 1, then 0 for "go".
    int shownCount = -1;
    bool isShowing = false;

    void Show();

private:
    engine::Routine IEDelayHide();
};
