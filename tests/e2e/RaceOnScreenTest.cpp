// The race as a player sees it, in a real window (SDL's offscreen driver under CTest, or Xvfb):
// the game's art, the race scene dressed as the game dresses it, the chase camera behind the
// player's car. A race frame is not blank; the sky, the road and the player's car are where the
// camera puts them; a screenshot is a PNG of the window's size, from the game binary too.
#include "GameArtScope.h"
#include "RacerProcess.h"

#include "app/GameApp.h"
#include "app/HeadlessRace.h"
#include "app/RacePresentation.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/RenderSettings.h"
#include "race/CarCameraFollow.h"
#include "race/CarMove.h"
#include "race/GameData.h"
#include "race/PlayerCarControl.h"
#include "race/RaceScene.h"
#include "race/RoadPathManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The window is opened at this size, and the tests expect captured frames and screenshots to have
// exactly these dimensions.
constexpr int kWidth = 480;
constexpr int kHeight = 288;

std::filesystem::path TempFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("racer-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Width and height from a PNG file's header, or (0, 0) when it is not a PNG.
glm::ivec2 PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
    // so width sits at byte 16 and height at byte 20. These 24 bytes are all that is needed.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file that is missing or shorter than 24 bytes leaves the stream failed and counts as no
    // PNG.
    if (!in || !std::equal(signature.begin(), signature.end(), header.begin())) {
        return {0, 0};
    }
    const auto word = [&](int at) {
        // PNG numbers are big-endian. A width of 480 is stored as 00 00 01 E0, which gives 256 +
        // 224.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {word(16), word(20)};
}

// Opens a window and renderer for each test and ticks the engine by hand, one fixed step at a
// time. The renderer is built on the window, so it is declared after it and destroyed before it.
class RaceOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa and the window system keep allocations of their own until the process ends.
        __lsan_disable();
        leakCheckPaused_ = true;
#endif
        folder_ = TempFolder("screen");
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        engine::DataFolder::Set(folder_);
        // Player data from an earlier test is dropped after the folder has changed, so the next
        // Instance() starts with the new folder in force.
        PlayerData::ResetInstance();
        engine::Random::Seed(4);
        engine::WindowOptions options;
        options.title = "race on screen";
        options.width = kWidth;
        options.height = kHeight;
        // Skipping here leaves the test body unrun, but TearDown still runs, with no renderer and
        // no art made.
        if (!window_.Open(options)) {
            GTEST_SKIP() << "No display to draw on: " << window_.error();
        }
        renderer_ = std::make_unique<engine::ForwardRenderer>(window_);
        ASSERT_TRUE(renderer_->Initialise()) << renderer_->error();
        engine_.AddSystem(window_);
        engine_.AddSystem(*renderer_);
        art_ = std::make_unique<GameArtScope>();
        GameApp::RegisterScenes();
        ConfigureRaceScene(true);
    }

    void TearDown() override {
        // The scene's objects go first, while the art templates are still registered and the
        // window is still open.
        engine_.world().DestroyAll();
        art_.reset();
        RaceScene::options() = {};
        PlayerData::ResetInstance();
        engine::RenderSettings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
#if defined(__SANITIZE_ADDRESS__)
        // Enabling must pair with exactly one disabling, as the leak checker stops the program on
        // an unmatched call.
        if (leakCheckPaused_) {
            __lsan_enable();
        }
#endif
    }

    // Loads the level's race and runs it until the cars have raced for a second.
    void RaceLevel(int level, int character) {
        PlayerData& player = PlayerData::Instance();
        player.SetSelectedLevel(level);
        player.SetSelectedModel(character);
        player.SetGameMode("Level");
        engine::SceneManager::LoadScene(RaceScene::kName);
        // Waits at most 600 frames for the intro and countdown to end. The null checks cover
        // frames in which the scene has not yet made these objects. If the race never starts, the
        // loop just runs out and the tests' own checks have to notice.
        for (int frame = 0; frame < 30 * 20; ++frame) {
            engine_.Tick(engine_.fixedFrameSeconds());
            if (GameData::Instance != nullptr && !GameData::Instance->IsPause() && CarCameraFollow::Instance != nullptr &&
                CarCameraFollow::Instance->isStartRun) {
                break;
            }
        }
        for (int frame = 0; frame < 30; ++frame) {
            engine_.Tick(engine_.fixedFrameSeconds());
        }
    }

    // The capture is asked for before the tick, since it is that tick which draws the picture.
    // Each call therefore moves the race on by one frame.
    const engine::Image& Frame() {
        renderer_->RequestCapture();
        engine_.Tick(engine_.fixedFrameSeconds());
        return renderer_->capturedFrame();
    }

    // The middle colour (by brightness) of a small square around a point of the viewport.
    static glm::vec3 ColourAt(const engine::Image& image, const glm::vec3& viewport) {
        const int cx = static_cast<int>(viewport.x * static_cast<float>(image.width));
        // Viewport y grows upwards while image rows count downwards, hence the flip: y = 0.75 in a
        // picture 288 high is row 72.
        const int cy = static_cast<int>((1.0f - viewport.y) * static_cast<float>(image.height));
        std::vector<glm::vec3> colours;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                colours.push_back(glm::vec3(image.Pixel(cx + dx, cy + dy)) / 255.0f);
            }
        }
        // Of the 25 samples, the one at index 12 has as many before it as after it. A few stray
        // pixels, such as the edge of a lane line, cannot shift the result as they would an
        // average.
        std::nth_element(colours.begin(), colours.begin() + 12, colours.end(),
                         [](const glm::vec3& a, const glm::vec3& b) { return a.x + a.y + a.z < b.x + b.y + b.z; });
        return colours[12];
    }

    bool leakCheckPaused_ = false;
    std::filesystem::path folder_;
    engine::Engine engine_;
    engine::Window window_;
    std::unique_ptr<engine::ForwardRenderer> renderer_;
    std::unique_ptr<GameArtScope> art_;
};

TEST_F(RaceOnScreen, SkyRoadAndThePlayersCarAreWhereTheChaseCameraPutsThem) {
    RaceLevel(1, 101);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr) << "the race camera is tagged MainCamera";
    EXPECT_FLOAT_EQ(camera->farClipPlane, engine::RenderSettings::fogEnd);
    ASSERT_NE(PlayerCarControl::Instance, nullptr);
    const CarMove& car = *PlayerCarControl::Instance->carMove;
    const RoadPathManager& road = *RoadPathManager::Instance;
    // The camera and the car are held by reference, so the points projected below use their
    // positions after this tick, the ones the picture was drawn with. Positions copied earlier
    // would be a frame behind.
    const engine::Image& frame = Frame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    std::set<uint32_t> colours;
    // Every fourth pixel both ways gives 120 by 72 samples, enough to tell a drawn scene from a
    // flat fill.
    for (int y = 0; y < frame.height; y += 4) {
        for (int x = 0; x < frame.width; x += 4) {
            const glm::u8vec4 p = frame.Pixel(x, y);
            colours.insert((static_cast<uint32_t>(p.x) << 16) | (static_cast<uint32_t>(p.y) << 8) | p.z);
        }
    }
    EXPECT_GT(colours.size(), 200u) << "a race frame is not blank";

    // Five degrees above the horizon straight ahead, beyond the fog: the sky, bluer than all else.
    glm::vec3 flat = camera->transform().forward();
    // Dropping the camera's own tilt makes the direction level, so the five degrees are measured
    // from the horizon. At a distance of 2000 they lift the point by about 175.
    flat.y = 0.0f;
    const glm::vec3 up(0.0f, std::tan(glm::radians(5.0f)), 0.0f);
    const glm::vec3 skyPoint = camera->WorldToViewportPoint(camera->transform().position() +
                                                            (glm::normalize(flat) + up) * 2000.0f);
    // The point has to fall in the top quarter of the picture; otherwise the colour below would be
    // read from something else or from outside the image.
    ASSERT_GT(skyPoint.y, 0.75f);
    ASSERT_LT(skyPoint.y, 1.0f);
    const glm::vec3 sky = ColourAt(frame, skyPoint);
    EXPECT_GT(sky.z, sky.x) << "sky";
    EXPECT_GT(sky.z, 0.6f) << "sky";

    // On the road between the car and the camera's feet, between two lane lines: asphalt.
    const float lane = car.xOffset > 0.0f ? car.xOffset - 6.0f : car.xOffset + 6.0f;
    const glm::vec3 roadPoint = camera->WorldToViewportPoint(road.GetPointByLen(car.moveLen + 3.0f, lane));
    // A positive z means the point is in front of the camera; one behind it could still project to
    // a believable x and y.
    ASSERT_GT(roadPoint.z, 0.0f);
    const glm::vec3 asphalt = ColourAt(frame, roadPoint);
    // The tolerance is a distance in RGB, leaving room for light and fog to tint the grey.
    EXPECT_LT(glm::distance(asphalt, glm::vec3(0.37f, 0.4f, 0.5f)), 0.25f) << "road";

    // The car body, red for the first hero, in the lower middle of the picture.
    const glm::vec3 body = camera->WorldToViewportPoint(car.carTransform->TransformPoint({0.0f, 0.8f, 0.0f}));
    EXPECT_GT(body.x, 0.3f);
    EXPECT_LT(body.x, 0.7f);
    EXPECT_LT(body.y, 0.5f);
    // One red pixel within 16 columns and 10 rows of the projected point is enough, because
    // windows, shading or highlights may cover the exact spot.
    bool red = false;
    for (int dy = -10; dy <= 10 && !red; ++dy) {
        for (int dx = -16; dx <= 16 && !red; ++dx) {
            const glm::vec3 p = glm::vec3(frame.Pixel(static_cast<int>(body.x * kWidth) + dx,
                                                      static_cast<int>((1.0f - body.y) * kHeight) + dy)) /
                                255.0f;
            // Capping green and blue as well keeps white, grey and yellow pixels from passing as
            // red.
            red = p.x > 0.6f && p.y < 0.35f && p.z < 0.35f;
        }
    }
    EXPECT_TRUE(red) << "the player's red car is not where the camera puts it";
}

TEST_F(RaceOnScreen, TheFrameAfterAScreenshotRequestIsAPngOfTheWindowsSize) {
    RaceLevel(2, 301);
    const std::filesystem::path picture = folder_ / "race.png";
    // The request only marks the next frame; the file is written during the tick that follows, so
    // the result is read after it.
    renderer_->RequestScreenshot(picture.string());
    engine_.Tick(engine_.fixedFrameSeconds());
    ASSERT_TRUE(renderer_->lastScreenshot().has_value());
    EXPECT_TRUE(renderer_->lastScreenshot()->written()) << renderer_->lastScreenshot()->error;
    EXPECT_EQ(PngSize(picture), glm::ivec2(kWidth, kHeight));
}

TEST(RaceOnScreenBinary, AScreenshotRunWritesAPngOfTheWindowsSizeAndABadLevelIsRefused) {
    const std::filesystem::path folder = TempFolder("binary-screenshot");
    const std::filesystem::path picture = folder / "level3.png";
    const auto run = e2e::RunWindowedRacer("--level 3 --frames 12 --seed 2 --width 320 --height 200 --screenshot " +
                                   picture.string() + " --data-dir " + (folder / "data").string());
    // Only a failed run that mentions the window counts as having no display. Any other failure
    // goes on to the assertion and fails the test.
    if (run.exitCode != 0 && run.output.find("window") != std::string::npos) {
        GTEST_SKIP() << "No display to draw on: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(PngSize(picture), glm::ivec2(320, 200));

    // This runs after the skip above, so a display is known to be available and the exit code 2
    // comes from the level number.
    const auto refused = e2e::RunWindowedRacer("--level 99 --frames 1 --data-dir " + (folder / "data").string());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.output.find("--level 99 is not a level of Data/GameLevelData"), std::string::npos) << refused.output;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
