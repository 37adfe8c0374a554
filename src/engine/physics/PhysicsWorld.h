// The engine's collision world. Every physics step (after FixedUpdate) it integrates the
// non-kinematic rigid bodies, re-measures the colliders that moved or changed, finds the
// overlapping pairs and, after the search, delivers OnTriggerEnter once for each pair that started
// to overlap.
//
// A pair counts when at least one side is a trigger and at least one side belongs to a rigid body
// (on the collider's object or an ancestor); two colliders of the same body never meet. Colliders
// without a body sit in a grid over the ground plane, so only the ones near a body are tested.
//
// Delivery: each side's object gets OnTriggerEnter(other) on every enabled component, and so does
// the object of the side's rigid body when the body sits on an ancestor. Before each of these
// deliveries the pair is checked again: when an earlier delivery of the step disabled either
// collider, or deactivated or destroyed either object, the rest of the pair gets nothing. A pair
// that stays overlapping gets no second enter; it enters again after it separated, or after either
// collider was unregistered (disabled or deactivated) and registered again.
//
// Colliders with a body, and oversized ones, are looked at every step; the others (the items lying
// on the road) only when their transform reports a move, so a step costs the same however many
// items lie still. A collider is looked at again at the first step after it was registered, so
// settings made right after AddComponent count; later changes to a still collider's size, centre,
// trigger flag or layer take effect when it next moves or is enabled again.
//
// Queries see the colliders where the last physics step or SyncTransforms measured them (set
// autoSyncTransforms to measure before every query instead); mesh colliders, which only answer
// rays, are always tested where their object is now.
#pragma once

#include "engine/EngineSystem.h"
#include "engine/Layers.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialGrid.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

class PhysicsWorld : public EngineSystem {
public:
    // Every layer except "Ignore Raycast" (2).
    static constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the engine that owns that world of objects, or nothing.
    static PhysicsWorld* Of(const World& world);
    // The enabled rigid body on the collider's object or its nearest ancestor, or nothing.
    static Rigidbody* FindBody(const Collider& collider);

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool autoSyncTransforms = false;

    void PhysicsStep(float stepSeconds) override;
    // Re-measures, where its object is now, every collider that moved or changed.
    void SyncTransforms();

    // Nearest collider on the ray (triggers included) within maxDistance whose layer is in the
    // mask. The direction need not be unit length; a zero direction hits nothing.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                 RaycastHit& hit);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                 LayerMask layerMask = kDefaultRaycastLayers);
    // Every collider on the ray, once each, nearest first. Returns the count.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                   std::vector<RaycastHit>& out);
    // Replaces out with the box and sphere colliders that touch the sphere; allocates nothing once
    // out has room. Returns the count.
    int OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask, std::vector<Collider*>& out);

    size_t colliderCount() const { return proxies_.size() - freeProxies_.size(); }
    size_t rigidbodyCount() const { return bodies_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    // Where a registered collider is kept for the searches.
    enum class Place : uint8_t { None, Grid, Large, Body, Mesh };

    struct Proxy {
        // The fields read every step come first, together.
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        Transform* transform = nullptr;
        const Transform* measuredParent = nullptr;
        // What the shape was built from; while these stay the same the shape and cells do too.
        glm::mat4 measuredMatrix{0.0f};
        glm::vec3 measuredCenter{0.0f};
        glm::vec3 measuredSize{0.0f};
        LayerMask layerBit = 0;
        bool isTrigger = false;
        bool bodyStale = true;
        Place place = Place::None;
        // Unique per registration, so a collider that comes back is a new partner for its pairs.
        uint32_t serial = 0;
        uint32_t stamp = 0;
        int listSlot = -1;
        // The next collider on the same transform, or -1.
        int nextOnTransform = -1;
        Rigidbody* body = nullptr;
        // The body is looked up again when a body comes or goes below it, or when the collider
        // is re-measured under another root or at another depth.
        const Transform* root = nullptr;
        int depth = -1;
        SpatialGrid::Range cells;
        CollisionShape shape;
    };

    struct Pair {
        uint64_t key;
        int first;
        int second;
    };

    struct Contact {
        int first;
        int second;
        uint32_t firstSerial;
        uint32_t secondSerial;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    // Measures the collider unless nothing it depends on changed since the last time.
    void Refresh(int index);
    static bool IsUnchanged(Proxy& proxy);
    void Remeasure(int index);
    void MoveTo(int index, Place place, const SpatialGrid::Range& cells);
    void RemoveFromPlace(int index);
    std::vector<int>* ListOf(Place place);
    // After a body came or went, the colliders below it belong to someone else.
    void RefreshBodiesBelow(GameObject& object);

    void FindPairs();
    void TestPair(int a, int b);
    void DeliverContacts();
    bool IsLive(int index, uint32_t serial) const;
    bool IsLive(const Contact& contact) const;
    void DeliverSide(int self, int other, const Contact& contact);
    static void Send(GameObject& object, Collider& other);
    uint32_t NextStamp();

    template <typename Visit>
    void ForEachNearBounds(const glm::vec3& min, const glm::vec3& max, Visit&& visit);

    void Link(int index);
    void Unlink(int index);

    World* world_;
    std::vector<Proxy> proxies_;
    // The first collider registered on each transform that has any.
    std::vector<Transform*> moved_;
    // Registered since the last step: index and serial, looked at once more then.
    std::vector<std::pair<int, uint32_t>> fresh_;
    std::vector<int> scratch_;
    std::vector<int> freeProxies_;
    std::vector<int> gridList_;
    std::vector<int> largeList_;
    std::vector<int> bodyList_;
    std::vector<int> meshList_;
    std::vector<Rigidbody*> bodies_;
    SpatialGrid grid_;
    std::vector<Pair> pairs_;
    std::vector<uint64_t> previousKeys_;
    std::vector<Contact> contacts_;
    uint32_t nextSerial_ = 1;
    uint32_t stamp_ = 0;
};

}  // namespace engine
