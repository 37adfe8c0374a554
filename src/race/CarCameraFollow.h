// The chase camera. Before the start it flies half-way round the player's car (0.2 s after the
// race scene is ready, 180 degrees at 50 degrees a second, sinking to the follow height and
// tilting to the follow pitch) and then opens the start countdown. From then on it follows the
// car along the road direction every physics step, holds still while the car is thrown up,
// spinning or stunned, shakes on hits, drops back while the car speeds up, pulls out while the car
// is big, and shows the screen effects of speeding and of the lightning. A camera lens on the same
// object draws no farther than the fog's end.
#pragma once

#include "engine/Component.h"
#include "engine/Random.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarMove;
class PropControlBase;

class CarCameraFollow : public engine::Component {
public:
    static CarCameraFollow* Instance;

    // Degrees per second of the intro flight, and its delay.
    static constexpr float kIntroDegreesPerSecond = 50.0f;
    static constexpr float kIntroDelaySeconds = 0.2f;
    // The world height the intro starts at, and its starting pitch.
    static constexpr float kIntroStartHeight = 10.0f;
    static constexpr float kIntroStartAngle = 20.0f;

    float angle = 20.0f;
    float distance = -10.0f;
    float height = 8.5f;
    float followSpeed = 20.0f;
    glm::vec3 rotateCamera{0.0f};
    engine::GameObject* SpeedUpEffectGO = nullptr;
    engine::GameObject* LightingEffectGO = nullptr;
    engine::Transform* target = nullptr;
    glm::vec3 targetVec{0.0f};
    glm::vec3 targetPos{0.0f};
    glm::quat playerQua{1.0f, 0.0f, 0.0f, 0.0f};
    PropControlBase* propCon = nullptr;
    CarMove* carMove = nullptr;
    glm::vec3 posCamera{0.0f};
    bool isStartRun = false;
    engine::Transform* selfTrans = nullptr;
    bool shakeFlag = false;
    float shakeValue = 0.0f;
    float shakeTime = 0.0f;
    bool isStartAnim = false;
    float r = 0.0f;
    glm::vec3 center{0.0f};
    float turnAngle = 0.0f;
    float startAngle = 0.0f;
    float endAngle = 0.0f;
    float curAngle = 0.0f;
    float sHeight = 0.0f;
    float sAngle = 0.0f;
    float xHeight = 0.0f;
    float xAngle = 0.0f;
    float cHeight = 0.0f;
    float cAngle = 0.0f;
    float percent = 0.0f;
    bool isEndAnim = false;
    // What the race last asked for: the loose follow of a speed-up, the wide view of a big car,
    // and the two screen effects.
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
    void SetSpeedUp(bool speedUp);
    void SetChangeBig(bool changeBig);
    void ActiveShake(float time, float value);
    void SetSpeedUpEffect(bool isShow);
    void SetLightingEffect(bool isShow);
    void SetupStartPos();

    // Where the intro puts the camera at an angle round the circle (degrees), at a height.
    glm::vec3 IntroPosition(float degrees, float atHeight) const;

private:
    void FindTarget();
    void StepIntro(float dt);
    void Follow(float dt);
    void TweenFloat(float* field, float to, float seconds, const char* id);
    engine::Routine StartAnimAfterDelay();
    engine::Routine Shake();

    // The shake's own numbers: the camera never draws from the race's random source.
    engine::RandomSource shakeRandom_{0x5eed};
};
