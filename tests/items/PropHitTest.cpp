// Every hit against every protection: a speed-up or the robot form lets every hit pass, the
// post-hit invincibility lets all but the fire ball and the ink pass, a shield takes the first hit
// that does not pass (and only breaks), and a hit that takes effect knocks the car out and, but for
// the fire ball and the ink, makes it invincible for a while.
#include "ItemFixture.h"

#include <functional>

namespace {

struct HitCase {
    const char* name;
    std::function<bool(PropControl&)> hit;
    // What the hit does to a car it takes effect on.
    std::function<bool(const CarMove&)> knockedOut;
    bool passesInvincible;
    bool makesInvincible;
};

const std::vector<HitCase>& HitCases() {
    const auto thrown = [](const CarMove& car) { return car.isCarExplode; };
    const auto stunned = [](const CarMove& car) { return car.isLighting; };
    const auto slowed = [](const CarMove& car) { return car.speed < 25.0f; };
    static const std::vector<HitCase> cases{
        {"missile", [](PropControl& p) { return p.MissileHit(); }, thrown, false, true},
        {"fly bomb", [](PropControl& p) { return p.FlyBombHit(); }, thrown, false, true},
        {"mine", [](PropControl& p) { return p.MineHit(); }, thrown, false, true},
        {"turtle shell", [](PropControl& p) { return p.TurtleShellHit(); }, thrown, false, true},
        {"banana peel", [](PropControl& p) { return p.SlipHit(); },
         [](const CarMove& car) { return car.isSliping; }, false, true},
        {"mushroom", [](PropControl& p) { return p.MushroomHit(); }, stunned, false, true},
        {"gloves", [](PropControl& p) { return p.GlovesHit(); }, stunned, false, true},
        {"lightning", [](PropControl& p) { return p.LightingHit(); }, stunned, false, true},
        {"fire ball", [](PropControl& p) { return p.FireBallHit(); }, slowed, true, false},
        {"ink", [](PropControl& p) { return p.CuttleFishHit(); }, slowed, true, false},
    };
    return cases;
}

class PropHitTest : public ItemFixture, public ::testing::WithParamInterface<HitCase> {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // A quiet road: nothing lies near the cars.
        UseRoad({Group(1, {Entry("CoinProp", 0, 600)}), Group(2, {Entry("CoinProp", 0, 600)})}, "1|2");
        SetPlayer(1, 101);
        StartRace();
        HoldCars();
        for (CarMove* car : Roster().carMoveList) {
            car->speed = 40.0f;
        }
    }
};

TEST_P(PropHitTest, EachProtectionLetsThroughAbsorbsOrTakesTheHit) {
    const HitCase& hit = GetParam();
    ASSERT_EQ(Roster().carMoveList.size(), 5u);
    PropControl& bare = Items(1);
    PropControl& shielded = Items(2);
    PropControl& invincible = Items(3);
    PropControl& speeding = Items(4);
    PropControl& robot = Items(0);
    shielded.StartShield(10.0f);
    invincible.StartInvincible();
    // The flags are what the rules read; the effects that set them are tested on their own.
    speeding.isSpeedUp = true;
    robot.isShapeShift = true;
    RunSeconds(1.0f);
    ASSERT_TRUE(shielded.isShield);
    ASSERT_TRUE(invincible.isInvincible);

    EXPECT_TRUE(hit.hit(bare));
    EXPECT_TRUE(hit.knockedOut(Car(1)));
    EXPECT_EQ(bare.isInvincible, hit.makesInvincible);
    EXPECT_EQ(bare.hitTakenCount, 1);

    EXPECT_FALSE(hit.hit(shielded));
    EXPECT_FALSE(shielded.isShield) << "the shield is spent";
    EXPECT_FALSE(hit.knockedOut(Car(2)));
    EXPECT_FALSE(shielded.isInvincible);
    EXPECT_TRUE(hit.hit(shielded)) << "the next hit finds no shield";

    EXPECT_EQ(hit.hit(invincible), hit.passesInvincible);
    EXPECT_EQ(hit.knockedOut(Car(3)), hit.passesInvincible);

    EXPECT_FALSE(hit.hit(speeding));
    EXPECT_FALSE(hit.knockedOut(Car(4)));
    EXPECT_FALSE(hit.hit(robot));
    EXPECT_FALSE(hit.knockedOut(Car(0)));
    EXPECT_EQ(Data().beHitCount(), 0) << "the player's robot took no hit";
}

INSTANTIATE_TEST_SUITE_P(EveryHit, PropHitTest, ::testing::ValuesIn(HitCases()),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

class PlayerHitTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        UseRoad({Group(1, {Entry("CoinProp", 0, 600)}), Group(2, {Entry("CoinProp", 0, 600)})}, "1|2");
        SetPlayer(1, 101);
        StartRace();
        HoldCars();
    }
};

TEST_F(PlayerHitTest, TheRaceCountsThePlayersHitsAndShowsWhatHitThePlayer) {
    PropControl& player = Items(0);
    ASSERT_TRUE(player.isPlayer);
    EXPECT_TRUE(player.MissileHit());
    EXPECT_EQ(Data().beHitCount(), 1);
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::Bomb));
    EXPECT_EQ(ItemScreen().beHitTips, std::vector<PropType>{PropType::Missile});
    // Invincible now: 0.8 s before the blink, then 2.6 s of unpaused race.
    EXPECT_FALSE(player.SlipHit());
    RunSeconds(0.8f + 2.4f);
    EXPECT_TRUE(player.isInvincible);
    GameController::Instance->PauseGame();
    RunSeconds(2.0f);
    EXPECT_TRUE(player.isInvincible) << "paused time does not count";
    GameController::Instance->ResumeGame();
    RunSeconds(0.4f);
    EXPECT_FALSE(player.isInvincible);
    EXPECT_EQ(Data().beHitCount(), 1);

    // The ink covers the player's screen for the ink's time; it does not slow the player's car.
    Player().speed = 40.0f;
    EXPECT_TRUE(player.CuttleFishHit());
    EXPECT_FLOAT_EQ(Player().speed, 40.0f);
    EXPECT_TRUE(ItemScreen().isInkShown);
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::CuttleFish));
    RunSeconds(Data().CuttleFishTime + 0.1f);
    EXPECT_FALSE(ItemScreen().isInkShown);
    EXPECT_EQ(Data().beHitCount(), 2);

    // A shield taken by a hit ends early on the race screen too.
    player.StartShield(10.0f);
    Step();
    EXPECT_FALSE(player.GlovesHit());
    EXPECT_EQ(ItemScreen().shieldEffectHides, 1);
    EXPECT_TRUE(HeardItem(ItemAudio::Sound::ShieldBroken));
    EXPECT_EQ(Data().beHitCount(), 2);
}

TEST_F(PlayerHitTest, ARivalsShieldBreakingLeavesThePlayersShieldButtonAlone) {
    Items(1).StartShield(10.0f);
    Step();
    EXPECT_FALSE(Items(1).MineHit());
    EXPECT_EQ(ItemScreen().shieldEffectHides, 0);
    EXPECT_FALSE(HeardItem(ItemAudio::Sound::ShieldBroken));
}

TEST_F(PlayerHitTest, AHiddenCarIsNotMadeInvincible) {
    Car(2).gameObject().SetActive(false);
    Items(2).StartInvincible();
    EXPECT_FALSE(Items(2).isInvincible);
}

}  // namespace
