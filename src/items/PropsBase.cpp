/*
 * UseAbsorbAnim restarts one coroutine, so a new call replaces the pull in progress; each frame
 * then steps the item towards a moving goal until it is close or time runs out.
 */
#include "items/PropsBase.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <glm/gtx/compatibility.hpp>

void PropsBase::UseAbsorbAnim(engine::Transform& target, float delay, float /*offsetZ*/) {
    if (!isCanBeAbsorb || !gameObject().activeInHierarchy()) {
        return;
    }
    RestartCoroutine("Absorb", Absorb(&target, target.gameObject().lifeToken(), delay));
}

engine::Routine PropsBase::Absorb(engine::Transform* target, std::weak_ptr<void> targetAlive, float delay) {
    if (delay > 0.0f) {
        co_await engine::Wait(delay);
    }
    isUseAbsorbing = true;
    float elapsed = 0.0f;
    while (!targetAlive.expired()) {
        // The goal follows the car: a little above and ahead of it, in world axes.
        const glm::vec3 goal = target->position() + glm::vec3(0.0f, 1.5f, 2.0f);
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // Each frame covers a share of the remaining way: at dt 0.02 a fifth. The cap at 1 stops a
        // frame longer than 0.1 s from overshooting.
        const glm::vec3 moved = glm::lerp(transform().position(), goal, std::min(10.0f * dt, 1.0f));
        transform().SetPosition(moved);
        if (glm::distance(moved, goal) < kAbsorbCloseEnough || elapsed > kAbsorbSeconds) {
            isUseAbsorbing = false;
            GetItem(nullptr);
            co_return;
        }
        co_await engine::NextFrame();
    }
    // The target was destroyed during the pull, so nothing is delivered.
    isUseAbsorbing = false;
}
