/*
 * Keeps a map from names to factories and runs a factory inside an open world build, so the
 * components it creates are queued and wake only after the root hangs under its parent.
 */
#include "engine/Templates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <map>

namespace engine {
namespace {
// A function-local static is built on first use, so Register can already run while another source
// file initializes its statics.
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
    static std::map<std::string, Templates::Factory, std::less<>> registry;
    return registry;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void Templates::Register(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

bool Templates::Has(std::string_view name) { return Registry().contains(name); }

void Templates::Unregister(std::string_view name) {
    const auto found = Registry().find(name);
    if (found != Registry().end()) {
        Registry().erase(found);
    }
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Info("No template named '{}'; register it with Templates::Register", name);
        return nullptr;
    }
    World& world = Engine::Current().world();
    world.BeginBuild();
    GameObject* root = found->second();
    if (root != nullptr && parent != nullptr) {
        root->transform().SetParent(parent, false);
    }
    // Runs even when the factory returned null, because every BeginBuild needs its EndBuild before
    // queued components can wake.
    world.EndBuild();
    if (root == nullptr) {
        Log::Info("Template '{}' built nothing", name);
    }
    return root;
}

}  // namespace engine
