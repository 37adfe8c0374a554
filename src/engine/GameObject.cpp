/*
 * Keeps each object's cached activity in step with the tree, and passes creation, lookup and
 * destruction on to the world. SetActive changes only the object's own flag; RefreshActivity
 * combines it with the parent's state, reports a change to the world for each component, and then
 * descends to the children. Attach reports a new component through the same world call.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().world().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view path) { return Engine::Current().world().Find(path); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::Current().world().FindWithTag(tag); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    const Transform* parent = transform_.parent();
    // An object whose own flag is on stays inactive under an inactive parent, and becomes active
    // when that parent does, with its own flag untouched.
    const bool nowActive = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // Descendants depend on this object only through activeInHierarchy_, so an unchanged value
    // ends the walk here.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = nowActive;
    // Callbacks may add components or move children; walk by index and over a copy of the
    // children, kept on the world's shared stack so that spawning and pooling allocate nothing.
    for (size_t i = 0; i < components_.size(); ++i) {
        world_->ComponentActivityChanged(*components_[i]);
    }
    std::vector<Transform*>& stack = world_->activityStack_;
    const size_t base = stack.size();
    stack.insert(stack.end(), transform_.children().begin(), transform_.children().end());
    const size_t end = stack.size();
    // Nested calls push their children above end and cut back to their own base, so this range
    // stays intact. The stack may reallocate meanwhile, which is why it is read by index.
    for (size_t i = base; i < end; ++i) {
        Transform* child = stack[i];
        // A callback may have moved this child since the copy was made; its activity then depends
        // on another parent.
        if (child->parent() == &transform_) {
            child->gameObject().RefreshActivity();
        }
    }
    stack.resize(base);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.children()) {
        child->gameObject().SetLayerRecursively(layer);
    }
}

void GameObject::DontDestroyOnLoad() { transform_.root().gameObject().persistent_ = true; }

// Only the root's flag counts, so an object moved under another root takes on that root's setting.
bool GameObject::isPersistent() const {
    const Transform* node = &transform_;
    while (node->parent() != nullptr) {
        node = node->parent();
    }
    return node->gameObject().persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The owner and the list entry are set before the world is told, so the component is fully
    // attached when its activity is handled.
    attached.gameObject_ = this;
    components_.push_back(std::move(component));
    world_->ComponentActivityChanged(attached);
}

void Destroy(GameObject* object) {
    if (object != nullptr) {
        object->world().RequestDestroy(*object);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        component->world().RequestDestroy(*component);
    }
}

}  // namespace engine
