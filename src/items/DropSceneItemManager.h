// Bursts of coins for scene content such as animation events (no race code calls it): a ring of
// coins springing from a boss, and a shower of coins over five lanes when a boss falls. Coins come
// from "ItemPool". It makes its own object the first time it is asked for.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class DropSceneItemManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "DropSceneItemManager";

    static DropSceneItemManager& Instance();

    void OnDestroy() override;

    // 11 coins spring out in a ring 4 above the boss.
    void BossExplodeCoin(engine::Transform& bossTran);
    // 30 coins, one a frame, fall onto five lanes over 24 units of road from the boss onwards.
    void BossDeadExplodeCoin(engine::Transform& bossTran);

private:
    static DropSceneItemManager* instance_;

    engine::Routine ExplodeRing(glm::vec3 centre);
    engine::Routine Shower(glm::vec3 bossPosition);
};
