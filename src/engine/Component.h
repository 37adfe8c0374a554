// A piece of behaviour attached to a game object. The engine calls its lifecycle methods in this
// order (see World for the details):
//   Awake        once, when the object is first active in the hierarchy (at AddComponent, or at the
//                end of the template or scene build that created it);
//   OnEnable     right after Awake, and whenever the component or its object becomes active again;
//   Start        once, before the first FixedUpdate or Update after it was first enabled;
//   FixedUpdate  every physics step (0.02 s), Update every frame, LateUpdate after all Updates;
//   OnDisable    when the component or its object stops being active, and before OnDestroy;
//   OnDestroy    once, at the end of the frame in which Destroy was called (only after Awake ran).
// Routines and delayed calls belong to the component: disabling it, deactivating its object or
// destroying it stops its routines; destroying it cancels its delayed calls.
#pragma once

#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyRequested_; }
    std::weak_ptr<void> lifeToken() const { return token_; }

    // Runs the routine at once up to its first wait; it goes on from there every frame until it
    // ends or is stopped. Needs an active, enabled owner (else logs and returns an empty handle).
    RoutineHandle StartCoroutine(Routine routine) { return StartCoroutine({}, std::move(routine)); }
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    // Stops every running routine of that name on this component, then starts the new one.
    RoutineHandle RestartCoroutine(std::string name, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(std::string_view name) const;

    // Calls action after delaySeconds of game time (and then every repeatSeconds when > 0).
    void Invoke(std::string name, float delaySeconds, std::function<void()> action);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-tick methods tell the world this component does not
    // use them, so it stops calling them.
    virtual void FixedUpdate() { usesFixedUpdate_ = false; }
    virtual void Update() { usesUpdate_ = false; }
    virtual void LateUpdate() { usesLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class RoutineScheduler;
    friend class World;

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // True while the component is counted as enabled and active (between OnEnable and OnDisable).
    bool running_ = false;
    bool destroyRequested_ = false;
    // Set just before OnDestroy; a dead component gets no more calls.
    bool dead_ = false;
    bool usesFixedUpdate_ = true;
    bool usesUpdate_ = true;
    bool usesLateUpdate_ = true;
    int routineCount_ = 0;
    // Places in the world's per-tick call lists, -1 when not listed.
    int fixedSlot_ = -1;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
};

}  // namespace engine
