// A component that writes every lifecycle call it gets into a shared list, for order tests.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace engine::testing {

class EventRecorder : public Component {
public:
    // The list is kept by address and not owned, so it must outlive the component. Declaring it
    // before the Engine ensures that, as locals are destroyed in reverse order.
    explicit EventRecorder(std::vector<std::string>& events, std::string label = "c")
        : events_(&events), label_(std::move(label)) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    int value = 0;

private:
    // Entries read "label.call", such as "c.Awake", so recorders with different labels can share
    // one list and still be told apart.
    void Record(const char* what) { events_->push_back(label_ + "." + what); }

    std::vector<std::string>* events_;
    std::string label_;
};

}  // namespace engine::testing
