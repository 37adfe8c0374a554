/*
 * Fills and publishes the state of the race. Init reads the selected character first, because
 * InitPlayerSelfSkill works from its id, level and type. InitDropProps rebuilds the reward list
 * from the selected level's row. The counter, rank and pause setters store the value before
 * raising the event, so a listener that reads the getter already sees the new one.
 */
#include "race/GameData.h"

#include "data/IDTool.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/PlayerData.h"
#include "data/PropConfigData.h"
#include "data/PropType.h"
#include "data/RewardData.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

GameData* GameData::Instance = nullptr;

void GameData::Awake() { Instance = this; }

void GameData::OnDisable() {
    CoinChangeEvnet.clear();
    IsPauseChangeEvent.clear();
}

void GameData::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GameData::Init() {
    PlayerData& player = PlayerData::Instance();
    selectedModelId = player.GetSelectedModel();
    selectedModelLevel = IDTool::GetModelLevel(selectedModelId);
    selectedModelType = IDTool::GetModelType(selectedModelId);
    // A stored bonus of 0 gives a multiplier of 1, and a bonus of 1 gives 2.
    curMulti = 1 + player.GetForeverDoubleCoin();
    InitDropProps();
    InitPlayerSelfSkill();
}

void GameData::InitDropProps() {
    RewardDic.clear();
    // Seeding these six types with 0 fixes their order at the front of RewardDic; the draws below
    // overwrite the counts in place.
    for (ItemType type : {ItemType::Apple, ItemType::Banana, ItemType::Ganoderma, ItemType::Ginseng, ItemType::Pear,
                          ItemType::Grape}) {
        SetReward(type, 0);
    }
    const int level = PlayerData::Instance().GetSelectedLevel();
    const auto ids = LevelData::Instance().GetDropItemRewardIdList(level);
    const auto counts = LevelData::Instance().GetDropItemRewardIdListCount(level);
    if (!ids) {
        // A level without a reward list keeps the zeros set above.
        return;
    }
    // An absent count list is treated as empty, so the loop never reads past its end. With three
    // rewards and the single count 4, the first drops 1 to 3 and the other two drop 1 each.
    const size_t countSize = counts ? counts->size() : 0;
    if (countSize < ids->size()) {
        engine::Log::Info(
            "Data/LevelData row {}: DropItemRewardIdListCount has {} counts for {} rewards; give one count per "
            "reward (a missing count drops 1)",
            level, countSize, ids->size());
    }
    for (size_t i = 0; i < ids->size(); ++i) {
        const int count = i < countSize ? (*counts)[i] : 1;
        // Upper bound excluded; a count of 1 (or less) drops exactly one.
        SetReward(RewardData::Instance().GetItemType((*ids)[i]), engine::Random::Range(1, count));
    }
}

void GameData::InitPlayerSelfSkill() {
    const PropConfigData& props = PropConfigData::Instance();
    // The two helpers read different durations of the same prop: SpeedUp supplies SpeedUpTime
    // through the first and SpeedUpLightingVertigoTime through the second.
    const auto skill = [&props](PropType type) { return props.GetSkillTime(static_cast<int>(type)); };
    const auto vertigo = [&props](PropType type) { return props.GetVertigoTime(static_cast<int>(type)); };
    SpeedUpTime = skill(PropType::SpeedUp);
    SpeedAddTime = skill(PropType::SpeedAdd);
    // Reset here because the character bonus below multiplies it; a repeated Init then gives 1.1
    // again instead of compounding to 1.21.
    AddCoinPecent = 1.0f;
    ShieldTime = skill(PropType::Shield);
    ShapeTime = ModelData::Instance().GetShapeTime(selectedModelId);
    MissileVertigoTime = vertigo(PropType::Missile);
    MushroomVertigoTime = vertigo(PropType::Mushroom);
    GlovesVertigoTime = vertigo(PropType::Gloves);
    LightingVertigoTime = vertigo(PropType::Lighting);
    SpeedUpLightingVertigoTime = vertigo(PropType::SpeedUp);
    TurtleShellVertigoTime = vertigo(PropType::GreenTurtleShell);
    MineVertigoTime = vertigo(PropType::Mine);
    MushroomTime = skill(PropType::Mushroom);
    FireBallTime = skill(PropType::FireBall);
    GloveTime = skill(PropType::Gloves);
    CuttleFishTime = skill(PropType::CuttleFish);
    // The character's own skill works from its skill level on.
    if (ModelData::Instance().GetSkillLevel(selectedModelId) > selectedModelLevel) {
        // With a required skill level of 3, a character at level 2 leaves here with the unmodified
        // values, while one at level 3 goes on to its bonus.
        return;
    }
    // Each type improves one value, some by a factor and some by a flat second: a 5 s speed-up
    // becomes 5.5 s for type 1, and a 5 s shield becomes 6 s for type 3. Other types keep the
    // table values.
    switch (selectedModelType) {
        case 1:
            SpeedUpTime *= 1.1f;
            break;
        case 2:
            AddCoinPecent *= 1.1f;
            break;
        case 3:
            ShieldTime += 1.0f;
            break;
        case 4:
            ShapeTime *= 1.2f;
            break;
        case 5:
            MissileVertigoTime += 1.0f;
            break;
        default:
            break;
    }
}

void GameData::SetCurCoin(int value) {
    curCoin_ = value;
    CoinChangeEvnet.Invoke(value);
}

void GameData::SetCrashCount(int value) {
    crashCount_ = value;
    CrashChangeEvent.Invoke(value);
}

void GameData::SetItemUseCount(int value) {
    itemUseCount_ = value;
    ItemUseChangeEvent.Invoke(value);
}

void GameData::SetBeHitCount(int value) {
    beHitCount_ = value;
    BeHitChangeEvent.Invoke(value);
}

void GameData::SetSpeeedUpCount(int value) {
    speeedUpCount_ = value;
    SpeedUpChangeEvent.Invoke(value);
}

void GameData::SetCrashCarCount(int value) {
    crashCarCount_ = value;
    CrashCarChangeEvent.Invoke(value);
}

void GameData::SetRank(int value) {
    // Returns before the event as well, so rank listeners hear nothing more after a win.
    if (IsWin) {
        return;
    }
    rank_ = value;
    RankChangeEvent.Invoke(value);
}

void GameData::SetIsPause(bool value) {
    isPause_ = value;
    IsPauseChangeEvent.Invoke(value);
}

int GameData::GetReward(ItemType type) const {
    const auto found = std::find_if(RewardDic.begin(), RewardDic.end(),
                                    [type](const std::pair<ItemType, int>& entry) { return entry.first == type; });
    return found != RewardDic.end() ? found->second : 0;
}

// Replaces the count of a type already listed instead of adding to it. A new type goes to the end,
// which keeps the order of first setting.
void GameData::SetReward(ItemType type, int count) {
    const auto found = std::find_if(RewardDic.begin(), RewardDic.end(),
                                    [type](const std::pair<ItemType, int>& entry) { return entry.first == type; });
    if (found != RewardDic.end()) {
        found->second = count;
    } else {
        RewardDic.emplace_back(type, count);
    }
}
