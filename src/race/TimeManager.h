// The race's unpaused clock: frame time summed while the race is not paused, for the scrolling
// textures of the road and scenery.
#pragma once

#include "engine/Component.h"

class TimeManager : public engine::Component {
public:
    static TimeManager* Instance;

    float RealTotaleTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
