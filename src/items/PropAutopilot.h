// A development aid beside the race autopilot: it presses the held-item button for the player's
// car, a moment after an item was picked up, as a player would (not while the button is locked by
// a speed-up or the robot form). Only --autopilot switches it on.
#pragma once

#include "engine/Component.h"

class PropControl;

class PropAutopilot : public engine::Component {
public:
    // The moment it takes, drawn anew for every item, seconds.
    float minThinkSeconds = 0.5f;
    float maxThinkSeconds = 2.5f;

    PropControl* propCon = nullptr;

    void Start() override;
    void Update() override;

private:
    float thinkLeft_ = -1.0f;
};
