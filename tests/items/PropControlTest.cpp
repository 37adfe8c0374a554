// A car's item handler: holding and using an item (the player through the race screen, a computer
// car on its own a moment later), the timed effects on its own car with their precedence, and the
// volleys of weapons it releases.
#include "ItemFixture.h"

#include "engine/Engine.h"
#include "items/FireBallBehaviour.h"
#include "items/GlovesBehaviour.h"
#include "items/MissileBehaviour.h"
#include "items/TurtleShellBehaviour.h"
#include "race/CarCameraFollow.h"
#include "race/CarParticleControl.h"

#include <set>

namespace {

// Starts effects on cars through their item handlers, lets engine time pass and checks flags,
// speeds, screens, sounds and counters. UsePropByType is the route that counts as using an item,
// while the Start methods begin an effect without that count. GetProp puts an item in hand: the
// player's waits for UseCurProp, a computer car uses its own after a delay. Car 0 is the player
// throughout. Timed effects are checked shortly before and shortly after their end, so changing a
// duration means changing the waits too.
class PropControlTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        UseRoad({Group(1, {Entry("CoinProp", 0, 600)}), Group(2, {Entry("CoinProp", 0, 600)})}, "1|2");
        SetPlayer(1, 101);
        StartRace();
        HoldCars();
        // This undoes the hold for the running flag alone; tests that need fixed distances take
        // cars out of running again with Place.
        for (CarMove* car : Roster().carMoveList) {
            car->isRunning = true;
        }
    }

    CarParticleControl& Particles(size_t car) { return *Car(car).gameObject().GetComponent<CarParticleControl>(); }
    bool CameraSpeedMode() const { return CarCameraFollow::Instance->isSpeedUp; }

    // The active weapons of that component type lying about in the scene.
    template <typename Weapon>
    std::vector<Weapon*> Weapons() {
        // Weapons are looked for under every root object, so one that hangs on a car is found as
        // well as one lying free.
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

    // Counts the plays, where the fixture's HeardItem tells only whether there was one; the volley
    // tests need the number.
    int Heard(ItemAudio::Sound sound) const {
        return static_cast<int>(std::count(itemSounds.begin(), itemSounds.end(), sound));
    }
};

TEST_F(PropControlTest, ASpeedUpRaisesTheCapForItsTimeAndStunsEveryRivalWhateverProtectsThem) {
    CarMove& player = Player();
    const float ownCap = player.origMaxSpeed;
    // One rival gets a shield and another the invincibility, and the step lets both settle before
    // the strike. The speed-up must stun them all the same.
    Items(1).StartShield(10.0f);
    Items(2).StartInvincible();
    Step();
    Items(0).UsePropByType(PropType::SpeedUp);
    EXPECT_TRUE(Items(0).isSpeedUp);
    EXPECT_FLOAT_EQ(player.maxSpeed, ownCap * 2.5f);
    EXPECT_FLOAT_EQ(player.speed, ownCap * 2.5f);
    EXPECT_TRUE(ItemScreen().isPropLock);
    EXPECT_TRUE(CameraSpeedMode());
    // Starts at 1 to leave out the player, who is checked separately below.
    for (size_t i = 1; i < Roster().carMoveList.size(); ++i) {
        EXPECT_TRUE(Car(i).isLighting) << "rival " << i;
    }
    EXPECT_TRUE(Items(1).isShield) << "struck directly, not through the shield";
    EXPECT_FALSE(player.isLighting);
    EXPECT_EQ(Data().speeedUpCount(), 1);
    EXPECT_EQ(Data().itemUseCount(), 1);
    EXPECT_EQ(dailyUses, 1);
    EXPECT_EQ(Heard(ItemAudio::Sound::SpeedUp), 1);

    // If the pause counted, the effect would be 0.9 seconds past its end at the first check.
    // Instead 0.1 seconds remain, and the next 0.2 seconds carry it over.
    GameController::Instance->PauseGame();
    RunSeconds(1.0f);
    GameController::Instance->ResumeGame();
    RunSeconds(Data().SpeedUpTime - 0.1f);
    EXPECT_TRUE(Items(0).isSpeedUp) << "paused time does not count";
    RunSeconds(0.2f);
    EXPECT_FALSE(Items(0).isSpeedUp);
    EXPECT_FLOAT_EQ(player.maxSpeed, ownCap);
    EXPECT_FALSE(ItemScreen().isPropLock);
    EXPECT_FALSE(CameraSpeedMode());
    EXPECT_FALSE(Particles(0).IsPlaying(CarParticleType::SpeedUp));
}

TEST_F(PropControlTest, ASpeedUpEndsARunningBoostAndKeepsItsOwnLookUntilItEnds) {
    PropControl& items = Items(0);
    // A boost and a speed-up both add to the same race count, so this start makes it 1 and the
    // speed-up below makes it 2. A boost refused during a speed-up adds nothing.
    items.StartSpeedAdd(1.0f);
    EXPECT_TRUE(items.isSpeedAdd);
    EXPECT_EQ(Data().speeedUpCount(), 1);
    Step();
    items.StartSpeedUp(2.0f);
    EXPECT_FALSE(items.isSpeedAdd);
    EXPECT_EQ(Data().speeedUpCount(), 2);
    // Past the boost's own end: the cancelled boost switches nothing off.
    RunSeconds(1.5f);
    EXPECT_TRUE(CameraSpeedMode());
    EXPECT_TRUE(Particles(0).IsPlaying(CarParticleType::SpeedUp));
    // A strip driven over now only sets the boost's time.
    items.StartSpeedAdd(1.0f);
    EXPECT_FALSE(items.isSpeedAdd);
    EXPECT_FLOAT_EQ(items.speedAddTime, 1.0f);
    EXPECT_EQ(Data().speeedUpCount(), 2);
    // That makes 2.1 seconds since the speed-up began, just past its 2. Had the refused boost
    // started at 1.5, it would run until 2.5 and the camera and particles would still be on here.
    RunSeconds(0.6f);
    EXPECT_FALSE(items.isSpeedUp);
    EXPECT_FALSE(CameraSpeedMode());
    EXPECT_FALSE(Particles(0).IsPlaying(CarParticleType::SpeedUp));
}

TEST_F(PropControlTest, TheRobotFormEndsAMushroomPutsAwayGlovesAndFireBallAndStaysImmuneToTheLast) {
    PropControl& items = Items(1);
    CarMove& car = Car(1);
    items.StartMushroom(5.0f);
    items.StartGloves();
    items.StartFireBall(5.0f);
    // The mushroom's growth takes time, so the scale is read only after half a second.
    RunSeconds(0.5f);
    ASSERT_TRUE(items.isMushroom);
    ASSERT_TRUE(items.isGlove);
    ASSERT_TRUE(items.isFireBall);
    EXPECT_GT(car.transform().localScale().x, 1.7f);
    EXPECT_FLOAT_EQ(car.maxSpeed, car.origMaxSpeed * 1.5f);

    // Everything below up to the mushroom is read without a step in between: the transformation
    // has to clear the other effects within the call, and the scale jumps straight back to 1
    // instead of shrinking.
    items.StartShapeShift(2.0f);
    EXPECT_TRUE(items.isShapeShift);
    EXPECT_FALSE(items.isMushroom);
    EXPECT_FLOAT_EQ(car.transform().localScale().x, 1.0f);
    EXPECT_FALSE(items.isGlove);
    EXPECT_FALSE(items.isFireBall);
    EXPECT_EQ(car.transform().Find(GlovesBehaviour::kObjectName), nullptr) << "back in the pool";
    EXPECT_EQ(car.transform().Find(FireBallBehaviour::kObjectName), nullptr);
    EXPECT_TRUE(items.shapeShiftTrans->gameObject().activeSelf());
    EXPECT_FALSE(items.carTrans->gameObject().activeSelf());
    // No mushroom while transformed; the robot is as fast as a boosted car.
    items.StartMushroom(5.0f);
    EXPECT_FALSE(items.isMushroom);
    // The mushroom's cap is also 1.5 times the car's own, so this value alone does not show who
    // set it; the flag above shows that it is the robot's.
    EXPECT_FLOAT_EQ(car.maxSpeed, car.origMaxSpeed * 1.5f);

    // The time runs out, then the robot strikes its last blow (a second for a character of type
    // 2), still transformed and so still immune.
    RunSeconds(2.1f);
    EXPECT_TRUE(items.isShapeShift);
    EXPECT_FALSE(items.MissileHit());
    EXPECT_FALSE(car.isCarExplode);
    // Now 3.1 seconds have passed, beyond the 2 of the form and the 1 of the last blow, so the car
    // model and its own speed cap are back.
    RunSeconds(1.0f);
    EXPECT_FALSE(items.isShapeShift);
    EXPECT_FALSE(items.shapeShiftTrans->gameObject().activeSelf());
    EXPECT_TRUE(items.carTrans->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(car.maxSpeed, car.origMaxSpeed);
}

TEST_F(PropControlTest, ThePlayersRobotFormLocksTheItemButtonAndPlaysTheCharactersChangeSound) {
    Items(0).UsePropByType(PropType::ShapeShift);
    EXPECT_TRUE(ItemScreen().isPropLock);
    EXPECT_EQ(namedSounds, std::vector<std::string>{ModelData::Instance().GetChangeSound(101)});
    // The 2 extra seconds leave room for the last blow, which keeps the form and the button lock
    // going after the time itself has run out.
    RunSeconds(Data().ShapeTime + 2.0f);
    EXPECT_FALSE(Items(0).isShapeShift);
    EXPECT_FALSE(ItemScreen().isPropLock);
    EXPECT_EQ(Heard(ItemAudio::Sound::ShapeShift), 2);
}

TEST_F(PropControlTest, AComputerCarUsesItsItemAMomentLaterButNotWhileTransformed) {
    PropControl& rival = Items(2);
    rival.GetProp(static_cast<int>(PropType::Shield));
    EXPECT_EQ(rival.curHavePropId, static_cast<int>(PropType::Shield));
    RunSeconds(0.4f);
    EXPECT_FALSE(rival.isShield) << "at least half a second to think";
    // After 2.6 seconds in all, the longest thinking time has passed and the item must be gone. An
    // id of 0 means that the hand is empty.
    RunSeconds(2.2f);
    EXPECT_TRUE(rival.isShield);
    EXPECT_EQ(rival.curHavePropId, 0);
    EXPECT_EQ(rival.usedCount, 1);
    EXPECT_EQ(Data().itemUseCount(), 0) << "only the player's uses count for the race";

    // The form is started directly and so is no use; the count later goes from 1 to 2 for the held
    // speed-up alone.
    rival.StartShapeShift(3.0f);
    rival.GetProp(static_cast<int>(PropType::SpeedUp));
    // Character type 3 strikes a last blow of 1.8 s after its 3 s.
    RunSeconds(3.0f + 1.7f);
    EXPECT_TRUE(rival.isShapeShift);
    EXPECT_EQ(rival.curHavePropId, static_cast<int>(PropType::SpeedUp)) << "held while transformed";
    // At 5.0 seconds the 4.8 of form and last blow are over. The item may then take up to its full
    // thinking time again, hence the further 2.6 seconds.
    RunSeconds(0.3f);
    ASSERT_FALSE(rival.isShapeShift);
    RunSeconds(2.6f);
    EXPECT_EQ(rival.curHavePropId, 0);
    EXPECT_EQ(rival.usedCount, 2);
}

TEST_F(PropControlTest, ThePlayerHoldsOneItemShownOnTheButtonAndEveryUseCounts) {
    PropControl& player = Items(0);
    player.UseCurProp();
    EXPECT_EQ(player.usedCount, 0) << "nothing held, nothing used";
    player.GetProp(static_cast<int>(PropType::Mine));
    // A new item replaces the one in hand, so the mine is lost without being used and the button
    // shows the shield, whose id is 13.
    player.GetProp(static_cast<int>(PropType::Shield));
    EXPECT_EQ(ItemScreen().propIcon, PropConfigData::Instance().GetIconName(13));
    // Longer than the 2.6 seconds within which a computer car would have used it.
    RunSeconds(3.0f);
    EXPECT_EQ(player.curHavePropId, 13) << "the player's item waits for the button";
    player.UseCurProp();
    EXPECT_TRUE(player.isShield);
    EXPECT_EQ(player.curHavePropId, 0);
    // A kind that is no item starts nothing but is still a use.
    player.UsePropByType(static_cast<PropType>(99));
    EXPECT_EQ(Data().itemUseCount(), 2);
    EXPECT_EQ(dailyUses, 2);
}

TEST_F(PropControlTest, FlyBombsComeInTenVolleysAndInsertTheBonusGroup) {
    // The bonus group goes to the end of the group list but must not lengthen the total, or the
    // groups placed after it would be shifted.
    const float placed = Spawner().propGroupTotalLen;
    Items(0).UsePropByType(PropType::FlyBmob);
    EXPECT_EQ(Spawner().groupList.back()->name(), "5000");
    EXPECT_FLOAT_EQ(Spawner().propGroupTotalLen, placed);
    // The first volley leaves at once with two shots; ten volleys make the 20 heard at the end.
    RunSeconds(0.1f);
    EXPECT_EQ(Heard(ItemAudio::Sound::Shooting), 2);
    RunSeconds(5.5f);
    EXPECT_EQ(Heard(ItemAudio::Sound::Shooting), 20);
    // Each bomb flies a second from above and behind the car to 130 or 160 ahead of it.
    Items(1).StartFlyBomb(1);
    RunSeconds(6.0f);
    EXPECT_EQ(Heard(ItemAudio::Sound::Shooting), 20) << "a count below 2 releases nothing";
}

TEST_F(PropControlTest, AMissileVolleyAimsAtTheNearestCarsAheadAndFliesOnWithoutTargetsWhenShort) {
    // Car 2 is 50 ahead and car 1 is 100 ahead, while cars 3 and 4 are behind and must not be
    // chosen. Three missiles therefore find two targets, and the third flies without one.
    Place(Player(), 100.0f, 0.0f);
    Place(Car(1), 200.0f, -9.0f);
    Place(Car(2), 150.0f, 9.0f);
    Place(Car(3), 50.0f, -18.0f);
    Place(Car(4), 60.0f, 18.0f);
    Items(0).StartMissile(3);
    // One missile every half second; each is read as it leaves.
    std::set<std::pair<float, CarMove*>> launched;
    for (int step = 0; step < 60; ++step) {
        for (MissileBehaviour* missile : Weapons<MissileBehaviour>()) {
            launched.insert({missile->startLen, missile->targetCarMove});
        }
        Step();
    }
    std::set<CarMove*> targets;
    for (const auto& [start, target] : launched) {
        // Missiles start 5 ahead of the car, here 100 + 5.
        EXPECT_FLOAT_EQ(start, 105.0f);
        targets.insert(target);
    }
    EXPECT_EQ(launched.size(), 3u);
    EXPECT_EQ(targets, (std::set<CarMove*>{&Car(2), &Car(1), nullptr}));
    EXPECT_EQ(Heard(ItemAudio::Sound::Shooting), 3);
}

TEST_F(PropControlTest, RedShellsGoOutInThreeLanesThatStayOnTheRoad) {
    struct Case {
        float xOffset;
        std::set<float> lanes;
    };
    // Lanes are 6 apart and normally centred on the car. From -15 the left one would be at -21, so
    // all three move right; from 14 the right one would be at 20, so they move left. From 12 the
    // outermost is 18, which still fits. These whole numbers are exact as floats, so the sets can
    // be compared directly.
    const std::vector<Case> cases{{-15.0f, {-15.0f, -9.0f, -3.0f}},
                                  {0.0f, {-6.0f, 0.0f, 6.0f}},
                                  {14.0f, {2.0f, 8.0f, 14.0f}},
                                  {12.0f, {6.0f, 12.0f, 18.0f}}};
    float along = 100.0f;
    for (const Case& c : cases) {
        Place(Player(), along, c.xOffset);
        Items(0).StartRedTurtleShell();
        std::set<float> lanes;
        for (TurtleShellBehaviour* shell : Weapons<TurtleShellBehaviour>()) {
            // Shells of earlier cases may still be about. Each case starts 50 further on, so its
            // own shells are the ones with a start of 105, 155, 205 or 255.
            if (shell->startLen == along + 5.0f) {
                EXPECT_EQ(shell->shellType, TurtleShellBehaviour::ShellType::Red);
                lanes.insert(shell->xOffset);
            }
        }
        EXPECT_EQ(lanes, c.lanes) << "from " << c.xOffset;
        along += 50.0f;
    }
    // One sound for a volley of three shells, not one for each.
    EXPECT_EQ(Heard(ItemAudio::Sound::ShellShoot), 4);
}

TEST_F(PropControlTest, LightningStrikesEveryOtherCarASecondLater) {
    Items(3).StartShield(10.0f);
    Step();
    Items(0).UsePropByType(PropType::Lighting);
    // The flash comes first and the strike follows: at 0.6 seconds the effect shows and nobody is
    // hit, at 1.1 it is over and the cars are stunned.
    RunSeconds(0.6f);
    EXPECT_TRUE(CarCameraFollow::Instance->isLightingEffectShown);
    EXPECT_FALSE(Car(1).isLighting);
    RunSeconds(0.5f);
    EXPECT_FALSE(CarCameraFollow::Instance->isLightingEffectShown);
    EXPECT_TRUE(Car(1).isLighting);
    EXPECT_TRUE(Car(2).isLighting);
    EXPECT_FALSE(Car(3).isLighting) << "its shield took the strike";
    EXPECT_FALSE(Items(3).isShield);
    EXPECT_FALSE(Player().isLighting);
    // The hit that the shield absorbed is not credited, which leaves three of four rivals. The
    // player sees a single tip for all of them.
    EXPECT_EQ(Items(0).hitGivenCount, 3);
    EXPECT_EQ(ItemScreen().hitTips, std::vector<PropType>{PropType::Lighting});
}

TEST_F(PropControlTest, InkGoesToTheNearestCarAheadOrBehind) {
    // The distance counts in both directions: car 2 is 8 behind and wins over car 1, which is 30
    // ahead.
    Place(Player(), 100.0f, 0.0f);
    Place(Car(1), 130.0f, 0.0f);
    Place(Car(2), 92.0f, 0.0f);
    Place(Car(3), 300.0f, 0.0f);
    Place(Car(4), 20.0f, 0.0f);
    Car(2).speed = 40.0f;
    Items(0).UsePropByType(PropType::CuttleFish);
    // Ink halves a computer car's speed, 40 to 20, within the call itself.
    EXPECT_FLOAT_EQ(Car(2).speed, 20.0f);
    EXPECT_EQ(Items(2).hitTakenCount, 1);
    EXPECT_EQ(Items(1).hitTakenCount, 0);
    EXPECT_EQ(ItemScreen().hitTips, std::vector<PropType>{PropType::CuttleFish});
}

}  // namespace
