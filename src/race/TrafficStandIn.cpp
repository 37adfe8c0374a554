/*
 * Lays item groups end to end along the road and turns their traffic car entries into pooled cars
 * around the player. Start picks the list of group ids for the mode. Every sixth frame Check runs
 * three steps: PlaceGroup queues the cars of at most one group, SpawnCars takes the near ones from
 * the queue into the active list, and RecycleCars returns those left behind to the pool. All three
 * steps measure against the player's moveLen, so Check returns early until the player's car is
 * known.
 */
#include "race/TrafficStandIn.h"

#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/PlayerData.h"
#include "data/WuJingConfigData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "race/CarMove.h"
#include "race/PlayerCarControl.h"
#include "race/TrafficCarStandIn.h"

#include <charconv>

bool TrafficStandIn::IsTrafficTemplate(std::string_view name) {
    return name.starts_with("NormalCar") || name.starts_with("NormalNPCCar");
}

void TrafficStandIn::Start() {
    itemPool = engine::Pool::Get("ItemPool");
    PlayerData& player = PlayerData::Instance();
    if (player.IsWuJinGameMode()) {
        itemGroupIDList = WuJingConfigData::Instance().GetIDList().value_or(std::vector<std::string>{});
        isWuJingModel = true;
    } else {
        itemGroupIDList =
            GameLevelData::Instance().GetGroupIDList(player.GetSelectedLevel()).value_or(std::vector<std::string>{});
        isWuJingModel = false;
    }
}

void TrafficStandIn::Update() {
    // Tested before the counter moves, so the very first update runs a check and the next comes
    // six frames later.
    const bool due = updateCheckCount == 0;
    updateCheckCount = (updateCheckCount + 1) % kCheckEveryFrames;
    if (due) {
        Check();
    }
}

void TrafficStandIn::Check() {
    if (playerCarMove == nullptr && PlayerCarControl::Instance != nullptr) {
        playerCarMove = PlayerCarControl::Instance->carMove;
    }
    if (playerCarMove == nullptr || itemPool == nullptr) {
        return;
    }
    PlaceGroup();
    SpawnCars();
    RecycleCars();
}

void TrafficStandIn::PlaceGroup() {
    // The first entry is used once; the rest repeat, so a list needs at least two.
    if (itemGroupIDList.size() < 2) {
        return;
    }
    // propGroupTotalLen is the road distance where the next group starts. With the player at 500,
    // groups are added, one per check, until it reaches 1500.
    if (groupsPlaced > 0 && propGroupTotalLen >= playerCarMove->moveLen + kPlaceAheadDistance) {
        return;
    }
    const int count = static_cast<int>(itemGroupIDList.size());
    int position = 0;
    // Both branches give the same order, but idListIndex holds the entry last used in the endless
    // mode and the entry to use next in a level. For four ids the order is 0, 1, 2, 3, 1, 2, 3.
    if (isWuJingModel) {
        position = groupsPlaced == 0 ? 0 : (idListIndex + 1) % count;
        if (groupsPlaced > 0 && position < 2) {
            position = 1;
        }
        idListIndex = position;
    } else {
        if (idListIndex >= count) {
            idListIndex = 1;
        }
        position = idListIndex;
        idListIndex = position + 1;
    }
    const std::string& text = itemGroupIDList[position];
    int groupId = 0;
    // Text that is not a number leaves groupId at 0.
    std::from_chars(text.data(), text.data() + text.size(), groupId);
    const std::vector<ItemContentStru> entries = ItemGroupData::Instance().GetContentList(groupId);
    for (const ItemContentStru& entry : entries) {
        if (IsTrafficTemplate(entry.prefabName)) {
            waiting_.push_back({propGroupTotalLen + entry.pos.z, entry.pos.x, entry.prefabName});
        }
    }
    // The last entry sets the group's length, whether or not it is a car. From a start of 500, an
    // entry at z 40 goes to 540, and a last entry at z 300 makes the next group start at 800.
    if (!entries.empty()) {
        propGroupTotalLen += entries.back().pos.z;
    }
    ++groupsPlaced;
}

void TrafficStandIn::SpawnCars() {
    const float limit = playerCarMove->moveLen + kSpawnAheadDistance;
    int spawned = 0;
    while (nextWaiting_ < waiting_.size() && spawned < kMostSpawnsPerCheck) {
        const Waiting& entry = waiting_[nextWaiting_];
        // The queue is read in order, so one entry too far ahead also holds back those queued
        // after it.
        if (entry.pathZ > limit) {
            break;
        }
        // Moved on before the spawn, so an entry whose template fails is dropped and not tried
        // again at the next check. Such entries do not count towards the limit of 11.
        ++nextWaiting_;
        engine::GameObject* car = itemPool->Spawn(entry.prefabName, &transform());
        if (car == nullptr) {
            continue;
        }
        CarMove* move = car->GetComponent<CarMove>();
        if (move == nullptr) {
            engine::Log::Info("Traffic template '{}' has no CarMove; give the traffic car templates one so they "
                              "can drive",
                              entry.prefabName);
            itemPool->Despawn(car);
            continue;
        }
        ++spawned;
        if (auto* traffic = car->GetComponent<TrafficCarStandIn>()) {
            traffic->InitNormalCarPos(entry.pathZ, entry.xOffset);
        } else {
            move->startPosLen = entry.pathZ;
            move->xOffset = entry.xOffset;
            move->StartRun();
        }
        active_.push_back({car, move});
    }
    // Entries already placed are never looked at again.
    if (nextWaiting_ > 64 && nextWaiting_ * 2 > waiting_.size()) {
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(nextWaiting_));
        nextWaiting_ = 0;
    }
}

void TrafficStandIn::RecycleCars() {
    const float limit = playerCarMove->moveLen - kRecycleBehindDistance;
    // The index stays put after an erase, because the next car has moved into that slot.
    for (size_t i = 0; i < active_.size();) {
        Placed& placed = active_[i];
        if (placed.carMove->moveLen < limit) {
            placed.carMove->isRunning = false;
            itemPool->Despawn(placed.object);
            active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}
