/*
 * Steers a car by asking its CarMove for new lateral offsets. Init must run first, as it fills the
 * pointers and the ray mask, starts the lane timer and sets the car running. Two paths then lead
 * to ChangeOffsetRand: the timer in ChangeLanes and the forward rays in FixedUpdate. Both hold
 * back while CarMove reports a lane change under way, so a change is not redirected halfway.
 */
#include "race/OpponenetCarControl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/PropControlBase.h"

void OpponenetCarControl::Init() {
    engine::GameObject& object = gameObject();
    selfTrans = &transform();
    carMove = object.GetComponent<CarMove>();
    propCon = object.GetComponent<PropControlBase>();
    carParticleCon = object.GetComponent<CarParticleControl>();
    carMask_ = engine::Layers::Mask({"ItemCar"});
    if (propCon != nullptr) {
        propCon->Init();
    }
    if (carParticleCon != nullptr) {
        carParticleCon->Init();
    }
    if (isActiveAndEnabled()) {
        RestartCoroutine("ChangeLanes", ChangeLanes());
    }
    if (carMove != nullptr) {
        carMove->StartRun();
    }
}

// The first timed change comes 9 to 12 seconds after the start: the fixed 6, then a pause of 3 to
// 6. A turn that falls during a lane change is skipped, not postponed.
engine::Routine OpponenetCarControl::ChangeLanes() {
    co_await engine::Wait(6.0f);
    while (true) {
        const float pause = engine::Random::Range(3.0f, 6.0f);
        co_await engine::Wait(pause);
        if (carMove != nullptr && !carMove->isChangeXOffset) {
            ChangeOffsetRand();
        }
    }
}

bool OpponenetCarControl::CastRay(const glm::vec3& origin, const glm::vec3& direction, float length,
                                  engine::LayerMask mask) const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world());
    return physics != nullptr && physics->Raycast(origin, direction, length, mask);
}

void OpponenetCarControl::FixedUpdate() {
    if (carMove == nullptr) {
        return;
    }
    // Casts on every fourth physics step only. The null check above also covers selfTrans, since
    // Init sets that before carMove.
    if (++checkForwarCount < 4) {
        return;
    }
    checkForwarCount = 0;
    if (carMove->isChangeXOffset) {
        return;
    }
    const glm::vec3 origin = selfTrans->position() + rayCheckUpOffset;
    const glm::vec3 right = selfTrans->right() * kRaySideOffset;
    const glm::vec3 forward = selfTrans->forward();
    // Two parallel rays, 0.7 to each side of the centre, also catch a car that is only partly in
    // the way.
    if (CastRay(origin - right, forward, kForwardRayLength, carMask_) ||
        CastRay(origin + right, forward, kForwardRayLength, carMask_)) {
        ChangeOffsetRand();
    }
}

void OpponenetCarControl::ChangeOffsetRand() {
    if (carMove == nullptr || selfTrans == nullptr) {
        return;
    }
    const glm::vec3 origin = selfTrans->position() + rayCheckUpOffset;
    const glm::vec3 right = selfTrans->right();
    // Unlike the forward rays, these accept every layer, so whatever they hit closes that side.
    const bool rightHit = CastRay(origin, right, kSideRayLength, engine::Layers::kEverything);
    const bool leftHit = CastRay(origin, -right, kSideRayLength, engine::Layers::kEverything);
    // The integer range leaves out its upper end, giving 2, 3 or 4.
    const int step = engine::Random::Range(2, 5);
    // Stays 0 when both sides are hit, and the car then keeps its offset.
    int move = 0;
    if (!rightHit && !leftHit) {
        move = engine::Random::Value() <= 0.5f ? -step : step;
    } else if (rightHit && !leftHit) {
        // Away from the car on the right, towards a larger offset.
        move = step;
    } else if (leftHit && !rightHit) {
        move = -step;
    }
    if (isDebug) {
        engine::Log::Info("checkOffsetRand {} {}", leftHit, rightHit);
    }
    if (move != 0) {
        carMove->ChangeOffsetTo(carMove->xOffset + static_cast<float>(move), false);
    }
}
