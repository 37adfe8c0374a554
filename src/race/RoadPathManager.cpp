/*
 * Turns a road table row into a measured loop that other code queries by distance and lateral
 * offset. Data flows one way: ChooseRoad picks the ids and names, BuildLoop closes the control
 * points and smooths them, CalPahtLen measures the samples, and BuildSegmentIndex prepares the
 * lookup that SegmentAt uses. smoothPointList and pointLenInPath run in parallel, so a change in
 * the number of samples needs a new measurement before lookups work. The collider and wall methods
 * adjust points by ray casts against the road model.
 */
#include "race/RoadPathManager.h"

#include "data/GameLevelData.h"
#include "data/PlayerData.h"
#include "data/RoadData.h"
#include "data/WuJingScenepathData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>

RoadPathManager* RoadPathManager::Instance = nullptr;

void RoadPathManager::Awake() {
    Instance = this;
    Init();
}

// Takes the shared pointer again, so the road enabled last is the one others find.
void RoadPathManager::OnEnable() { Instance = this; }

void RoadPathManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void RoadPathManager::Update() {
    // Designer's aid: ticking isRefresh rebuilds the road from the (reloaded) tables.
    if (isRefresh) {
        Instance = this;
        // Cleared before the rebuild, so one tick gives one rebuild rather than one per frame.
        isRefresh = false;
        Init();
        engine::Log::Info("refresh road path");
    }
}

// The order matters: ChooseRoad sets pathId for BuildLoop and the two model names for the loaders.
// With isTest set, the values already in the fields are used.
void RoadPathManager::Init() {
    if (!isTest) {
        PlayerData& player = PlayerData::Instance();
        ChooseRoad(player.IsWuJinGameMode(), player.GetSelectedLevel());
    }
    BuildLoop();
    LoadPathModel(pathModelName);
    LoadSceneModel(sceneName);
}

void RoadPathManager::ChooseRoad(bool endlessMode, int selectedLevel) {
    if (endlessMode) {
        const WuJingScenepathData& variants = WuJingScenepathData::Instance();
        wujinPathId = engine::Random::Range(1, variants.GetDataRow());
        pathModelName = variants.GetPathModelName(wujinPathId);
        pathId = variants.GetPathID(wujinPathId);
        sceneName = variants.GetSceneName(wujinPathId);
        // Returns before the level lookup, so curLevel keeps its former value in endless mode.
        return;
    }
    const GameLevelData& levels = GameLevelData::Instance();
    curLevel = selectedLevel;
    pathModelName = levels.GetRoadModelName(curLevel);
    const std::string& pointId = levels.GetRoadPointID(curLevel);
    // parsed stays 0 when the id does not begin with a number, and pathId then becomes 0.
    int parsed = 0;
    std::from_chars(pointId.data(), pointId.data() + pointId.size(), parsed);
    pathId = parsed;
    sceneName = levels.GetSceneType(curLevel);
}

// Old lengths are cleared first because CalPahtLen returns early on an empty road; otherwise the
// previous road's measurements would remain.
void RoadPathManager::BuildLoop() {
    origPointList.clear();
    smoothPointList.clear();
    pointLenInPath.clear();
    pathLen = 0.0f;
    const std::vector<glm::vec3> points = RoadData::Instance().GetPointList(pathId);
    // A loop needs at least two points; anything less leaves the road empty.
    if (points.size() >= 2) {
        origPointList.assign(points.begin(), points.end());
        // Repeating the first point closes the loop and is also how SmoothPath recognises it. Four
        // table points A B C D become A B C D A.
        origPointList.push_back(points.front());
    } else {
        engine::Log::Info("Road {} has fewer than two points in Data/RoadData; give it a real loop", pathId);
    }
    origPointArray = origPointList;
    SmoothPath(origPointList, smoothPointList);
    CalPahtLen();
}

void RoadPathManager::SmoothPath(const std::vector<glm::vec3>& points, std::vector<glm::vec3>& smoothed) {
    // smoothed must not be the same vector as points, since this would empty the input.
    smoothed.clear();
    const size_t n = points.size();
    if (n < 2) {
        return;
    }
    // c[1..n] are the points; c[0] and c[n+1] extend the ends, or wrap round on a closed loop so the
    // curve's direction is continuous through the start.
    std::vector<glm::vec3> c(n + 2);
    std::copy(points.begin(), points.end(), c.begin() + 1);
    // On an open path each extra point mirrors the neighbour through the end: ends at 0 and 10
    // give -10 before the first.
    c[0] = c[1] + (c[1] - c[2]);
    c[n + 1] = c[n] + (c[n] - c[n - 1]);
    if (c[1] == c[n]) {
        // On a closed loop c[1] and c[n] are the same place, so the neighbours across the seam are
        // c[n - 1] and c[2].
        c[0] = c[n - 1];
        c[n + 1] = c[2];
    }
    // Samples are spread evenly over the curve parameter, not over distance, which is why the
    // lengths are measured afterwards. Five points give 500 steps, so 501 samples over 4 sections.
    const size_t sampleCount = kSamplesPerControlPoint * n;
    const size_t sections = n - 1;
    smoothed.reserve(sampleCount + 1);
    for (size_t i = 0; i <= sampleCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleCount);
        const float scaled = t * static_cast<float>(sections);
        // k is the section and u the position within it. With five points, sample 250 has scaled =
        // 2, so k = 2, u = 0 and the result is exactly c[3], the third point. The last sample has
        // scaled = 4; the limit makes it k = 3, u = 1, which ends on the last point and keeps c[k
        // + 3] inside the array.
        const size_t k = std::min(static_cast<size_t>(std::floor(scaled)), sections - 1);
        const float u = scaled - static_cast<float>(k);
        const glm::vec3& a = c[k];
        const glm::vec3& b = c[k + 1];
        const glm::vec3& cc = c[k + 2];
        const glm::vec3& d = c[k + 3];
        smoothed.push_back(0.5f * ((-a + 3.0f * b - 3.0f * cc + d) * (u * u * u) +
                                   (2.0f * a - 5.0f * b + 4.0f * cc - d) * (u * u) + (-a + cc) * u + 2.0f * b));
    }
}

// Stores for each sample its distance from the start, so the first entry is 0 and the last equals
// pathLen. The values never decrease, which the lookup in SegmentAt depends on.
void RoadPathManager::CalPahtLen() {
    if (smoothPointList.size() <= 1) {
        return;
    }
    pointLenInPath.clear();
    pointLenInPath.reserve(smoothPointList.size());
    pointLenInPath.push_back(0.0f);
    pathLen = 0.0f;
    for (size_t i = 1; i < smoothPointList.size(); ++i) {
        pathLen += glm::distance(smoothPointList[i - 1], smoothPointList[i]);
        pointLenInPath.push_back(pathLen);
    }
    BuildSegmentIndex();
}

void RoadPathManager::BuildSegmentIndex() {
    // One bucket per point, each remembering the last segment that starts at or before the
    // bucket's distance; a lookup then starts there and moves a step or two at most.
    segmentIndex_.clear();
    const size_t count = pointLenInPath.size();
    if (count < 2 || pathLen <= 0.0f) {
        // With no length to divide by, zero here sends SegmentAt to its binary search.
        bucketsPerUnit_ = 0.0f;
        return;
    }
    // Example: lengths 0, 10, 20, 30, 40 give 5 / 40 = 0.125 buckets per unit, so each bucket
    // covers 8 units. Bucket 2 starts at 16 and stores segment 1, which begins at 10.
    bucketsPerUnit_ = static_cast<float>(count) / pathLen;
    inversePathLen_ = 1.0f / pathLen;
    segmentIndex_.resize(count);
    // Not reset between buckets: their starts only grow, so the whole index is built in one pass
    // over the lengths.
    size_t segment = 0;
    for (size_t bucket = 0; bucket < count; ++bucket) {
        const float start = static_cast<float>(bucket) / bucketsPerUnit_;
        while (segment + 2 < count && pointLenInPath[segment + 1] <= start) {
            ++segment;
        }
        segmentIndex_[bucket] = static_cast<uint32_t>(segment);
    }
}

size_t RoadPathManager::SegmentAt(float len) const {
    // The last segment start at or before len among segments 0 .. count - 2 (segment 0 before the
    // start of the loop), as a binary search over pointLenInPath would find it.
    const size_t count = pointLenInPath.size();
    // Needs at least one length, as count - 1 would wrap round on an empty list;
    // GetCentreAndPointByLen returns before that case.
    const float* lengths = pointLenInPath.data();
    // The size check rejects an index built for a different number of points, and the binary
    // search takes over.
    if (segmentIndex_.size() == count && bucketsPerUnit_ > 0.0f) {
        const float scaled = len * bucketsPerUnit_;
        const size_t bucket = scaled <= 0.0f ? 0 : std::min(static_cast<size_t>(scaled), count - 1);
        size_t segment = segmentIndex_[bucket];
        // With the lengths 0 to 40 above, len 22 falls in bucket 2, starts at segment 1 and steps
        // once to segment 2. The second loop steps back if rounding chose a bucket too far along.
        while (segment + 2 < count && lengths[segment + 1] <= len) {
            ++segment;
        }
        while (segment > 0 && lengths[segment] > len) {
            --segment;
        }
        return segment;
    }
    size_t lo = 0;
    size_t hi = count - 1;
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (len < lengths[mid]) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return lo;
}

glm::vec3 RoadPathManager::GetPointByLen(float len, float offset) const {
    glm::vec3 centre;
    glm::vec3 atOffset;
    GetCentreAndPointByLen(len, offset, centre, atOffset);
    return atOffset;
}

void RoadPathManager::GetCentreAndPointByLen(float len, float offset, glm::vec3& centre, glm::vec3& atOffset) const {
    const size_t count = pointLenInPath.size();
    // A road that is not measured, or whose lists differ in size, answers with its first point, or
    // the origin when it has none.
    if (count == 0 || count != smoothPointList.size()) {
        centre = atOffset = smoothPointList.empty() ? glm::vec3(0.0f) : smoothPointList.front();
        return;
    }
    // Beyond one loop the distance wraps; a negative one does not (it clamps to the start below).
    if (pathLen > 0.0f && len > pathLen) {
        // Same as subtracting whole loops one at a time, without the loop (or fmod's cost).
        len -= pathLen * std::floor(len * inversePathLen_);
    }
    const size_t i = SegmentAt(len);
    const size_t j = (i + 1) % count;
    const glm::vec3& from = smoothPointList[i];
    const glm::vec3& to = smoothPointList[j];
    const float segment = pointLenInPath[j] - pointLenInPath[i];
    // Samples at the same place give a zero-length segment, so t is 0 instead of a division by
    // zero. The clamp holds negative distances at the start.
    const float t = segment > 0.0f ? std::clamp((len - pointLenInPath[i]) / segment, 0.0f, 1.0f) : 0.0f;
    centre = from + (to - from) * t;
    atOffset = centre;
    if (offset != 0.0f) {
        // Left of travel: the direction turned a quarter to the left about the up axis.
        const glm::vec3 direction = to - from;
        const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        // Only x and z shift, so the height stays that of the centre line. Heading along +z, an
        // offset of 2 moves x by -2. A vertical segment has no sideways direction and leaves the
        // point on the centre line.
        if (horizontal > 0.0f) {
            atOffset.x += offset * (-direction.z / horizontal);
            atOffset.z += offset * (direction.x / horizontal);
        }
    }
}

glm::vec3 RoadPathManager::GetPointByPercent(float percent) const {
    // Percent is a fraction: 0.5 is halfway, anything above 1 stops at the end instead of
    // wrapping, and a negative value ends at the start.
    return GetPointByLen(std::min(percent, 1.0f) * pathLen, 0.0f);
}

void RoadPathManager::LoadPathModel(const std::string& name) {
    if (name.empty()) {
        return;
    }
    roadModel = engine::Templates::Instantiate("Road/" + name, &transform());
    // roadTrans follows roadModel, so it is null when nothing was instantiated and the collider
    // methods then do nothing.
    roadTrans = roadModel != nullptr ? &roadModel->transform() : nullptr;
}

void RoadPathManager::LoadSceneModel(const std::string& name) {
    if (name.empty()) {
        return;
    }
    sceneModel = engine::Templates::Instantiate("Environment/" + name, &transform());
}

void RoadPathManager::DestoryResource() {
    engine::Destroy(roadModel);
    engine::Destroy(sceneModel);
    // Cleared at once, so later calls such as AddMeshCollider do not reach a destroyed model.
    roadModel = nullptr;
    roadTrans = nullptr;
    sceneModel = nullptr;
}

void RoadPathManager::AddMeshCollidersUnder(engine::Transform& root, bool convex) {
    std::deque<engine::Transform*> queue{&root};
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        engine::GameObject& object = node->gameObject();
        auto* renderer = object.GetComponent<engine::MeshRenderer>();
        // Nodes that already have a collider are skipped, so running this twice adds nothing the
        // second time.
        const bool hasCollider = object.GetComponent<engine::MeshCollider>() != nullptr;
        if (renderer != nullptr && renderer->mesh != nullptr && !hasCollider) {
            auto* collider = object.AddComponent<engine::MeshCollider>();
            collider->convex = convex;
            collider->SetMesh(renderer->mesh->positions, renderer->mesh->indices);
        }
        for (engine::Transform* child : node->children()) {
            queue.push_back(child);
        }
    }
}

void RoadPathManager::RemoveMeshCollidersUnder(engine::Transform& root) {
    std::deque<engine::Transform*> queue{&root};
    std::vector<engine::MeshCollider*> colliders;
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        colliders.clear();
        node->gameObject().GetComponents(colliders);
        for (engine::MeshCollider* collider : colliders) {
            // Disabled now, so no ray meets it before it is gone at the end of the frame.
            collider->SetEnabled(false);
            engine::Destroy(collider);
        }
        for (engine::Transform* child : node->children()) {
            queue.push_back(child);
        }
    }
}

// side is expected to have unit length, as it is scaled by kReach. centre is written only when
// both walls are hit.
bool RoadPathManager::CentreBetweenWalls(const engine::Component& asker, const glm::vec3& point, const glm::vec3& side,
                                         glm::vec3& centre) {
    constexpr float kReach = 60.0f;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(asker.world());
    if (physics == nullptr) {
        return false;
    }
    engine::RaycastHit left;
    engine::RaycastHit right;
    // Each ray starts kReach out to one side and runs back to the point, so it meets the outermost
    // surface first. Hits at x = -4 and x = 6 give a centre at x = 1.
    const bool leftHit = physics->Raycast(point + side * kReach, -side, kReach, engine::Layers::kEverything, left);
    const bool rightHit = physics->Raycast(point - side * kReach, side, kReach, engine::Layers::kEverything, right);
    if (!leftHit || !rightHit) {
        return false;
    }
    centre = (left.point + right.point) * 0.5f;
    return true;
}

void RoadPathManager::AddMeshCollider() {
    if (roadTrans != nullptr) {
        AddMeshCollidersUnder(*roadTrans, true);
    }
}

void RoadPathManager::RemoveMeshCollider() {
    if (roadTrans != nullptr) {
        RemoveMeshCollidersUnder(*roadTrans);
    }
}

// Finds the walls by ray cast, so AddMeshCollider has to come first. Points without a usable
// direction or without both walls stay where they are.
void RoadPathManager::AdjustPointHorizontal() {
    // Sides come from the road as it was, so a point already moved does not tilt its neighbour's.
    const std::vector<glm::vec3> original = smoothPointList;
    for (size_t i = 1; i < original.size(); ++i) {
        const glm::vec3 direction = original[i] - original[i - 1];
        const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        if (horizontal <= 0.0f) {
            engine::Log::Info("Point check Error");
            continue;
        }
        const glm::vec3 side(-direction.z / horizontal, 0.0f, direction.x / horizontal);
        glm::vec3 centre;
        if (CentreBetweenWalls(*this, original[i], side, centre)) {
            smoothPointList[i] = centre;
        } else {
            engine::Log::Info("Point check Error");
        }
    }
}
