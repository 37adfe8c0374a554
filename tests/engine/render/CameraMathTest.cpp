// The camera's matrices and point conversions, with no window: a left-handed world seen through a
// camera that looks along its object's +z.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks how a camera turns world points into viewport and screen coordinates and back, and which
// boxes its view keeps. A test changes the camera's transform, field of view, projection or rect
// and reads the result straight away, without running a frame. Viewport x and y run from 0 to 1
// across the camera's own rectangle, and z carries the distance in front through every conversion.
// The screen size is static state that decides the aspect, so setup fixes it at 800 by 480 and
// teardown puts the design size back.
class CameraMath : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(800, 480);
        camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    void TearDown() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }

    Engine engine_;
    // A borrowed pointer: the fixture fills it in SetUp and never deletes it.
    Camera* camera_ = nullptr;
};

TEST_F(CameraMath, PointsLandWhereAPlayerWouldSeeThem) {
    struct Case {
        const char* what;
        glm::vec3 cameraPosition;
        glm::vec3 cameraEuler;
        glm::vec3 point;
        glm::vec2 viewport;
    };
    // Each point lies ten units along the camera's forward direction, so one expected z serves all
    // cases. A yaw of 90 turns forward from +z to +x, which puts (10, 0, 0) ahead; a pitch of 90
    // turns it to -y, which puts the origin ten units below (0, 10, 0).
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0.5f, 0.5f}},
        {"ahead of a moved camera", {5, 2, -3}, {0, 0, 0}, {5, 2, 7}, {0.5f, 0.5f}},
        {"ahead of a camera turned right", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {0.5f, 0.5f}},
        {"ahead of a camera looking down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        camera_->transform().SetPosition(c.cameraPosition);
        camera_->transform().SetEulerAngles(c.cameraEuler);
        const glm::vec3 v = camera_->WorldToViewportPoint(c.point);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f) << c.what;
        EXPECT_NEAR(v.z, 10.0f, 1e-4f) << c.what << ": z is the distance in front";
    }
}

TEST_F(CameraMath, RightIsRightAndUpIsUpEvenWhenTheCameraTurns) {
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        camera_->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        const Transform& t = camera_->transform();
        // The camera stays at the origin, so a direction times ten is already a world point. At
        // yaw 90 this is (10, 0, 0), and one unit to the right of it is (10, 0, -1).
        const glm::vec3 ahead = t.forward() * 10.0f;
        const glm::vec3 right = camera_->WorldToViewportPoint(ahead + t.right());
        const glm::vec3 up = camera_->WorldToViewportPoint(ahead + t.up());
        // Only the side is checked, because how far from 0.5 the point lands depends on a field of
        // view this test does not set.
        EXPECT_GT(right.x, 0.5f) << "yaw " << yaw;
        EXPECT_NEAR(right.y, 0.5f, 1e-4f) << "yaw " << yaw;
        EXPECT_GT(up.y, 0.5f) << "yaw " << yaw;
        EXPECT_NEAR(up.x, 0.5f, 1e-4f) << "yaw " << yaw;
    }
    // World +x is the right of a camera that has not turned.
    camera_->transform().SetEulerAngles(glm::vec3(0.0f));
    // Fixed world points are used here because a transform and a camera mirrored the same way
    // would still agree with each other in the loop above.
    EXPECT_GT(camera_->WorldToViewportPoint({1, 0, 10}).x, 0.5f);
    EXPECT_LT(camera_->WorldToViewportPoint({0, 0, -10}).z, 0.0f) << "a point behind has a negative distance";
}

TEST_F(CameraMath, TheEdgeOfTheFieldOfViewIsTheEdgeOfTheScreen) {
    camera_->fieldOfView = 90.0f;
    // Vertical field of 90 degrees: at distance d the top edge is d above the centre line.
    EXPECT_NEAR(camera_->WorldToViewportPoint({0, 10, 10}).y, 1.0f, 1e-4f);
    // Half the height at distance 10 is 10 × tan 45° = 10, and the aspect widens it to 10 × 800 /
    // 480, about 16.67.
    const float halfWidth = 10.0f * 800.0f / 480.0f;
    EXPECT_NEAR(camera_->WorldToViewportPoint({-halfWidth, 0, 10}).x, 0.0f, 1e-4f);

    camera_->orthographic = true;
    camera_->orthographicSize = 240.0f;
    // The orthographic size is half the visible height, so 240 units cover 240 pixels and half the
    // width is 400. The point at (400, -240) is the bottom right corner, and its distance of 50
    // changes neither x nor y.
    const glm::vec3 screen = camera_->WorldToScreenPoint({400, -240, 50});
    EXPECT_NEAR(screen.x, 800.0f, 1e-2f) << "orthographic: one world unit per pixel here";
    EXPECT_NEAR(screen.y, 0.0f, 1e-2f) << "screen points count from the bottom";
}

TEST_F(CameraMath, ViewportPointsGoBackToTheWorldPointsTheyCameFrom) {
    camera_->transform().SetPosition({3, 4, 5});
    camera_->transform().SetEulerAngles({15, 40, 0});
    for (bool orthographic : {false, true}) {
        camera_->orthographic = orthographic;
        // The way back needs the z of the viewport point, since x and y alone name a whole line of
        // sight. The last point lies slightly behind the turned camera, so negative distances must
        // survive the trip too.
        for (const glm::vec3 point : {glm::vec3(3, 4, 20), glm::vec3(10, 0, 30), glm::vec3(-4, 9, 12)}) {
            const glm::vec3 back = camera_->ViewportToWorldPoint(camera_->WorldToViewportPoint(point));
            EXPECT_NEAR(glm::distance(back, point), 0.0f, 1e-3f) << (orthographic ? "orthographic" : "perspective");
        }
    }
}

TEST_F(CameraMath, APartOfTheScreenHasItsOwnPixelsAndAspect) {
    camera_->rect = {0.5f, 0.0f, 0.5f, 0.5f};
    // The rect holds x, y, width and height as fractions of the screen: 0.5 × 800 = 400 and 0.5 ×
    // 480 = 240.
    EXPECT_EQ(camera_->pixelRect(), glm::ivec4(400, 0, 400, 240));
    EXPECT_NEAR(camera_->aspect(), 400.0f / 240.0f, 1e-5f);
    const glm::vec3 centre = camera_->WorldToScreenPoint({0, 0, 10});
    // Screen points count over the whole screen, so the middle of this camera is 400 + 200 = 600
    // across and 120 up.
    EXPECT_NEAR(centre.x, 600.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 120.0f, 1e-3f);
    camera_->rect = {0.8f, 0.8f, 0.5f, 0.5f};
    // From 0.8 only 0.2 of each side is left, which gives 160 by 96 pixels instead of 400 by 240.
    EXPECT_EQ(camera_->pixelRect(), glm::ivec4(640, 384, 160, 96)) << "a rect past the edge is cut at the edge";
}

TEST_F(CameraMath, CullingKeepsWhatIsInTheFrustumAndDropsTheRest) {
    const RenderView view = camera_->MakeView(camera_->aspect());
    struct Case {
        glm::vec3 centre;
        bool visible;
    };
    // The boxes are two units wide. The last one spans z from -0.5 to 1.5, partly behind the
    // camera, and must still be kept because some of it can be seen.
    const Case cases[] = {
        {{0, 0, 10}, true},    {{0, 0, -10}, false},   {{0, 0, 2000}, false},
        {{200, 0, 10}, false}, {{0, -200, 10}, false}, {{0, 0, 0.5f}, true},
    };
    for (const Case& c : cases) {
        const Bounds box{c.centre - glm::vec3(1.0f), c.centre + glm::vec3(1.0f), false};
        EXPECT_EQ(view.IsVisible(box), c.visible) << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    }
    EXPECT_TRUE(view.IsVisible(Bounds{})) << "an empty box is never culled";
}

TEST_F(CameraMath, MainIsTheEnabledCameraTaggedMainCamera) {
    // The fixture's camera exists and is enabled, but it has no tag set here, so it does not
    // count.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* object = GameObject::Create("MainCamera");
    object->SetTag("MainCamera");
    auto* main = object->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    // Disabling the component is enough: the tag stays on the object, and the untagged camera is
    // not used instead.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
