// Stands in for the road item spawner until the road items exist, for the traffic cars only: the
// item groups of the level (or of the endless mode) are laid one after another along the road
// exactly as the spawner lays them, and the traffic cars among their entries are placed from
// "ItemPool" once within 900 units ahead of the player and taken back 200 units behind. Coins,
// boxes and the other items of the groups are left to the spawner.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Pool;
}  // namespace engine

class CarMove;

class TrafficStandIn : public engine::Component {
public:
    static constexpr float kPlaceAheadDistance = 1000.0f;
    static constexpr float kSpawnAheadDistance = 900.0f;
    static constexpr float kRecycleBehindDistance = 200.0f;
    static constexpr int kMostSpawnsPerCheck = 11;
    static constexpr int kCheckEveryFrames = 6;

    // Templates that are traffic cars.
    static bool IsTrafficTemplate(std::string_view name);

    std::vector<std::string> itemGroupIDList;
    bool isWuJingModel = false;
    int idListIndex = 0;
    int groupsPlaced = 0;
    float propGroupTotalLen = 0.0f;
    int updateCheckCount = 0;
    engine::Pool* itemPool = nullptr;
    CarMove* playerCarMove = nullptr;

    void Start() override;
    void Update() override;

    // One check cycle: place a group, spawn the cars now near, take back the ones far behind.
    void Check();
    int activeCount() const { return static_cast<int>(active_.size()); }

private:
    struct Waiting {
        float pathZ;
        float xOffset;
        std::string prefabName;
    };
    struct Placed {
        engine::GameObject* object;
        CarMove* carMove;
    };

    void PlaceGroup();
    void SpawnCars();
    void RecycleCars();

    std::vector<Waiting> waiting_;
    size_t nextWaiting_ = 0;
    std::vector<Placed> active_;
};
