/*
 * Hands out instances of templates, taking idle ones before building more. Awake enters the pool
 * in a registry by object name, which Get searches and OnDestroy clears. instances_ records what
 * the pool built, with a life token and a spawned flag, while idle_ lists returned instances by
 * template. Spawn gets an instance from Take and activates it; Despawn reverses this and refills
 * idle_.
 */
#include "engine/Pool.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace engine {
namespace {
// The transparent comparison lets Get search with a string_view without building a string.
std::map<std::string, Pool*, std::less<>>& Pools() {
    static std::map<std::string, Pool*, std::less<>> pools;
    return pools;
}
}  // namespace

Pool* Pool::Create(const std::string& name, bool keepAcrossScenes) {
    GameObject* object = GameObject::Create(name);
    if (keepAcrossScenes) {
        object->DontDestroyOnLoad();
    }
    return object->AddComponent<Pool>();
}

Pool* Pool::Get(std::string_view name) {
    const auto found = Pools().find(name);
    if (found == Pools().end()) {
        Log::Info("No pool named '{}'", name);
        return nullptr;
    }
    return found->second;
}

void Pool::Awake() { Pools()[gameObject().name()] = this; }

void Pool::OnDestroy() {
    const auto found = Pools().find(gameObject().name());
    // A later pool of the same name replaces the entry in Awake, and that entry must survive when
    // the earlier pool goes.
    if (found != Pools().end() && found->second == this) {
        Pools().erase(found);
    }
}

GameObject* Pool::Take(std::string_view templateName) {
    const auto idle = idle_.find(templateName);
    if (idle != idle_.end()) {
        // The most recently returned instance is tried first. Those destroyed while idle are
        // dropped along with their records until a live one turns up or the list is empty.
        while (!idle->second.empty()) {
            GameObject* candidate = idle->second.back();
            idle->second.pop_back();
            const auto record = instances_.find(candidate);
            // The token is tested before candidate is dereferenced, since the object may already
            // be freed. isDestroyed catches one whose destruction is requested but still pending.
            if (record != instances_.end() && !record->second.alive.expired() && !candidate->isDestroyed()) {
                record->second.spawned = true;
                ++reusedCount_;
                return candidate;
            }
            if (record != instances_.end()) {
                instances_.erase(record);
            }
        }
    }
    GameObject* created = Templates::Instantiate(templateName);
    if (created == nullptr) {
        return nullptr;
    }
    ++createdCount_;
    // Assigning also replaces a stale record when a new object happens to get the address of a
    // freed one.
    instances_[created] = Instance{std::string(templateName), created->lifeToken(), true};
    return created;
}

GameObject* Pool::Spawn(std::string_view templateName, Transform* parent) {
    World& w = world();
    // Objects made during a build wake at its end, so a new instance has its parent by then. A
    // failed Take must still reach EndBuild, hence no early return.
    w.BeginBuild();
    GameObject* instance = Take(templateName);
    if (instance != nullptr) {
        instance->transform().SetParent(parent, false);
        instance->SetActive(true);
    }
    w.EndBuild();
    return instance;
}

GameObject* Pool::Spawn(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World& w = world();
    w.BeginBuild();
    GameObject* instance = Take(templateName);
    if (instance != nullptr) {
        instance->transform().SetParent(parent, false);
        instance->transform().SetPositionAndRotation(position, rotation);
        instance->SetActive(true);
    }
    w.EndBuild();
    return instance;
}

void Pool::Despawn(GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    const auto record = instances_.find(instance);
    if (record == instances_.end() || record->second.alive.expired()) {
        Log::Info("Pool '{}' was asked to take back '{}', which it did not spawn", gameObject().name(),
                  instance->name());
        return;
    }
    // A repeated Despawn stops here; otherwise the instance would be listed in idle_ twice and
    // could be handed to two callers.
    if (!record->second.spawned) {
        return;
    }
    // Cleared before SetActive, so a callback that despawns the same instance again returns at the
    // check above.
    record->second.spawned = false;
    instance->SetActive(false);
    instance->transform().SetParent(&transform(), false);
    idle_[record->second.templateName].push_back(instance);
}

void Pool::DespawnAll() {
    // Despawn can run callbacks that change instances_, so the objects are gathered before the
    // first one goes back.
    std::vector<GameObject*> spawned;
    for (auto& [object, record] : instances_) {
        if (record.spawned && !record.alive.expired()) {
            spawned.push_back(const_cast<GameObject*>(object));
        }
    }
    for (GameObject* object : spawned) {
        Despawn(object);
    }
}

bool Pool::IsSpawned(const GameObject* instance) const {
    const auto record = instances_.find(instance);
    return record != instances_.end() && record->second.spawned && !record->second.alive.expired();
}

void Pool::Prewarm(std::string_view templateName, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* created = Templates::Instantiate(templateName);
        if (created == nullptr) {
            return;
        }
        ++createdCount_;
        // Recorded as spawned so that Despawn accepts it and files it as idle. On a new pool,
        // prewarming 3 sets createdCount_ to 3, and the next 3 spawns of that template bring
        // reusedCount_ to 3.
        instances_[created] = Instance{std::string(templateName), created->lifeToken(), true};
        Despawn(created);
    }
}

int Pool::spawnedCount() const {
    int count = 0;
    for (const auto& [object, record] : instances_) {
        // The record of a destroyed instance can remain with spawned still true, so the token is
        // checked too: 3 spawned with 1 since destroyed counts as 2.
        count += record.spawned && !record.alive.expired() ? 1 : 0;
    }
    return count;
}

}  // namespace engine
