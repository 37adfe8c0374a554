// A named object in the world: a transform in the object tree, an active flag, a tag, a layer and
// a list of components. Objects are owned by their world and destroyed at the end of the frame in
// which Destroy is called.
#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Makes an object in the current world, optionally as a child (keeping its local placement).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Finds an active object by its path from a root object: "UICanvas/MainInterface/StartBtn".
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool isDestroyed() const { return destroyRequested_; }
    // Kept across scene loads; applies to the object's root.
    void DontDestroyOnLoad();
    bool isPersistent() const;
    std::weak_ptr<void> lifeToken() const { return token_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->isDestroyed()) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->isDestroyed()) {
                out.push_back(typed);
            }
        }
    }

    // Depth first, this object included; inactive objects only when includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const Transform* child : transform_.children()) {
            if (T* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps (cleared first), so a repeated search keeps its room.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* node = &transform_; node != nullptr; node = node->parent()) {
            if (T* found = node->gameObject().template GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        GetComponents(out);
        for (const Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    // Recomputes whether this object and its descendants are active, after SetActive or SetParent,
    // and tells the components that started or stopped being active.
    void RefreshActivity();

    World* world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    // Place in the world's object list.
    size_t worldIndex_ = 0;
};

// Destroys the object (and its children) or the component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
