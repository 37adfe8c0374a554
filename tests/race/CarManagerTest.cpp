// The roster: which rivals race and where they start, the ranking queries, the speed balancing that
// keeps the rivals within reach, the warning of a car behind and the lap banners.
#include "RaceFixture.h"

#include "engine/Log.h"
#include "race/RoadPathManager.h"

namespace {

// Builds races from a small level table and checks what the roster makes of it: which cars line
// up, how they rank, what speed caps the rivals get, and which tips and banners reach the screen.
// UseLevel and SetPlayer have to run before BuildRace or StartRace, because the roster is filled
// while the race is built. Tests about distances then call Place, so that the gaps stay put while
// a roster method is called or the race is stepped. Index 0 of carMoveList is the player, and the
// rivals follow.
class CarManagerTest : public RaceFixture {
protected:
    // Writes a table with level 1 as its only row. Rival ids are separated by bars, and the model
    // string is the rule name the roster parses, such as Rank, DualMeet or Weedout.
    void UseLevel(const std::string& model, const std::string& rivals, int laps = 2) {
        WriteTable("Data/GameLevelData", {LevelHeader(), LevelRow(1, "100|101", 120, laps, rivals, model)});
    }

    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const CarMove* car : Roster().carMoveList) {
            ids.push_back(car->carId);
        }
        return ids;
    }

    std::vector<float> Offsets() {
        std::vector<float> offsets;
        for (const CarMove* car : Roster().carMoveList) {
            offsets.push_back(car->xOffset);
        }
        return offsets;
    }

    // Holds the cars and puts them at these road distances, the player first.
    void Place(const std::vector<float>& distances) {
        // Without the hold the cars would drive on from these distances in later steps. There must
        // be no more distances than cars, since the index is not checked.
        HoldCars();
        for (size_t i = 0; i < distances.size(); ++i) {
            Roster().carMoveList[i]->moveLen = distances[i];
        }
    }
};

TEST_F(CarManagerTest, RivalsOfThePlayersOwnTypeAreSkippedAndTheRestFillTheSlotsInOrder) {
    // The player drives 301, so that entry is dropped and leaves no gap: 101 starts at -18, 201 at
    // -9, 401 at 9 and 501 at 18.
    UseLevel("Rank", "101|301|201|401|501");
    SetPlayer(1, 301);
    BuildRace();
    EXPECT_EQ(Ids(), (std::vector<int>{301, 101, 201, 401, 501}));
    EXPECT_EQ(Offsets(), (std::vector<float>{0.0f, -18.0f, -9.0f, 9.0f, 18.0f}));
    EXPECT_TRUE(Player().isPlayer);
    for (size_t i = 1; i < 5; ++i) {
        const CarMove& rival = *Roster().carMoveList[i];
        EXPECT_FALSE(rival.isPlayer);
        EXPECT_TRUE(rival.isRunning);
        EXPECT_FLOAT_EQ(rival.maxSpeed, ModelData::Instance().GetOppRunSpeed(rival.carId));
        ASSERT_NE(rival.carTransform, nullptr) << "every car gets its character's model";
        EXPECT_EQ(rival.carTransform->localPosition(), Roster().carBackOffset);
    }
    EXPECT_FLOAT_EQ(Player().maxSpeed, ModelData::Instance().GetRunSpeed(301));
    EXPECT_FLOAT_EQ(Player().acceleration, ModelData::Instance().GetAcceleration(301));
    // The robot form waits hidden beside the car model.
    ASSERT_NE(Roster().propConList.front()->shapeShiftTrans, nullptr);
    EXPECT_FALSE(Roster().propConList.front()->shapeShiftTrans->gameObject().activeSelf());
    EXPECT_NE(Player().animManager, nullptr);
}

TEST_F(CarManagerTest, TheDuelsOnlyRivalTakesSlotTwo) {
    // 101 is the player's own type, so 401 is the first usable rival and 501 is left out. Offset 9
    // is the third rival's place in a ranking race, hence OpponentCar2, counted from 0.
    UseLevel("DualMeet", "101|401|501");
    SetPlayer(1, 101);
    BuildRace();
    EXPECT_EQ(Ids(), (std::vector<int>{101, 401}));
    EXPECT_EQ(Offsets(), (std::vector<float>{0.0f, 9.0f}));
    EXPECT_EQ(engine::GameObject::Find("Car/OpponentCar2"), &Roster().carMoveList[1]->gameObject());
    EXPECT_EQ(engine::GameObject::Find("Car/OpponentCar0"), nullptr) << "unused slots stay off the road";
    EXPECT_EQ(engine::GameObject::Find("Car/OpponentCar3"), nullptr);
}

TEST_F(CarManagerTest, TheEndlessModeRacesTheOtherHeroesAtThePlayersLevel) {
    // The rivals keep the player's last digit and differ in the first: 205 meets 105, 305, 405 and
    // 505.
    SetPlayer(1, 205, true);
    BuildRace();
    EXPECT_EQ(Roster().gameLevelModel, GameLevelModel::WuJing);
    EXPECT_EQ(Ids(), (std::vector<int>{205, 105, 305, 405, 505}));
}

TEST_F(CarManagerTest, AnUnknownRuleNameSetsNothingUp) {
    UseLevel("Sprint", "201|301");
    SetPlayer(1, 101);
    // The capture has to exist before BuildRace, which is where the message is logged.
    engine::LogCapture log;
    BuildRace();
    EXPECT_TRUE(log.Contains("GameLevelModel"));
    EXPECT_FALSE(Roster().isStart);
    EXPECT_TRUE(Roster().carMoveList.empty());
}

TEST_F(CarManagerTest, RankingQueries) {
    UseLevel("Rank", "201|301|401|501");
    SetPlayer(1, 101);
    StartRace();
    Place({500.0f, 600.0f, 500.0f, 400.0f, 300.0f});
    CarManager& roster = Roster();
    // Only the car at 600 is strictly ahead of the player's 500, so the rank is 1 + 1 = 2.
    EXPECT_EQ(roster.GetPlayerRank(), 2) << "a tie counts for the player";
    const std::vector<CarMove*> sorted = roster.GetCarMoveSortList();
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_EQ(sorted.front(), roster.carMoveList[4]);
    EXPECT_EQ(sorted.back(), roster.carMoveList[1]);
    // Three cars are ahead of the one at 400, but the limit of 2 keeps the closest, both at 500,
    // and drops the leader at 600.
    EXPECT_EQ(roster.GetPreCarList(*roster.carMoveList[3], 2),
              (std::vector<CarMove*>{roster.carMoveList[0], roster.carMoveList[2]}));
    EXPECT_EQ(roster.GetPreCarList(*roster.carMoveList[4], 1), (std::vector<CarMove*>{roster.carMoveList[3]}));
    EXPECT_TRUE(roster.GetPreCarList(*roster.carMoveList[1], 3).empty());
    EXPECT_EQ(roster.GetNearestCar(Player()), roster.carMoveList[2]);
    // Equally near ahead and behind: the earlier in the roster.
    EXPECT_EQ(roster.GetNearestCar(*roster.carMoveList[3]), roster.carMoveList[0]);
    roster.SetFinalRank();
    EXPECT_EQ(roster.finalRank, 2);
    EXPECT_EQ(Data().rank(), 2);
}

TEST_F(CarManagerTest, BalancingCapsKeepTheRivalsWithinReach) {
    UseLevel("Rank", "201|301|401|501");
    SetPlayer(1, 101);
    StartRace();
    EXPECT_FLOAT_EQ(Roster().aheadSpeedDownDis, LevelData::Instance().GetAheadDis(1));
    // Fixes the threshold so that the distances below do not depend on the level data: 200 ahead
    // is beyond it, 100 ahead is within.
    Roster().aheadSpeedDownDis = 150.0f;
    Place({1000.0f, 1200.0f, 800.0f, 1100.0f, 950.0f});
    Player().speed = 40.0f;
    CarMove& farAhead = *Roster().carMoveList[1];
    CarMove& farBehind = *Roster().carMoveList[2];
    CarMove& nearAheadBoosted = *Roster().carMoveList[3];
    CarMove& nearBehind = *Roster().carMoveList[4];
    // propConList runs parallel to carMoveList, so index 3 is the boosted rival. Its raised cap
    // has to survive the balancing, whereas the cap of 5 on the rival 50 behind is put back to its
    // original.
    Roster().propConList[3]->isSpeedUp = true;
    nearAheadBoosted.maxSpeed = nearAheadBoosted.origMaxSpeed * 2.5f;
    nearBehind.maxSpeed = 5.0f;
    Roster().BalanceSpeeds();
    EXPECT_FLOAT_EQ(farAhead.maxSpeed, 20.0f);
    EXPECT_FLOAT_EQ(farBehind.maxSpeed, 110.0f);
    EXPECT_FLOAT_EQ(nearAheadBoosted.maxSpeed, nearAheadBoosted.origMaxSpeed * 2.5f);
    EXPECT_FLOAT_EQ(nearBehind.maxSpeed, nearBehind.origMaxSpeed);

    // A stopped player never gives a rival ahead a cap below standing still.
    Player().speed = 0.0f;
    Roster().BalanceSpeeds();
    EXPECT_FLOAT_EQ(farAhead.maxSpeed, 0.0f);
}

TEST_F(CarManagerTest, BalancingRunsEveryFortiethStepOfTheRace) {
    UseLevel("Rank", "201|301|401|501");
    SetPlayer(1, 101);
    StartRace();
    Place({1000.0f, 1200.0f, 900.0f, 900.0f, 900.0f});
    // The race has already been running, so the counter is reset to make the 40th step from here
    // the balancing one.
    Roster().changeSpeedCal = 0;
    Player().speed = 40.0f;
    Step(39);
    EXPECT_NE(Roster().carMoveList[1]->maxSpeed, 20.0f);
    Step();
    EXPECT_FLOAT_EQ(Roster().carMoveList[1]->maxSpeed, 20.0f);
}

struct TipCase {
    float gapBehind;
    bool shown;
    friend void PrintTo(const TipCase& c, std::ostream* out) { *out << c.gapBehind << " behind"; }
};

class OpponentTipTest : public CarManagerTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(OpponentTipTest, OnlyACarBetweenFiveAndAHundredBehindIsAnnounced) {
    UseLevel("Rank", "201|301|401|501");
    SetPlayer(1, 101);
    StartRace();
    // Only the first rival can trigger the tip: the others are 300 behind, 500 ahead and 350
    // behind, all outside the range.
    Place({1000.0f, 1000.0f - GetParam().gapBehind, 700.0f, 1500.0f, 650.0f});
    Roster().UpdateOpponentTips();
    EXPECT_EQ(Screens().opponentTipShown, GetParam().shown);
    if (GetParam().shown) {
        const CarMove& rival = *Roster().carMoveList[1];
        EXPECT_EQ(Screens().opponentTipCarId, rival.carId);
        EXPECT_FLOAT_EQ(Screens().opponentTipDistance, GetParam().gapBehind);
        // The rival in slot 0 (offset -18) is to the player's right: across = 0 - (-18) / 18 + 0.5.
        EXPECT_FLOAT_EQ(Screens().opponentTipX, 1.5f);
    }
}

// A gap of exactly 5 stays silent, so the lower bound is exclusive; 99 lies just inside the upper
// one.
INSTANTIATE_TEST_SUITE_P(Gaps, OpponentTipTest,
                         ::testing::Values(TipCase{50.0f, true}, TipCase{4.0f, false}, TipCase{5.0f, false},
                                           TipCase{120.0f, false}, TipCase{99.0f, true}));

TEST_F(CarManagerTest, LapBannersUpToTheLastLapAndTheLastLapSound) {
    UseLevel("Rank", "201|301|401|501", 3);
    SetPlayer(1, 101);
    StartRace();
    HoldCars();
    const float lap = RoadPathManager::Instance->pathLen;
    CarMove& player = Player();
    player.isRunning = true;
    player.speed = player.maxSpeed = 10.0f;
    for (int banner = 2; banner <= 4; ++banner) {
        // At speed 10 a step of 0.02 s covers 0.2, so a start 0.05 short of the line crosses it in
        // the first step. The pass with 4 is the finish of the three laps.
        player.moveLen = lap * static_cast<float>(banner - 1) - 0.05f;
        Step(2);
        EXPECT_EQ(player.circleCount, banner);
    }
    EXPECT_EQ(Screens().lapBanners, (std::vector<int>{2, 3})) << "no banner after the finish";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), RaceAudio::Sound::LastLap), 1);
}

TEST_F(CarManagerTest, TheEliminationRaceShowsEveryLapWhateverTheLapCount) {
    UseLevel("Weedout", "201|301|401|501", 2);
    SetPlayer(1, 101);
    StartRace();
    HoldCars();
    Player().isRunning = true;
    // One jump puts the player just short of the third line, and two steps must bring out both
    // banners, even though lap 3 is beyond the level's two laps.
    Player().moveLen = RoadPathManager::Instance->pathLen * 3.0f - 0.05f;
    Step(2);
    EXPECT_EQ(Screens().lapBanners, (std::vector<int>{2, 3}));
}

}  // namespace
