// Small builders for physics tests: boxes, spheres and kinematic car bodies placed in the running
// engine's world, and a component that writes down every trigger contact it gets.
#pragma once

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

// Records "label<other" for each contact, then runs onEnter if set.
class ContactRecorder : public Component {
public:
    ContactRecorder(std::vector<std::string>& contacts, std::string label)
        : contacts_(&contacts), label_(std::move(label)) {}

    void OnTriggerEnter(Collider& other) override {
        contacts_->push_back(label_ + "<" + other.gameObject().name());
        if (onEnter) {
            onEnter(other);
        }
    }

    std::function<void(Collider&)> onEnter;

private:
    std::vector<std::string>* contacts_;
    std::string label_;
};

inline BoxCollider* AddBox(GameObject& object, bool isTrigger, const glm::vec3& size = glm::vec3(1.0f)) {
    auto* box = object.AddComponent<BoxCollider>();
    box->isTrigger = isTrigger;
    box->size = size;
    return box;
}

inline GameObject* MakeBox(const std::string& name, const glm::vec3& position, bool isTrigger = true,
                           const glm::vec3& size = glm::vec3(1.0f), Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    AddBox(*object, isTrigger, size);
    return object;
}

inline GameObject* MakeSphere(const std::string& name, const glm::vec3& position, float radius,
                              bool isTrigger = true) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = isTrigger;
    return object;
}

// A driving car: a box trigger with a kinematic body, as the game places its cars.
inline GameObject* MakeCar(const std::string& name, const glm::vec3& position,
                           const glm::vec3& size = glm::vec3(1.0f)) {
    GameObject* car = MakeBox(name, position, true, size);
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return car;
}

}  // namespace engine::testing
