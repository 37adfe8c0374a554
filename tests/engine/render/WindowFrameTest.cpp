// The frame around the drawing: screenshots, particles that come and go, the image effects and
// the window's events reaching the game.
#include "RenderFixture.h"

#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RadialBlur.h"

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

using WindowFrame = RenderFixture;

// Width and height from a PNG file's header, or nothing when it is not a PNG.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& path) {
    // The first 24 bytes are enough: 8 of signature, 8 for the first chunk's length and type, then
    // 4 each for width and height.
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(24);
    // A missing file and one shorter than 24 bytes both end here.
    if (!in.read(reinterpret_cast<char*>(head.data()), 24)) {
        return std::nullopt;
    }
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head.begin())) {
        return std::nullopt;
    }
    // PNG stores its numbers high byte first. A width of 320 is the bytes 0, 0, 1, 64, and 1 * 256
    // + 64 gives 320 back.
    auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return glm::ivec2(word(16), word(20));
}

// The process id keeps test processes that run side by side out of each other's files.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("racer-render-" + std::to_string(::getpid()) + "-" + name);
}

// Counts the pixels whose red, green and blue differences add up to more than 12; alpha is left
// out. The sum is taken before the comparison, so a pixel adds 0 or 1: differences of 5, 4 and 3
// do not count, 5, 4 and 4 do.
int DifferingPixels(const Image& a, const Image& b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        count += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                     std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
                 12;
    }
    return count;
}

TEST_F(WindowFrame, AScreenshotIsAPngOfTheWindowsSizeWrittenAfterTheNextFrame) {
    MakeCamera({0.2f, 0.4f, 0.6f, 1.0f});
    const std::filesystem::path path = TempPath("shots") / "frame.png";
    // A file left by an earlier run would spoil the check that nothing is written before the
    // frame. Removing the whole folder also leaves it to the renderer to make one.
    std::filesystem::remove_all(path.parent_path());
    renderer_->RequestScreenshot(path.string());
    EXPECT_FALSE(std::filesystem::exists(path));
    Frame();
    ASSERT_TRUE(renderer_->lastScreenshot().has_value());
    EXPECT_TRUE(renderer_->lastScreenshot()->written()) << renderer_->lastScreenshot()->error;
    const auto size = PngSize(path);
    ASSERT_TRUE(size.has_value()) << "not a PNG: " << path;
    // Compared with the window's pixels and not with kWidth and kHeight, because on a high-density
    // display the two can differ.
    EXPECT_EQ(*size, glm::ivec2(window_.pixelWidth(), window_.pixelHeight()));
    std::filesystem::remove_all(path.parent_path());

    // A folder that cannot be made (its parent is a file) is reported, not taken for success.
    const std::filesystem::path blocker = TempPath("blocker");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // renderer meets it where a folder should be.
    std::ofstream(blocker) << "not a folder";
    renderer_->RequestScreenshot((blocker / "frame.png").string());
    Frame();
    EXPECT_FALSE(renderer_->lastScreenshot()->written());
    EXPECT_NE(renderer_->lastScreenshot()->error.find("frame.png"), std::string::npos);
    std::filesystem::remove(blocker);
}

// With a steady rate of zero, all particles come from the burst of 30 at time 0. Having no speed
// they stay stacked at one point straight ahead, so the centre pixel is enough to tell whether
// they show.
TEST_F(WindowFrame, AParticleBurstShowsAndThenDies) {
    MakeCamera({0, 0, 0, 1});
    auto* burst = GameObject::Create("Explosion")->AddComponent<ParticleSystem>();
    burst->transform().SetPosition({0, 0, 6});
    burst->looping = false;
    burst->duration = 0.2f;
    burst->emissionRate = 0.0f;
    burst->bursts = {{0.0f, 30}};
    burst->startSpeed = 0.0f;
    burst->startSize = 1.5f;
    burst->startLifetime = 0.5f;
    burst->startColor = burst->startColorAlt = {1.0f, 0.6f, 0.1f, 1.0f};
    const glm::u8vec4 lit = Frame().Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(lit.x, 200) << "the glow shows at the centre";
    EXPECT_GT(renderer_->stats().quads, 0);
    EXPECT_EQ(renderer_->stats().drawCalls, 1) << "one system, one batch";
    // The wait has to outlast the 0.5 second lifetime. Raising startLifetime means running more
    // frames here.
    engine_.RunFrames(30);
    EXPECT_TRUE(PixelIs(Frame(), kWidth / 2, kHeight / 2, {0, 0, 0}));
    EXPECT_EQ(renderer_->stats().quads, 0);
}

TEST_F(WindowFrame, TheImageEffectsChangeThePictureOnlyWhenOnAndNotAtLowQuality) {
    Camera* camera = MakeCamera({0, 0, 0, 1});
    // Stripes near the edge, where the radial blur is strongest.
    for (int i = -5; i <= 5; ++i) {
        MakeBox({static_cast<float>(i) * 0.6f, 1.3f, 5.0f}, {0.3f, 0.6f, 0.3f}, {1, 1, 1, 1});
    }
    // A copy, because Frame returns a reference to the renderer's capture and this picture is
    // compared with several later ones.
    const Image plain = Frame();
    auto* radial = camera->gameObject().AddComponent<RadialBlur>();
    radial->sampleDistance = 1.0f;
    radial->strength = 2.0f;
    const Image blurred = Frame();
    EXPECT_GT(DifferingPixels(plain, blurred), 200);
    EXPECT_TRUE(PixelIs(blurred, kWidth / 2, kHeight / 2, {0, 0, 0}, 8)) << "the centre stays sharp";

    // The effect is still enabled here, so only the quality setting can bring the plain picture
    // back.
    renderer_->SetQuality(RenderQuality::Low);
    EXPECT_EQ(DifferingPixels(plain, Frame()), 0) << "low quality draws no effects";
    // Quality goes up again before the effect is switched off, so the last check depends on the
    // component's own switch alone.
    renderer_->SetQuality(RenderQuality::High);
    radial->SetEnabled(false);
    EXPECT_EQ(DifferingPixels(plain, Frame()), 0) << "switched off at run time";
}

TEST_F(WindowFrame, MotionBlurLeavesATrailBehindAMovingBox) {
    Camera* camera = MakeCamera({0, 0, 0, 1});
    MeshRenderer* box = MakeBox({-2, 0, 6}, glm::vec3(1.0f), {1, 1, 1, 1});
    auto* blur = camera->gameObject().AddComponent<MotionBlur>();
    blur->amount = 0.6f;
    // A reference is enough here, since the picture is checked before the next Frame call.
    const Image& first = Frame();
    const glm::vec3 left = camera->WorldToScreenPoint({-2, 0, 6});
    const int x = static_cast<int>(left.x);
    EXPECT_TRUE(PixelIs(first, x, kHeight / 2, {1, 1, 1})) << "a fresh trail starts from the picture itself";
    box->transform().SetPosition({2, 0, 6});
    // Read on the very next frame, before the trail can fade further. If the old picture keeps a
    // share of 0.6, white leaves 0.6 * 255 = 153, between the two bounds.
    const glm::u8vec4 trail = Frame().Pixel(x, kHeight / 2);
    EXPECT_GT(trail.x, 100) << "where the box was, a fading copy remains";
    EXPECT_LT(trail.x, 200);
    blur->SetEnabled(false);
    EXPECT_TRUE(PixelIs(Frame(), x, kHeight / 2, {0, 0, 0}));
}

// Keeps every call in order of arrival, so comparing a whole list checks the number of calls as
// well as their values.
class EventRecorder : public Component {
public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focuses.push_back(focused); }
    std::vector<bool> pauses;
    std::vector<bool> focuses;
};

SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

TEST_F(WindowFrame, WindowEventsReachTheGameInTheFrameThatReadsThem) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<EventRecorder>();
    // A real display may move the focus at any moment (losing it releases every key); this test
    // hands the window its own window events instead.
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&key);
    // The key waits in SDL's queue until this frame reads it; the release is pushed only
    // afterwards, so that press and release fall in separate frames.
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Left)) << "a key read at the start of the frame counts in it";
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    engine_.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));

    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
    // Forgets whatever arrived while the window opened or the frames ran, so the lists hold only
    // the events sent below.
    recorder->pauses.clear();
    recorder->focuses.clear();
    // Handed straight to the window, past SDL's queue, so the callbacks must have run by the time
    // each call returns. The second minimise changes nothing and must not add a second pause.
    window_.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window_.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window_.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    window_.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window_.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false})) << "one pause per minimise, one resume on restore";
    EXPECT_EQ(recorder->focuses, (std::vector<bool>{false, true}));

    // Checked beforehand to show that the close event, and nothing earlier, asks the engine to
    // quit.
    EXPECT_FALSE(engine_.quitRequested());
    window_.HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine_.quitRequested()) << "closing the window ends the game";
}

}  // namespace
}  // namespace engine
