// The state of one race that every part of the race reads and writes: the player's counters (each
// raising its change event when set), rank, stars, the coin multiplier, the drops of the level, the
// pause flag and the durations of the player's item effects. One per race scene, reached through
// Instance; every race starts with a fresh one.
#pragma once

#include "data/ItemType.h"
#include "data/PlayerDataChangeHandler.h"
#include "engine/Component.h"

#include <utility>
#include <vector>

class GameData : public engine::Component {
public:
    static GameData* Instance;

    int StarCount = 0;
    int curMulti = 1;
    int selectedModelId = 0;
    int selectedModelLevel = 0;
    int selectedModelType = 0;
    // Item rewards dropped in this race, in the order they were first set.
    std::vector<std::pair<ItemType, int>> RewardDic;
    std::vector<int> completeMissionIds;
    bool IsWin = false;
    int curEggCount = 0;

    float SpeedUpTime = 0.0f;
    float SpeedAddTime = 0.0f;
    float ShieldTime = 0.0f;
    float ShapeTime = 0.0f;
    float MushroomTime = 0.0f;
    float FireBallTime = 0.0f;
    float GloveTime = 0.0f;
    float CuttleFishTime = 0.0f;
    float AddCoinPecent = 1.0f;
    float MissileVertigoTime = 0.0f;
    float MushroomVertigoTime = 0.0f;
    float GlovesVertigoTime = 0.0f;
    float LightingVertigoTime = 0.0f;
    float SpeedUpLightingVertigoTime = 0.0f;
    float TurtleShellVertigoTime = 0.0f;
    float MineVertigoTime = 0.0f;

    PlayerDataChangeHandler<int> CoinChangeEvnet;
    PlayerDataChangeHandler<bool> IsPauseChangeEvent;
    PlayerDataChangeHandler<int> CrashChangeEvent;
    PlayerDataChangeHandler<int> ItemUseChangeEvent;
    PlayerDataChangeHandler<int> BeHitChangeEvent;
    PlayerDataChangeHandler<int> SpeedUpChangeEvent;
    PlayerDataChangeHandler<int> CrashCarChangeEvent;
    PlayerDataChangeHandler<int> RankChangeEvent;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The player's character, the coin multiplier, the drops and the item durations.
    void Init();
    void InitDropProps();
    void InitPlayerSelfSkill();

    int curCoin() const { return curCoin_; }
    void SetCurCoin(int value);
    int crashCount() const { return crashCount_; }
    void SetCrashCount(int value);
    int itemUseCount() const { return itemUseCount_; }
    void SetItemUseCount(int value);
    int beHitCount() const { return beHitCount_; }
    void SetBeHitCount(int value);
    int speeedUpCount() const { return speeedUpCount_; }
    void SetSpeeedUpCount(int value);
    int crashCarCount() const { return crashCarCount_; }
    void SetCrashCarCount(int value);
    int rank() const { return rank_; }
    // Ignored once the race is won, so a won race keeps the rank it was won with.
    void SetRank(int value);
    // The race is frozen: true until the start countdown ends.
    bool IsPause() const { return isPause_; }
    void SetIsPause(bool value);

    // The reward of an item type in this race, 0 when none.
    int GetReward(ItemType type) const;
    void SetReward(ItemType type, int count);

private:
    int curCoin_ = 0;
    int crashCount_ = 0;
    int itemUseCount_ = 0;
    int beHitCount_ = 0;
    int speeedUpCount_ = 0;
    int crashCarCount_ = 0;
    int rank_ = 1;
    bool isPause_ = true;
};
