/*
 * Keeps a proxy with the last measured shape for each registered collider and files it in one of
 * four lists: attached to a body, in the grid, too large for the grid, or mesh. A step moves the
 * bodies, syncs the proxies, finds overlapping pairs that include a trigger, and sends
 * OnTriggerEnter for pairs absent from the step before. Ray and sphere queries search the same
 * lists, but only rays look at meshes. Proxies are referred to by index because their vector can
 * grow; freed slots are reused, so a serial tells a new occupant from the old one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Queries and bodies whose bounds cover more cells than this test every grid collider instead.
constexpr int64_t kMaxQueryCells = 1024;

// A local static is built on first use, so it is ready whenever the first world is constructed.
std::vector<PhysicsWorld*>& Registry() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// Bit-exact comparison in one go; a difference only costs a new measurement.
template <typename T>
bool SameBits(const T& a, const T& b) {
    // Bitwise, 0.0 and -0.0 differ, while a NaN with unchanged bits counts as equal and does not
    // force a new measurement each time.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Puts the smaller serial in the upper half, so both orders give one key: serials 7 and 3 make 3
// in the upper 32 bits and 7 in the lower, as do 3 and 7.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (static_cast<uint64_t>(a) << 32) | b : (static_cast<uint64_t>(b) << 32) | a;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(&world) { Registry().push_back(this); }

PhysicsWorld::~PhysicsWorld() {
    std::erase(Registry(), this);
    // Whatever is still registered must not call back into a dead world.
    for (Proxy& proxy : proxies_) {
        if (proxy.collider != nullptr) {
            proxy.collider->physics_ = nullptr;
            proxy.collider->proxy_ = -1;
        }
    }
    for (Rigidbody* body : bodies_) {
        body->physics_ = nullptr;
        body->slot_ = -1;
    }
}

// Searches from the newest entry, so the latest physics world made for a world wins. The result is
// null when there is none, and a collider enabled then stays unregistered.
PhysicsWorld* PhysicsWorld::Of(const World& world) {
    const auto& worlds = Registry();
    for (auto it = worlds.rbegin(); it != worlds.rend(); ++it) {
        if ((*it)->world_ == &world) {
            return *it;
        }
    }
    return nullptr;
}

// Starts at the collider's own object and goes up. A disabled or destroyed body does not end the
// search; a usable one further up is still found.
Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    for (const Transform* node = &collider.transform(); node != nullptr; node = node->parent()) {
        for (const auto& component : node->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body != nullptr && body->isActiveAndEnabled() && !body->isDestroyed()) {
                return body;
            }
        }
    }
    return nullptr;
}

uint32_t PhysicsWorld::NextStamp() {
    // When the counter wraps to 0, old marks could match new stamps and hide colliders from a
    // search. All marks are cleared and counting restarts at 1, so 0 means not visited.
    if (++stamp_ == 0) {
        for (Proxy& proxy : proxies_) {
            proxy.stamp = 0;
        }
        stamp_ = 1;
    }
    return stamp_;
}

void PhysicsWorld::Register(Collider& collider) {
    // A collider belongs to one physics world at a time; registering it again changes nothing.
    if (collider.physics_ != nullptr) {
        return;
    }
    int index;
    if (!freeProxies_.empty()) {
        index = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        index = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.object = &collider.gameObject();
    proxy.transform = &collider.transform();
    proxy.serial = nextSerial_++;
    // Skips 0 when the serials wrap around.
    if (nextSerial_ == 0) {
        nextSerial_ = 1;
    }
    collider.physics_ = this;
    collider.proxy_ = index;
    collider.transform().SetReportsMoves(true);
    Link(index);
    // Must come before Refresh: Remeasure recognises a mesh by its place and would otherwise file
    // it with the box and sphere colliders.
    if (dynamic_cast<MeshCollider*>(&collider) != nullptr) {
        MoveTo(index, Place::Mesh, {});
    }
    Refresh(index);
    // Queues one more look at the next sync, which catches fields or transforms changed after
    // registration.
    fresh_.emplace_back(index, proxy.serial);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.physics_ != this || collider.proxy_ < 0) {
        return;
    }
    const int index = collider.proxy_;
    // Both calls read the proxy's place, slot and transform, so they have to run before the proxy
    // is reset.
    RemoveFromPlace(index);
    Unlink(index);
    proxies_[static_cast<size_t>(index)] = Proxy{};
    freeProxies_.push_back(index);
    collider.physics_ = nullptr;
    collider.proxy_ = -1;
}

// Colliders on the same transform form a singly linked list of proxy indices, headed by
// firstCollider_ and ended by a negative index. SyncTransforms follows it from a moved transform
// to its colliders.
void PhysicsWorld::Link(int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    proxy.nextOnTransform = proxy.transform->firstCollider_;
    proxy.transform->firstCollider_ = index;
}

void PhysicsWorld::Unlink(int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    int& head = proxy.transform->firstCollider_;
    // The head has no predecessor to patch, so it is handled apart from the walk below.
    if (head == index) {
        head = proxy.nextOnTransform;
        return;
    }
    for (int i = head; i >= 0; i = proxies_[static_cast<size_t>(i)].nextOnTransform) {
        Proxy& previous = proxies_[static_cast<size_t>(i)];
        if (previous.nextOnTransform == index) {
            previous.nextOnTransform = proxy.nextOnTransform;
            return;
        }
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.physics_ != nullptr) {
        return;
    }
    body.physics_ = this;
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    // Colliders at or below this object may now belong to this body and have to move to the body
    // list.
    RefreshBodiesBelow(body.gameObject());
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.physics_ != this || body.slot_ < 0) {
        return;
    }
    const auto slot = static_cast<size_t>(body.slot_);
    // The last body fills the gap, so removal takes constant time. When the removed body is itself
    // the last, it is briefly given its own slot again, which is why slot_ is reset only
    // afterwards.
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = static_cast<int>(slot);
    bodies_.pop_back();
    body.physics_ = nullptr;
    body.slot_ = -1;
    // FindBody goes by isActiveAndEnabled, not by registration, so the body must already report
    // itself as disabled here, or the colliders would pick it again.
    RefreshBodiesBelow(body.gameObject());
}

// Marks the colliders of the whole subtree as needing a new body lookup. Those under a nearer body
// are refreshed too, and simply find that body again.
void PhysicsWorld::RefreshBodiesBelow(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider != nullptr && collider->physics_ == this && collider->proxy_ >= 0) {
            proxies_[static_cast<size_t>(collider->proxy_)].bodyStale = true;
            Refresh(collider->proxy_);
        }
    }
    for (Transform* child : object.transform().children()) {
        RefreshBodiesBelow(child->gameObject());
    }
}

std::vector<int>* PhysicsWorld::ListOf(Place place) {
    switch (place) {
    case Place::Grid:
        return &gridList_;
    case Place::Large:
        return &largeList_;
    case Place::Body:
        return &bodyList_;
    case Place::Mesh:
        return &meshList_;
    case Place::None:
        break;
    }
    return nullptr;
}

void PhysicsWorld::RemoveFromPlace(int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    if (proxy.place == Place::Grid) {
        grid_.Remove(index, proxy.cells);
    }
    // The last index fills the gap and its stored slot is corrected. Removing proxy 4 from the
    // list 4, 9, 6 leaves 6, 9, and proxy 6 now has slot 0. The proxy's own slot is reset last,
    // because it may be the one that was moved.
    if (std::vector<int>* list = ListOf(proxy.place)) {
        const auto slot = static_cast<size_t>(proxy.listSlot);
        (*list)[slot] = list->back();
        proxies_[static_cast<size_t>((*list)[slot])].listSlot = static_cast<int>(slot);
        list->pop_back();
    }
    proxy.place = Place::None;
    proxy.listSlot = -1;
}

// Keeps the list, the grid and the proxy in step. The stored cells must be the ones used for the
// insertion, since Remove is later given them to find the entries.
void PhysicsWorld::MoveTo(int index, Place place, const SpatialGrid::Range& cells) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    if (proxy.place == place) {
        // A collider that moved within the same cells costs no grid work.
        if (place == Place::Grid && !(proxy.cells == cells)) {
            grid_.Remove(index, proxy.cells);
            grid_.Insert(index, cells);
            proxy.cells = cells;
        }
        return;
    }
    RemoveFromPlace(index);
    proxy.place = place;
    if (std::vector<int>* list = ListOf(place)) {
        proxy.listSlot = static_cast<int>(list->size());
        list->push_back(index);
    }
    if (place == Place::Grid) {
        grid_.Insert(index, cells);
        proxy.cells = cells;
    }
}

bool PhysicsWorld::IsUnchanged(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Transform& placed = *proxy.transform;
    // The trigger flag and layer are copied before the comparison, since they can change without
    // any need for a new shape.
    proxy.isTrigger = collider.isTrigger;
    proxy.layerBit = Layers::Bit(proxy.object->layer());
    // The parent is compared as well because an object can change parents without its world matrix
    // changing, yet belong to another body afterwards.
    return !proxy.bodyStale && proxy.place != Place::None && placed.parent() == proxy.measuredParent &&
           SameBits(placed.localToWorldMatrix(), proxy.measuredMatrix) &&
           SameBits(collider.center, proxy.measuredCenter) && SameBits(collider.shapeSize(), proxy.measuredSize);
}

void PhysicsWorld::Refresh(int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    if (IsUnchanged(proxy)) {
        return;
    }
    Remeasure(index);
}

// Records what IsUnchanged compares against, looks up the body where needed, then rebuilds the
// shape and files the proxy by it.
void PhysicsWorld::Remeasure(int index) {
    Proxy& proxy = proxies_[static_cast<size_t>(index)];
    Collider& collider = *proxy.collider;
    const Transform& placed = *proxy.transform;
    const glm::mat4& matrix = placed.localToWorldMatrix();
    const glm::vec3 size = collider.shapeSize();
    proxy.measuredMatrix = matrix;
    proxy.measuredCenter = collider.center;
    proxy.measuredSize = size;
    proxy.measuredParent = placed.parent();
    const Transform* root = &placed;
    int depth = 0;
    while (root->parent() != nullptr) {
        root = root->parent();
        ++depth;
    }
    if (proxy.bodyStale || root != proxy.root || depth != proxy.depth) {
        proxy.body = FindBody(collider);
        proxy.root = root;
        proxy.depth = depth;
        proxy.bodyStale = false;
    }
    // A mesh has no shape to build and never leaves its list.
    if (proxy.place == Place::Mesh) {
        return;
    }
    collider.BuildShape(matrix, proxy.shape);
    // A collider with a body goes to the body list whatever its size, because FindPairs starts its
    // search from that list.
    if (proxy.body != nullptr) {
        MoveTo(index, Place::Body, {});
        return;
    }
    SpatialGrid::Range cells;
    // A collider without a cell range, or covering more than kMaxCellsPerEntry cells, goes to the
    // large list, where pair searches and queries test it directly.
    if (SpatialGrid::RangeOf(proxy.shape.boundsMin(), proxy.shape.boundsMax(), cells) &&
        cells.cellCount() <= SpatialGrid::kMaxCellsPerEntry) {
        MoveTo(index, Place::Grid, cells);
    } else {
        MoveTo(index, Place::Large, {});
    }
}

void PhysicsWorld::SyncTransforms() {
    // The still colliders (the items on the road) are measured again only after their transform
    // reported a move.
    for (const auto& [index, serial] : fresh_) {
        const Proxy& proxy = proxies_[static_cast<size_t>(index)];
        // The slot may have been freed or given to another collider since it was queued; the
        // serial shows whether it is still the same one.
        if (proxy.collider != nullptr && proxy.serial == serial) {
            Refresh(index);
        }
    }
    fresh_.clear();
    world_->TakeMovedTransforms(moved_);
    for (const Transform* transform : moved_) {
        // One object can carry several colliders, and a move affects them all.
        for (int i = transform->firstCollider_; i >= 0; i = proxies_[static_cast<size_t>(i)].nextOnTransform) {
            Refresh(i);
        }
    }
    // Bodies and oversized colliders are few; look at each (Refresh may move one to another list).
    scratch_.assign(bodyList_.begin(), bodyList_.end());
    scratch_.insert(scratch_.end(), largeList_.begin(), largeList_.end());
    for (const int index : scratch_) {
        if (proxies_[static_cast<size_t>(index)].collider != nullptr) {
            Refresh(index);
        }
    }
}

// The order matters: bodies move first, so that the sync measures their new positions and the
// pairs come from those. Handlers run last, when the pair search no longer uses the lists they may
// change.
void PhysicsWorld::PhysicsStep(float stepSeconds) {
    for (Rigidbody* body : bodies_) {
        body->Integrate(stepSeconds, gravity);
    }
    SyncTransforms();
    FindPairs();
    DeliverContacts();
}

// Visits grid colliders only; callers go through the body and large lists themselves. A collider
// can sit in several cells, and the stamp lets it through once, so NextStamp must be called before
// each search. Without it, colliders seen by the previous search would be skipped.
template <typename Visit>
void PhysicsWorld::ForEachNearBounds(const glm::vec3& min, const glm::vec3& max, Visit&& visit) {
    auto once = [&](int index) {
        Proxy& proxy = proxies_[static_cast<size_t>(index)];
        if (proxy.stamp != stamp_) {
            proxy.stamp = stamp_;
            visit(index);
        }
    };
    SpatialGrid::Range cells;
    if (SpatialGrid::RangeOf(min, max, cells) && cells.cellCount() <= kMaxQueryCells) {
        grid_.ForEachInRange(cells, once);
    } else {
        for (const int index : gridList_) {
            once(index);
        }
    }
}

void PhysicsWorld::TestPair(int a, int b) {
    const Proxy& first = proxies_[static_cast<size_t>(a)];
    const Proxy& second = proxies_[static_cast<size_t>(b)];
    // Cheapest test first: the trigger flags, then the bounds, then the exact shapes.
    if (!(first.isTrigger || second.isTrigger) || !first.shape.BoundsOverlap(second.shape) ||
        !first.shape.Overlaps(second.shape)) {
        return;
    }
    // The collider with the lower serial comes first, so the delivery order within a pair does not
    // depend on which side the search started from.
    if (first.serial < second.serial) {
        pairs_.push_back({PairKey(first.serial, second.serial), a, b});
    } else {
        pairs_.push_back({PairKey(first.serial, second.serial), b, a});
    }
}

// Starts from colliders with a body, so two colliders without one are never paired.
void PhysicsWorld::FindPairs() {
    pairs_.clear();
    for (size_t i = 0; i < bodyList_.size(); ++i) {
        const int a = bodyList_[i];
        const Proxy& body = proxies_[static_cast<size_t>(a)];
        // Each body collider needs its own stamp, since the same grid collider may touch several
        // of them.
        NextStamp();
        ForEachNearBounds(body.shape.boundsMin(), body.shape.boundsMax(), [&](int b) { TestPair(a, b); });
        for (const int b : largeList_) {
            TestPair(a, b);
        }
        // Starting at i + 1 tests each pair once: three entries give 0-1, 0-2 and 1-2. Colliders
        // of the same body are skipped.
        for (size_t j = i + 1; j < bodyList_.size(); ++j) {
            const int b = bodyList_[j];
            if (proxies_[static_cast<size_t>(b)].body != body.body) {
                TestPair(a, b);
            }
        }
    }
    // Sorting by key allows the single pass below and makes contacts arrive in order of serials,
    // not of list positions.
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

    contacts_.clear();
    size_t previous = 0;
    for (const Pair& pair : pairs_) {
        // Walks both sorted lists together and keeps only the new keys. With previous keys 3 and 8
        // and current keys 3, 5 and 8, only 5 becomes a contact.
        while (previous < previousKeys_.size() && previousKeys_[previous] < pair.key) {
            ++previous;
        }
        if (previous < previousKeys_.size() && previousKeys_[previous] == pair.key) {
            continue;
        }
        contacts_.push_back({pair.first, pair.second, proxies_[static_cast<size_t>(pair.first)].serial,
                             proxies_[static_cast<size_t>(pair.second)].serial});
    }
    // Remembers all current pairs, not just the new ones. A lasting overlap therefore reports
    // once, and a pair that parts for a step and meets again reports anew.
    previousKeys_.clear();
    for (const Pair& pair : pairs_) {
        previousKeys_.push_back(pair.key);
    }
}

// True while the slot still holds the collider from the time of the contact and neither it nor its
// object is destroyed.
bool PhysicsWorld::IsLive(int index, uint32_t serial) const {
    const Proxy& proxy = proxies_[static_cast<size_t>(index)];
    return proxy.collider != nullptr && proxy.serial == serial && !proxy.collider->isDestroyed() &&
           !proxy.collider->gameObject().isDestroyed();
}

bool PhysicsWorld::IsLive(const Contact& contact) const {
    return IsLive(contact.first, contact.firstSerial) && IsLive(contact.second, contact.secondSerial);
}

void PhysicsWorld::Send(GameObject& object, Collider& other) {
    const auto& components = object.components();
    // Components added by a handler get contacts from the next step on.
    const size_t count = components.size();
    // The second bound is for handlers that remove components and so shorten the list during the
    // loop.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isActiveAndEnabled() && !component.isDestroyed()) {
            component.OnTriggerEnter(other);
        }
    }
}

// Tells the collider's own object first, then the object of its body when that is a different one.
// The contact is checked again in between because the first round of handlers may have destroyed
// or disabled either collider.
void PhysicsWorld::DeliverSide(int self, int other, const Contact& contact) {
    if (!IsLive(contact)) {
        return;
    }
    Collider& selfCollider = *proxies_[static_cast<size_t>(self)].collider;
    Collider& otherCollider = *proxies_[static_cast<size_t>(other)].collider;
    GameObject& object = selfCollider.gameObject();
    Send(object, otherCollider);
    if (!IsLive(contact)) {
        return;
    }
    // Read only now, since the handlers just called may have changed the body.
    Rigidbody* body = proxies_[static_cast<size_t>(self)].body;
    if (body != nullptr && &body->gameObject() != &object) {
        Send(body->gameObject(), otherCollider);
    }
}

void PhysicsWorld::DeliverContacts() {
    // Handlers may register colliders (and so grow the proxies) or run queries; contacts hold
    // indices and serials, never references into the proxies.
    for (size_t i = 0; i < contacts_.size(); ++i) {
        const Contact contact = contacts_[i];
        // Both sides are told about each other, and DeliverSide checks the contact anew for the
        // second.
        DeliverSide(contact.first, contact.second, contact);
        DeliverSide(contact.second, contact.first, contact);
    }
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, RaycastHit& hit) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) {
        return false;
    }
    if (autoSyncTransforms) {
        SyncTransforms();
    }
    const glm::vec3 unit = direction / length;
    bool found = false;
    // Shrinks with each hit, so later colliders are tested against an ever shorter ray.
    float best = maxDistance;
    auto consider = [&](int index) {
        const Proxy& proxy = proxies_[static_cast<size_t>(index)];
        if ((proxy.layerBit & layerMask) == 0 ||
            !CollisionShape::RayHitsBounds(origin, unit, best, proxy.shape.boundsMin(), proxy.shape.boundsMax())) {
            return;
        }
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        // The first hit may lie exactly at maxDistance; after that only a strictly nearer one
        // replaces it, so ties keep the one found first.
        if (proxy.shape.Raycast(origin, unit, best, distance, normal) && (!found || distance < best)) {
            found = true;
            best = distance;
            hit.collider = proxy.collider;
            hit.distance = distance;
            hit.point = origin + unit * distance;
            hit.normal = normal;
        }
    };
    NextStamp();
    // Bodies and large colliders go first; a hit among them can shorten the grid walk below.
    for (const int index : bodyList_) {
        consider(index);
    }
    for (const int index : largeList_) {
        consider(index);
    }
    auto once = [&](int index) {
        Proxy& proxy = proxies_[static_cast<size_t>(index)];
        if (proxy.stamp != stamp_) {
            proxy.stamp = stamp_;
            consider(index);
        }
    };
    // Cells come nearest first: once a hit is nearer than the next cell, nothing further can beat it.
    const bool walked = grid_.ForEachAlongSegment(
        origin, unit, maxDistance, static_cast<int>(kMaxQueryCells),
        [&](float entryDistance) { return !found || entryDistance <= best; }, once);
    // The grid did not walk the segment, so its colliders are tested one by one.
    if (!walked) {
        for (const int index : gridList_) {
            consider(index);
        }
    }
    for (const int index : meshList_) {
        const Proxy& proxy = proxies_[static_cast<size_t>(index)];
        // Filled separately, so a mesh hit that does not win leaves the caller's hit unchanged.
        RaycastHit meshHit;
        if ((proxy.layerBit & layerMask) != 0 && proxy.collider->Raycast(origin, unit, best, meshHit) &&
            (!found || meshHit.distance < best)) {
            found = true;
            best = meshHit.distance;
            hit = meshHit;
        }
    }
    return found;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, layerMask, ignored);
}

// Tests with the full maxDistance throughout, since a near hit must not hide the ones behind it.
// The output is emptied even when the ray is refused.
int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             LayerMask layerMask, std::vector<RaycastHit>& out) {
    out.clear();
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) {
        return 0;
    }
    if (autoSyncTransforms) {
        SyncTransforms();
    }
    const glm::vec3 unit = direction / length;
    auto consider = [&](int index) {
        const Proxy& proxy = proxies_[static_cast<size_t>(index)];
        if ((proxy.layerBit & layerMask) == 0 ||
            !CollisionShape::RayHitsBounds(origin, unit, maxDistance, proxy.shape.boundsMin(),
                                           proxy.shape.boundsMax())) {
            return;
        }
        RaycastHit hit;
        glm::vec3 normal(0.0f);
        if (proxy.shape.Raycast(origin, unit, maxDistance, hit.distance, normal)) {
            hit.collider = proxy.collider;
            hit.point = origin + unit * hit.distance;
            hit.normal = normal;
            out.push_back(hit);
        }
    };
    NextStamp();
    for (const int index : bodyList_) {
        consider(index);
    }
    for (const int index : largeList_) {
        consider(index);
    }
    auto once = [&](int index) {
        Proxy& proxy = proxies_[static_cast<size_t>(index)];
        if (proxy.stamp != stamp_) {
            proxy.stamp = stamp_;
            consider(index);
        }
    };
    // The condition is constantly true, so the walk does not stop at a hit as the nearest-hit
    // search does.
    if (!grid_.ForEachAlongSegment(origin, unit, maxDistance, static_cast<int>(kMaxQueryCells),
                                   [](float) { return true; }, once)) {
        for (const int index : gridList_) {
            consider(index);
        }
    }
    for (const int index : meshList_) {
        const Proxy& proxy = proxies_[static_cast<size_t>(index)];
        RaycastHit hit;
        // Meshes have no measured shape or bounds in their proxy, so the collider casts the ray
        // itself.
        if ((proxy.layerBit & layerMask) != 0 && proxy.collider->Raycast(origin, unit, maxDistance, hit)) {
            out.push_back(hit);
        }
    }
    // std::sort needs no buffer, unlike a stable sort; equal distances come in search order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(out.size());
}

// Finds box and sphere colliders that touch or overlap the sphere; meshes are left out. A radius
// of 0 asks which colliders contain the point, while a negative or NaN radius finds nothing.
int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                                std::vector<Collider*>& out) {
    out.clear();
    if (!(radius >= 0.0f)) {
        return 0;
    }
    if (autoSyncTransforms) {
        SyncTransforms();
    }
    const glm::vec3 min = center - glm::vec3(radius);
    const glm::vec3 max = center + glm::vec3(radius);
    auto consider = [&](int index) {
        const Proxy& proxy = proxies_[static_cast<size_t>(index)];
        // The sphere's bounding box sorts out distant colliders before the exact test.
        if ((proxy.layerBit & layerMask) != 0 && proxy.shape.BoundsOverlap(min, max) &&
            proxy.shape.OverlapsSphere(center, radius)) {
            out.push_back(proxy.collider);
        }
    };
    // ForEachNearBounds skips whatever carries the current stamp, so a new one is needed here.
    NextStamp();
    for (const int index : bodyList_) {
        consider(index);
    }
    for (const int index : largeList_) {
        consider(index);
    }
    // Results are not sorted by distance: body colliders come first, then large ones, then those
    // from the grid.
    ForEachNearBounds(min, max, consider);
    return static_cast<int>(out.size());
}

}  // namespace engine
