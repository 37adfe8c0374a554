// What a car gets from the road: coins (paid to the player only, times the race's multiplier),
// item boxes (a fixed kind or one drawn by the shares, back after 3 s of unpaused race), speed
// strips, the gift pack and its offer, colour eggs, the tutorial markers of the first races, and
// the magnet that pulls items in.
#include "ItemFixture.h"

#include "data/DataAdapters.h"
#include "engine/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "items/ColorEggProp.h"
#include "items/DropItemManage.h"
#include "items/LiBaoProp.h"
#include "items/MagnetCheck.h"
#include "items/SceneParticleController.h"
#include "items/ShowLabel.h"
#include "race/CarBody.h"
#include "race/CarParticleControl.h"

namespace {

// Tests share one pattern: RaceOn writes a small road and starts a race on it, DriveOnto sets a
// car's box on an item so that the physics reports the touch, and Spawned reads what became of
// that item. Cars are placed by hand, so each touch happens where and when the test asks for it.
class RoadItemTest : public ItemFixture {
protected:
    // The two egg settings are static members, so they would outlive the fixture and let eggs
    // appear in a later test that expects the activity to be off.
    void TearDown() override {
        ColorEggProp::exchangeActivityEnabled = false;
        ColorEggProp::exchangeActivityProbability = 0.0f;
        ItemFixture::TearDown();
    }

    // A road whose first group holds these entries (and a quiet second group), raced at level.
    void RaceOn(const std::vector<std::string>& entries, int level = 1, bool endless = false) {
        // The level table gets a row for each level from 1 up to the one raced, so level 3 writes
        // rows 1, 2 and 3. They are alike but for the id, so a difference between levels in a test
        // comes from the level number and not from the row.
        std::vector<std::string> levels{LevelHeader()};
        for (int id = 1; id <= level; ++id) {
            levels.push_back(LevelRow(id, "1|2", 300, 3, "201|301|401|501", "Rank"));
        }
        WriteTable("Data/ItemGroupData", {"Id,Content", Group(1, entries), Group(2, {Entry("CoinProp", 0, 900)})});
        WriteTable("Data/GameLevelData", levels);
        WriteTable("Data/WuJingConfigData", {"Id,IDList,RewardDis,RewardJewelCount", "1,1|2,500,1"});
        SetPlayer(level, 101, endless);
        // The tables and the player have to be ready by now, because the tests look at the spawned
        // items straight after RaceOn returns.
        StartRace();
        HoldCars();
    }

    // The spawned object of the first group's entry at that index.
    engine::GameObject& Spawned(size_t index) {
        // The index follows the order of the entries passed to RaceOn, as group 1 is laid first.
        // An index past the end makes at() throw, which fails the test instead of reading a wrong
        // object.
        return Spawner().usingItemContentList.at(index).content.selfTrans->gameObject();
    }

    // Puts the car's box over the road point and lets the physics find the contact.
    void DriveOnto(CarMove& car, float z, float x) {
        // Place works on the car's own origin while the touch comes from its box, whose centre
        // lies off that origin along the road. Taking the offset away puts the centre of the box
        // at z itself.
        Place(car, z - CarBody::kBoxCenter.z, x);
        Step(2);
    }

    int SpawnedIn(const char* pool) { return engine::Pool::Get(pool)->spawnedCount(); }
};

TEST_F(RoadItemTest, ACoinPaysThePlayerTimesTheMultiplierAndARivalOnlyTakesItAway) {
    // The three coins lie side by side at 100 but 9 apart across the road, so a car set on one of
    // them does not touch its neighbours.
    RaceOn({Entry("CoinProp", 0, 100), Entry("CoinProp", 9, 100), Entry("BigCoin", -9, 100)});
    Data().curMulti = 2;
    const int coins = Data().curCoin();
    DriveOnto(Player(), 100, 0);
    EXPECT_FALSE(Spawned(0).activeSelf()) << "taken";
    // One coin times the multiplier of 2 gives 2.
    EXPECT_EQ(Data().curCoin(), coins + 2);
    EXPECT_EQ(SpawnedIn("DropItemPool"), 1) << "one coin flies to the counter";
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::Get));
    EXPECT_GE(SceneParticleController::Instance->particleCount, 1);

    DriveOnto(Car(3), 100, 9);
    EXPECT_FALSE(Spawned(1).activeSelf());
    EXPECT_EQ(Data().curCoin(), coins + 2) << "a rival's coin pays nobody";
    // The count goes from one to two although nobody was paid: the sparkle belongs to the taking,
    // not to the payment.
    EXPECT_EQ(SceneParticleController::Instance->particleCount, 2);

    DriveOnto(Player(), 100, -9);
    // The big coin brings 2 as well, the same one coin times 2, so the total stands 4 above the
    // start.
    EXPECT_EQ(Data().curCoin(), coins + 4);
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::GetCoin)) << "a big coin chimes louder";
    // The flying coins and sparkles go back to their pools.
    RunSeconds(2.5f);
    EXPECT_EQ(SpawnedIn("DropItemPool"), 0);
    EXPECT_EQ(SceneParticleController::Instance->particleCount, 0);
}

TEST_F(RoadItemTest, ABoxGivesItsKindAndRefillsAfterThreeSecondsOfUnpausedRace) {
    // The number after the & decides the contents: 13 is handed out as it is, while 0 asks for a
    // draw.
    RaceOn({Entry("PropBox", 0, 100, "0&13"), Entry("PropBox", 12, 100, "0&0")});
    DriveOnto(Player(), 100, 0);
    EXPECT_EQ(Items(0).curHavePropId, 13);
    EXPECT_EQ(ItemScreen().propIcon, PropConfigData::Instance().GetIconName(13));
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::GetScore));
    EXPECT_TRUE(Player().gameObject().GetComponent<CarParticleControl>()->IsPlaying(CarParticleType::RandomProp));
    engine::GameObject& box = Spawned(0);
    EXPECT_TRUE(box.activeSelf()) << "the box stays, its contents go";
    EXPECT_FALSE(box.transform().Find("Trigger")->gameObject().activeSelf());
    Place(Player(), 300.0f, 0.0f);

    // Two seconds of race, two of pause and then 1.1 of race make 3.1 that count. Had the pause
    // counted too, the box would have been full again at the check after four seconds.
    RunSeconds(2.0f);
    GameController::Instance->PauseGame();
    RunSeconds(2.0f);
    EXPECT_FALSE(box.transform().Find("Trigger")->gameObject().activeSelf()) << "paused time does not count";
    GameController::Instance->ResumeGame();
    RunSeconds(1.1f);
    EXPECT_TRUE(box.transform().Find("Trigger")->gameObject().activeSelf());

    // A random box gives a computer car one of the kinds a box can draw.
    DriveOnto(Car(4), 100, 12);
    EXPECT_EQ(Items(4).pickedUpCount, 1);
    // The drawn kind is read from the box's own id, which has to lie in the range of kinds that
    // PropIdForDraw can give from the real table.
    EXPECT_GE(Spawned(1).GetComponent<ItemBase>()->id, 14);
    EXPECT_LE(Spawned(1).GetComponent<ItemBase>()->id, 25);
}

TEST_F(RoadItemTest, AStripBoostsEveryCarThatCrossesItAndStays) {
    RaceOn({Entry("SpeedStrip", 0, 100)});
    // The rival goes first on purpose: if its crossing used the strip up, the player's crossing
    // below would bring no boost.
    DriveOnto(Car(1), 100, 0);
    EXPECT_TRUE(Items(1).isSpeedAdd);
    EXPECT_TRUE(Spawned(0).activeSelf());
    RunSeconds(1.1f);
    EXPECT_FALSE(Items(1).isSpeedAdd) << "a strip's boost lasts a second";
    DriveOnto(Player(), 100, 0);
    EXPECT_TRUE(Items(0).isSpeedAdd);
    // Two cars were boosted but the count is one, so a rival's crossing does not go into the
    // player's statistics.
    EXPECT_EQ(Data().speeedUpCount(), 1);
}

TEST_F(RoadItemTest, TheFirstGiftPackOfARaceOpensTheOfferAndTheOthersStayHidden) {
    DataAdapters::Install();
    // Level 2 offers the free in-race gift.
    RaceOn({Entry("GiftPack", 0, 100), Entry("GiftPack", 6, 150)}, 2);
    EXPECT_TRUE(Spawned(0).activeSelf());
    EXPECT_FALSE(Spawned(1).activeSelf()) << "one gift pack a race";
    // Tells the test screen to accept one offer. Without this the offer is declined, as in the
    // paid case below.
    ItemScreen().giftOffersToAccept = 1;
    DriveOnto(Car(1), 100, 0);
    EXPECT_TRUE(Spawned(0).activeSelf()) << "only the player opens it";
    DriveOnto(Player(), 100, 0);
    EXPECT_TRUE(Data().IsPause());
    EXPECT_EQ(ItemScreen().giftOffers, std::vector<PayType>{PayType::FreeInnerGameGift});
    EXPECT_EQ(ItemScreen().giftCountDowns, std::vector<bool>{true});
    EXPECT_TRUE(events.empty()) << "the free offer is not reported";
    // The offer closes by itself after about a second, and that is what ends the pause; the test
    // does not resume the race.
    RunSeconds(1.1f);
    EXPECT_FALSE(Data().IsPause());
    EXPECT_EQ(ItemScreen().giftOffersTaken, 1);
    RunSeconds(0.1f);
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::Shooting)) << "a taken offer fires fly bombs";
}

TEST_F(RoadItemTest, ThePaidGiftOfferIsReportedAndNoGiftLiesWhereNoneIsOffered) {
    DataAdapters::Install();
    // The level alone picks the kind of offer: level 2 gives the free one, level 3 the paid one.
    RaceOn({Entry("GiftPack", 0, 100)}, 3);
    DriveOnto(Player(), 100, 0);
    EXPECT_EQ(ItemScreen().giftOffers, std::vector<PayType>{PayType::InnerGameGift});
    // An assertion that stops the test, because the next lines index the first event and would
    // read past an empty list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, ItemReports::EventType::Gift_Light);
    EXPECT_EQ(events[0].second, (std::vector<std::string>{"State", "自动弹出", "Level", "3"}));
    RunSeconds(1.1f);
    EXPECT_FALSE(Data().IsPause()) << "a declined offer resumes the race";
    EXPECT_EQ(ItemScreen().giftOffersTaken, 0);
}

TEST_F(RoadItemTest, NoGiftPackInTheEndlessMode) {
    DataAdapters::Install();
    // Level 2 shows its pack in an ordinary race, so the endless flag is what hides it here.
    RaceOn({Entry("GiftPack", 0, 100)}, 2, true);
    EXPECT_FALSE(Spawned(0).activeSelf());
}

TEST_F(RoadItemTest, ColourEggsLieOnlyWhileTheExchangeActivityRunsAndOnlyThePlayerTakesThem) {
    RaceOn({Entry("ColorEgg", 0, 100)});
    EXPECT_FALSE(Spawned(0).activeSelf());

    ColorEggProp::exchangeActivityEnabled = true;
    ColorEggProp::exchangeActivityProbability = 1.0f;
    // Init makes the egg decide afresh whether to show itself, so the same object can be tried
    // with the activity on and no second race is needed. A probability of 1 takes chance out of
    // the result.
    Spawned(0).GetComponent<ItemBase>()->Init();
    ASSERT_TRUE(Spawned(0).activeSelf());
    DriveOnto(Car(1), 100, 0);
    EXPECT_TRUE(Spawned(0).activeSelf());
    DriveOnto(Player(), 100, 0);
    EXPECT_FALSE(Spawned(0).activeSelf());
    EXPECT_EQ(Data().curEggCount, 1);
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::GetCoin));
    const auto labels = engine::GameObject::Find("DropItemManage")->GetComponentsInChildren<ShowLabel>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->coutText, "Egg treasure");
}

TEST_F(RoadItemTest, TutorialMarkersPauseTheFirstRacesForTheirLesson) {
    // A guide of 0 means that no lesson is shown. The step is still expected in that case, since
    // the marker is reported either way.
    struct Case {
        int challengeLevel;
        int ownedFlyBombs;
        const char* extra;
        int guide;
        const char* step;
    };
    // The number after the & picks the lesson. The first three belong to challenge level 1. The
    // fly bomb lesson needs level 2 and a bomb in hand: with one bomb guide 11 opens, with none
    // the marker is just used up, and the same goes for level 1.
    const std::vector<Case> cases{
        {1, 0, "0&0", 8, "Left"},     {1, 0, "0&1", 9, "Right"},     {1, 0, "0&2", 10, "UseCurProp"},
        {1, 0, "0&3", 0, "UseFlyBmob"}, {2, 0, "0&3", 0, "UseFlyBmob"}, {2, 1, "0&3", 11, "UseFlyBmob"},
        {2, 0, "0&0", 0, "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        SCOPED_TRACE(c.challengeLevel);
        // The cases share one test, so the saved player data and the events start afresh in each
        // turn. RaceOn races level 1 throughout, which leaves the challenge level and the bombs
        // set here as the difference between cases with the same marker.
        PlayerData::ResetInstance();
        PlayerData::Instance().SetCurrentChallengeLevel(c.challengeLevel);
        PlayerData::Instance().SetItemNum(ItemType::FlyBomb, c.ownedFlyBombs);
        events.clear();
        RaceOn({Entry("GuideItem", 0, 100, c.extra)});
        DriveOnto(Car(1), 100, 0);
        EXPECT_TRUE(Spawned(0).activeSelf()) << "a rival passes through";
        DriveOnto(Player(), 100, 0);
        EXPECT_FALSE(Spawned(0).activeSelf());
        EXPECT_EQ(Data().IsPause(), c.guide != 0);
        EXPECT_EQ(ItemScreen().guides, c.guide != 0 ? std::vector<int>{c.guide} : std::vector<int>{});
        EXPECT_EQ(ItemScreen().bubbleTips, ItemScreen().guides);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].second, (std::vector<std::string>{"Step", c.step}));
        RunSeconds(1.1f);
        EXPECT_FALSE(Data().IsPause()) << "the lesson closes and the race goes on";
    }
}

TEST_F(RoadItemTest, TutorialMarkersAreNoLessonInTheEndlessMode) {
    RaceOn({Entry("GuideItem", 0, 100, "0&0")}, 1, true);
    DriveOnto(Player(), 100, 0);
    // In an ordinary race on level 1 this marker opens guide 8 and vanishes. Here it stays on the
    // road even after the player's touch.
    EXPECT_TRUE(Spawned(0).activeSelf());
    EXPECT_TRUE(ItemScreen().guides.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(RoadItemTest, TheMagnetPullsItemsToThePlayersCarAndTakesEggsAtOnce) {
    ColorEggProp::exchangeActivityEnabled = true;
    ColorEggProp::exchangeActivityProbability = 1.0f;
    // Both items lie 6 to the side of the car's line, out of reach of its box, so whatever reaches
    // the player must have been pulled.
    RaceOn({Entry("CoinProp", 6, 100), Entry("ColorEgg", -6, 106)});
    Place(Player(), 96.0f, 0.0f);
    Step();
    const int coins = Data().curCoin();
    Items(0).StartMagnet(5.0f);
    EXPECT_TRUE(Items(0).magnetCheckGO->activeSelf());
    Step();
    // The flag is up while an item is on its way and drops again when the pull ends, which half a
    // second is enough for.
    EXPECT_TRUE(Spawned(0).GetComponent<ItemBase>()->isUseAbsorbing);
    RunSeconds(0.5f);
    EXPECT_FALSE(Spawned(0).GetComponent<ItemBase>()->isUseAbsorbing);
    EXPECT_FALSE(Spawned(1).activeSelf()) << "an egg is taken by the pull itself";
    EXPECT_EQ(Data().curEggCount, 1);
    // A coin is left by the car, which takes it with its own touch as it drives on.
    Player().isRunning = true;
    RunSeconds(0.3f);
    EXPECT_FALSE(Spawned(0).activeSelf());
    EXPECT_EQ(Data().curCoin(), coins + 1);
    // The magnet was started for 5 seconds and about 0.8 have gone by, so this wait carries the
    // race well past its end.
    RunSeconds(5.0f);
    EXPECT_FALSE(Items(0).magnetCheckGO->activeSelf());

    MagnetCheck* zone = Items(0).magnetCheckGO->GetComponent<MagnetCheck>();
    zone->SetMagnetType(MagnetCheck::MagnetType::Big);
    EXPECT_EQ(zone->mCollider->size, glm::vec3(30.0f, 5.0f, 30.0f));
}

TEST(RandomPropId, TheDrawWalksKindsFourteenToTwentyFiveByTheirShares) {
    // This test has no fixture, so it loads the real prop table from the game's assets. The draws
    // below depend on the shares in that file.
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    PropConfigData::Instance().InitData(std::string(PropConfigData::kResource));
    struct Case {
        int draw;
        bool isPlayer;
        int kind;
    };
    // Player shares 8 12 10 10 8 8 8 6 8 6 4 12, computer cars 10 6 12 14 6 8 6 4 8 4 2 20.
    const std::vector<Case> cases{
        {1, true, 14},   {8, true, 14},   {9, true, 15},   {20, true, 15},  {21, true, 16},
        {88, true, 24},  {89, true, 25},  {100, true, 25}, {1, false, 14},  {10, false, 14},
        {11, false, 15}, {79, false, 24}, {80, false, 24}, {81, false, 25}, {100, false, 25},
    };
    // The draws sit on the edges of the running totals. For the player these go 8, 20, 30 and so
    // on to 88 and 100, so 8 is still kind 14, 9 is already 15, and 89 opens kind 25. For computer
    // cars the last step is from 80 to 100, so 80 gives 24 and 81 gives 25.
    for (const Case& c : cases) {
        EXPECT_EQ(DropItemManage::PropIdForDraw(c.draw, c.isPlayer), c.kind)
            << "draw " << c.draw << (c.isPlayer ? " for the player" : " for a computer car");
    }
    for (int i = 0; i < 500; ++i) {
        const int kind = DropItemManage::GetRandomPropId(i % 2 == 0);
        EXPECT_GE(kind, 14);
        EXPECT_LE(kind, 25);
    }
}

class ShortRatesTest : public ItemFixture {};

TEST_F(ShortRatesTest, SharesThatNeverReachTheDrawGiveTheRobotForm) {
    WriteTable("Data/PropConfigData", {"Id,AddCoin,SkillTime,VertigoTime,IconName,PropRate,NPCPropRate",
                                       "15,1,0,1,prop_missile,0.3,0.5", "16,1,0,1,prop_banana,0.2,0"});
    // The player's shares are 30 and 20, so the totals are 30 and 50, and each total still belongs
    // to its own kind. A draw of 51 lies beyond both. The computer cars' shares of 50 and 0 also
    // end at 50, so 51 falls through for them too.
    EXPECT_EQ(DropItemManage::PropIdForDraw(30, true), 15);
    EXPECT_EQ(DropItemManage::PropIdForDraw(50, true), 16);
    EXPECT_EQ(DropItemManage::PropIdForDraw(51, true), static_cast<int>(PropType::ShapeShift));
    EXPECT_EQ(DropItemManage::PropIdForDraw(51, false), static_cast<int>(PropType::ShapeShift));
}

}  // namespace
