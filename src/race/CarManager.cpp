/*
 * Sets up the cars of a race and applies its mode's rule. SetUpRace reads the mode and rivals,
 * InitCarModel fills carMoveList, and InitGameModel sets the distance and time targets before
 * raising isStart, which lets FixedUpdate run. On each running step one Check method compares
 * moveLen and playerUseTime with those targets and reports the outcome to GameController. The code
 * relies on the player being entry 0 of carMoveList and on propConList having the same order, so
 * AddCar fills both together.
 */
#include "race/CarManager.h"

#include "data/EnumTable.h"
#include "data/GameLevelData.h"
#include "data/IDTool.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/PlayerData.h"
#include "data/PropType.h"
#include "data/SelfLocalGameLevelData.h"
#include "data/WuJingScenepathData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "race/AnimatorManager.h"
#include "race/CarMove.h"
#include "race/GameController.h"
#include "race/GameData.h"
#include "race/MechaAnimatorManager.h"
#include "race/OpponenetCarControl.h"
#include "race/PlayerCarControl.h"
#include "race/PropControlBase.h"
#include "race/RaceScreens.h"
#include "race/RoadPathManager.h"

#include <algorithm>
#include <cmath>

CarManager* CarManager::Instance = nullptr;

void CarManager::Awake() { Instance = this; }

void CarManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CarManager::Start() { SetUpRace(); }

void CarManager::SetUpRace() {
    characterPool = engine::Pool::Get("CharactersPool");
    if (!isTest) {
        PlayerData& player = PlayerData::Instance();
        playerCarID = player.GetSelectedModel();
        if (player.IsWuJinGameMode()) {
            gameLevelModel = GameLevelModel::WuJing;
            const int level = IDTool::GetModelLevel(playerCarID);
            // For a model level of 3 this gives 103, 203, 303, 403 and 503; InitCarModel later
            // drops any whose type matches the player's.
            opponnetCarIDList = {level + 100, level + 200, level + 300, level + 400, level + 500};
        } else {
            curLevel = player.GetSelectedLevel();
            const std::string& modelName = GameLevelData::Instance().GetGameLevelModel(curLevel);
            const auto model = EnumTable::FromName<GameLevelModel>(modelName);
            if (!model) {
                // Returning here leaves the cars unbuilt and isStart unraised, because no rule
                // could be applied to them.
                engine::Log::Info(
                    "Data/GameLevelData row {}, column GameLevelModel: '{}' is not a race rule; write one of {}",
                    curLevel, modelName, EnumTable::NameList<GameLevelModel>());
                return;
            }
            gameLevelModel = *model;
            opponnetCarIDList = GameLevelData::Instance().GetOpponentList(curLevel).value_or(std::vector<int>{});
            aheadSpeedDownDis = LevelData::Instance().GetAheadDis(curLevel);
        }
    }
    // The cars come first because InitGameModel copies carMoveList into the rank and weed-out
    // lists.
    InitCarModel();
    InitGameModel();
}

// Spawns the car or robot model from the pool as a child of the car object. The result is null
// when there is no pool or the spawn fails, and AddCar carries that null on instead of stopping.
engine::Transform* CarManager::AttachModel(int id, bool robot, engine::Transform& car) {
    if (characterPool == nullptr) {
        return nullptr;
    }
    const ModelData& models = ModelData::Instance();
    const std::string& name = robot ? models.GetMechaPrefabName(id) : models.GetPrefabName(id);
    engine::GameObject* model = characterPool->Spawn(name, &car);
    if (model == nullptr) {
        return nullptr;
    }
    engine::Transform& placed = model->transform();
    placed.SetLocalPosition(carBackOffset);
    placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    placed.SetLocalScale(robot ? glm::vec3(1.0f) : carScale);
    return &placed;
}

void CarManager::AddCar(engine::Transform& carObject, int id, bool isPlayer, float slotOffset) {
    carObject.SetLocalScale(glm::vec3(1.0f));
    engine::Transform* model = AttachModel(id, false, carObject);
    CarMove* move = carObject.gameObject().GetComponent<CarMove>();
    PropControlBase* props = carObject.gameObject().GetComponent<PropControlBase>();
    // Leaving before either push_back keeps carMoveList and propConList the same length.
    if (move == nullptr) {
        engine::Log::Info("Car object '{}' has no CarMove; the race scene must give every car one",
                          carObject.gameObject().name());
        return;
    }
    move->isPlayer = isPlayer;
    if (!isPlayer) {
        move->xOffset = slotOffset;
    }
    move->SetDataById(id);
    move->carTransform = model;
    carMoveList.push_back(move);
    // Pushed even when null so that index i means the same car in both lists; Reborn and
    // BalanceSpeeds test for null.
    propConList.push_back(props);
    if (isPlayer && PlayerCarControl::Instance != nullptr) {
        PlayerCarControl::Instance->Init();
    }
    engine::Transform* robot = AttachModel(id, true, carObject);
    AnimatorManager* animator =
        model != nullptr ? model->gameObject().GetComponentInChildren<AnimatorManager>(true) : nullptr;
    if (animator != nullptr) {
        animator->Init();
        animator->Setting();
    }
    move->animManager = animator;
    move->mechaAnimManager =
        robot != nullptr ? robot->gameObject().GetComponentInChildren<MechaAnimatorManager>(true) : nullptr;
    if (props != nullptr) {
        props->isPlayer = isPlayer;
        props->carTrans = model;
        props->shapeShiftTrans = robot;
    }
    // The robot is hidden last, after its animator manager has been found, so the race opens with
    // the car model showing.
    if (robot != nullptr) {
        robot->gameObject().SetActive(false);
    }
}

void CarManager::InitCarModel() {
    carMoveList.clear();
    propConList.clear();
    if (playerCarTrans == nullptr) {
        engine::Log::Info("CarManager has no player's car object; the race scene must set playerCarTrans");
        return;
    }
    AddCar(*playerCarTrans, playerCarID, true, 0.0f);
    for (engine::Transform* slot : opponentCarTrans) {
        slot->gameObject().SetActive(false);
    }
    const int playerType = IDTool::GetModelType(playerCarID);
    const bool isDuel = gameLevelModel == GameLevelModel::DualMeet;
    size_t nextSlot = 0;
    for (const int id : opponnetCarIDList) {
        // Nobody races against their own character.
        if (IDTool::GetModelType(id) == playerType) {
            continue;
        }
        // nextSlot moves on only for a usable rival, so a skipped id leaves no empty slot: if the
        // second of three ids shares the player's type, the others take slots 0 and 1. A duel uses
        // kDuelSlot and ends after one rival.
        const size_t slot = isDuel ? static_cast<size_t>(kDuelSlot) : nextSlot++;
        if (slot >= opponentCarTrans.size() || slot >= kSlotOffsets.size()) {
            engine::Log::Info("Level {}: more than {} usable rivals in Data/GameLevelData OpponentList; list at "
                              "most four besides the player's own character",
                              curLevel, kSlotOffsets.size());
            break;
        }
        engine::Transform& carObject = *opponentCarTrans[slot];
        carObject.gameObject().SetActive(true);
        AddCar(carObject, id, false, kSlotOffsets[slot]);
        carObject.gameObject().SetActive(true);
        if (auto* driver = carObject.gameObject().GetComponent<OpponenetCarControl>()) {
            driver->Init();
        }
        if (isDuel) {
            break;
        }
    }
}

float CarManager::PathLen() const {
    return RoadPathManager::Instance != nullptr ? RoadPathManager::Instance->pathLen : 0.0f;
}

void CarManager::InitGameModel() {
    playerCarMove = carMoveList.empty() ? nullptr : carMoveList.front();
    const bool local = isTestSelfLocalLevelData;
    if (local) {
        SelfLocalGameLevelData::Instance().CheckAndInitData();
    }
    const auto laps = [&](int level) {
        return local ? SelfLocalGameLevelData::Instance().GetCircleCount(level)
                     : GameLevelData::Instance().GetCircleCount(level);
    };
    const auto useTime = [&](int level) {
        return static_cast<float>(local ? SelfLocalGameLevelData::Instance().GetUseTime(level)
                                        : GameLevelData::Instance().GetUseTime(level));
    };
    // The endless mode has no level row; its laps never end.
    if (gameLevelModel != GameLevelModel::WuJing) {
        circleCount = laps(curLevel);
    }
    const float pathLen = PathLen();
    switch (gameLevelModel) {
        case GameLevelModel::Rank:
        case GameLevelModel::DualMeet:
            // With a 1200 unit path and 3 laps the finish is at 3600.
            totalPathLen = pathLen * static_cast<float>(circleCount);
            // Cars move from rankTempList to rankFinalList as they finish, so the final list is in
            // finishing order.
            rankTempList = carMoveList;
            rankFinalList.clear();
            break;
        case GameLevelModel::Weedout:
            // weedoutTime stays as the interval while totalUseTime is the next deadline: with 30
            // seconds, cars go out at 30, 60 and 90.
            weedoutTime = totalUseTime = useTime(curLevel);
            weedoutCircleCount = 1.0f;
            weedoutCarList = carMoveList;
            break;
        case GameLevelModel::LimitTime:
            totalUseTime = useTime(curLevel);
            totalPathLen = pathLen * static_cast<float>(circleCount);
            break;
        case GameLevelModel::WuJing: {
            const int row = RoadPathManager::Instance != nullptr ? RoadPathManager::Instance->wujinPathId : 1;
            totalUseTime = WuJingScenepathData::Instance().GetInitTime(row);
            totalPathLen = pathLen;
            break;
        }
    }
    isStart = true;
}

void CarManager::FixedUpdate() {
    // A missing GameData counts as paused. playerUseTime does not grow during a pause, so the time
    // limits stand still too.
    const bool paused = GameData::Instance == nullptr || GameData::Instance->IsPause();
    if (paused || !isStart || isFinish || playerCarMove == nullptr) {
        return;
    }
    playerUseTime += engine::Time::deltaTime();
    switch (gameLevelModel) {
        case GameLevelModel::Rank:
            CheckRankRule(false);
            break;
        case GameLevelModel::DualMeet:
            CheckRankRule(true);
            break;
        case GameLevelModel::Weedout:
            CheckWeedoutRule();
            break;
        case GameLevelModel::LimitTime:
            CheckLimitTimeRule();
            break;
        case GameLevelModel::WuJing:
            CheckWuJingRule();
            break;
    }
    UpdateOpponentTips();
    if (++changeSpeedCal >= kBalanceEverySteps) {
        changeSpeedCal = 0;
        BalanceSpeeds();
    }
}

void CarManager::CheckRankRule(bool isDuel) {
    // Cars that cross in the same step finish in roster order, so the player wins such ties.
    for (size_t i = 0; i < rankTempList.size();) {
        CarMove* car = rankTempList[i];
        if (car->moveLen < totalPathLen) {
            ++i;
            continue;
        }
        // The car is added before the test, so the list size is its place: a player crossing third
        // has size 3 and wins if minRank is 3 or more. Erasing without advancing i lets the next
        // car slide into this index.
        rankFinalList.push_back(car);
        rankTempList.erase(rankTempList.begin() + static_cast<std::ptrdiff_t>(i));
        if (car == playerCarMove && GameController::Instance != nullptr) {
            const int minRank = RaceScreens::Instance != nullptr ? RaceScreens::Instance->GetMissionMinRank() : 5;
            const bool won = isDuel ? rankFinalList.front() == playerCarMove
                                    : static_cast<int>(rankFinalList.size()) <= minRank;
            GameController::Instance->FinishGame(won);
        }
    }
    // The player's finish alone does not stop the rule; rivals still running are ranked until the
    // list is empty.
    if (rankTempList.empty()) {
        isFinish = true;
    }
}

void CarManager::CheckWeedoutRule() {
    if (playerUseTime < totalUseTime || weedoutCarList.empty()) {
        return;
    }
    // Adding to the old deadline rather than to playerUseTime keeps the rhythm even when a step
    // overshoots it.
    totalUseTime += weedoutTime;
    weedoutCircleCount += 1.0f;
    auto last = weedoutCarList.begin();
    for (auto it = weedoutCarList.begin(); it != weedoutCarList.end(); ++it) {
        // The strict comparison leaves a tie with the earlier car in the roster, so a player level
        // with the last rival is the one to go.
        if ((*it)->moveLen < (*last)->moveLen) {
            last = it;
        }
    }
    CarMove* out = *last;
    if (out == playerCarMove) {
        // With three cars or fewer left the player has done well enough.
        const bool won = weedoutCarList.size() < 4;
        isFinish = true;
        if (GameController::Instance != nullptr) {
            GameController::Instance->FinishGame(won);
        }
        // The player is not erased, so after Reborn clears isFinish the same list carries on.
        return;
    }
    out->gameObject().SetActive(false);
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->ShowWeedOut(out->carId);
    }
    weedoutCarList.erase(last);
    if (weedoutCarList.size() <= 1) {
        isFinish = true;
        if (GameController::Instance != nullptr) {
            GameController::Instance->FinishGame(true);
        }
    }
}

void CarManager::CheckLimitTimeRule() {
    // Distance is tested before time, so reaching the finish on the step the limit passes still
    // wins.
    if (playerCarMove->moveLen >= totalPathLen) {
        isFinish = true;
        if (GameController::Instance != nullptr) {
            GameController::Instance->FinishGame(true);
        }
    } else if (playerUseTime > totalUseTime) {
        isFinish = true;
        if (GameController::Instance != nullptr) {
            GameController::Instance->Dead();
        }
    }
}

void CarManager::CheckWuJingRule() {
    // The time is tested only while the lap is unfinished; completing it on the step where time
    // runs out earns a new budget.
    if (playerCarMove->moveLen < totalPathLen) {
        if (playerUseTime > totalUseTime) {
            isFinish = true;
            if (GameController::Instance != nullptr) {
                GameController::Instance->Dead();
            }
        }
        return;
    }
    totalPathLen += PathLen();
    const int row = RoadPathManager::Instance != nullptr ? RoadPathManager::Instance->wujinPathId : 1;
    const WuJingScenepathData& budgets = WuJingScenepathData::Instance();
    // Later laps allow less time, down to a floor. With 60 initial seconds, 5 less per lap and a
    // minimum of 30, a count of 2 gives 50, and a count of 8 gives 30 rather than 20.
    const float lapBudget =
        std::max(budgets.GetInitTime(row) - budgets.GetReduceTime(row) * static_cast<float>(wujinCircleCount),
                 budgets.GetMinTime(row));
    // Time left over from the lap just completed is not carried over.
    totalUseTime = playerUseTime + lapBudget;
    ++wujinCircleCount;
}

// Resumes a stopped race by clearing isFinish and moving the deadline 20 seconds on: a limit of 60
// becomes 80. In the weed-out mode this also delays the next removal.
void CarManager::Reborn() {
    isFinish = false;
    totalUseTime += 20.0f;
    if (!propConList.empty() && propConList.front() != nullptr) {
        propConList.front()->UsePropByType(PropType::SpeedUp);
    }
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->ShowItemCovers();
    }
}

void CarManager::SetFinalRank() {
    finalRank = GetPlayerRank();
    if (GameData::Instance != nullptr) {
        GameData::Instance->SetRank(finalRank);
    }
}

// One plus the number of cars strictly ahead, so cars level with the player do not worsen the
// rank: two ahead gives 3. Cars already weeded out are still compared, as they stay in
// carMoveList.
int CarManager::GetPlayerRank() const {
    if (playerCarMove == nullptr) {
        return 1;
    }
    int ahead = 0;
    for (const CarMove* car : carMoveList) {
        ahead += car->moveLen > playerCarMove->moveLen ? 1 : 0;
    }
    return 1 + ahead;
}

// Sorted from last to first; cars level with each other keep roster order. Sorting a copy leaves
// carMoveList alone, whose first entry must remain the player.
std::vector<CarMove*> CarManager::GetCarMoveSortList() const {
    std::vector<CarMove*> sorted = carMoveList;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CarMove* a, const CarMove* b) { return a->moveLen < b->moveLen; });
    return sorted;
}

// Returns up to count cars ahead of car, nearest first: from 100, with others at 130, 110 and 90,
// a count of 1 gives the one at 110. The reference is to a member that the next call refills, so
// copy it to keep it.
const std::vector<CarMove*>& CarManager::GetPreCarList(const CarMove& car, int count) {
    sortCarList.clear();
    for (CarMove* other : carMoveList) {
        if (other->moveLen > car.moveLen) {
            sortCarList.push_back(other);
        }
    }
    std::stable_sort(sortCarList.begin(), sortCarList.end(),
                     [](const CarMove* a, const CarMove* b) { return a->moveLen < b->moveLen; });
    targetCarList.clear();
    for (size_t i = 0; i < sortCarList.size() && static_cast<int>(i) < count; ++i) {
        targetCarList.push_back(sortCarList[i]);
    }
    return targetCarList;
}

// Compares gaps in both directions, ahead or behind; on equal gaps the earlier car in the roster
// stays, and a lone car gets null.
CarMove* CarManager::GetNearestCar(const CarMove& car) const {
    CarMove* nearest = nullptr;
    float best = 0.0f;
    for (CarMove* other : carMoveList) {
        if (other == &car) {
            continue;
        }
        const float gap = std::abs(other->moveLen - car.moveLen);
        if (nearest == nullptr || gap < best) {
            nearest = other;
            best = gap;
        }
    }
    return nearest;
}

void CarManager::BalanceSpeeds() {
    if (carMoveList.empty()) {
        return;
    }
    const CarMove& player = *carMoveList.front();
    for (size_t i = 1; i < carMoveList.size(); ++i) {
        CarMove& opponent = *carMoveList[i];
        // With aheadSpeedDownDis at 50, a rival 60 ahead has its top speed set from the player's
        // speed less speedUpChangeValue, and one 60 behind gets the player's speed plus
        // speedDownChangeValue. These two cases apply even to a boosted rival.
        const float ahead = opponent.moveLen - player.moveLen;
        if (ahead > aheadSpeedDownDis) {
            // Never below standing still: a stopped player must not send a rival backwards.
            opponent.maxSpeed = std::max(player.speed - speedUpChangeValue, 0.0f);
        } else if (-ahead > aheadSpeedDownDis) {
            opponent.maxSpeed = player.speed + speedDownChangeValue;
        } else {
            const PropControlBase* props = i < propConList.size() ? propConList[i] : nullptr;
            const bool boosted = props != nullptr &&
                                 (props->isSpeedUp || props->isMushroom || props->isShapeShift || props->isSpeedAdd);
            // A boosted rival in the middle band keeps its current maxSpeed, since resetting it
            // would cut the boost short.
            if (!boosted) {
                opponent.maxSpeed = opponent.origMaxSpeed;
            }
        }
    }
}

void CarManager::UpdateOpponentTips() {
    if (RaceScreens::Instance == nullptr || carMoveList.empty()) {
        return;
    }
    const CarMove& player = *carMoveList.front();
    const CarMove* nearest = nullptr;
    float gap = 0.0f;
    for (size_t i = 1; i < carMoveList.size(); ++i) {
        const CarMove* opponent = carMoveList[i];
        const float behind = player.moveLen - opponent->moveLen;
        if (behind > 0.0f && (nearest == nullptr || behind < gap)) {
            nearest = opponent;
            gap = behind;
        }
    }
    if (nearest == nullptr || gap <= 5.0f || gap >= tipsMinDistance) {
        RaceScreens::Instance->HideOpponentTips();
        return;
    }
    // Equal offsets give 0.5, the middle. With the player at 1, the rival at -1 and a maxXOffset
    // of 4, the result is 2 / 4 + 0.5 = 1. The zero test avoids a division by zero.
    const float across =
        nearest->maxXOffset != 0.0f ? (player.xOffset - nearest->xOffset) / nearest->maxXOffset + 0.5f : 0.5f;
    RaceScreens::Instance->ShowOpponentTips(nearest->carId, across, gap);
}
