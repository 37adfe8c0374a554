// Owns every game object and runs the components' lifecycle: the per-tick call lists, Start,
// deferred destruction, routines and delayed calls. One world per engine.
#pragma once

#include "engine/RoutineScheduler.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void RootObjects(std::vector<GameObject*>& out) const;
    size_t ObjectCount() const { return objects_.size(); }

    // While a build scope is open, new components are not woken; closing the outermost scope wakes
    // them in the order they were added (Awake then OnEnable for each). Templates and scenes are
    // built inside one, so their fields are set before Awake, as a designer's template would be.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool isBuilding() const { return buildDepth_ > 0; }

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Destroys at once every root object that is not kept across scene loads.
    void DestroySceneObjects();
    // Destroys everything (engine shutdown).
    void DestroyAll();

    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    RoutineScheduler& routines() { return routines_; }
    double time() const { return time_; }
    uint64_t frame() const { return frame_; }
    void SetClock(double time, uint64_t frame) {
        time_ = time;
        frame_ = frame;
    }

    // Transforms that report moves and changed since the last TakeMovedTransforms.
    void QueueMoved(Transform& transform) { movedTransforms_.push_back(&transform); }
    // Hands over the moved transforms (clearing their queued mark) and starts a new list.
    void TakeMovedTransforms(std::vector<Transform*>& out);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

private:
    friend class GameObject;
    friend class Component;

    enum class Tick { Fixed, Update, Late };

    // Lifecycle transitions of one component.
    void Wake(Component& component);
    void ComponentActivityChanged(Component& component);
    void StartRunning(Component& component);
    void StopRunning(Component& component);
    void List(Component& component, Tick tick);
    void Unlist(Component& component, Tick tick);
    std::vector<Component*>& ListFor(Tick tick);
    static int& SlotFor(Component& component, Tick tick);
    template <typename Call>
    void RunList(Tick tick, Call call);
    void CompactList(Tick tick);
    void DestroyNow(GameObject& object);
    static void MarkDestroyRequested(GameObject& object);
    void DestroyComponentNow(Component& component);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    bool fixedHoles_ = false;
    bool updateHoles_ = false;
    bool lateHoles_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startingNow_;
    std::vector<Component*> wakeQueue_;
    // Children being walked by GameObject::RefreshActivity, nested walks stacked on top.
    std::vector<Transform*> activityStack_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Transform*> movedTransforms_;
    RoutineScheduler routines_;
    int buildDepth_ = 0;
    double time_ = 0.0;
    uint64_t frame_ = 0;
};

}  // namespace engine
