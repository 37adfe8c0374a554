// The roster of a race and its rules. Builds the cars (the player's character and up to four
// computer opponents from the level table or the endless rule), answers ranking questions, keeps
// the opponents within reach of the player, warns of a car close behind, and applies the level's
// model every physics step: finish order, eliminations, time limits and the endless lap budgets,
// telling the race controller when the player's race is won, lost or timed out.
#pragma once

#include "data/GameLevelModel.h"
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace engine {
class Pool;
class Transform;
}  // namespace engine

class CarMove;
class PropControlBase;

class CarManager : public engine::Component {
public:
    static CarManager* Instance;
    // Lateral offsets of the four opponent slots.
    static constexpr std::array<float, 4> kSlotOffsets{-18.0f, -9.0f, 9.0f, 18.0f};
    // The duel's only opponent always takes this slot.
    static constexpr int kDuelSlot = 2;
    static constexpr int kBalanceEverySteps = 40;

    // Rules.
    GameLevelModel gameLevelModel = GameLevelModel::Rank;
    int curLevel = 0;
    int circleCount = 1;
    CarMove* playerCarMove = nullptr;
    int finalRank = 0;
    // Race clock, seconds.
    float playerUseTime = 0.0f;
    // The time limit, or the time of the next elimination, seconds.
    float totalUseTime = 0.0f;
    // Road distance at which a car has finished.
    float totalPathLen = 0.0f;
    bool isFinish = false;
    bool isStart = false;
    std::vector<CarMove*> rankTempList;
    std::vector<CarMove*> rankFinalList;
    float weedoutTime = 0.0f;
    float weedoutCircleCount = 0.0f;
    std::vector<CarMove*> weedoutCarList;
    int wujinCircleCount = 1;

    // Roster.
    bool isTest = false;
    bool isTestSelfLocalLevelData = false;
    int playerCarID = 0;
    engine::Transform* playerCarTrans = nullptr;
    std::vector<engine::Transform*> opponentCarTrans;
    std::vector<int> opponnetCarIDList;
    std::vector<CarMove*> carMoveList;
    std::vector<PropControlBase*> propConList;
    engine::Pool* characterPool = nullptr;
    glm::vec3 carScale{1.0f};
    glm::vec3 carBackOffset{0.0f, 0.0f, -1.8f};
    float aheadSpeedDownDis = 150.0f;
    float speedUpChangeValue = 20.0f;
    float speedDownChangeValue = 70.0f;
    int changeSpeedCal = 0;
    float tipsMinDistance = 100.0f;
    std::vector<CarMove*> sortCarList;
    std::vector<CarMove*> targetCarList;
    std::vector<CarMove*> nearCarList;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Reads the roster from the player's data and the tables (unless isTest), builds the cars and
    // sets up the rules. Runs on the race scene's first frame.
    void SetUpRace();
    void InitCarModel();
    void InitGameModel();
    void Reborn();
    void SetFinalRank();

    // 1 + the cars ahead of the player; a tie counts for the player.
    int GetPlayerRank() const;
    // All racing cars, last place first.
    std::vector<CarMove*> GetCarMoveSortList() const;
    // Up to count cars nearest ahead of car, nearest first (a reused list).
    const std::vector<CarMove*>& GetPreCarList(const CarMove& car, int count);
    // The other car nearest along the road, ahead or behind; the earliest in the roster on ties.
    CarMove* GetNearestCar(const CarMove& car) const;

    // Keeps each opponent within reach of the player by its speed cap.
    void BalanceSpeeds();
    void UpdateOpponentTips();

private:
    void CheckRankRule(bool isDuel);
    void CheckWeedoutRule();
    void CheckLimitTimeRule();
    void CheckWuJingRule();
    float PathLen() const;
    // Spawns a character template under car at carBackOffset; nothing when the pool lacks it.
    engine::Transform* AttachModel(int id, bool robot, engine::Transform& car);
    void AddCar(engine::Transform& carObject, int id, bool isPlayer, float slotOffset);
};
