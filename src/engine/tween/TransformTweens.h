// Tweens of a transform's placement. Each is linked to its object, so destroying the object ends
// the tween, and targets the transform, so Tweens::KillByTarget(&transform) stops them all.
#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

inline Tween DOMove(Transform& transform, const glm::vec3& to, float durationSeconds) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, to, durationSeconds)
        .SetTarget(t)
        .SetLink(t->gameObject().lifeToken());
}

inline Tween DOLocalMove(Transform& transform, const glm::vec3& to, float durationSeconds) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, to,
                      durationSeconds)
        .SetTarget(t)
        .SetLink(t->gameObject().lifeToken());
}

inline Tween DOScale(Transform& transform, const glm::vec3& to, float durationSeconds) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, to,
                      durationSeconds)
        .SetTarget(t)
        .SetLink(t->gameObject().lifeToken());
}

inline Tween DOScale(Transform& transform, float to, float durationSeconds) {
    return DOScale(transform, glm::vec3(to), durationSeconds);
}

// Turns to the given local Euler angles (degrees), interpolating the angles themselves.
inline Tween DOLocalRotate(Transform& transform, const glm::vec3& toDegrees, float durationSeconds) {
    Transform* t = &transform;
    return Tweens::To([t] { return t->localEulerAngles(); }, [t](glm::vec3 v) { t->SetLocalEulerAngles(v); },
                      toDegrees, durationSeconds)
        .SetTarget(t)
        .SetLink(t->gameObject().lifeToken());
}

}  // namespace engine
