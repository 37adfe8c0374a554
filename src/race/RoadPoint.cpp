/*
 * Edits a road's control points, which are the child objects of this one. GetPointList gathers
 * them into pointTranList, and UpdateSmoothPath turns their positions into smoothPath, so they run
 * in that order. The two adjusting methods move the gathered points by ray casts against
 * roadModel, while GetSamplePoint replaces them with points taken along the curve. Each of these
 * three refreshes smoothPath at its end.
 */
#include "race/RoadPoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "race/RoadPathManager.h"

#include <cmath>
#include <string>

void RoadPoint::GetPointList() {
    pointTranList.clear();
    for (engine::Transform* child : transform().children()) {
        pointTranList.push_back(child);
    }
    if (isLoop && !pointTranList.empty()) {
        // The closing entry is the first child again, not a copy: three children give four
        // entries. SmoothPath then sees equal ends and treats the path as a loop.
        pointTranList.push_back(pointTranList.front());
    }
}

void RoadPoint::UpdateSmoothPath() {
    std::vector<glm::vec3> points;
    points.reserve(pointTranList.size());
    for (const engine::Transform* point : pointTranList) {
        points.push_back(point->position());
    }
    RoadPathManager::SmoothPath(points, smoothPath);
}

void RoadPoint::AdjustPointVetical() {
    if (roadModel == nullptr) {
        return;
    }
    RoadPathManager::AddMeshCollidersUnder(*roadModel, true);
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world());
    for (engine::Transform* point : pointTranList) {
        if (physics == nullptr) {
            // Leaves the loop rather than the method, so the path is still refreshed and the
            // colliders removed.
            break;
        }
        const glm::vec3 at = point->position();
        engine::RaycastHit up;
        engine::RaycastHit down;
        const bool upHit = physics->Raycast(at, glm::vec3(0, 1, 0), engine::PhysicsWorld::kInfinity,
                                            engine::Layers::kEverything, up);
        const bool downHit = physics->Raycast(at, glm::vec3(0, -1, 0), engine::PhysicsWorld::kInfinity,
                                              engine::Layers::kEverything, down);
        if (upHit && downHit) {
            // The nearer surface wins: with 3 above and 1.5 below, the point drops. Equal
            // distances also choose the lower one, and a point with no hit stays put.
            point->SetPosition(up.distance < down.distance ? up.point : down.point);
        } else if (upHit) {
            point->SetPosition(up.point);
        } else if (downHit) {
            point->SetPosition(down.point);
        }
    }
    UpdateSmoothPath();
    RoadPathManager::RemoveMeshCollidersUnder(*roadModel);
}

void RoadPoint::AdjustPointHorizontal() {
    if (roadModel == nullptr) {
        return;
    }
    RoadPathManager::AddMeshCollidersUnder(*roadModel, false);
    // Directions come from the positions before any move, so shifting one point does not turn the
    // side direction of the next.
    std::vector<glm::vec3> original;
    for (const engine::Transform* point : pointTranList) {
        original.push_back(point->position());
    }
    // The first entry has no predecessor to give a direction. On a loop the first child is still
    // moved, because it is also the last entry.
    for (size_t i = 1; i < pointTranList.size(); ++i) {
        const glm::vec3 direction = original[i] - original[i - 1];
        const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        glm::vec3 centre;
        if (horizontal > 0.0f &&
            RoadPathManager::CentreBetweenWalls(*this, original[i],
                                                glm::vec3(-direction.z / horizontal, 0.0f, direction.x / horizontal),
                                                centre)) {
            pointTranList[i]->SetPosition(centre);
        } else {
            engine::Log::Info("Point check Error");
        }
    }
    UpdateSmoothPath();
    RoadPathManager::RemoveMeshCollidersUnder(*roadModel);
}

void RoadPoint::AddPoint(const char* prefix, size_t index, const glm::vec3& position) {
    engine::GameObject* point = engine::GameObject::Create(prefix + std::to_string(index), &transform());
    point->transform().SetPosition(position);
}

void RoadPoint::GetSamplePoint() {
    // The old points leave the tree now, so the new list holds only the new ones.
    const std::vector<engine::Transform*> old = transform().children();
    // Walks a copy, since detaching a child changes the list of children.
    for (engine::Transform* child : old) {
        child->SetParent(nullptr);
        engine::Destroy(&child->gameObject());
    }
    // The curve is the only source of the new points, so UpdateSmoothPath must have run before;
    // with an empty smoothPath no points are left.
    if (!smoothPath.empty()) {
        AddPoint("Point", 0, smoothPath.front());
        float walked = 0.0f;
        int k = 1;
        for (size_t i = 1; i < smoothPath.size(); ++i) {
            walked += glm::distance(smoothPath[i - 1], smoothPath[i]);
            // Measured from the start, so overshoot does not add up. With sampleDis 10 and samples
            // 4 apart, points land at 12 and 24: the first samples beyond 10 and 20.
            if (walked > sampleDis * static_cast<float>(k)) {
                // The name carries the sample's index, so the numbers have gaps.
                AddPoint("Point", i, smoothPath[i]);
                ++k;
            }
        }
    }
    // Needed before smoothing, because pointTranList still refers to the destroyed points.
    GetPointList();
    UpdateSmoothPath();
}
