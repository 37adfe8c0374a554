/*
 * Keeps a table from scene names to builder functions and passes scene switches and the active
 * name on to the current Engine.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    // Created on first use, so scenes can be registered during static initialization of other
    // files.
    static std::map<std::string, SceneManager::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

// A name registered again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return Registry().contains(name); }

const SceneManager::Builder* SceneManager::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

std::shared_ptr<SceneLoad> SceneManager::LoadScene(const std::string& name) {
    return Engine::Current().RequestScene(name);
}

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().activeSceneName(); }

}  // namespace engine
