/*
 * Owns the game objects and drives their components from waking to destruction. Activity changes
 * go through ComponentActivityChanged, which wakes, starts or stops a component, or queues it
 * while a build is open. Running components sit in per-tick lists and remember their slot in each;
 * RunList calls only started ones, so RunPendingStarts must run before a new component gets its
 * updates. Destroy requests wait in queues until FlushDestroyed, so a callback can request
 * destruction without freeing objects in the middle of a pass.
 */
#include "engine/World.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace engine {

World::World() = default;

// Tears down while the queues and routines still exist, because OnDisable and OnDestroy callbacks
// may call back into the world.
World::~World() { DestroyAll(); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // worldIndex_ must equal the object's place in objects_; DestroyNow uses it to remove without
    // searching.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        raw->transform().SetParent(parent, false);
    }
    return raw;
}

// Appends to out without clearing it.
void World::RootObjects(std::vector<GameObject*>& out) const {
    for (const auto& object : objects_) {
        if (object->transform().parent() == nullptr) {
            out.push_back(object.get());
        }
    }
}

// The first segment names an active root and the rest is looked up below it. If that lookup fails,
// the next root of the same name is tried, so "/Car/Body" can be found under a second "Car" when
// the first has no "Body".
GameObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->transform().parent() != nullptr || !object->activeInHierarchy() ||
            object->name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object.get();
        }
        Transform* found = object->transform().Find(path.substr(slash + 1));
        if (found != nullptr && found->gameObject().activeInHierarchy()) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && object->CompareTag(tag) && !object->isDestroyed()) {
            return object.get();
        }
    }
    return nullptr;
}

void World::EndBuild() {
    // Builds nest: an inner EndBuild only lowers the depth, and the outermost one wakes the queue.
    // A call with no open build does nothing.
    if (buildDepth_ == 0 || --buildDepth_ > 0) {
        return;
    }
    // Waking may build more (a template spawning another); those are handled in the same pass.
    for (size_t i = 0; i < wakeQueue_.size(); ++i) {
        // Indexed because waking can grow the queue and move its storage. An Awake that closes a
        // build of its own walks the queue from the start and clears it, which ends this loop;
        // components already handled are not woken or started twice.
        ComponentActivityChanged(*wakeQueue_[i]);
    }
    wakeQueue_.clear();
}

void World::Wake(Component& component) {
    // Set before the call, so an activity change made inside Awake cannot run it a second time.
    component.awoken_ = true;
    component.Awake();
}

// Safe to call repeatedly: it compares the wanted state with running_ and acts only on a
// difference. Dead components are ignored, so nothing in OnDestroy can start them again.
void World::ComponentActivityChanged(Component& component) {
    if (component.dead_) {
        return;
    }
    if (buildDepth_ > 0) {
        wakeQueue_.push_back(&component);
        return;
    }
    GameObject& object = *component.gameObject_;
    // Awake depends only on the object being active: a disabled component on an active object
    // still wakes but gets no OnEnable.
    if (object.activeInHierarchy_ && !component.awoken_) {
        Wake(component);
    }
    // Evaluated after Wake, because Awake may have changed the enabled or active state.
    const bool shouldRun = component.enabled_ && object.activeInHierarchy_ && component.awoken_;
    if (shouldRun && !component.running_) {
        StartRunning(component);
    } else if (!shouldRun && component.running_) {
        StopRunning(component);
    }
}

void World::StartRunning(Component& component) {
    // The state and the lists are complete before OnEnable runs, so an OnEnable that disables its
    // component goes through a normal StopRunning.
    component.running_ = true;
    if (component.usesFixedUpdate_) {
        List(component, Tick::Fixed);
    }
    if (component.usesUpdate_) {
        List(component, Tick::Update);
    }
    if (component.usesLateUpdate_) {
        List(component, Tick::Late);
    }
    // startQueued_ prevents a second entry when a component is disabled and enabled again before
    // its Start; started_ limits Start to once in its life.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.push_back(&component);
    }
    component.OnEnable();
}

// Leaves a pending start in the queue; RunPendingStarts skips it while the component is not
// running. Routines stop here, but invokes are cancelled only on destruction.
void World::StopRunning(Component& component) {
    component.running_ = false;
    Unlist(component, Tick::Fixed);
    Unlist(component, Tick::Update);
    Unlist(component, Tick::Late);
    routines_.StopAll(component);
    component.OnDisable();
}

std::vector<Component*>& World::ListFor(Tick tick) {
    switch (tick) {
    case Tick::Fixed:
        return fixedList_;
    case Tick::Update:
        return updateList_;
    case Tick::Late:
        break;
    }
    return lateList_;
}

int& World::SlotFor(Component& component, Tick tick) {
    switch (tick) {
    case Tick::Fixed:
        return component.fixedSlot_;
    case Tick::Update:
        return component.updateSlot_;
    case Tick::Late:
        break;
    }
    return component.lateSlot_;
}

void World::List(Component& component, Tick tick) {
    int& slot = SlotFor(component, tick);
    // A slot of -1 means unlisted; any other value is the index in that tick's list.
    if (slot >= 0) {
        return;
    }
    auto& list = ListFor(tick);
    slot = static_cast<int>(list.size());
    list.push_back(&component);
}

void World::Unlist(Component& component, Tick tick) {
    int& slot = SlotFor(component, tick);
    if (slot < 0) {
        return;
    }
    // Leave a hole; the list is compacted after the pass that walks it, so walking stays safe.
    ListFor(tick)[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    switch (tick) {
    case Tick::Fixed:
        fixedHoles_ = true;
        break;
    case Tick::Update:
        updateHoles_ = true;
        break;
    case Tick::Late:
        lateHoles_ = true;
        break;
    }
}

// Closes the holes in place and keeps the call order: [A, null, B] becomes [A, B] and B's slot
// goes from 2 to 1. Without the slot update a later Unlist would blank the wrong entry.
void World::CompactList(Tick tick) {
    bool& holes = tick == Tick::Fixed ? fixedHoles_ : (tick == Tick::Update ? updateHoles_ : lateHoles_);
    if (!holes) {
        return;
    }
    auto& list = ListFor(tick);
    size_t kept = 0;
    for (Component* component : list) {
        if (component != nullptr) {
            SlotFor(*component, tick) = static_cast<int>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);
    holes = false;
}

template <typename Call>
void World::RunList(Tick tick, Call call) {
    auto& list = ListFor(tick);
    // Components listed during the pass get their first call next time.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, since a call may list more components and move the storage.
        Component* component = list[i];
        // Components waiting for Start are passed over but keep their place.
        if (component == nullptr || !component->started_) {
            continue;
        }
        // The uses flag is read after the call, so once it is off the component leaves this list
        // and costs nothing more. If the call already stopped the component, Unlist finds slot -1
        // and returns.
        if (!call(*component)) {
            Unlist(*component, tick);
        }
    }
    CompactList(tick);
}

void World::RunPendingStarts() {
    while (!startQueue_.empty()) {
        // The two lists trade places and both keep their room; a Start that queues more lands in
        // the other one and runs in the next round.
        startingNow_.clear();
        startingNow_.swap(startQueue_);
        for (Component* component : startingNow_) {
            // Cleared even when Start is skipped, so a component that was stopped meanwhile can
            // queue again when it next runs.
            component->startQueued_ = false;
            if (component->running_ && !component->started_) {
                component->started_ = true;
                component->Start();
            }
        }
    }
}

void World::RunFixedUpdate() {
    RunList(Tick::Fixed, [](Component& component) {
        component.FixedUpdate();
        return component.usesFixedUpdate_;
    });
}

void World::RunUpdate() {
    RunList(Tick::Update, [](Component& component) {
        component.Update();
        return component.usesUpdate_;
    });
}

void World::RunLateUpdate() {
    RunList(Tick::Late, [](Component& component) {
        component.LateUpdate();
        return component.usesLateUpdate_;
    });
}

void World::RequestDestroy(GameObject& object) {
    // Marking covers the whole subtree, so a request for a child of an already requested object
    // adds no entry. A child requested before its parent does leave both in the queue.
    if (object.destroyRequested_) {
        return;
    }
    destroyQueue_.push_back(&object);
    MarkDestroyRequested(object);
}

void World::MarkDestroyRequested(GameObject& object) {
    object.destroyRequested_ = true;
    for (Transform* child : object.transform().children()) {
        MarkDestroyRequested(child->gameObject());
    }
}

void World::RequestDestroy(Component& component) {
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        // Swapping into a local batch lets requests made during OnDestroy collect in the member
        // queue for the next round.
        components.swap(componentDestroyQueue_);
        for (Component* component : components) {
            DestroyComponentNow(*component);
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        // An object queued under another queued one may already be gone with its parent.
        std::vector<std::weak_ptr<void>> alive;
        alive.reserve(objects.size());
        for (GameObject* object : objects) {
            alive.push_back(object->lifeToken());
        }
        for (size_t i = 0; i < objects.size(); ++i) {
            // DestroyNow removes dying objects from destroyQueue_ but not from this local batch,
            // so the token must be checked before the pointer is used.
            if (!alive[i].expired()) {
                DestroyNow(*objects[i]);
            }
        }
    }
}

// Runs OnDisable if the component is running, then OnDestroy if it ever woke, then drops it from
// the queues and finally from its owner. A component its owner no longer holds is ignored.
void World::DestroyComponentNow(Component& component) {
    GameObject& owner = *component.gameObject_;
    auto found = std::find_if(owner.components_.begin(), owner.components_.end(),
                              [&](const auto& held) { return held.get() == &component; });
    if (found == owner.components_.end()) {
        return;
    }
    if (component.running_) {
        StopRunning(component);
    }
    // Set before OnDestroy so that activity changes made there cannot wake or start the component
    // again.
    component.dead_ = true;
    if (component.awoken_) {
        component.OnDestroy();
    }
    // Repeated after StopRunning because OnDestroy may have started new routines.
    routines_.StopAll(component);
    routines_.CancelInvokes(component);
    // These queues hold raw pointers and must forget the component before it is freed.
    std::erase(startQueue_, &component);
    std::erase(wakeQueue_, &component);
    std::erase(componentDestroyQueue_, &component);
    // OnDestroy may have added components and moved the vector; find the slot again.
    found = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const auto& held) { return held.get() == &component; });
    owner.components_.erase(found);
}

namespace {
// Lists a parent before its descendants; DestroyNow walks the result backwards to remove children
// first.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectSubtree(child->gameObject(), out);
    }
}
}  // namespace

// Destroys the whole subtree at once: all OnDisable calls, then all OnDestroy calls, then removal
// from the world. Callbacks therefore still find the other objects of the tree in memory.
void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Marked up front, so destroy requests from callbacks for these objects are not queued again.
    for (GameObject* node : subtree) {
        node->destroyRequested_ = true;
    }
    // Every component is disabled before any is destroyed, as when the whole tree goes away.
    for (GameObject* node : subtree) {
        // The size is read each round because a callback may add components to the node.
        for (size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            if (component.running_) {
                StopRunning(component);
            }
        }
    }
    for (GameObject* node : subtree) {
        for (size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            if (component.dead_) {
                continue;
            }
            component.destroyRequested_ = true;
            component.dead_ = true;
            if (component.awoken_) {
                component.OnDestroy();
            }
            routines_.StopAll(component);
            routines_.CancelInvokes(component);
            std::erase(startQueue_, &component);
            std::erase(wakeQueue_, &component);
            std::erase(componentDestroyQueue_, &component);
        }
    }
    // A surviving parent must lose its pointer to this object before the memory goes.
    object.transform().DetachFromParent();
    // OnDestroy may have hung new children on the dying tree; they go with it.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (size_t n = subtree.size(); n-- > 0;) {
        GameObject* node = subtree[n];
        std::erase(destroyQueue_, node);
        // The flag spares a search of the moved list for transforms that are not in it; the rest
        // must leave it before they are freed.
        if (node->transform().moveQueued_) {
            std::erase(movedTransforms_, &node->transform());
        }
        const size_t index = node->worldIndex_;
        // Swap the last object into the freed place so removal stays constant time.
        if (index + 1 != objects_.size()) {
            // With five objects and index 1 freed, the object at 4 moves to 1 and takes that
            // worldIndex_. Order in objects_ is therefore not creation order, which affects which
            // match Find and FindWithTag return first.
            objects_[index].swap(objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
    }
}

// Only the root's persistent_ flag counts: children share their root's fate. Roots created by
// OnDestroy during the pass are not in the snapshot and remain.
void World::DestroySceneObjects() {
    std::vector<GameObject*> roots;
    RootObjects(roots);
    std::vector<std::weak_ptr<void>> tokens;
    for (GameObject* root : roots) {
        tokens.push_back(root->lifeToken());
    }
    for (size_t i = 0; i < roots.size(); ++i) {
        // The token comes first, because an earlier root's callbacks may have freed this one and
        // persistent_ could not be read.
        if (!tokens[i].expired() && !roots[i]->persistent_) {
            DestroyNow(*roots[i]);
        }
    }
}

// Unlike DestroySceneObjects, this takes persistent objects too.
void World::DestroyAll() {
    // OnDestroy may create objects; keep going until none are left.
    while (!objects_.empty()) {
        std::vector<GameObject*> roots;
        RootObjects(roots);
        // Without a root no round could make progress, so the loop stops and the clear below drops
        // what is left.
        if (roots.empty()) {
            break;
        }
        std::vector<std::weak_ptr<void>> tokens;
        tokens.reserve(roots.size());
        for (GameObject* root : roots) {
            tokens.push_back(root->lifeToken());
        }
        for (size_t i = 0; i < roots.size(); ++i) {
            if (!tokens[i].expired()) {
                DestroyNow(*roots[i]);
            }
        }
    }
    objects_.clear();
    movedTransforms_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
}

// Swapping hands the caller's old buffer to the world, so both keep their capacity from one call
// to the next. Clearing moveQueued_ lets the next change report the transform again.
void World::TakeMovedTransforms(std::vector<Transform*>& out) {
    out.clear();
    out.swap(movedTransforms_);
    for (Transform* transform : out) {
        transform->moveQueued_ = false;
    }
}

// Indexes are checked against the current sizes because a callback may create objects or
// components; those appended behind the current position are visited too, if running.
void World::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        for (size_t c = 0; c < objects_[i]->components_.size(); ++c) {
            if (objects_[i]->components_[c]->running_) {
                objects_[i]->components_[c]->OnApplicationPause(paused);
            }
        }
    }
}

void World::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        for (size_t c = 0; c < objects_[i]->components_.size(); ++c) {
            if (objects_[i]->components_[c]->running_) {
                objects_[i]->components_[c]->OnApplicationFocus(focused);
            }
        }
    }
}

// Tells running components only and destroys nothing itself; teardown is left to DestroyAll.
void World::SendApplicationQuit() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        for (size_t c = 0; c < objects_[i]->components_.size(); ++c) {
            if (objects_[i]->components_[c]->running_) {
                objects_[i]->components_[c]->OnApplicationQuit();
            }
        }
    }
}

}  // namespace engine
