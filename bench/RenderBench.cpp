// Frame times of the renderer on this machine's GL (Mesa llvmpipe here): an empty frame (clear
// and present) at 1280 x 720 and 800 x 480, and a race-like frame with everything of a race in
// view: a 3000-unit road loop, 300 pieces of scenery (static-batched), 15 cars of 30 parts, 100
// coin billboards and 3 particle systems. Each figure is printed against the empty 1280 x 720
// frame; the counters report draw calls and triangles per frame.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatch.h"

#include "BenchStage.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Builds a scene on an off-the-shelf bench stage and times how long whole frames of it take. Each
// benchmark makes its own Stage, gives up if that reports a failure, fills the world, draws some
// untimed frames, then times Frame() alone and reads the renderer's counters afterwards. The race
// scene goes through BuildRace, which must set the shared g_lit material before the road, scenery
// and cars are built, because AddPart hands it to the parts it makes. LoopPoint is the common
// geometry: road and scenery are both placed by distance along the same loop, while cars, coins,
// particles and camera stand on its first straight.
struct Stage : BenchStage {
    Stage(int width, int height) : BenchStage(width, height, "render bench") {}
};

// A stadium-shaped loop of 3000 units: two straights of 700 joined by two half circles.
constexpr float kStraight = 700.0f;
// What the straights leave of the 3000 units is the circumference of one full circle: 1600 / (2 *
// pi) gives a radius of about 254.6.
const float kRadius = (3000.0f - 2.0f * kStraight) / (2.0f * glm::pi<float>());

// Maps a distance along the loop to a point at ground level. The second half is the first one
// rotated by half a turn, which is what the sign does. With half = 700 + 800 = 1500, s = 0 gives
// (r, 0, -350), s = 700 gives (r, 0, 350) and s = 1500 gives (-r, 0, 350), the start of the other
// straight.
glm::vec3 LoopPoint(float s) {
    const float half = kStraight + glm::pi<float>() * kRadius;
    // Distances past the end wrap, so s = 3001 lands where s = 1 does. Callers pass s >= 0, since
    // fmod keeps the sign of a negative value.
    s = std::fmod(s, 2.0f * half);
    const float sign = s < half ? 1.0f : -1.0f;
    float t = s < half ? s : s - half;
    if (t < kStraight) {
        // Along +z on the right-hand straight (x = r), along -z on the other.
        return {sign * kRadius, 0.0f, sign * (t - 0.5f * kStraight)};
    }
    // Arc length over radius gives the angle, running from 0 to pi. At 0 the point equals the end
    // of the straight, so the road has no step where the bend begins.
    const float a = (t - kStraight) / kRadius;
    const glm::vec3 centre(0.0f, 0.0f, sign * 0.5f * kStraight);
    return centre + sign * glm::vec3(std::cos(a) * kRadius, 0.0f, std::sin(a) * kRadius);
}

// Shared by the road, scenery and car parts. BuildRace sets it and RaceFrame releases it.
std::shared_ptr<Material> g_lit;

// Hangs a child object with its own copy of the mesh under the parent. The position is local, so
// parts follow wherever the parent was placed.
MeshRenderer* AddPart(GameObject* parent, const Mesh& mesh, const glm::vec3& position,
                      const std::string& name = "Part") {
    GameObject* object = GameObject::Create(name, &parent->transform());
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(mesh);
    renderer->sharedMaterial = g_lit;
    return renderer;
}

void BuildRoad() {
    const glm::vec4 asphalt(0.36f, 0.37f, 0.42f, 1.0f);
    const glm::vec4 white(0.96f, 0.96f, 0.92f, 1.0f);
    const glm::vec4 kerb(0.92f, 0.2f, 0.18f, 1.0f);
    const glm::vec4 verge(0.35f, 0.75f, 0.3f, 1.0f);
    const glm::vec4 wall(0.98f, 0.8f, 0.25f, 1.0f);
    std::vector<RibbonStrip> profile;
    // Six edges bound five lanes of 7.2 units each, the same spacing the cars and coins use.
    const float lanes[] = {-18.0f, -10.8f, -3.6f, 3.6f, 10.8f, 18.0f};
    for (int i = 0; i < 5; ++i) {
        // Asphalt stops 0.15 short of each inner edge, so it meets the white line instead of lying
        // under it at the same height. The first lane spans -18 to -10.95, the line -10.95 to
        // -10.65, and the next lane starts at -10.65.
        profile.push_back(
            {{lanes[i] + (i == 0 ? 0.0f : 0.15f), 0.0f}, {lanes[i + 1] - (i == 4 ? 0.0f : 0.15f), 0.0f}, asphalt});
        if (i < 4) {
            profile.push_back({{lanes[i + 1] - 0.15f, 0.0f}, {lanes[i + 1] + 0.15f, 0.0f}, white});
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        auto strip = [&](glm::vec2 a, glm::vec2 b, glm::vec4 color) {
            // The left side runs the other way so it faces the same way as its mirror image.
            if (side < 0.0f) {
                profile.push_back({{-b.x, b.y}, {-a.x, a.y}, color});
            } else {
                profile.push_back({a, b, color});
            }
        };
        // Given for the right side and mirrored for the left: this kerb becomes (-20, 0.08) to
        // (-18, 0), still running from lower to higher x.
        strip({18.0f, 0.0f}, {20.0f, 0.08f}, kerb);
        strip({20.0f, 0.08f}, {23.0f, 0.08f}, verge);
        strip({23.0f, 0.0f}, {23.0f, 1.2f}, wall);
        strip({23.0f, 1.2f}, {23.6f, 1.2f}, wall);
    }
    GameObject* road = GameObject::Create("Road");
    // The loop's centre line as a road table would give it, then only the points the ribbon needs,
    // cut into pieces so the camera can leave out those behind it.
    std::vector<glm::vec3> centre;
    // The end is included, so the 1201st point wraps round to the start and closes the loop.
    for (float s = 0.0f; s <= 3000.0f; s += 2.5f) {
        centre.push_back(LoopPoint(s));
    }
    const std::vector<glm::vec3> kept = MeshBuilder::SimplifyPath(centre, 0.05f, 25.0f);
    std::vector<glm::vec3> piece{kept.front()};
    float length = 0.0f;
    for (size_t i = 1; i < kept.size(); ++i) {
        length += glm::distance(kept[i], kept[i - 1]);
        piece.push_back(kept[i]);
        // A piece ends at the first point that brings it to 100 units, or at the last point, so a
        // shorter remainder is still built.
        if (length >= 100.0f || i + 1 == kept.size()) {
            AddPart(road, MeshBuilder::Ribbon(piece, profile, false), glm::vec3(0.0f), "RoadPiece");
            // The next piece starts on the point where this one ended; without that shared point
            // there would be a gap in the road.
            piece = {kept[i]};
            length = 0.0f;
        }
    }
    // Lies 0.1 below the road so the two surfaces don't compete for the same depth.
    AddPart(road, MeshBuilder::Plane({1600.0f, 2400.0f}, {0.45f, 0.8f, 0.35f, 1.0f}), {0.0f, -0.1f, 0.0f}, "Ground");
    // Comes last, once all the pieces and the ground hang under the road object.
    StaticBatch::Combine(*road);
}

void BuildScenery() {
    // A fixed seed gives the same layout on each run, so frame times stay comparable.
    RandomSource random(11);
    GameObject* scenery = GameObject::Create("Scenery");
    for (int i = 0; i < 300; ++i) {
        const float s = random.Range(0.0f, 3000.0f);
        const glm::vec3 a = LoopPoint(s);
        const glm::vec3 b = LoopPoint(s + 1.0f);
        // Up crossed with the direction of travel points out of the loop: on the first straight,
        // travel along +z gives +x. A side of -1 therefore puts the piece inside the loop.
        const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), b - a));
        const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
        // At least 30 units from the centre line, which clears the wall's outer edge at 23.6.
        const glm::vec3 at = a + right * side * random.Range(30.0f, 90.0f);
        GameObject* piece = GameObject::Create("Piece", &scenery->transform());
        piece->transform().SetPosition(at);
        // One piece in three is a box with a cone on top, the rest a cylinder with two cones: 100
        // * 2 + 200 * 3 = 800 meshes go into the batch.
        if (i % 3 == 0) {
            AddPart(piece, MeshBuilder::Box({8, 6, 8}, {0.98f, 0.92f, 0.8f, 1}), {0, 3, 0});
            AddPart(piece, MeshBuilder::Cone(7.0f, 4.0f, {0.9f, 0.3f, 0.25f, 1}, 4), {0, 8, 0});
        } else {
            AddPart(piece, MeshBuilder::Cylinder(0.5f, 3.0f, {0.55f, 0.35f, 0.2f, 1}, 6), {0, 1.5f, 0});
            AddPart(piece, MeshBuilder::Cone(3.0f, 4.5f, {0.2f, 0.65f, 0.3f, 1}, 8), {0, 4.5f, 0});
            AddPart(piece, MeshBuilder::Cone(2.2f, 3.5f, {0.25f, 0.72f, 0.32f, 1}, 8), {0, 6.5f, 0});
        }
    }
    StaticBatch::Combine(*scenery);
}

// Hangs 29 separate parts under one root object. Unlike the road and scenery, they are not passed
// to StaticBatch, so the cars bring in many small meshes.
void BuildCar(const glm::vec3& at, const glm::vec4& paint) {
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition(at);
    const glm::vec4 dark(0.15f, 0.15f, 0.18f, 1);
    const glm::vec4 skin(1.0f, 0.8f, 0.65f, 1);
    const glm::vec4 chrome(0.85f, 0.85f, 0.9f, 1);
    AddPart(car, MeshBuilder::RoundedBox({2.4f, 0.8f, 4.0f}, 0.3f, paint), {0, 0.7f, 0}, "che");
    AddPart(car, MeshBuilder::RoundedBox({1.8f, 0.6f, 1.6f}, 0.25f, paint), {0, 1.3f, -0.3f});
    for (float x : {-1.2f, 1.2f}) {
        for (float z : {-1.3f, 1.3f}) {
            AddPart(car, MeshBuilder::Wheel(0.45f, 0.4f, dark, chrome, 10), {x, 0.45f, z}, "lun");
        }
    }
    AddPart(car, MeshBuilder::Sphere(0.35f, skin, 8, 5), {0, 2.0f, -0.2f});
    AddPart(car, MeshBuilder::Sphere(0.4f, paint, 8, 5), {0, 2.15f, -0.25f});
    AddPart(car, MeshBuilder::Capsule(0.3f, 0.9f, paint, 8, 2), {0, 1.55f, -0.3f});
    for (float x : {-0.35f, 0.35f}) {
        AddPart(car, MeshBuilder::Capsule(0.1f, 0.6f, paint, 6, 2), {x, 1.6f, 0.1f});
        AddPart(car, MeshBuilder::Sphere(0.12f, skin, 6, 4), {x, 1.4f, 0.4f});
    }
    AddPart(car, MeshBuilder::Box({2.2f, 0.12f, 0.5f}, dark), {0, 1.5f, -2.0f});
    for (float x : {-0.8f, 0.8f}) {
        AddPart(car, MeshBuilder::Box({0.12f, 0.5f, 0.12f}, dark), {x, 1.2f, -2.0f});
        AddPart(car, MeshBuilder::Cylinder(0.15f, 0.1f, {1, 1, 0.7f, 1}, 8), {x, 0.8f, 2.0f});
        AddPart(car, MeshBuilder::Box({0.35f, 0.15f, 0.08f}, {1, 0.2f, 0.2f, 1}), {x, 0.85f, -2.0f});
        // The loop's x of 0.8 is scaled to place these at 0.4 either side, and the boxes below at
        // 1.0.
        AddPart(car, MeshBuilder::Cylinder(0.1f, 0.4f, chrome, 6), {x * 0.5f, 0.5f, -2.1f});
        AddPart(car, MeshBuilder::Box({0.3f, 0.15f, 0.1f}, paint), {x * 1.25f, 1.3f, 0.5f});
    }
    AddPart(car, MeshBuilder::Box({2.4f, 0.25f, 0.3f}, dark), {0, 0.4f, 2.05f});
    AddPart(car, MeshBuilder::Box({2.4f, 0.25f, 0.3f}, dark), {0, 0.4f, -2.05f});
    AddPart(car, MeshBuilder::Box({0.6f, 0.2f, 0.05f}, chrome), {0, 0.55f, 2.22f});
    AddPart(car, MeshBuilder::Box({1.6f, 0.5f, 0.08f}, {0.6f, 0.85f, 1.0f, 1}), {0, 1.35f, 0.52f});
    AddPart(car, MeshBuilder::Cone(0.15f, 0.5f, paint, 6), {0, 2.6f, -0.25f});
}

// The view of the chase camera behind the player, on the straight where everything is ahead.
void BuildRace() {
    // Precedes the camera setup below, which reads fogEnd from these settings.
    RenderSettings::Reset();
    g_lit = Material::Create(ShaderKind::Lit, glm::vec4(1.0f), "Lit");
    BuildRoad();
    BuildScenery();
    const glm::vec4 paints[] = {{0.95f, 0.25f, 0.2f, 1},
                                {0.2f, 0.5f, 0.95f, 1},
                                {0.98f, 0.8f, 0.15f, 1},
                                {0.3f, 0.8f, 0.35f, 1},
                                {0.7f, 0.35f, 0.9f, 1}};
    const float x0 = kRadius;
    // 50 units into the first straight, at z = -300, which leaves 650 units of straight road
    // ahead.
    const float z0 = -0.5f * kStraight + 50.0f;
    for (int row = 0; row < 3; ++row) {
        for (int lane = 0; lane < 5; ++lane) {
            // Lane offsets run from -14.4 to 14.4, the middles of the road's lanes, and odd lanes
            // stand 4 units further on. Row 1, lane 3 is at x0 + 7.2, z0 + 16, with paint (1 + 3)
            // % 5 = 4.
            BuildCar({x0 + (static_cast<float>(lane) - 2.0f) * 7.2f, 0.0f,
                      z0 + static_cast<float>(row) * 12.0f + static_cast<float>(lane % 2) * 4.0f},
                     paints[(row + lane) % 5]);
        }
    }
    auto coinLook = Material::Create(ShaderKind::Unlit, glm::vec4(1.0f), "Coin");
    coinLook->transparent = true;
    coinLook->texture = Texture::SoftDot();
    for (int i = 0; i < 100; ++i) {
        auto* coin = GameObject::Create("Coin")->AddComponent<Billboard>();
        coin->sharedMaterial = coinLook;
        coin->size = glm::vec2(1.2f);
        coin->color = {1.0f, 0.85f, 0.1f, 1.0f};
        // Twenty rows of five, 3 units apart; the integer division picks the row. Coin 7 is in
        // column 2 of row 1, at x0, z0 + 8.
        coin->transform().SetPosition(
            {x0 + (static_cast<float>(i % 5) - 2.0f) * 7.2f, 1.0f, z0 + 5.0f + static_cast<float>(i / 5) * 3.0f});
    }
    for (int i = 0; i < 3; ++i) {
        auto* fx = GameObject::Create("Aura")->AddComponent<ParticleSystem>();
        fx->transform().SetPosition(
            {x0 + (static_cast<float>(i) - 1.0f) * 7.2f, 1.0f, z0 - 2.0f + static_cast<float>(i) * 12.0f});
        // With lifetimes of 0.6 to 1 second, 60 a second keeps roughly 36 to 60 particles alive
        // per system.
        fx->emissionRate = 60.0f;
        fx->startLifetime = {0.6f, 1.0f};
        fx->startSpeed = {1.0f, 3.0f};
        fx->startSize = {0.4f, 0.9f};
        fx->startColor = {1.0f, 0.6f, 0.1f, 1.0f};
        fx->startColorAlt = {1.0f, 0.9f, 0.3f, 1.0f};
        fx->colorOverLifeEnd = {1, 1, 1, 0};
    }
    GameObject* eye = GameObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    // Anything beyond the end of the fog is fully fogged, so drawing further would add cost
    // without adding detail.
    camera->farClipPlane = RenderSettings::fogEnd;
    eye->transform().SetPosition({x0, 8.5f, z0 - 10.0f});
    eye->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
}

void EmptyFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!stage.ok()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    // One untimed frame keeps first-use work out of the measurement.
    stage.Frame();
    for (auto _ : state) {
        stage.Frame();
    }
    state.counters["drawCalls"] = stage.renderer->stats().drawCalls;
}

void RaceFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!stage.ok()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    BuildRace();
    // Uploads and the particles' first second happen before timing.
    for (int i = 0; i < 30; ++i) {
        stage.Frame();
    }
    for (auto _ : state) {
        stage.Frame();
    }
    const RenderStats& stats = stage.renderer->stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["quads"] = stats.quads;
    state.counters["batchedMeshes"] = stats.batchedMeshes;
    // Drops the global's reference while the stage still exists, not at program exit.
    g_lit.reset();
}

// Args become range(0) and range(1), width and height. Wall-clock time is used because CPU time of
// the main thread would miss rendering done on other threads.
BENCHMARK(EmptyFrame)->Name("Render/Baseline")->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EmptyFrame)->Name("Render/EmptyFrame800x480")->Args({800, 480})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RaceFrame)->Name("Render/RaceFrame1280x720")->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RaceFrame)->Name("Render/RaceFrame800x480")->Args({800, 480})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
