// Driving a real race from the keyboard, headless, with the keys fed as a player would press
// them: the arrows steer, space uses the held item, up and down spend a speed-up and fly bombs
// (each button cooling down for its item's time), escape leaves.
#include "race/RaceFixture.h"

#include "app/HeadlessRace.h"
#include "app/KeyboardDriving.h"
#include "engine/platform/Input.h"
#include "items/PropControl.h"
#include "race/EndScreenStandIn.h"

namespace {

using engine::Input;
using engine::Key;

class KeyboardDrivingTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Input::Reset();
        ConfigureRaceScene(false);
        // Past the tutorial levels, whose guides pause the race now and then.
        SetPlayer(5, 101);
        StartRace();
        keys_ = Player().gameObject().AddComponent<KeyboardDriving>();
        Step();
    }
    void TearDown() override {
        Input::Reset();
        RaceFixture::TearDown();
    }

    PropControl& Items() { return *dynamic_cast<PropControl*>(Roster().propConList.front()); }

    // A key pressed now counts from the next frame.
    void Tap(Key key) {
        Input::PressKey(key);
        Step();
        Input::ReleaseKey(key);
        Step();
    }

    KeyboardDriving* keys_ = nullptr;
};

TEST_F(KeyboardDrivingTest, TheArrowsHoldTheSteeringAndTheLastOnePressedLeads) {
    const float start = Player().xOffset;
    Input::PressKey(Key::Left);
    RunSeconds(0.4f);
    EXPECT_TRUE(Player().isTurnLeft);
    EXPECT_GT(Player().xOffset, start + 1.0f) << "left is the positive side of the road";
    Input::PressKey(Key::Right);
    Step(2);
    EXPECT_TRUE(Player().isTurnRight);
    EXPECT_FALSE(Player().isTurnLeft);
    Input::ReleaseKey(Key::Right);
    Step(2);
    EXPECT_TRUE(Player().isTurnLeft) << "the arrow still held takes over";
    Input::ReleaseKey(Key::Left);
    Step(2);
    EXPECT_FALSE(Player().isTurnLeft);
    EXPECT_FALSE(Player().isTurnRight);
}

TEST_F(KeyboardDrivingTest, SpaceUsesTheHeldItem) {
    Items().GetProp(static_cast<int>(PropType::Shield));
    ASSERT_EQ(Items().curHavePropId, static_cast<int>(PropType::Shield));
    Tap(Key::Space);
    EXPECT_EQ(Items().curHavePropId, 0);
    EXPECT_TRUE(Items().isShield);
}

TEST_F(KeyboardDrivingTest, UpAndDownSpendOwnedItemsAndCoolDownForTheItemsTime) {
    PlayerData& player = PlayerData::Instance();
    player.ReduceItemNum(ItemType::Jewel, player.GetItemNum(ItemType::Jewel));
    player.ReduceItemNum(ItemType::SpeedUp, player.GetItemNum(ItemType::SpeedUp));
    player.ReduceItemNum(ItemType::FlyBomb, player.GetItemNum(ItemType::FlyBomb));
    // None owned and no jewels to buy one: nothing happens (and the race goes on).
    Tap(Key::Up);
    EXPECT_FALSE(Items().isSpeedUp);
    EXPECT_FALSE(Data().IsPause());

    player.AddItemNum(ItemType::SpeedUp, 1);
    Tap(Key::Up);
    EXPECT_TRUE(Items().isSpeedUp);
    EXPECT_EQ(player.GetItemNum(ItemType::SpeedUp), 0);

    player.AddItemNum(ItemType::FlyBomb, 2);
    Tap(Key::Down);
    EXPECT_EQ(player.GetItemNum(ItemType::FlyBomb), 1);
    Tap(Key::Down);
    EXPECT_EQ(player.GetItemNum(ItemType::FlyBomb), 1) << "cooling down";
    RunSeconds(keys_->flyBombButton.skillTime - 0.2f);
    EXPECT_TRUE(keys_->flyBombButton.coolFlag);
    RunSeconds(0.3f);
    EXPECT_FALSE(keys_->flyBombButton.coolFlag);
    Tap(Key::Down);
    EXPECT_EQ(player.GetItemNum(ItemType::FlyBomb), 0);
}

TEST_F(KeyboardDrivingTest, AtTheEndScreenSpaceRacesTheLevelAgain) {
    const auto endScreenShown = [this] { return Screens().endScreen != nullptr && Screens().endScreen->isShown; };
    Tap(Key::Space);
    EXPECT_FALSE(endScreenShown());
    ASSERT_TRUE(RunUntil(endScreenShown, 400.0f)) << "the autopilot-free race still ends (by time or rank)";
    const CarManager* finished = CarManager::Instance;
    Tap(Key::Space);
    Step(2);
    ASSERT_NE(CarManager::Instance, nullptr);
    EXPECT_NE(CarManager::Instance, finished) << "a new race scene";
    EXPECT_FALSE(endScreenShown());
    EXPECT_TRUE(Data().IsPause()) << "back at the intro";
}

TEST_F(KeyboardDrivingTest, EscapeLeavesTheGame) {
    EXPECT_FALSE(engine_->quitRequested());
    Tap(Key::Escape);
    EXPECT_TRUE(engine_->quitRequested());
}

}  // namespace
