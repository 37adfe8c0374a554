/*
 * Moves the race camera through two stages, both stepped by FixedUpdate. ShowStartAnim records the
 * circle round the car and the start values, a delayed coroutine raises isStartAnim, and StepIntro
 * flies the half circle until it sets isStartRun, which lets Follow take over. SetSpeedUp and
 * SetChangeBig do not move the camera themselves: they tween followSpeed, angle, distance and
 * height, which Follow reads on each step.
 */
#include "race/CarCameraFollow.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "race/CarMove.h"
#include "race/PlayerCarControl.h"
#include "race/PropControlBase.h"
#include "race/RaceScreens.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The intro's circle uses 3.14 for pi, as the flight was tuned with it.
constexpr float kIntroPi = 3.14f;

// The rotation whose forward axis points along direction, with world up kept up.
glm::quat LookRotation(const glm::vec3& direction) {
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    // A direction straight up or down is parallel to world up, so the cross product is near zero
    // and normalizing it would give NaN; the X axis stands in. The direction itself must not be
    // zero, which is checked before both calls.
    if (glm::dot(right, right) < 1e-12f) {
        right = glm::vec3(1.0f, 0.0f, 0.0f);
    }
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, up, forward));
}

}  // namespace

CarCameraFollow* CarCameraFollow::Instance = nullptr;

void CarCameraFollow::Awake() {
    Instance = this;
    selfTrans = &transform();
}

void CarCameraFollow::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CarCameraFollow::Start() {
    FindTarget();
    isStartRun = false;
    // Past the fog's end nothing shows, so nothing there is drawn. The scenery has set the fog by
    // now (it is built with the road, before the first frame).
    if (auto* lens = gameObject().GetComponent<engine::Camera>()) {
        lens->farClipPlane = engine::RenderSettings::fogEnd;
    }
}

void CarCameraFollow::FindTarget() {
    if (PlayerCarControl::Instance == nullptr) {
        return;
    }
    engine::GameObject& car = PlayerCarControl::Instance->gameObject();
    target = &car.transform();
    carMove = car.GetComponent<CarMove>();
    propCon = car.GetComponent<PropControlBase>();
}

glm::vec3 CarCameraFollow::IntroPosition(float degrees, float atHeight) const {
    const float radians = degrees * kIntroPi / 180.0f;
    return {center.x + r * std::cos(radians), atHeight, center.z + r * std::sin(radians)};
}

void CarCameraFollow::ShowStartAnim() {
    if (target == nullptr) {
        FindTarget();
    }
    if (target != nullptr) {
        const glm::vec3 car = target->position();
        r = std::abs(distance);
        center = {car.x, car.y + height, car.z};
        // Start in front of the car on the side the road runs across, so the flight ends behind it.
        const float yaw = target->eulerAngles().y;
        // With yaw 0, m is 0 and base is 90, so startAngle is 90: the camera starts at +Z, ahead
        // of the car, and ends at 270, behind it. With yaw 90, base is -90 and the flight runs
        // from 0 to 180, along X.
        const float m = std::fmod(yaw, 180.0f);
        const float base = std::abs(m - 90.0f) > 80.0f ? 90.0f : -90.0f;
        startAngle = std::trunc((base + yaw) / 10.0f) * 10.0f;
        curAngle = startAngle;
        endAngle = startAngle + 180.0f;
        sHeight = kIntroStartHeight;
        sAngle = kIntroStartAngle;
        // These are the amounts to lose over the flight. With the car at y 0 and height 8.5,
        // xHeight is 1.5, so the camera sinks from 10 to 8.5.
        xHeight = kIntroStartHeight - center.y;
        xAngle = kIntroStartAngle - angle;
        cHeight = sHeight;
        cAngle = sAngle;
        selfTrans->SetPosition(IntroPosition(curAngle, sHeight));
        selfTrans->SetEulerAngles({sAngle, 270.0f - curAngle, 0.0f});
    }
    turnAngle = 0.0f;
    percent = 0.0f;
    RestartCoroutine("StartAnim", StartAnimAfterDelay());
}

engine::Routine CarCameraFollow::StartAnimAfterDelay() {
    co_await engine::Wait(kIntroDelaySeconds);
    isStartAnim = true;
}

void CarCameraFollow::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (isStartAnim) {
        StepIntro(dt);
        return;
    }
    if (isEndAnim || !isStartRun || target == nullptr) {
        return;
    }
    // The camera holds still while the car is thrown up, spinning or stunned.
    if (carMove != nullptr && (carMove->isCarExplode || carMove->isSliping || carMove->isLighting)) {
        return;
    }
    // Without a road direction there is nothing to normalize, so the camera is placed straight
    // behind the car instead.
    if (carMove == nullptr || carMove->curCenterMoveDir == glm::vec3(0.0f)) {
        SetupStartPos();
        return;
    }
    Follow(dt);
}

void CarCameraFollow::StepIntro(float dt) {
    // 180 degrees at 50 a second take 3.6 seconds. The cap makes the last step land exactly on the
    // end pose.
    turnAngle = std::min(turnAngle + kIntroDegreesPerSecond * dt, 180.0f);
    curAngle = startAngle + turnAngle;
    percent = std::min(turnAngle / 180.0f, 1.0f);
    cHeight = sHeight - xHeight * percent;
    cAngle = sAngle - xAngle * percent;
    // Without a target the angle still counts up, so the flight ends and the GameSkill screen
    // opens.
    if (target != nullptr) {
        selfTrans->SetPosition(IntroPosition(curAngle, cHeight));
        selfTrans->SetEulerAngles({cAngle, 270.0f - curAngle, 0.0f});
    }
    if (turnAngle >= 180.0f) {
        isStartAnim = false;
        isStartRun = true;
        if (RaceScreens::Instance != nullptr) {
            RaceScreens::Instance->ShowModule(UISceneModuleType::GameSkill);
        }
    }
}

void CarCameraFollow::Follow(float dt) {
    targetVec = glm::normalize(carMove->curCenterMoveDir);
    // Flattened after normalizing, so on a slope it is shorter than 1: a direction of (0, 0.6,
    // 0.8) with distance -10 puts the camera 8 units behind.
    targetVec.y = 0.0f;
    targetPos = target->position() + targetVec * distance + glm::vec3(0.0f, height, 0.0f);
    // The step time, not the frame's: the follow feels the same at any frame rate.
    posCamera = glm::mix(selfTrans->position(), targetPos, std::clamp(followSpeed * dt, 0.0f, 1.0f));
    selfTrans->SetPosition(posCamera);
    if (shakeFlag) {
        // The shake is added after the follow step and stays in the transform, so the next step
        // starts its blend from the shaken position.
        posCamera += selfTrans->right() * shakeRandom_.Range(-shakeValue, shakeValue);
        selfTrans->SetPosition(posCamera);
    }
    playerQua = LookRotation(carMove->curCenterMoveDir);
    const glm::vec3 euler = engine::Transform::ToEuler(playerQua);
    // Only the heading and roll come from the road; the pitch is taken from angle, so hills do not
    // tilt the view.
    rotateCamera = {angle, euler.y, euler.z};
    selfTrans->SetRotation(glm::slerp(selfTrans->rotation(), engine::Transform::Euler(rotateCamera),
                                      std::clamp(5.0f * dt, 0.0f, 1.0f)));
}

void CarCameraFollow::SetupStartPos() {
    if (target == nullptr) {
        return;
    }
    targetVec = target->forward();
    targetVec.y = 0.0f;
    if (glm::dot(targetVec, targetVec) < 1e-12f) {
        return;
    }
    selfTrans->SetPosition(target->position() + targetVec * distance + glm::vec3(0.0f, height, 0.0f));
    const glm::vec3 euler = engine::Transform::ToEuler(LookRotation(targetVec));
    selfTrans->SetEulerAngles({angle, euler.y, euler.z});
}

// Killing the tween with the same id keeps two tweens from writing one field. The lambdas hold a
// raw pointer into this component, so the tween is linked to its life token.
void CarCameraFollow::TweenFloat(float* field, float to, float seconds, const char* id) {
    engine::Tweens::KillById(id);
    engine::Tweens::To([field] { return *field; }, [field](float value) { *field = value; }, to, seconds)
        .SetId(id)
        .SetLink(lifeToken());
}

void CarCameraFollow::SetSpeedUp(bool speedUp) {
    isSpeedUp = speedUp;
    // The car pulls away from the camera while it speeds, and the camera catches up after.
    TweenFloat(&followSpeed, speedUp ? 10.0f : 20.0f, speedUp ? 0.2f : 1.0f, "CameraFollowSpeed");
}

void CarCameraFollow::SetChangeBig(bool changeBig) {
    isChangeBig = changeBig;
    TweenFloat(&angle, changeBig ? 15.0f : 10.0f, 0.3f, "CameraAngle");
    TweenFloat(&distance, changeBig ? -15.1f : -12.1f, 0.3f, "CameraDistance");
    TweenFloat(&height, changeBig ? 10.55f : 6.55f, 0.3f, "CameraHeight");
}

// A new hit replaces the strength and time of a running shake rather than adding to them.
void CarCameraFollow::ActiveShake(float time, float value) {
    shakeValue = value;
    shakeTime = time;
    if (isActiveAndEnabled()) {
        RestartCoroutine("Shake", Shake());
    }
}

// Counts shakeTime down once per frame, while Follow reads shakeFlag on physics steps. The time
// runs on even when the camera is holding still.
engine::Routine CarCameraFollow::Shake() {
    shakeFlag = true;
    while (shakeTime > 0.0f) {
        shakeTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    shakeFlag = false;
}

void CarCameraFollow::SetSpeedUpEffect(bool isShow) {
    isSpeedUpEffectShown = isShow;
    if (SpeedUpEffectGO != nullptr) {
        SpeedUpEffectGO->SetActive(isShow);
    }
}

void CarCameraFollow::SetLightingEffect(bool isShow) {
    isLightingEffectShown = isShow;
    if (LightingEffectGO != nullptr) {
        LightingEffectGO->SetActive(isShow);
    }
}
