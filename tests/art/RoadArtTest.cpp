// The road model lies where the race puts the cars: its centre line is the race's own, and its
// surface is under every lateral offset from -18 to 18 all round every loop, at the cars' height.
// Road_4 gets a deck and pillars where it crosses itself, never standing on the road below; each
// model merges into a handful of draws.
#include "art/RoadArt.h"
#include "art/RoadProximity.h"
#include "art/RoadShape.h"
#include "data/RoadData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "race/RoadPathManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

class RoadArtTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(RACER_ASSETS_DIR); }
    engine::Engine engine_;
};

// The triangles of some meshes, found from above: the height of the highest face over a point.
class Surface {
public:
    explicit Surface(const std::vector<std::shared_ptr<engine::Mesh>>& meshes) {
        for (const auto& mesh : meshes) {
            for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                const Triangle t{mesh->positions[mesh->indices[i]], mesh->positions[mesh->indices[i + 1]],
                                 mesh->positions[mesh->indices[i + 2]]};
                // Only faces that look up carry cars.
                if (glm::cross(t.b - t.a, t.c - t.a).y == 0.0f) {
                    continue;
                }
                const glm::vec2 lo = glm::min(glm::min(glm::vec2(t.a.x, t.a.z), glm::vec2(t.b.x, t.b.z)), glm::vec2(t.c.x, t.c.z));
                const glm::vec2 hi = glm::max(glm::max(glm::vec2(t.a.x, t.a.z), glm::vec2(t.b.x, t.b.z)), glm::vec2(t.c.x, t.c.z));
                triangles_.push_back(t);
                for (int x = Cell(lo.x); x <= Cell(hi.x); ++x) {
                    for (int z = Cell(lo.y); z <= Cell(hi.y); ++z) {
                        cells_[Key(x, z)].push_back(triangles_.size() - 1);
                    }
                }
            }
        }
    }

    // Heights of every face over (x, z).
    std::vector<float> HeightsAt(float x, float z) const {
        std::vector<float> heights;
        const auto found = cells_.find(Key(Cell(x), Cell(z)));
        if (found == cells_.end()) {
            return heights;
        }
        for (const size_t index : found->second) {
            const Triangle& t = triangles_[index];
            const glm::vec2 p(x, z);
            const glm::vec2 a(t.a.x, t.a.z);
            const glm::vec2 b(t.b.x, t.b.z);
            const glm::vec2 c(t.c.x, t.c.z);
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            if (std::abs(area) < 1e-9f) {
                continue;
            }
            const float u = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
            const float v = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
            const float w = 1.0f - u - v;
            if (u >= -1e-4f && v >= -1e-4f && w >= -1e-4f) {
                heights.push_back(u * t.a.y + v * t.b.y + w * t.c.y);
            }
        }
        return heights;
    }

private:
    struct Triangle {
        glm::vec3 a, b, c;
    };
    static constexpr float kCell = 8.0f;
    static int Cell(float v) { return static_cast<int>(std::floor(v / kCell)); }
    static long long Key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
    std::vector<Triangle> triangles_;
    std::unordered_map<long long, std::vector<size_t>> cells_;
};

TEST_F(RoadArtTest, CentreLineIsTheRacesOwn) {
    engine::GameObject* holder = engine::GameObject::Create("RoadPathManager");
    auto* manager = holder->AddComponent<RoadPathManager>();
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        manager->pathId = row;
        manager->BuildLoop();
        const RoadShape shape = RoadShape::FromTable(row);
        ASSERT_FALSE(shape.empty());
        EXPECT_NEAR(shape.length(), manager->pathLen, 1e-2f);
        for (float len = 0.0f; len < shape.length(); len += 37.0f) {
            for (const float offset : {-18.0f, 0.0f, 18.0f}) {
                const glm::vec3 race = manager->GetPointByLen(len, offset);
                const glm::vec3 art = shape.PointAt(len, offset);
                ASSERT_LT(glm::distance(race, art), 0.02f) << "len " << len << " offset " << offset;
            }
        }
    }
}

TEST_F(RoadArtTest, SurfaceIsUnderEveryLaneAllRoundEveryLoop) {
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        const RoadShape shape = RoadShape::FromTable(row);
        const Surface surface(RoadArt::BuildMeshes(shape).chunks);
        int checked = 0;
        for (float len = 0.0f; len < shape.length(); len += 4.0f) {
            for (float offset = -18.0f; offset <= 18.0f; offset += 3.0f) {
                const glm::vec3 car = shape.PointAt(len, offset);
                const std::vector<float> heights = surface.HeightsAt(car.x, car.z);
                // The asphalt at the car's height (lane paint sits a hair above it).
                const bool carried = std::any_of(heights.begin(), heights.end(),
                                                 [&](float h) { return std::abs(h - car.y) < 0.1f; });
                ASSERT_TRUE(carried) << "no road under len " << len << " offset " << offset << " at height " << car.y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 5000);
    }
}

TEST_F(RoadArtTest, TheFigureOfEightHasABridgeWithPillarsOffTheRoadBelow) {
    const RoadShape shape = RoadShape::FromTable(4);
    const RoadArt::Meshes meshes = RoadArt::BuildMeshes(shape);
    ASSERT_FALSE(meshes.raisedAt.empty());
    ASSERT_GE(meshes.pillars.size(), 4u);
    const RoadProximity road(shape);
    for (float len : meshes.raisedAt) {
        // The deck is where the road passes over itself.
        const glm::vec3 at = shape.PointAt(len, 0.0f);
        EXPECT_TRUE(road.NearOtherStretch(at.x, at.z, 60.0f, len)) << "a deck away from the crossing at " << len;
    }
    for (const RoadArt::Pillar& pillar : meshes.pillars) {
        // Beside the walls of the road below, never on it.
        EXPECT_FALSE(road.NearOtherStretch(pillar.bottom.x, pillar.bottom.z, RoadArt::kWallOuter + 0.9f, pillar.len))
            << "a pillar on the road below at " << pillar.len;
        EXPECT_LT(pillar.bottom.y, pillar.top.y - 5.0f);
    }
    // The other loops run on the ground.
    for (const int row : {1, 2, 3, 5, 6, 7}) {
        EXPECT_TRUE(RoadArt::BuildMeshes(RoadShape::FromTable(row)).raisedAt.empty()) << row;
    }
}

TEST_F(RoadArtTest, AModelIsAHandfulOfDraws) {
    for (int row = 1; row <= 7; ++row) {
        engine::GameObject* model = RoadArt::Build("TestRoad_" + std::to_string(row), RoadShape::FromTable(row));
        int draws = 0;
        for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>()) {
            draws += renderer->enabled() ? 1 : 0;
        }
        EXPECT_LE(draws, 30) << row;
        EXPECT_GE(draws, 1) << row;
    }
}

}  // namespace
