// A named object pool ("ItemPool", "SceneParticlePool" ...): spawns instances of named templates,
// takes them back, and hands the same instances out again instead of building new ones. The pool
// is a component; its object is the parent of the instances it holds, so a pool dies with its scene
// unless its object is kept across loads.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Pool : public Component {
public:
    // Makes an object of that name carrying a pool.
    static Pool* Create(const std::string& name, bool keepAcrossScenes = false);
    // The live pool of that name, or nothing (and one log line).
    static Pool* Get(std::string_view name);

    // Unknown template names log one line and yield nothing. The instance is placed and parented
    // before it becomes active, so its OnEnable sees where it is.
    GameObject* Spawn(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Spawn(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent = nullptr);
    // Deactivates the instance and keeps it for the next spawn of its template.
    void Despawn(GameObject* instance);
    void DespawnAll();
    bool IsSpawned(const GameObject* instance) const;
    // Builds instances ahead of time so the first spawns do not build.
    void Prewarm(std::string_view templateName, int count);

    int spawnedCount() const;
    // How many spawns built a new instance, and how many reused one.
    int createdCount() const { return createdCount_; }
    int reusedCount() const { return reusedCount_; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Instance {
        std::string templateName;
        std::weak_ptr<void> alive;
        bool spawned = false;
    };

    GameObject* Take(std::string_view templateName);

    std::map<const GameObject*, Instance> instances_;
    std::map<std::string, std::vector<GameObject*>, std::less<>> idle_;
    int createdCount_ = 0;
    int reusedCount_ = 0;
};

}  // namespace engine
