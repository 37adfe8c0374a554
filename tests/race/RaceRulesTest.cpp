// The race from its intro to its end screen, and the five rule models deciding the result. The
// cars are held still and placed by road distance, so each case sets exactly who crosses when.
#include "RaceFixture.h"

#include "race/EndScreenStandIn.h"
#include "race/FinishHintStandIn.h"
#include "race/RankListStandIn.h"
#include "race/RevivalOfferStandIn.h"
#include "race/RoadPathManager.h"
#include "race/TimeManager.h"

namespace {

// Column names for the one-row level table that UseLevel writes; the order has to match the values
// LevelDataRow strings together.
constexpr const char* kLevelDataHeader =
    "Id,DropItemRewardIdList,DropItemRewardIdListCount,MissionIdList,MissionNumList,LevelAward1Star,"
    "LevelAward2Star,LevelAward3Star,LevelIcon,AheadDis,LastDis";

// Level 1 with the given missions (MissionData ids: 2 = rank, 3 = coins, 4 = bumps).
std::string LevelDataRow(const std::string& missions, const std::string& targets) {
    // Missions and targets pair up by position: "2|3" with "2|10" asks for rank 2 or better and
    // for 10 coins.
    return "1,10|11|12,4|4|4," + missions + "," + targets + ",1=110,1=165|5=1,2=2|6=2,head_belto,150,150";
}

// Adds one-level set-up and road measures to the fixture. UseLevel belongs before BuildRace or
// StartRace, while Laps and EndScreenShown read objects of the built scene and so work only after
// them.
class RaceRulesTest : public RaceFixture {
protected:
    // Both tables are replaced whole, so level 1 is the only level the race can find. The default
    // missions contain no rank target; a test that needs one passes its own lists.
    void UseLevel(const std::string& model, int useTime, int laps, const std::string& rivals,
                  const std::string& missions = "3|4", const std::string& targets = "10|3") {
        WriteTable("Data/GameLevelData", {LevelHeader(), LevelRow(1, "100|101", useTime, laps, rivals, model)});
        WriteTable("Data/LevelData", {kLevelDataHeader, LevelDataRow(missions, targets)});
        SetPlayer(1, 101);
    }

    // Converts laps to the unit of moveLen, so a car placed at Laps(3) stands exactly on the
    // finish of a three-lap race.
    float Laps(float count) const { return RoadPathManager::Instance->pathLen * count; }

    bool EndScreenShown() { return Screens().endScreen->isShown; }
};

// Counts steps by hand, because the race clock does not move before the start and cannot measure
// the intro. The parts add up to 0.2 + 3.6 + 3.4 = 7.2 s; the tolerance of 0.1 s is five steps and
// also covers the two frames BuildRace has already run.
TEST_F(RaceRulesTest, IntroAndCountdownStartTheRaceAfterSevenSeconds) {
    UseLevel("Rank", 120, 2, "201|301|401|501");
    BuildRace();
    EXPECT_TRUE(Data().IsPause());
    EXPECT_EQ(Screens().eventLayer, 0) << "no touches during the intro";
    float elapsed = 0.0f;
    // The 20 s bound ends the loop if the countdown never finishes, and the time check below then
    // fails instead of the test hanging.
    while (Data().IsPause() && elapsed < 20.0f) {
        Step();
        elapsed += 0.02f;
    }
    // 0.2 s before the flight, 3.6 s of flight, then four countdown steps of 0.85 s.
    EXPECT_NEAR(elapsed, 0.2f + 3.6f + 4 * 0.85f, 0.1f);
    EXPECT_EQ(std::count(Screens().shownModules.begin(), Screens().shownModules.end(), UISceneModuleType::GameSkill),
              1);
    EXPECT_EQ(Roster().playerUseTime, 0.0f);
    EXPECT_EQ(TimeManager::Instance->RealTotaleTime, 0.0f) << "the race clock stands still during the intro";
    // Ten steps of 0.02 s make 0.2 s. The player's time has to match almost exactly, so it must
    // advance in every one of them, while the race clock may be one step off.
    Step(10);
    EXPECT_NEAR(Roster().playerUseTime, 0.2f, 1e-4f);
    EXPECT_NEAR(TimeManager::Instance->RealTotaleTime, 0.2f, 0.021f);
    EXPECT_GT(Player().moveLen, RaceScene::kStartPosLen);
}

// One finish order: carsAhead rivals cross before the player, who then ranks carsAhead + 1.
// GoogleTest finds PrintTo by itself and uses it to describe the case in its output.
struct RankCase {
    int carsAhead;
    bool won;
    friend void PrintTo(const RankCase& c, std::ostream* out) { *out << c.carsAhead << " ahead"; }
};

class RankRaceTest : public RaceRulesTest, public ::testing::WithParamInterface<RankCase> {};

// Follows one finish from the crossing to the removal of the scene's objects. Rivals cross in an
// earlier step than the player, which fixes the order, and the later waits stop just before and
// just after each deadline.
TEST_P(RankRaceTest, RankMissionDecidesTheWinAndTheEndScreenFollows) {
    UseLevel("Rank", 120, 3, "201|301|401|501", "2|3", "2|10");
    StartRace();
    ASSERT_EQ(Screens().GetMissionMinRank(), 2);
    HoldCars();
    EXPECT_FLOAT_EQ(Roster().totalPathLen, Laps(3));
    // Index 0 is the player, so rivals start at 1. They get a step of their own before the player
    // is moved; otherwise all would cross together and the order would depend on the tie rule.
    for (int i = 1; i <= GetParam().carsAhead; ++i) {
        Roster().carMoveList[static_cast<size_t>(i)]->moveLen = Laps(3) + 10.0f * static_cast<float>(i);
    }
    Step();
    EXPECT_EQ(Roster().rankFinalList.size(), static_cast<size_t>(GetParam().carsAhead));
    // A rival's crossing must not start the finish sequence; the hint appears only once the player
    // is over the line.
    EXPECT_FALSE(Screens().finishHint->isShowing);
    Player().moveLen = Laps(3);
    Step();
    EXPECT_EQ(Data().IsWin, GetParam().won);
    EXPECT_EQ(Roster().finalRank, GetParam().carsAhead + 1);
    EXPECT_EQ(Data().rank(), GetParam().carsAhead + 1);
    EXPECT_TRUE(Screens().finishHint->isShowing);
    EXPECT_FALSE(Roster().isFinish) << "the others are still racing";
    EXPECT_EQ(engine::GameObject::Find("Manager/PropManager"), nullptr) << "the item spawner stops at the finish";

    // Hint (3 s after a win, 2 s after a loss), then the rank list for 5 s, then the end screen.
    const float hint = GetParam().won ? 3.0f : 2.0f;
    // After a win the end screen is due at 3 + 5 = 8 s, so this stops at 7.9 s and the next wait
    // at 8.1 s. After a loss the same stops fall at 6.9 s and 7.1 s, around 7 s.
    RunSeconds(hint + 4.9f);
    EXPECT_TRUE(Screens().rankList->isShowing);
    EXPECT_FALSE(EndScreenShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(EndScreenShown());
    EXPECT_TRUE(Data().IsPause());
    EXPECT_NE(engine::GameObject::Find("Car"), nullptr);
    // The end screen is about 0.1 s old here, so 0.9 s more brings it to about 1 s, past the 0.8 s
    // after which the cars and the manager are removed.
    RunSeconds(0.9f);
    EXPECT_EQ(engine::GameObject::Find("Car"), nullptr) << "the cars go 0.8 s after the end screen";
    EXPECT_EQ(engine::GameObject::Find("Manager"), nullptr);
}

// The target is rank 2. One car ahead gives rank 2, the last winning place; two ahead gives rank
// 3, the first losing one; none ahead is the plain win.
INSTANTIATE_TEST_SUITE_P(CrossingPlaces, RankRaceTest,
                         ::testing::Values(RankCase{1, true}, RankCase{2, false}, RankCase{0, true}));

// Both cars are moved before a single Step, so the race sees the two crossings together. The
// player has to come first in rankFinalList although its moveLen is 0.5 lower, which shows that
// distance past the line does not settle a tie.
TEST_F(RaceRulesTest, DuelCrossedInTheSameStepIsWonByThePlayer) {
    UseLevel("DualMeet", 120, 2, "401|501");
    StartRace();
    ASSERT_EQ(Roster().carMoveList.size(), 2u);
    HoldCars();
    // The rival is even a little further on, but both cross in this step.
    Roster().carMoveList[1]->moveLen = Laps(2) + 0.5f;
    Player().moveLen = Laps(2);
    Step();
    ASSERT_EQ(Roster().rankFinalList.size(), 2u);
    EXPECT_EQ(Roster().rankFinalList.front(), &Player());
    EXPECT_TRUE(Data().IsWin);
    EXPECT_TRUE(Roster().isFinish);
}

// The Step between the two moves is what separates this from the tie: the rival is already
// recorded when the player arrives.
TEST_F(RaceRulesTest, DuelRivalCrossingFirstWins) {
    UseLevel("DualMeet", 120, 2, "401|501");
    StartRace();
    HoldCars();
    Roster().carMoveList[1]->moveLen = Laps(2);
    Step();
    Player().moveLen = Laps(2);
    Step();
    EXPECT_FALSE(Data().IsWin);
}

// One elimination race of five cars, told by when the player falls to last place and how the race
// must then end.
struct WeedoutCase {
    // The elimination (1st, 2nd, ...) at which the player is the last car; 0 for never.
    int playerLastAt;
    bool won;
    // Eliminations until the race is decided.
    int decidedAt;
    friend void PrintTo(const WeedoutCase& c, std::ostream* out) { *out << "player last at " << c.playerLastAt; }
};

class WeedoutRaceTest : public RaceRulesTest, public ::testing::WithParamInterface<WeedoutCase> {};

// Drives the race from one 30 s mark to the next and checks the field just before and just after
// each. The cars stay still, so the order changes only where the test moves the player.
TEST_P(WeedoutRaceTest, TheLastCarGoesEveryThirtySeconds) {
    UseLevel("Weedout", 30, 2, "201|301|401|501");
    StartRace();
    ASSERT_EQ(Roster().carMoveList.size(), 5u);
    HoldCars();
    // Places the cars at 1000, 900, 800, 700 and 600, so the player leads and the car at the end
    // of the list is the first to go.
    for (size_t i = 0; i < 5; ++i) {
        Roster().carMoveList[i]->moveLen = 1000.0f - 100.0f * static_cast<float>(i);
    }
    const WeedoutCase c = GetParam();
    for (int elimination = 1; elimination <= c.decidedAt; ++elimination) {
        // Zero lies behind every rival, the nearest of which stands at 600 or more, so the player
        // is last when this mark is reached.
        if (elimination == c.playerLastAt) {
            Player().moveLen = 0.0f;
        }
        const float at = 30.0f * static_cast<float>(elimination);
        // Stops within 0.05 s before the mark; the three steps further down add 0.06 s and so
        // always pass it. For the first mark that is from about 29.95 s to just over 30 s.
        ASSERT_TRUE(RunUntil([&] { return Roster().playerUseTime >= at - 0.05f; }, 40.0f));
        EXPECT_EQ(Roster().weedoutCarList.size(), static_cast<size_t>(6 - elimination)) << "not before " << at << " s";
        Step(3);
        // A rival that is last leaves the list, a player that is last stays in it. At the second
        // mark four cars are in: three remain if a rival is last, four if the player is.
        const size_t left = c.playerLastAt == elimination ? static_cast<size_t>(6 - elimination)
                                                          : static_cast<size_t>(5 - elimination);
        EXPECT_EQ(Roster().weedoutCarList.size(), left) << "at " << at << " s";
    }
    EXPECT_TRUE(Roster().isFinish);
    EXPECT_EQ(Data().IsWin, c.won);
    // When the player is last at the deciding mark, that mark removes nobody. So {3, true, 3}
    // shows two banners and {0, true, 4} shows four.
    const int eliminated = c.playerLastAt == 0 ? c.decidedAt : c.decidedAt - 1;
    EXPECT_EQ(Screens().weedOutBanners.size(), static_cast<size_t>(eliminated));
    // An eliminated car leaves the road; the player never does.
    if (c.playerLastAt != 1) {
        EXPECT_FALSE(Roster().carMoveList.back()->gameObject().activeSelf());
    }
    EXPECT_TRUE(Player().gameObject().activeSelf());
}

// Being last with five or four cars left loses, being last with three left wins. A player who is
// never last wins after four eliminations, when no rival remains.
INSTANTIATE_TEST_SUITE_P(Timeline, WeedoutRaceTest,
                         ::testing::Values(WeedoutCase{1, false, 1}, WeedoutCase{2, false, 2}, WeedoutCase{3, true, 3},
                                           WeedoutCase{0, true, 4}));

// Crosses the line about 0.1 s before the 60 s limit, close enough to show that the limit itself
// still counts in full.
TEST_F(RaceRulesTest, TimeLimitReachedInTimeWins) {
    UseLevel("LimitTime", 60, 2, "201|301|401|501");
    StartRace();
    HoldCars();
    ASSERT_TRUE(RunUntil([&] { return Roster().playerUseTime >= 59.9f; }, 61.0f));
    Player().moveLen = Laps(2);
    Step();
    EXPECT_TRUE(Data().IsWin);
    EXPECT_FALSE(Data().IsPause()) << "the finish does not freeze the race";
}

TEST_F(RaceRulesTest, TimeOutOffersARevivalThatAddsTwentySecondsAndASpeedUp) {
    UseLevel("LimitTime", 60, 2, "201|301|401|501");
    StartRace();
    Screens().revivalOffer->revivalsToAccept = 1;
    Screens().revivalOffer->decideAfterSeconds = 0.5f;
    HoldCars();
    ASSERT_TRUE(RunUntil([&] { return Data().IsPause(); }, 61.0f));
    EXPECT_GT(Roster().playerUseTime, 60.0f);
    EXPECT_TRUE(Heard(RaceAudio::Sound::VorlaxDeath));
    // Measured from the time-out, the checks fall at 0.66 s, 0.72 s and 1.24 s. The offer is due
    // at 0.7 s and its answer at 1.2 s, so each check sits just beside the moment it tests.
    RunSeconds(0.66f);
    EXPECT_EQ(Screens().revivalOffer->offersShown, 0) << "the offer waits 0.7 s";
    RunSeconds(0.06f);
    EXPECT_EQ(Screens().revivalOffer->offersShown, 1);
    RunSeconds(0.52f);
    EXPECT_FALSE(Data().IsPause());
    // The 20 s are added to the level's limit, 60 + 20 = 80, and the player's used time is not set
    // back.
    EXPECT_FLOAT_EQ(Roster().totalUseTime, 80.0f);
    EXPECT_EQ(PlayerItems().used, std::vector<PropType>{PropType::SpeedUp});
    EXPECT_EQ(Screens().itemCoverShows, 1);

    // Still not there 20 s later: this time the offer is declined and the end screen follows.
    ASSERT_TRUE(RunUntil([&] { return Data().IsPause(); }, 21.0f));
    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 3.0f));
    EXPECT_EQ(Screens().revivalOffer->offersShown, 2);
    EXPECT_FALSE(Data().IsWin);
}

// Calls Dead twice in a row, so the second call arrives while the first is still waiting to show
// its offer. One second is longer than that wait, so a second offer would have been counted by
// then.
TEST_F(RaceRulesTest, TimeOutDuringAPauseOpensNoSecondOffer) {
    UseLevel("LimitTime", 60, 2, "201|301|401|501");
    StartRace();
    GameController::Instance->Dead();
    GameController::Instance->Dead();
    RunSeconds(1.0f);
    EXPECT_EQ(Screens().revivalOffer->offersShown, 1);
}

TEST_F(RaceRulesTest, EndlessLapBudgetsShrinkToTheirFloor) {
    // Both rows hold the same road and times, so the lap length and the budgets do not depend on
    // which one is used. Laps start at 60 s and lose 5 s each, but never drop below 40 s.
    WriteTable("Data/WuJingScenepathData", {"Id,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime",
                                            "1,Meadow,Road_1,1,60,5,40", "2,Meadow,Road_1,1,60,5,40"});
    SetPlayer(1, 101, true);
    StartRace();
    ASSERT_EQ(Roster().gameLevelModel, GameLevelModel::WuJing);
    HoldCars();
    EXPECT_FLOAT_EQ(Roster().totalUseTime, 60.0f);
    std::vector<float> budgets;
    for (int lap = 1; lap <= 6; ++lap) {
        // Each lap uses only 10 s, which shows that spare time is not carried over: 50 s are left
        // after the first lap, yet the next budget is 55 s, not 105 s.
        RunSeconds(10.0f);
        EXPECT_NEAR(Roster().totalPathLen, Laps(static_cast<float>(lap)), 0.01f);
        Player().moveLen = Roster().totalPathLen;
        Step();
        // Taken right after the crossing, so the difference is the whole budget of the lap that
        // begins. The first entry therefore belongs to lap 2.
        budgets.push_back(Roster().totalUseTime - Roster().playerUseTime);
    }
    const std::vector<float> expected{55.0f, 50.0f, 45.0f, 40.0f, 40.0f, 40.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(budgets[i], expected[i], 0.03f) << "lap " << i + 2;
    }
    // Running out of the lap's time ends the run, and the end screen follows the declined offer.
    ASSERT_TRUE(RunUntil([&] { return Data().IsPause(); }, 41.0f));
    ASSERT_TRUE(RunUntil([&] { return EndScreenShown(); }, 3.0f));
    EXPECT_FALSE(Data().IsWin);
}

TEST_F(RaceRulesTest, RankIsFrozenOnceTheRaceIsWon) {
    UseLevel("Rank", 120, 2, "201|301|401|501");
    BuildRace();
    // The rank is set while it can still change, and the listener is added afterwards, so it
    // counts only events raised by the second SetRank.
    Data().SetRank(3);
    Data().IsWin = true;
    int events = 0;
    Data().RankChangeEvent.add([&events](const int&) { ++events; });
    Data().SetRank(5);
    EXPECT_EQ(Data().rank(), 3);
    EXPECT_EQ(events, 0);
}

TEST_F(RaceRulesTest, RestartLoadsTheSameRaceAgainUnlessTheGiftOfferIsDue) {
    UseLevel("Rank", 120, 2, "201|301|401|501");
    StartRace();
    // The seven coins mark the old race; finding zero after the restart proves that GameData was
    // built anew.
    Data().SetCurCoin(7);
    GameController::Instance->RestartGame();
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
    Step(2);
    ASSERT_NE(GameData::Instance, nullptr);
    EXPECT_EQ(Data().curCoin(), 0) << "a new race with fresh state";
    EXPECT_TRUE(Data().IsPause());
    EXPECT_EQ(Roster().carMoveList.size(), 5u);

    // With this hook answering true, the same call leads to the level selection instead. The hook
    // is static and outlives the scene, so the fixture's TearDown clears it. The controller is
    // fetched through Instance again because the restart has rebuilt the scene.
    GameController::autoGiftOfferDue = [] { return true; };
    GameController::Instance->RestartGame();
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    EXPECT_EQ(GlobalConst::ShowModuleType, UISceneModuleType::LevelSelect);
}

}  // namespace
