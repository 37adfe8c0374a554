/*
 * Steers by setting the two turn flags on CarMove. At each decision CollectObstacles lists the
 * cars that matter, and ChooseTarget picks a lateral offset from that list. Between decisions the
 * same target is kept, while the flags are refreshed on every physics step. Larger offsets lie to
 * the left.
 */
#include "race/RaceAutopilot.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "race/CarBody.h"
#include "race/CarMove.h"
#include "race/GameData.h"

#include <algorithm>
#include <cmath>

void RaceAutopilot::Start() {
    carMove = gameObject().GetComponent<CarMove>();
    carMask_ = engine::Layers::Mask({CarBody::kTagAndLayer});
    hits_.reserve(32);
    obstacles_.reserve(32);
    targetOffset = carMove != nullptr ? carMove->xOffset : 0.0f;
}

void RaceAutopilot::FixedUpdate() {
    if (carMove == nullptr) {
        return;
    }
    const bool paused = GameData::Instance != nullptr && GameData::Instance->IsPause();
    // Both flags are released so that no steering stays held through a pause or while the car is
    // not running.
    if (paused || !carMove->isRunning) {
        carMove->isTurnLeft = false;
        carMove->isTurnRight = false;
        return;
    }
    if (--stepsToDecision_ <= 0) {
        stepsToDecision_ = decideEverySteps;
        CollectObstacles();
        targetOffset = ChooseTarget();
    }
    const float offset = carMove->xOffset;
    // With a target of 4 and the default 0.8, steering left ends at offset 3.2; this dead band
    // stops the car from swinging about its target.
    carMove->isTurnLeft = targetOffset > offset + settleDistance;
    carMove->isTurnRight = targetOffset < offset - settleDistance;
}

void RaceAutopilot::CollectObstacles() {
    obstacles_.clear();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world());
    if (physics == nullptr) {
        return;
    }
    // At speed 20 the time gives 28, so the minimum of 30 applies. The sphere is then centred 15
    // ahead with radius 15 plus maxXOffset, to take in the road's width.
    const float reach = std::max(minLookAhead, carMove->speed * lookAheadSeconds);
    const engine::Transform& self = transform();
    const glm::vec3 center = self.position() + self.forward() * (reach * 0.5f);
    physics->OverlapSphere(center, reach * 0.5f + carMove->maxXOffset, carMask_, hits_);
    for (engine::Collider* collider : hits_) {
        const CarMove* other = collider->gameObject().GetComponent<CarMove>();
        if (other == nullptr || other == carMove || !other->gameObject().activeInHierarchy()) {
            continue;
        }
        const float gap = other->moveLen - carMove->moveLen;
        if (gap < -4.0f || gap > reach) {
            continue;
        }
        // A car pulling away ahead is no obstacle; one alongside or being caught up is.
        const bool alongside = gap < 4.5f;
        const bool closing = carMove->speed - other->speed > 0.5f;
        if (alongside || closing) {
            obstacles_.push_back({other->xOffset, gap});
        }
    }
}

bool RaceAutopilot::IsClear(float offset) const {
    return std::none_of(obstacles_.begin(), obstacles_.end(), [this, offset](const Obstacle& obstacle) {
        // Only cars ahead block a lane here; those level or slightly behind matter in IsPathClear.
        return obstacle.gap > 0.0f && std::abs(obstacle.xOffset - offset) < laneClearance;
    });
}

bool RaceAutopilot::IsPathClear(float from, float to) const {
    const float low = std::min(from, to) - laneClearance;
    const float high = std::max(from, to) + laneClearance;
    return std::none_of(obstacles_.begin(), obstacles_.end(), [low, high](const Obstacle& obstacle) {
        // Tests the whole band swept by the move, widened by the clearance, against cars less than
        // 6 units ahead or behind.
        return std::abs(obstacle.gap) < 6.0f && obstacle.xOffset > low && obstacle.xOffset < high;
    });
}

float RaceAutopilot::ChooseTarget() const {
    const float low = carMove->minXOffset + edgeMargin;
    const float high = carMove->maxXOffset - edgeMargin;
    // std::clamp needs low <= high, so the offset range must be at least twice edgeMargin wide.
    const float offset = std::clamp(carMove->xOffset, low, high);
    // Keep the lane chosen while it stays clear, so the car does not weave.
    const float kept = std::clamp(targetOffset, low, high);
    if (IsClear(kept) && IsClear(offset)) {
        return kept;
    }
    if (IsClear(offset)) {
        return offset;
    }
    float best = offset;
    // A negative cost means no candidate has been accepted yet; if none is, the current offset is
    // returned.
    float bestCost = -1.0f;
    // The small tolerance keeps the last candidate despite rounding in the repeated additions.
    for (float candidate = low; candidate <= high + 1e-3f; candidate += 1.0f) {
        if (!IsClear(candidate)) {
            continue;
        }
        float cost = std::abs(candidate - offset);
        if (!IsPathClear(offset, candidate)) {
            // Makes a blocked path a last resort without ruling it out: a clear move of 6 costs 6,
            // a blocked move of 4 costs 104.
            cost += 100.0f;
        }
        if (bestCost < 0.0f || cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}
