// The weapons cars release: how each moves, whom it hits (through the hit car's item handler, so
// protections count), what blows traffic cars away and pays their coins, and when each goes back
// to the pool.
#include "ItemFixture.h"

#include "engine/Engine.h"
#include "engine/Pool.h"
#include "items/BananaBehaviour.h"
#include "items/FireBallBehaviour.h"
#include "items/FlyBmobBehaviour.h"
#include "items/MineBehaviour.h"
#include "items/MissileBehaviour.h"
#include "items/TurtleShellBehaviour.h"
#include "race/CarBody.h"

namespace {

// The setting shared by the weapon tests is a started race with its cars parked out of the way and
// one traffic car standing on the road. A test brings in just the cars it needs, releases a weapon
// through a car's item handler or straight from the pool, and lets time run.
class WeaponTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // A traffic car stands at 400 in the middle lane, the rest of the road is quiet.
        UseRoad({Group(1, {Entry("NormalCar1", 0, 400)}), Group(2, {Entry("CoinProp", 0, 900)})}, "1|2");
        SetPlayer(1, 101);
        StartRace();
        HoldCars();
        // Everyone out of the way: far behind, on the edges.
        for (size_t i = 0; i < Roster().carMoveList.size(); ++i) {
            // Car 0 goes to 20 on one edge, car 1 to 21 on the other, and so on. The tests play
            // from 99 onwards, so a parked car is neither a target ahead nor near a blast.
            Place(Car(i), 20.0f + static_cast<float>(i), i % 2 == 0 ? 18.0f : -18.0f);
        }
        // The first spawned entry is the traffic car, because its group comes first on the road.
        // GetComponent returns a pointer, so indexing it and taking the address gives that same
        // pointer back.
        traffic = &Spawner().usingItemContentList.front().content.selfTrans->gameObject().GetComponent<CarMove>()[0];
        // Keeps the traffic car at 400 until a test needs it elsewhere.
        traffic->isRunning = false;
    }

    // Searches the whole world rather than the pool, because the tests release most weapons
    // through a car and get no pointer back. A weapon that has gone back to the pool is no longer
    // found, so an empty result means that it is spent.
    template <typename Weapon>
    std::vector<Weapon*> Weapons() {
        std::vector<engine::GameObject*> roots;
        engine::Engine::Current().world().RootObjects(roots);
        std::vector<Weapon*> found;
        for (engine::GameObject* root : roots) {
            for (Weapon* weapon : root->GetComponentsInChildren<Weapon>()) {
                found.push_back(weapon);
            }
        }
        return found;
    }

    // The car's box over a road point.
    void BoxAt(CarMove& car, float z, float x) { Place(car, z - CarBody::kBoxCenter.z, x); }

    // Belongs to the road's spawner and is looked up again in SetUp for each test; the fixture
    // must not delete it.
    CarMove* traffic = nullptr;
};

TEST_F(WeaponTest, ABananaPeelSparesItsOwnCarForThreeUnpausedSecondsThenAnyCarSlips) {
    Place(Car(1), 100.0f, 0.0f);
    Items(1).StartBananaPeel();
    ASSERT_EQ(Weapons<BananaBehaviour>().size(), 1u);
    // The reference is still used after the peel is spent: going back to the pool switches the
    // object off but leaves it alive.
    BananaBehaviour& peel = *Weapons<BananaBehaviour>().front();
    const glm::vec3 at = peel.transform().position();
    EXPECT_LT(glm::distance(at, Car(1).transform().position()), 1e-3f) << "dropped where the car is";
    BoxAt(Car(1), 100.0f, 0.0f);
    Step(2);
    EXPECT_FALSE(Car(1).isSliping);
    // One second here, three paused and one more after the resume leave the peel about two seconds
    // old at the next touch. With the pause counted it would be five, and the car would slip too
    // early.
    RunSeconds(1.0f);
    GameController::Instance->PauseGame();
    RunSeconds(3.0f);
    GameController::Instance->ResumeGame();
    // Away and back on: the own car is still spared after two unpaused seconds.
    Place(Car(1), 300.0f, 0.0f);
    RunSeconds(1.0f);
    BoxAt(Car(1), 100.0f, 0.0f);
    Step(2);
    EXPECT_FALSE(Car(1).isSliping);
    EXPECT_TRUE(peel.gameObject().activeSelf());
    Place(Car(1), 300.0f, 0.0f);
    // Brings the unpaused age just over three seconds, so the touch that was harmless before now
    // counts.
    RunSeconds(1.1f);
    BoxAt(Car(1), 100.0f, 0.0f);
    Step(2);
    EXPECT_TRUE(Car(1).isSliping) << "its own peel after three seconds";
    EXPECT_FALSE(peel.gameObject().activeSelf()) << "spent";

    // The player's peel trips a rival at once, and the traffic car drives over one.
    Place(Player(), 200.0f, 0.0f);
    Items(0).StartBananaPeel();
    BoxAt(Car(2), 200.0f, 0.0f);
    Step(2);
    EXPECT_TRUE(Car(2).isSliping);
    // The hit is credited to the car that dropped the peel, and the tip below appears because that
    // car is the player's.
    EXPECT_EQ(Items(0).hitGivenCount, 1);
    EXPECT_EQ(ItemScreen().hitTips, std::vector<PropType>{PropType::BananaPeel});
    Place(Player(), 400.0f, 0.0f);
    Items(0).StartBananaPeel();
    BoxAt(*traffic, 400.0f, 0.0f);
    Step(2);
    // Three peels were dropped. Those at 100 and 200 were spent on cars, so the one left is the
    // peel under the traffic car.
    EXPECT_EQ(Weapons<BananaBehaviour>().size(), 1u) << "traffic leaves it lying";
}

TEST_F(WeaponTest, AMineComesDownFiftyAheadOfItsCarAndHitsEveryCarNearIncludingItsOwn) {
    // Thrown at 100, the mine lands at 150. Car 2 stands 3 beside that point, car 3 is 30 beyond
    // it and car 1 is 50 behind, and the blast reaches 20.
    Place(Car(1), 100.0f, 0.0f);
    BoxAt(Car(2), 150.0f, 3.0f);
    BoxAt(Car(3), 180.0f, 0.0f);
    Items(1).StartMine();
    ASSERT_EQ(Weapons<MineBehaviour>().size(), 1u);
    MineBehaviour& mine = *Weapons<MineBehaviour>().front();
    float highest = 0.0f;
    bool hidden = false;
    // The step limit ends the loop even if the mine does not land, so a fault shows as a failed
    // check and not as a hang.
    for (int step = 0; step < 200 && mine.isFlying; ++step) {
        Step();
        // The peak and the hidden moment both pass within the flight, so they are gathered step by
        // step; after landing there would be nothing left to see.
        highest = std::max(highest, mine.transform().position().y);
        hidden = hidden || !mine.transform().GetChild(0)->gameObject().activeSelf();
    }
    EXPECT_FALSE(mine.isFlying);
    EXPECT_GE(highest, Car(1).transform().position().y + 50.0f);
    EXPECT_TRUE(hidden) << "out of sight at the top of the lob";
    EXPECT_TRUE(Car(2).isCarExplode);
    EXPECT_FALSE(Car(3).isCarExplode) << "30 from the blast";
    EXPECT_FALSE(Car(1).isCarExplode) << "its own car is 50 behind";
    EXPECT_FALSE(mine.gameObject().activeSelf());

    // The blast counts every car within 20, the one that threw it too.
    Place(Car(4), 300.0f, 0.0f);
    Items(4).StartMine();
    RunSeconds(0.3f);
    // Thrown from 300, this mine comes down at 350, and its own car is moved there while it is
    // still in the air.
    BoxAt(Car(4), 350.0f, 0.0f);
    Car(4).moveLen = 300.0f;
    RunSeconds(1.0f);
    EXPECT_TRUE(Car(4).isCarExplode);
}

TEST_F(WeaponTest, ATargetedMissilePassesOtherCarsAndItsBlastHitsTheCarsNextToItsTarget) {
    // Seen from the player at 100, car 2 at 150 is the nearest ahead. Cars 1 and 3 stand about 50
    // further on, too far for the blast around car 2.
    Place(Player(), 100.0f, 0.0f);
    BoxAt(Car(1), 200.0f, 0.0f);
    Place(Car(2), 150.0f, 0.0f);
    BoxAt(Car(3), 201.0f, 3.0f);
    Items(0).StartMissile(1);
    ASSERT_EQ(Weapons<MissileBehaviour>().size(), 1u);
    EXPECT_EQ(Weapons<MissileBehaviour>().front()->targetCarMove, &Car(2)) << "the nearest car ahead";
    RunSeconds(2.5f);
    EXPECT_EQ(Items(2).hitTakenCount, 1);
    EXPECT_EQ(Items(1).hitTakenCount, 0);
    EXPECT_TRUE(Weapons<MissileBehaviour>().empty());
    EXPECT_EQ(ItemScreen().hitTips, std::vector<PropType>{PropType::Missile});
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::MissileExplode));

    // Aimed at the car at 200, it flies through a car on its way and its blast catches the
    // target's neighbour.
    BoxAt(Car(4), 160.0f, 0.0f);
    // StartMissile picks its own target, the nearest car, so a missile aimed past a nearer car has
    // to be spawned by hand. Init names the owner before Launch, and the hits are counted for that
    // owner.
    engine::GameObject* fired = engine::Pool::Get("ItemPool")->Spawn("MissileBehaviour");
    auto* missile = fired->GetComponent<MissileBehaviour>();
    missile->Init(&Items(0));
    missile->Launch(105.0f, 0.0f, &Car(1), 0.0f);
    RunSeconds(2.5f);
    EXPECT_EQ(Items(4).hitTakenCount, 0) << "not its target";
    EXPECT_EQ(Items(1).hitTakenCount, 1);
    EXPECT_EQ(Items(3).hitTakenCount, 1) << "within 5 of the blast";
    // One hit from the first missile, on car 2, and two from the second, on its target and the
    // neighbour.
    EXPECT_EQ(Items(0).hitGivenCount, 3);
}

TEST_F(WeaponTest, AMissileWithoutATargetExplodesOnTrafficOnlyOrFliesOutAfterThreeHundred) {
    // The other racers are parked near 20, behind the player, so there is no one to aim at. The
    // traffic car at 400 lies ahead in the same lane but is not chosen as a target.
    Place(Player(), 300.0f, 0.0f);
    Data().curMulti = 2;
    const int coins = Data().curCoin();
    Items(0).StartMissile(1);
    ASSERT_EQ(Weapons<MissileBehaviour>().front()->targetCarMove, nullptr);
    RunSeconds(1.5f);
    EXPECT_FALSE(traffic->isRunning);
    EXPECT_TRUE(Weapons<MissileBehaviour>().empty());
    // The traffic car is worth one coin, and the multiplier of 2 makes it two.
    EXPECT_EQ(Data().curCoin(), coins + 2) << "the traffic car's coins times the multiplier";
    EXPECT_EQ(Items(0).trafficDestroyedCount, 1);

    // Past the traffic car and 12 off the middle, so nothing on the road ahead can stop the
    // missile before its range does.
    Place(Player(), 600.0f, -12.0f);
    Items(0).StartMissile(1);
    MissileBehaviour& missile = *Weapons<MissileBehaviour>().front();
    float flown = 0.0f;
    for (int step = 0; step < 300 && missile.gameObject().activeSelf(); ++step) {
        // Read before the step, so the last value kept is from when the missile was still flying
        // and not from after its return to the pool.
        flown = missile.moveLen - missile.startLen;
        Step();
    }
    EXPECT_FALSE(missile.gameObject().activeSelf());
    EXPECT_GT(flown, 290.0f);
    // The range is tested once a step, so the missile may overshoot by one step of flight: 200 a
    // second times 0.02 seconds is 4, which gives 304 at most.
    EXPECT_LE(flown, 300.0f + 200.0f * 0.02f);
}

TEST_F(WeaponTest, AShellKeepsItsLaneAndIsSpentOnTheFirstCarInIt) {
    // The shell runs along 6. Car 1 is passed first but stands 6 to the side, car 2 is the first
    // one in the lane, and car 3 waits behind it to show that the shell does not go on.
    Place(Player(), 100.0f, 6.0f);
    BoxAt(Car(1), 150.0f, 0.0f);
    BoxAt(Car(2), 200.0f, 6.0f);
    BoxAt(Car(3), 250.0f, 6.0f);
    Items(0).StartGreenTurtleShell();
    TurtleShellBehaviour& shell = *Weapons<TurtleShellBehaviour>().front();
    for (int step = 0; step < 100 && shell.isFlying; ++step) {
        Step();
        // Checked on each step, so a shell that swerves towards car 1 and comes back would be
        // noticed.
        EXPECT_FLOAT_EQ(shell.xOffset, 6.0f);
    }
    EXPECT_FALSE(Car(1).isCarExplode) << "in another lane";
    EXPECT_TRUE(Car(2).isCarExplode);
    EXPECT_FALSE(Car(3).isCarExplode) << "the shell is spent";
    EXPECT_FALSE(shell.gameObject().activeSelf());
    EXPECT_EQ(ItemScreen().hitTips, std::vector<PropType>{PropType::GreenTurtleShell});

    // A rival's red shell shows the player what hit them.
    Place(Car(4), 500.0f, 0.0f);
    BoxAt(Player(), 530.0f, 0.0f);
    Items(4).StartRedTurtleShell();
    RunSeconds(1.0f);
    EXPECT_TRUE(Player().isCarExplode);
    // Being hit fills a different list from hitting: beHitTips is for blows the player takes,
    // hitTips for those the player deals.
    EXPECT_EQ(ItemScreen().beHitTips, std::vector<PropType>{PropType::RedTurtleShell});
}

TEST_F(WeaponTest, AFlyBombSparesACarThatIsNotDriving) {
    const glm::vec3 landing = RoadPathManager::Instance->GetPointByLen(250.0f, 0.0f);
    BoxAt(Car(1), 250.0f, 3.0f);
    BoxAt(Car(2), 252.0f, -3.0f);
    // Running with no speed and no acceleration, car 1 counts as driving yet stays beside the
    // landing point. Car 2 is just as near but not running, and that is the difference under test.
    Car(1).isRunning = true;
    Car(1).speed = 0.0f;
    Car(1).acceleration = 0.0f;
    engine::GameObject* fired = engine::Pool::Get("ItemPool")->Spawn("FlyBombBehaviour");
    auto* bomb = fired->GetComponent<FlyBmobBehaviour>();
    bomb->Init(&Items(0));
    bomb->Launch(landing + glm::vec3(0.0f, 30.0f, 0.0f), landing);
    // The bomb is still in the air after half a second and down after 1.1, which brackets its
    // flight of one second.
    RunSeconds(0.5f);
    EXPECT_TRUE(bomb->isFlying);
    RunSeconds(0.6f);
    EXPECT_FALSE(bomb->isFlying);
    EXPECT_TRUE(Car(1).isCarExplode);
    EXPECT_FALSE(Car(2).isCarExplode) << "stopped cars are not hit";
    EXPECT_FALSE(fired->activeSelf());
}

TEST_F(WeaponTest, ShellsAndFlyBombsWaitOutAPause) {
    Place(Player(), 100.0f, 6.0f);
    Items(0).StartGreenTurtleShell();
    TurtleShellBehaviour& shell = *Weapons<TurtleShellBehaviour>().front();
    engine::GameObject* fired = engine::Pool::Get("ItemPool")->Spawn("FlyBombBehaviour");
    auto* bomb = fired->GetComponent<FlyBmobBehaviour>();
    bomb->Init(&Items(0));
    const glm::vec3 landing = RoadPathManager::Instance->GetPointByLen(600.0f, 0.0f);
    bomb->Launch(landing + glm::vec3(0.0f, 30.0f, 0.0f), landing);
    // Five steps put both weapons in motion before the pause, so standing still afterwards is a
    // real change.
    Step(5);
    GameController::Instance->PauseGame();
    const float shellAt = shell.moveLen;
    const glm::vec3 bombAt = fired->transform().position();
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(shell.moveLen, shellAt);
    EXPECT_TRUE(bomb->isFlying);
    EXPECT_LT(glm::distance(fired->transform().position(), bombAt), 1e-4f);
    GameController::Instance->ResumeGame();
    // The bomb now has about 0.6 seconds of flight behind it, and the half second below takes it
    // past the full second. If the two paused seconds had counted, it would already be down.
    RunSeconds(0.5f);
    EXPECT_GT(shell.moveLen, shellAt);
    EXPECT_TRUE(bomb->isFlying) << "a second of unpaused flight";
    RunSeconds(0.5f);
    EXPECT_FALSE(bomb->isFlying);
}

TEST_F(WeaponTest, AFireBallShownAgainBurnsOutSoonerAndIsNotSpentOnHits) {
    Place(Player(), 106.0f - CarBody::kBoxCenter.z, 0.0f);
    Items(0).StartFireBall(2.0f);
    ASSERT_TRUE(Items(0).isFireBall);
    RunSeconds(1.0f);
    Items(0).StartFireBall(2.0f);
    EXPECT_EQ(Weapons<FireBallBehaviour>().size(), 1u) << "the same fire ball, shown again";
    // A rival alongside loses half its speed; the fire ball burns on.
    BoxAt(Car(1), 104.0f, 3.0f);
    Car(1).speed = 40.0f;
    Step(2);
    // Exactly half after two steps, so the second step in contact does not halve the speed again.
    EXPECT_FLOAT_EQ(Car(1).speed, 20.0f);
    EXPECT_TRUE(Items(0).isFireBall);
    // Two countdowns on one time: a second more instead of two.
    RunSeconds(0.8f);
    EXPECT_TRUE(Items(0).isFireBall);
    RunSeconds(0.3f);
    // The second showing put the time back to 2 seconds, but it now runs down twice as fast and
    // lasts one. The fire ball still burns after 0.84 seconds and is out after 1.14.
    EXPECT_FALSE(Items(0).isFireBall);
    EXPECT_TRUE(Weapons<FireBallBehaviour>().empty());
}

TEST_F(WeaponTest, GlovesAndTheMushroomStunRivalsAndBlowTrafficAwayForThePlayersCoins) {
    struct Case {
        PropType item;
        bool rivalStunned;
    };
    for (const Case c : {Case{PropType::Gloves, true}, Case{PropType::Mushroom, true}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Read anew for each item, because the turn before has already paid a coin.
        const int coins = Data().curCoin();
        Place(Player(), 100.0f, 0.0f);
        Items(0).UsePropByType(c.item);
        BoxAt(Car(1), 99.0f, 3.0f);
        Step(2);
        EXPECT_EQ(Car(1).isLighting, c.rivalStunned);
        // Then alongside the traffic car, standing on the road.
        Place(Car(1), 20.0f, -18.0f);
        traffic->gameObject().SetActive(true);
        traffic->speed = 0.0f;
        traffic->acceleration = 0.0f;
        traffic->startPosLen = 300.0f;
        traffic->xOffset = 0.0f;
        traffic->StartRun();
        Place(Player(), 300.0f, 3.0f);
        Step(2);
        EXPECT_FALSE(traffic->isRunning) << "blown away";
        EXPECT_EQ(Data().curCoin(), coins + 1) << "its coin for the player";
        EXPECT_TRUE(HeardItem(ItemAudio::Sound::CarCrashFly));
        // Both items are tried in one race with the same cars, so the first one gets time to play
        // out before the next turn begins.
        RunSeconds(8.0f);
    }
}

}  // namespace
