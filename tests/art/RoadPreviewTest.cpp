// Roads and sceneries drawn with the real renderer, from where the race camera sits.
#include "ArtScene.h"

#include "art/HeroCarArt.h"
#include "art/HeroStyle.h"
#include "art/RoadArt.h"
#include "art/RoadShape.h"
#include "art/SceneryArt.h"
#include "engine/Resources.h"

#include <chrono>

namespace {

// Builds a whole road with its scenery, frames it from the race camera's place and from high to
// one side, and prints build times, draw counts and frame times. The base fixture is set up first
// and the asset root next, before any road shape is read from the tables. Every scenery shares one
// world, so each case destroys its models and camera before the next begins. The bridge test
// instead uses the raised sections reported by the mesh builder to decide where to look.
class RoadPreview : public ArtScene {
protected:
    void SetUp() override {
        ArtScene::SetUp();
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
    }

    // The race camera's place behind a car at road distance len: 10 back, 8.5 up, pitched 20.
    void ChaseView(engine::Camera& camera, const RoadShape& road, float len, float offset = 0.0f) {
        const glm::vec3 car = road.PointAt(len, offset);
        const glm::vec3 ahead = road.PointAt(len + 1.0f, offset);
        glm::vec3 forward = ahead - car;
        // Flattened before normalizing, so on a slope the camera still sits a full 10 back on the
        // ground and its height depends only on the car's.
        forward.y = 0.0f;
        forward = glm::normalize(forward);
        camera.transform().SetPosition(car - forward * 10.0f + glm::vec3(0.0f, 8.5f, 0.0f));
        // Yaw is measured from +z, hence x before z: a road running along +x gives 90 degrees.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        camera.transform().SetEulerAngles({20.0f, yaw, 0.0f});
    }
};

TEST_F(RoadPreview, EverySceneryAlongItsRoad) {
    struct Case {
        const char* scenery;
        int road;
        float len;
    };
    const Case cases[] = {{"Meadow", 1, 10.0f}, {"Beach", 2, 400.0f}, {"Snow", 3, 700.0f},
                          {"Desert", 5, 300.0f}, {"Forest", 4, 60.0f}, {"City", 6, 900.0f}};
    for (const Case& c : cases) {
        const RoadShape road = RoadShape::FromTable(c.road);
        ASSERT_FALSE(road.empty());
        const auto start = std::chrono::steady_clock::now();
        engine::GameObject* roadModel = RoadArt::Build("Road_" + std::to_string(c.road), road);
        // The last argument is the level, as in SceneryArtTest; a fixed 1 gives the same scenery
        // on every run.
        engine::GameObject* scenery = SceneryArt::Build(c.scenery, road, SceneryArt::SeedFor(c.scenery, c.road, 1));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s on Road_%d built in %.0f ms\n", c.scenery, c.road, ms);
        // Keeps the hero type within 1 to 5: road 4 gives 5, road 5 wraps to 1 and road 6 gives 2.
        engine::GameObject* car = HeroCarArt::Build(1 + c.road % 5, "Car");
        car->transform().SetPosition(road.PointAt(c.len, 4.0f));
        // Aims at a point with the same offset, so the car points along its lane and not across
        // it.
        car->transform().LookAt(road.PointAt(c.len + 1.0f, 4.0f));
        // Position and target are only placeholders; ChaseView replaces both at once.
        engine::Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1}, 60.0f);
        ChaseView(*camera, road, c.len - 1.8f);
        Frame(std::string("road_") + c.scenery, 2);
        // Read before the timing loop, so the numbers belong to the chase view just framed.
        std::printf("  draw calls %d, triangles %d\n", renderer_->stats().drawCalls, renderer_->stats().triangles);
        const auto timing = std::chrono::steady_clock::now();
        // Averaging 20 draws evens out a single slow one. The time is only printed, so a slow
        // machine cannot fail the test.
        for (int i = 0; i < 20; ++i) {
            renderer_->DrawFrame();
            renderer_->Finish();
        }
        std::printf("  %.2f ms per frame\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - timing).count() / 20.0);
        // The shift is in world axes, not along the road, so the side this view comes from differs
        // with the road's direction.
        camera->transform().SetPosition(road.PointAt(c.len, 0.0f) + glm::vec3(120.0f, 140.0f, -120.0f));
        camera->transform().LookAt(road.PointAt(c.len + 100.0f, 0.0f));
        Frame(std::string("over_") + c.scenery, 1);
        engine::Destroy(roadModel);
        engine::Destroy(scenery);
        engine::Destroy(car);
        engine::Destroy(&camera->gameObject());
        // The tick completes the removal, which also takes away this scenery's sky and fog before
        // the next one sets its own.
        engine_.Tick(0.0f);
    }
}

TEST_F(RoadPreview, Road4Bridge) {
    const RoadShape road = RoadShape::FromTable(4);
    const RoadArt::Meshes meshes = RoadArt::BuildMeshes(road);
    std::printf("raised sections %zu, pillars %zu\n", meshes.raisedAt.size(), meshes.pillars.size());
    // Both bounds start on the wrong side, so the first raised section replaces the two of them.
    float low = 1e9f;
    float high = -1e9f;
    for (float len : meshes.raisedAt) {
        low = std::min(low, len);
        high = std::max(high, len);
    }
    std::printf("raised from %.0f to %.0f of %.0f\n", low, high, road.length());
    RoadArt::Build("Road_4", road);
    SceneryArt::Build("Forest", road, 7);
    // The middle entry of the list, not an average, so it is a distance that really has a deck.
    // With no entries it falls back to the start of the road.
    const float mid = meshes.raisedAt.empty() ? 0.0f : meshes.raisedAt[meshes.raisedAt.size() / 2];
    const glm::vec3 at = road.PointAt(mid, 0.0f);
    const glm::vec3 left = road.LeftAt(mid);
    // Stands 90 to the side and 8 above the deck, looking 6 below it, which brings the underside
    // and pillars into view.
    MakeCamera(at + left * 90.0f + glm::vec3(0.0f, 8.0f, 0.0f), at - glm::vec3(0.0f, 6.0f, 0.0f), 60.0f);
    Frame("bridge_side", 2);
}

}  // namespace
