/*
 * Lays item groups along the road as a queue of entries and turns them into pooled objects as the
 * player nears. itemContentList is that queue, with itemContentListIndex as its cursor; spawning
 * copies an entry into usingItemContentList, which recycling works through on its own. Each group
 * has a holder object that parents its spawned items, and the holder can go once it has no
 * children. Distances are path lengths along the road, compared with the player's moveLen.
 * InsertGruop feeds extra entries in at the cursor, outside the regular layout.
 */
#include "items/CreatePropManager.h"

#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/PlayerData.h"
#include "data/WuJingConfigData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "items/GuideItem.h"
#include "items/ItemBase.h"
#include "items/ItemOtherInfo.h"
#include "items/LiBaoProp.h"
#include "items/NormalCarItem.h"
#include "items/RandomProp.h"
#include "race/CarMove.h"
#include "race/PlayerCarControl.h"
#include "race/RoadPathManager.h"

#include <algorithm>
#include <charconv>

CreatePropManager* CreatePropManager::Instance = nullptr;

void CreatePropManager::Awake() {
    Instance = this;
    // A new race shows its first gift pack again.
    LiBaoProp::isShow = false;
}

void CreatePropManager::OnDestroy() {
    // Clears the pointer only if it is still ours, so destroying an old manager can't wipe out a
    // newer one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CreatePropManager::Start() {
    itemPool = engine::Pool::Get("ItemPool");
    FindPlayer();
    // A missing table entry becomes an empty list, which ends in the log message below instead of
    // a failure.
    const auto endlessList = [] {
        return WuJingConfigData::Instance().GetIDList().value_or(std::vector<std::string>{});
    };
    const auto levelList = [](int level) {
        return GameLevelData::Instance().GetGroupIDList(level).value_or(std::vector<std::string>{});
    };
    switch (runState) {
        case State::Run: {
            PlayerData& player = PlayerData::Instance();
            if (player.IsWuJinGameMode()) {
                itemGroupIDList = endlessList();
                isWuJingModel = true;
            } else {
                curLevel = player.GetSelectedLevel();
                itemGroupIDList = levelList(curLevel);
                isWuJingModel = false;
            }
            break;
        }
        case State::TestLevel:
            itemGroupIDList = levelList(curLevel);
            break;
        case State::TestWujing:
            itemGroupIDList = endlessList();
            break;
        // Keeps whatever itemGroupIDList already holds.
        case State::TestList:
            break;
    }
    if (itemGroupIDList.size() < 2) {
        engine::Log::Info("Item groups of level {}: {} listed, but the road needs at least two (the first is placed "
                          "once, the others repeat); list more ids in Data/GameLevelData Content or "
                          "Data/WuJingConfigData IDList",
                          curLevel, itemGroupIDList.size());
    }
}

bool CreatePropManager::FindPlayer() {
    // Called again on every check until it succeeds, because the player's car may not exist yet
    // when Start runs. Once found, the pointers are kept.
    if (playerCarMove == nullptr && PlayerCarControl::Instance != nullptr) {
        playerTrans = &PlayerCarControl::Instance->transform();
        playerCarMove = PlayerCarControl::Instance->gameObject().GetComponent<CarMove>();
    }
    return playerCarMove != nullptr;
}

void CreatePropManager::Update() {
    // The counter runs 0 to 5 and the check falls on 0, so the very first Update already does one.
    const bool due = updateCheckCount == 0;
    updateCheckCount = (updateCheckCount + 1) % kCheckEveryFrames;
    if (due) {
        Check();
    }
}

void CreatePropManager::Check() {
    if (!FindPlayer() || itemPool == nullptr) {
        return;
    }
    // The order matters: a group placed now can spawn in the same cycle, and items are taken back
    // before RecycleGroup looks for an empty holder.
    PlaceGroup();
    SpawnItems();
    RecycleItems();
    RecycleGroup();
}

// The returned reference stays valid while more groups are cached, since a std::map doesn't move
// its elements on insertion.
const std::vector<ItemContentStru>& CreatePropManager::GroupContent(int groupId) {
    auto found = groupCache_.find(groupId);
    if (found == groupCache_.end()) {
        found = groupCache_.emplace(groupId, ItemGroupData::Instance().GetContentList(groupId)).first;
    }
    return found->second;
}

engine::GameObject* CreatePropManager::MakeHolder(int groupId) {
    engine::GameObject* holder = engine::GameObject::Create(std::to_string(groupId), &transform());
    holder->transform().SetLocalPosition(glm::vec3(0.0f));
    // The holder gets one child per entry; room for them all now, not a regrowth on every spawn.
    holder->transform().ReserveChildren(static_cast<int>(GroupContent(groupId).size()));
    groupList.push_back(holder);
    return holder;
}

void CreatePropManager::PlaceGroup() {
    // At most one group is added per check. With the player at 500, a group is due while the laid
    // length is below 1500; an empty groupList also makes one due.
    if (!groupList.empty() && propGroupTotalLen >= playerCarMove->moveLen + kPlaceAheadDistance) {
        return;
    }
    const int count = static_cast<int>(itemGroupIDList.size());
    if (count < 2) {
        return;
    }
    int position = 0;
    if (isWuJingModel) {
        // Here idListIndex is the position placed last, while in level mode it is the one to place
        // next. Both give the same order: with four ids, 0, 1, 2, 3, 1, 2, 3.
        if (groupsPlaced_ == 0) {
            idListIndex = 0;
        } else {
            position = (idListIndex + 1) % count;
            // The first group opens the road once; the cycle goes on from the second.
            if (position < 2) {
                position = 1;
            }
            idListIndex = position;
        }
    } else {
        if (idListIndex >= count) {
            idListIndex = 1;
        }
        position = idListIndex;
        idListIndex = position + 1;
    }
    const std::string& text = itemGroupIDList[static_cast<size_t>(position)];
    // Text that doesn't parse as a number leaves the id at 0.
    int groupId = 0;
    std::from_chars(text.data(), text.data() + text.size(), groupId);
    if (isWuJingModel) {
        engine::Log::Info("wujin index {} id {}", position, groupId);
    }
    engine::GameObject* holder = MakeHolder(groupId);
    const std::weak_ptr<void> holderAlive = holder->lifeToken();
    const std::vector<ItemContentStru>& entries = GroupContent(groupId);
    for (const ItemContentStru& content : entries) {
        Entry& entry = itemContentList.emplace_back();
        entry.content = content;
        entry.content.parent = &holder->transform();
        // Entry positions are relative to the group's start. With 300 laid, an entry at 40 lands
        // at 340; if the last entry is at 250, the next group starts at 550. The table must
        // therefore list the farthest entry last.
        entry.content.pathZ = propGroupTotalLen + content.pos.z;
        entry.parentAlive = holderAlive;
    }
    if (!entries.empty()) {
        propGroupTotalLen += entries.back().pos.z;
    }
    ++groupsPlaced_;
}

void CreatePropManager::SpawnItems() {
    const float limit = playerCarMove->moveLen + kSpawnAheadDistance;
    int spawns = 0;
    while (itemContentListIndex < static_cast<int>(itemContentList.size())) {
        Entry& entry = itemContentList[static_cast<size_t>(itemContentListIndex)];
        // The holder is gone, so content.parent dangles; the entry is skipped before that pointer
        // is used.
        if (entry.parentAlive.expired()) {
            ++itemContentListIndex;
            continue;
        }
        // The scan stops at the first entry too far ahead, so later ones wait even if they are
        // nearer.
        if (entry.content.pathZ > limit) {
            break;
        }
        Spawn(entry);
        ++itemContentListIndex;
        // The cap spreads a dense stretch over several checks; the cursor stays put and the next
        // check resumes there. A failed spawn counts as well and isn't retried.
        if (++spawns >= kMostSpawnsPerCycle) {
            break;
        }
    }
}

void CreatePropManager::Spawn(Entry& entry) {
    ItemContentStru& content = entry.content;
    engine::GameObject* object = itemPool->Spawn(content.prefabName, content.parent);
    if (object == nullptr) {
        return;
    }
    if (RoadPathManager::Instance != nullptr) {
        const glm::vec3 at = RoadPathManager::Instance->GetPointByLen(content.pathZ, content.pos.x);
        // A second point one unit further along, at the same sideways offset, gives the direction
        // the object should face.
        const glm::vec3 ahead = RoadPathManager::Instance->GetPointByLen(content.pathZ + 1.0f, content.pos.x);
        object->transform().SetLocalPosition(at);
        object->transform().SetForward(ahead - at);
    }
    // These fields are filled in before Init below, so Init already sees them.
    if (const auto info = ItemOtherInfo::Parse(content.otherInfo)) {
        if (auto* guide = object->GetComponent<GuideItem>()) {
            guide->curStep = static_cast<GameGuideStep>(info->second);
        } else if (auto* box = object->GetComponent<RandomProp>()) {
            box->id = info->first;
            box->propId = info->second;
        }
    }
    if (auto* item = object->GetComponent<ItemBase>()) {
        item->Init();
    }
    auto* traffic = object->GetComponent<NormalCarItem>();
    if (traffic != nullptr) {
        traffic->InitNormalCarPos(content.pathZ, content.pos.x);
    }
    content.isCar = traffic != nullptr;
    content.selfTrans = &object->transform();
    entry.carMove = traffic != nullptr ? traffic->carMove : nullptr;
    entry.selfAlive = object->lifeToken();
    // Stored as a copy, so RecycleGroup can erase the queue entry while the object is still on the
    // road.
    usingItemContentList.push_back(entry);
}

void CreatePropManager::TakeBack(Entry& entry) {
    engine::GameObject& object = entry.content.selfTrans->gameObject();
    object.SetActive(false);
    itemPool->Despawn(&object);
}

void CreatePropManager::RecycleItems() {
    const float limit = playerCarMove->moveLen - kRecycleBehindDistance;
    const auto behind = [&](Entry& entry) {
        // Must come first: the code below follows raw pointers into the object, which are dead
        // once it is destroyed.
        if (entry.selfAlive.expired()) {
            engine::Log::Info("{} some where destroy object", entry.content.prefabName);
            return true;
        }
        // Traffic drives on after spawning, so its own moveLen is compared, not the pathZ it
        // started from. With the player at 1500, anything below 1300 is taken back.
        if (entry.content.isCar) {
            CarMove* car = entry.carMove;
            if (car == nullptr || car->moveLen >= limit) {
                return false;
            }
            car->isRunning = false;
            TakeBack(entry);
            return true;
        }
        if (entry.content.pathZ >= limit) {
            return false;
        }
        TakeBack(entry);
        return true;
    };
    usingItemContentList.erase(std::remove_if(usingItemContentList.begin(), usingItemContentList.end(), behind),
                               usingItemContentList.end());
}

void CreatePropManager::RecycleGroup() {
    if (static_cast<int>(groupList.size()) < kMostGroupsKept || groupList.front()->transform().childCount() > 0) {
        return;
    }
    engine::Destroy(groupList.front());
    groupList.erase(groupList.begin());
    // Drops every entry the cursor has passed, including those of younger groups. With 40 entries
    // and the cursor at 25, 15 remain and index 0 is the same next entry as before.
    itemContentList.erase(itemContentList.begin(), itemContentList.begin() + itemContentListIndex);
    itemContentListIndex = 0;
}

void CreatePropManager::InsertGruop() {
    if (!FindPlayer()) {
        return;
    }
    const float moveLen = playerCarMove->moveLen;
    // A preInsertGroupLen of 0 means nothing was inserted yet. After an insertion at 500, a call
    // at 650 is ignored and one at 700 goes through.
    if (preInsertGroupLen > 0.0f && moveLen - preInsertGroupLen < kInsertMinGap) {
        return;
    }
    preInsertGroupLen = moveLen;
    engine::GameObject* holder = MakeHolder(insertId);
    const std::weak_ptr<void> holderAlive = holder->lifeToken();
    for (const ItemContentStru& content : GroupContent(insertId)) {
        Entry entry;
        entry.content = content;
        entry.content.parent = &holder->transform();
        // Measured from the player, not from propGroupTotalLen, which stays unchanged so the
        // regular groups keep their places. At moveLen 500, an entry at 20 lands at 620.
        entry.content.pathZ = moveLen + kInsertAhead + content.pos.z;
        entry.parentAlive = holderAlive;
        itemContentList.insert(itemContentList.begin() + itemContentListIndex, std::move(entry));
    }
}
