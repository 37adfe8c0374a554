// The chase camera: the intro flight half-way round the player's car before the start, then the
// follow, the shake on hits and the screen effects while speeding. The visible part comes with the
// renderer; this keeps the intro's timing (0.2 s, then 180 degrees at 50 degrees a second, then the
// start countdown opens) and the effect and shake flags the race switches.
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}

class CarMove;
class PropControlBase;

class CarCameraFollow : public engine::Component {
public:
    static CarCameraFollow* Instance;

    float angle = 20.0f;
    float distance = -10.0f;
    float height = 8.5f;
    float followSpeed = 20.0f;
    engine::Transform* target = nullptr;
    PropControlBase* propCon = nullptr;
    CarMove* carMove = nullptr;
    bool isStartRun = false;
    bool isStartAnim = false;
    bool isEndAnim = false;
    bool shakeFlag = false;
    float shakeValue = 0.0f;
    float shakeTime = 0.0f;
    float turnAngle = 0.0f;
    float percent = 0.0f;
    bool isSpeedUp = false;
    bool isChangeBig = false;
    bool isSpeedUpEffectShown = false;
    bool isLightingEffectShown = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void ShowStartAnim();
    void ShowEndAnim() {}
    void SetSpeedUp(bool speedUp) { isSpeedUp = speedUp; }
    void SetChangeBig(bool changeBig) { isChangeBig = changeBig; }
    void ActiveShake(float time, float value);
    void SetSpeedUpEffect(bool isShow) { isSpeedUpEffectShown = isShow; }
    void SetLightingEffect(bool isShow) { isLightingEffectShown = isShow; }

private:
    engine::Routine StartAnimAfterDelay();
    engine::Routine Shake();
};
