// Keys and the pointer as the game reads them, fed between frames the way the window feeds them,
// and the design screen laid over screens of any shape.
#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds key and pointer events by hand and reads them back as a game would. An event waits until
// the next RunFrames takes it in, so the order is always feed, run one frame, then read. Input and
// Screen hold static state: the fixture resets Input before and after its tests and fixes the
// screen at 800 by 480. A separate test at the end checks how the design screen is scaled and
// converted on other screen sizes.
class InputFeed : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::SetSize(800, 480);
    }
    void TearDown() override { Input::Reset(); }
    Engine engine_;
};

TEST_F(InputFeed, APressIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    engine_.RunFrames(1);
    Input::PressKey(Key::Left);
    EXPECT_FALSE(Input::GetKey(Key::Left)) << "a press counts from the next frame";
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKey(Key::Right));
    // A frame with no new event ends the down signal but leaves the key held.
    engine_.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    Input::ReleaseKey(Key::Left);
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
    EXPECT_FALSE(Input::GetKey(Key::Left));
    engine_.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::Left));
}

TEST_F(InputFeed, ATapWithinOneFrameIsBothDownAndUp) {
    Input::PressKey(Key::Space);
    // Both events arrive before the same frame. Looking only at the final state would lose the
    // tap, so down and up must be remembered apart from whether the key is held.
    Input::ReleaseKey(Key::Space);
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    Input::ReleaseKey(Key::Enter);
    engine_.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::Enter)) << "releasing a key that was not held is no event";
}

TEST_F(InputFeed, ThePointerReportsItsPlaceInDesignCoordinates) {
    // Pointer events are in pixels from the top left corner with y down, so (400, 240) is the
    // middle of the screen.
    Input::PressPointer({400.0f, 240.0f});
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(0.0f)) << "the centre of the screen is the design origin";
    Input::MovePointer({800.0f, 0.0f});
    // The release carries its own position, and the pointer keeps reporting it after it is up.
    Input::ReleasePointer({800.0f, 0.0f});
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(400.0f, 240.0f)) << "top-right corner, y up";
}

TEST(ScreenFit, TheDesignScreenFitsWholeAndTheLongerSideShowsMore) {
    struct Case {
        int width;
        int height;
        float scale;
        glm::vec2 visible;
    };
    // The scale is the smaller of width / 800 and height / 480. For 1280 by 720 that is min(1.6,
    // 1.5) = 1.5, so the full height of 480 fits and 1280 / 1.5, about 853, design units show
    // across.
    const Case cases[] = {
        {800, 480, 1.0f, {800, 480}}, {1600, 960, 2.0f, {800, 480}},          {1280, 720, 1.5f, {1280.0f / 1.5f, 480}},
        {960, 960, 1.2f, {800, 800}}, {480, 800, 0.6f, {800, 800.0f / 0.6f}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(Screen::designScale(), c.scale) << c.width << " x " << c.height;
        EXPECT_NEAR(Screen::visibleDesignSize().x, c.visible.x, 1e-3f) << c.width << " x " << c.height;
        EXPECT_NEAR(Screen::visibleDesignSize().y, c.visible.y, 1e-3f) << c.width << " x " << c.height;
        // The first pixel is the top left corner, so its design x is minus half the visible width
        // and its y is plus half the visible height.
        const glm::vec2 corner = Screen::PixelToDesign({0.0f, 0.0f});
        EXPECT_NEAR(corner.x, -0.5f * c.visible.x, 1e-3f);
        EXPECT_NEAR(corner.y, 0.5f * c.visible.y, 1e-3f);
        const glm::vec2 back = Screen::DesignToPixel(Screen::PixelToDesign({123.0f, 45.0f}));
        EXPECT_NEAR(back.x, 123.0f, 1e-3f);
        EXPECT_NEAR(back.y, 45.0f, 1e-3f);
    }
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1) << "a zero-sized window never divides by zero";
    // No fixture restores the screen for this test, so it puts the shared size back itself.
    Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

}  // namespace
}  // namespace engine
