// The road item spawner of a race. The level (or the endless mode) names a list of item groups;
// the groups are laid end to end along the road, keeping at least 1000 units placed ahead of the
// player. Every sixth frame the spawner places a group if needed, spawns from "ItemPool" the
// entries now within 900 units ahead of the player (at most 11 per cycle), takes back the objects
// 200 units behind, and drops the oldest group once all its objects are back. A speed-up, a fly
// bomb or a robot form of the player inserts a bonus group 100 units ahead of the player.
#pragma once

#include "data/ItemContentStru.h"
#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Pool;
class Transform;
}  // namespace engine

class CarMove;

class CreatePropManager : public engine::Component {
public:
    enum class State : int { Run = 0, TestList = 1, TestLevel = 2, TestWujing = 3 };

    static constexpr float kPlaceAheadDistance = 1000.0f;
    static constexpr float kSpawnAheadDistance = 900.0f;
    static constexpr float kRecycleBehindDistance = 200.0f;
    static constexpr int kMostSpawnsPerCycle = 11;
    static constexpr int kCheckEveryFrames = 6;
    static constexpr float kInsertAhead = 100.0f;
    static constexpr float kInsertMinGap = 200.0f;
    static constexpr int kMostGroupsKept = 3;

    // An item-group entry with the lifetimes of its holder and of its spawned object, so a
    // destroyed one is noticed instead of used.
    struct Entry {
        ItemContentStru content;
        std::weak_ptr<void> parentAlive;
        std::weak_ptr<void> selfAlive;
        // A traffic car's movement, which says when it is behind.
        CarMove* carMove = nullptr;
    };

    static CreatePropManager* Instance;

    State runState = State::Run;
    int curLevel = 1;
    bool isWuJingModel = false;
    std::vector<std::string> itemGroupIDList;
    int idListIndex = 0;
    int insertId = 5000;
    // Entries of the placed groups in road order; those before itemContentListIndex are spawned.
    std::vector<Entry> itemContentList;
    int itemContentListIndex = 0;
    // Spawned entries not yet taken back.
    std::vector<Entry> usingItemContentList;
    // One holder per placed group, oldest first.
    std::vector<engine::GameObject*> groupList;
    engine::Pool* itemPool = nullptr;
    engine::Transform* playerTrans = nullptr;
    CarMove* playerCarMove = nullptr;
    int updateCheckCount = 0;
    float propGroupTotalLen = 0.0f;
    float preInsertGroupLen = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One check cycle: place a group, spawn, take back items, drop the oldest group.
    void Check();
    void InsertGruop();

    // The steps of a check cycle.
    void PlaceGroup();
    void SpawnItems();
    void RecycleItems();
    void RecycleGroup();

    int groupsPlacedCount() const { return groupsPlaced_; }

private:
    bool FindPlayer();
    const std::vector<ItemContentStru>& GroupContent(int groupId);
    engine::GameObject* MakeHolder(int groupId);
    void Spawn(Entry& entry);
    void TakeBack(Entry& entry);

    // Groups read once from the table.
    std::map<int, std::vector<ItemContentStru>> groupCache_;
    int groupsPlaced_ = 0;
};
