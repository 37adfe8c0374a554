// The player's car controller: starts the player's car, announces each new lap (and the sound of the
// last laps), and gives the race screen the progress along the race.
#pragma once

#include "engine/Component.h"

class CarMove;
class CarParticleControl;
class PropControlBase;

class PlayerCarControl : public engine::Component {
public:
    static PlayerCarControl* Instance;

    CarMove* carMove = nullptr;
    PropControlBase* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    // The lap number announced last.
    int preCircleCount = 1;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    // Progress for the race screen's bar: -1 in the elimination model, the fraction of the current
    // lap in the endless mode, else the fraction of the race.
    float GetPathPercent() const;
};
