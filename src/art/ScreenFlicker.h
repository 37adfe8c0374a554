// Makes a see-through surface flicker like lightning: its own material's alpha jumps between a
// bright flash and a faint glow a few times a second. Presentation only, per frame.
#pragma once

#include "engine/Component.h"

class ScreenFlicker : public engine::Component {
public:
    float brightAlpha = 0.35f;
    float faintAlpha = 0.08f;
    // Flashes per second.
    float rate = 7.0f;

    void OnEnable() override;
    void Update() override;

private:
    float time_ = 0.0f;
};
