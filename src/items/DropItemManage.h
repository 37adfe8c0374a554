// The race screen's feedback for pick-ups: coins that fly from the road to the coin counter and
// the sliding labels (an eliminated rival, a new lap, a colour egg), all from the pool
// "DropItemPool" under the interface canvas. It also draws the item kind a random box gives.
// What they look like comes with the interface toolkit; the flights, timings and pooling are here.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Camera;
class GameObject;
class Pool;
}  // namespace engine

class DropItemManage : public engine::Component {
public:
    // Item kinds a random box can give, in the order the draw walks them.
    static constexpr int kFirstRandomKind = 14;
    static constexpr int kLastRandomKind = 25;

    static DropItemManage* Instance;

    engine::Pool* dropItemPool = nullptr;
    engine::GameObject* uiCanva = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Camera* mainCamera = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // count coins fly from the road point to the coin counter.
    void DropCoin(const glm::vec3& worldPos, int count);
    void ShowWeedOut(int playerID);
    void ShowCircleCount(int count);
    void ShowGetColorEgg();
    // A sliding label with this text.
    void ShowText(const std::string& text);
    // Takes a flying coin or a label back into its pool.
    void Recycle(engine::GameObject* item);
    // A world point on the interface plane (the origin without the cameras).
    glm::vec3 GetUIPos(const glm::vec3& worldPos) const;

    // The kind a random box gives: a uniform draw r from 1 to 100, then the first kind from 14 to
    // 25 at which the summed shares (player's or computer cars') reach r; ShapeShift when they
    // never do.
    static int GetRandomPropId(bool isPlayer);
    static int PropIdForDraw(int draw, bool isPlayer);

private:
    void FindSceneObjects();
    engine::GameObject* SpawnUnderCanvas(const char* templateName);
};
