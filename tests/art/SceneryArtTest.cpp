// Sceneries never put anything on the road, on any level of the tables; the ground stays under
// the road; a seed gives the same scenery every time and another seed another one; and the
// scenery's sky and fog hold while it is in the world.
#include "art/GroundShape.h"
#include "art/RoadArt.h"
#include "art/RoadProximity.h"
#include "art/SceneryArt.h"
#include "art/SceneryStyle.h"
#include "data/GameLevelData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>

namespace {

// Checks scenery mostly as plain data: a road shape from the tables feeds a RoadProximity, and
// from that comes either a planned layout or a ground height to compare with the road. Only the
// last test builds a real scenery, because sky and fog are global render settings that change when
// one enters or leaves the world. Distances to the road are measured again by walking its centre
// line, so the layout is not judged by the proximity search alone. The asset root is set before
// each test, ahead of any table read.
class SceneryArtTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(RACER_ASSETS_DIR); }
    engine::Engine engine_;
};

// Distance on the ground from a point to the road's centre line, walking the line finely.
float DistanceToRoad(const RoadShape& shape, const glm::vec2& at) {
    float best = 1e9f;
    // With steps of 1 the nearest sample is at most about half a unit along the road from the true
    // nearest point. At a distance of 20 that adds under 0.01.
    for (float len = 0.0f; len < shape.length(); len += 1.0f) {
        const glm::vec3 p = shape.PointAt(len, 0.0f);
        // Height is left out, so a prop below a raised stretch counts as being on the road too.
        best = std::min(best, glm::distance(glm::vec2(p.x, p.z), at));
    }
    return best;
}

TEST_F(SceneryArtTest, NothingStandsOnTheRoadOnAnyLevel) {
    const GameLevelData& levels = GameLevelData::Instance();
    // Keyed by path, since several levels can run on one road. References into a std::map stay
    // valid as it grows, which the shape reference below relies on.
    std::map<int, RoadShape> shapes;
    ASSERT_FALSE(levels.GetRowIds().empty());
    for (const std::string& rowId : levels.GetRowIds()) {
        int level = 0;
        std::from_chars(rowId.data(), rowId.data() + rowId.size(), level);
        int path = 0;
        const std::string& pathText = levels.GetRoadPointID(level);
        std::from_chars(pathText.data(), pathText.data() + pathText.size(), path);
        const std::string& scene = levels.GetSceneType(level);
        SCOPED_TRACE("level " + rowId + " " + scene);
        auto found = shapes.try_emplace(path, RoadShape::FromTable(path)).first;
        const RoadShape& shape = found->second;
        const RoadProximity road(shape);
        // Seeded with the level as well, so each level's own layout is tested even where road and
        // scenery repeat.
        const SceneryArt::Layout layout = SceneryArt::Plan(SceneryStyle::ForName(scene), road, SceneryArt::SeedFor(scene, path, level));
        int standing = 0;
        for (const SceneryArt::Prop& prop : layout.props) {
            // Things in the air may pass over the road, so they are neither measured nor counted.
            if (prop.airborne) {
                continue;
            }
            ++standing;
            // A cheap look first; the fine walk only for props near the road.
            const auto near = road.FindNearest(prop.position.x, prop.position.z, prop.radius + 40.0f, true);
            // Nothing found means the road is more than 40 beyond the prop's edge, so it is
            // skipped as clear. This holds only while kWallOuter is below 40.
            if (!near) {
                continue;
            }
            const float distance = DistanceToRoad(shape, {prop.position.x, prop.position.z});
            // Measured from the prop's edge, not its centre: a radius of 3 at distance 25 leaves
            // 22 to compare with the wall.
            ASSERT_GE(distance - prop.radius, RoadArt::kWallOuter) << "a prop stands on the road at " << prop.position.x
                                                                    << ", " << prop.position.z;
        }
        // Without this an empty layout would pass, having nothing to put on the road.
        EXPECT_GT(standing, 50);
    }
}

TEST_F(SceneryArtTest, TheGroundStaysUnderTheRoad) {
    for (const int row : {3, 4, 7}) {
        const RoadShape shape = RoadShape::FromTable(row);
        const RoadProximity road(shape);
        const SceneryStyle& style = SceneryStyle::ForName("Snow");
        const GroundShape ground(road, SceneryArt::GroundBase(style, road, 5));
        for (float len = 0.0f; len < shape.length(); len += 6.0f) {
            // Runs from wall to wall, not just over the lanes, so ground cannot show at the road's
            // edges either.
            for (float offset = -RoadArt::kWallOuter; offset <= RoadArt::kWallOuter; offset += 4.0f) {
                const glm::vec3 p = shape.PointAt(len, offset);
                // Where road 4 crosses itself the same ground point is tested against both
                // stretches, so the lower one sets the limit.
                ASSERT_LT(ground.HeightAt(p.x, p.z), p.y) << "ground through road " << row << " at " << len << ", " << offset;
            }
        }
    }
}

TEST_F(SceneryArtTest, ASeedGivesTheSameSceneryAndAnotherSeedAnother) {
    const RoadShape shape = RoadShape::FromTable(1);
    const RoadProximity road(shape);
    const SceneryStyle& style = SceneryStyle::ForName("Meadow");
    const auto first = SceneryArt::Plan(style, road, 11);
    const auto again = SceneryArt::Plan(style, road, 11);
    const auto other = SceneryArt::Plan(style, road, 12);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(first.props.size(), again.props.size());
    for (size_t i = 0; i < first.props.size(); ++i) {
        // Exact equality on purpose: the same seed must repeat the layout to the last bit, not
        // roughly.
        EXPECT_EQ(first.props[i].position, again.props[i].position);
        EXPECT_EQ(first.props[i].kind, again.props[i].kind);
    }
    size_t same = 0;
    // Two seeds may give lists of different lengths, so only the shared part is compared.
    for (size_t i = 0; i < std::min(first.props.size(), other.props.size()); ++i) {
        same += first.props[i].position == other.props[i].position ? 1 : 0;
    }
    // A few chance matches are allowed: with 500 props, up to 49 may coincide.
    EXPECT_LT(same, first.props.size() / 10);
    // Two levels with the same road and scenery still get different seeds, and so different
    // layouts.
    EXPECT_NE(SceneryArt::SeedFor("Meadow", 1, 1), SceneryArt::SeedFor("Meadow", 1, 2));
}

TEST_F(SceneryArtTest, ItsSkyAndFogHoldWhileItIsInTheWorld) {
    // These settings are static and outlive a test, so they are put back before the default is
    // read.
    engine::RenderSettings::Reset();
    // A copy, taken before Build overwrites the colour, to compare with at the end.
    const glm::vec3 defaultFog = engine::RenderSettings::fogColor;
    engine::GameObject* snow = SceneryArt::Build("Snow", RoadShape::FromTable(3), 1);
    const SceneryStyle& style = SceneryStyle::ForName("Snow");
    EXPECT_EQ(engine::RenderSettings::fogColor, style.fog);
    EXPECT_EQ(engine::RenderSettings::skyColor, style.sky);
    engine::Destroy(snow);
    engine_.Tick(0.0f);
    // Leaving the world must bring back the earlier fog, or the next scene would start in the
    // snow's.
    EXPECT_EQ(engine::RenderSettings::fogColor, defaultFog);
}

}  // namespace
