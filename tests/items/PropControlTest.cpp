// The item handler's speed-up, as the revival and the speed-up button use it: two and a half times
// the car's own cap for the item's time of unpaused race, every rival stunned for a moment.
#include "race/RaceFixture.h"

#include "items/PropControl.h"

namespace {

class PropControlTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        RaceScene::options().addItemHandler = [](engine::GameObject& car) -> PropControlBase* {
            return car.AddComponent<PropControl>();
        };
        SetPlayer(1, 101);
        StartRace();
        HoldCars();
        for (CarMove* car : Roster().carMoveList) {
            car->isRunning = true;
        }
    }

    PropControl& Items() { return *dynamic_cast<PropControl*>(Roster().propConList.front()); }
};

TEST_F(PropControlTest, ASpeedUpRaisesTheCapForItsTimeAndStunsEveryRival) {
    CarMove& player = Player();
    const float ownCap = player.origMaxSpeed;
    ASSERT_GT(Data().SpeedUpTime, 0.0f);
    Items().UsePropByType(PropType::SpeedUp);
    EXPECT_TRUE(Items().isSpeedUp);
    EXPECT_FLOAT_EQ(player.maxSpeed, ownCap * 2.5f);
    EXPECT_FLOAT_EQ(player.speed, ownCap * 2.5f);
    EXPECT_TRUE(player.IsInvincible());
    for (size_t i = 1; i < Roster().carMoveList.size(); ++i) {
        EXPECT_TRUE(Roster().carMoveList[i]->isLighting) << "rival " << i;
    }
    EXPECT_FALSE(player.isLighting);
    EXPECT_EQ(Data().speeedUpCount(), 1);
    EXPECT_EQ(Data().itemUseCount(), 1);
    EXPECT_TRUE(Heard(RaceAudio::Sound::SpeedUp));

    // A paused second does not count towards the item's time.
    GameController::Instance->PauseGame();
    RunSeconds(1.0f);
    GameController::Instance->ResumeGame();
    RunSeconds(Data().SpeedUpTime - 0.1f);
    EXPECT_TRUE(Items().isSpeedUp);
    RunSeconds(0.2f);
    EXPECT_FALSE(Items().isSpeedUp);
    EXPECT_FLOAT_EQ(player.maxSpeed, ownCap);
    EXPECT_GT(player.speed, ownCap) << "the car slows down gradually";
}

TEST_F(PropControlTest, ASecondSpeedUpOnlyRenewsTheTime) {
    Items().UsePropByType(PropType::SpeedUp);
    RunSeconds(1.0f);
    Items().UsePropByType(PropType::SpeedUp);
    EXPECT_EQ(Data().speeedUpCount(), 1) << "no second speed-up starts";
    EXPECT_EQ(Data().itemUseCount(), 2) << "but every use is counted";
    RunSeconds(Data().SpeedUpTime - 0.1f);
    EXPECT_TRUE(Items().isSpeedUp);
}

}  // namespace
