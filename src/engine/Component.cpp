/*
 * Connects a component to its object's world: transforms come from the game object, while routines
 * and delayed calls are forwarded to the world's scheduler with this component as owner. Apart
 * from SetEnabled and a refused StartCoroutine, these methods dereference gameObject_ directly or
 * through world(), so the component must be attached first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

World& Component::world() const { return gameObject_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // An unattached component just stores the flag, as there is no world to notify yet.
    if (gameObject_ != nullptr) {
        world().ComponentActivityChanged(*this);
    }
}

// Reports the running state, not enabled_, which can be true while the object is inactive.
bool Component::isActiveAndEnabled() const { return running_; }

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
    // Checked before world() is touched, so an unattached component gets the log line and an empty
    // handle.
    if (!running_) {
        Log::Info("Routine '{}' not started: its object '{}' is inactive or its component disabled", name,
                  gameObject_ != nullptr ? gameObject_->name() : "");
        return {};
    }
    World& w = world();
    return w.routines().Start(*this, std::move(name), std::move(routine), w.time(), w.frame());
}

RoutineHandle Component::RestartCoroutine(std::string name, Routine routine) {
    // The old routine stops even if the new one is then refused because the component is not
    // running.
    StopCoroutine(name);
    return StartCoroutine(std::move(name), std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }

void Component::StopCoroutine(std::string_view name) { world().routines().Stop(*this, name); }

void Component::StopAllCoroutines() { world().routines().StopAll(*this); }

bool Component::IsCoroutineRunning(std::string_view name) const { return world().routines().IsRunning(*this, name); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
    // A repeat interval of 0 means the action runs once.
    InvokeRepeating(std::move(name), delaySeconds, 0.0f, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> action) {
    // Unlike StartCoroutine, this does not require a running component. The delay becomes an
    // absolute world time.
    World& w = world();
    w.routines().Invoke(*this, std::move(name), w.time() + delaySeconds, repeatSeconds, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { world().routines().CancelInvoke(*this, name); }

void Component::CancelInvoke() { world().routines().CancelInvokes(*this); }

bool Component::IsInvoking(std::string_view name) const { return world().routines().IsInvoking(*this, name); }

}  // namespace engine
