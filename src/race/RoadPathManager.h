// The race road: a closed loop of control points from the road table, smoothed into a dense
// polyline and measured. Every position on the road is a pair (distance along the loop from its
// first point, lateral offset from the centre line, positive to the left of travel), turned into
// a world point by GetPointByLen. Also loads the road and scenery models of the level.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class RoadPathManager : public engine::Component {
public:
    static constexpr int kSamplesPerControlPoint = 100;

    static RoadPathManager* Instance;

    // When set, the road is not chosen from the player's data: pathId, pathModelName and sceneName
    // keep the values the scene gave. The race scene clears it so the road follows the level.
    bool isTest = true;
    int curLevel = 0;
    std::vector<glm::vec3> smoothPointList;
    std::vector<glm::vec3> origPointList;
    bool isShowDebugLine = true;
    bool isRefresh = false;
    std::string sceneName;
    std::string pathModelName;
    int pathId = 0;
    float pathLen = 0.0f;
    std::vector<float> pointLenInPath;
    int wujinPathId = 1;
    std::vector<glm::vec3> origPointArray;
    engine::Transform* roadTrans = nullptr;
    engine::GameObject* roadModel = nullptr;
    engine::GameObject* sceneModel = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Chooses (unless isTest) and builds the road, then loads its models.
    void Init();
    // The road of a level, or of a random endless-mode variant.
    void ChooseRoad(bool endlessMode, int selectedLevel);
    // Builds the closed, smoothed, measured loop of the road table row pathId.
    void BuildLoop();

    // World position at road distance len and lateral offset. Allocation-free and logarithmic in
    // the polyline's length: called several times per car every physics step.
    glm::vec3 GetPointByLen(float len, float offset) const;
    // The centre-line point and the point at offset at one road distance, found with one lookup:
    // the same points as GetPointByLen(len, 0) and GetPointByLen(len, offset).
    void GetCentreAndPointByLen(float len, float offset, glm::vec3& centre, glm::vec3& atOffset) const;
    glm::vec3 GetPointByPercent(float percent) const;
    void CalPahtLen();

    void LoadPathModel(const std::string& name);
    void LoadSceneModel(const std::string& name);
    void DestoryResource();

    // Authoring aids for the road model: collision meshes for ray casts, and re-centring each
    // smoothed point between the road's side walls.
    void AddMeshCollider();
    void RemoveMeshCollider();
    void AdjustPointHorizontal();
    // Every node under root with a mesh renderer and no mesh collider gets one from its mesh,
    // breadth first; and the removal of every mesh collider under root, at once.
    static void AddMeshCollidersUnder(engine::Transform& root, bool convex);
    static void RemoveMeshCollidersUnder(engine::Transform& root);
    // The point between the two walls a ray from each side meets, or nothing when either misses.
    static bool CentreBetweenWalls(const engine::Component& asker, const glm::vec3& point, const glm::vec3& side,
                                   glm::vec3& centre);

    // Uniform Catmull-Rom smoothing with kSamplesPerControlPoint samples per input point; a list
    // that ends where it starts is treated as a closed loop. Fewer than two points give nothing.
    static void SmoothPath(const std::vector<glm::vec3>& points, std::vector<glm::vec3>& smoothed);

private:
    void BuildSegmentIndex();
    size_t SegmentAt(float len) const;

    std::vector<uint32_t> segmentIndex_;
    float bucketsPerUnit_ = 0.0f;
    float inversePathLen_ = 0.0f;
};
