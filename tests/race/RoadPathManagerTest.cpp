/*
 * Checks how a road's control points become a closed, measured curve and how a distance along it
 * is turned back into a position. SetUp writes small road and level tables to a temporary folder
 * and reloads the shared data from there; MakeRoad then builds a road component from one of those
 * rows. The data tables are shared by the whole process, so TearDown has to load the shipped ones
 * again for later tests. Expected positions come from simple geometry or from a separate search
 * over the measured points.
 */
#include "race/RoadPathManager.h"

#include "data/GameLevelData.h"
#include "data/RoadData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Road 1: a long rectangle-ish loop whose first stretch runs straight along +z.
// Road 2: three points. Road 3: one point only.
constexpr const char* kRoads =
    "Id,Content\r\n"
    "1,0*0*0^0*0*100^0*0*200^0*0*300^100*0*400^200*0*300^200*0*100^100*0*-100\r\n"
    "2,0*0*0^100*0*0^50*0*80\r\n"
    "3,5*0*5\r\n";

// Level 1 uses road 2, so a mix-up of level id and road id would show in the ChooseRoad test.
constexpr const char* kLevels =
    "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID\r\n"
    "1,first,A|B,90,2,101|201,Rank,Meadow,Road_2,2\r\n";

class RoadPathManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("racer-road-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Data");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before RefreshData reads it.
        std::ofstream(folder_ / "Data" / "RoadData.csv", std::ios::binary) << kRoads;
        std::ofstream(folder_ / "Data" / "GameLevelData.csv", std::ios::binary) << kLevels;
        engine::Resources::SetRoot(folder_);
        RoadData::Instance().RefreshData();
        GameLevelData::Instance().RefreshData();
    }
    void TearDown() override {
        // The root is switched back before the refresh, which would otherwise read the test tables
        // again, and the folder is deleted last.
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        RoadData::Instance().RefreshData();
        GameLevelData::Instance().RefreshData();
        std::filesystem::remove_all(folder_);
    }

    // The id is set before EndBuild so that the road is built from the right row; an id without a
    // row gives an empty road. The engine owns the component, so callers must not delete it.
    RoadPathManager* MakeRoad(int pathId) {
        engine::GameObject* object = engine::GameObject::Create("RoadPathManager");
        engine_.world().BeginBuild();
        auto* road = object->AddComponent<RoadPathManager>();
        road->pathId = pathId;
        engine_.world().EndBuild();
        return road;
    }

    std::filesystem::path folder_;
    engine::Engine engine_;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Eight control points plus the repeated first make 9, and 9 * 100 + 1 gives the 901 samples.
// Straight lines between the points already add up to about 1148 units, so a length over 1000 is a
// modest lower bound.
TEST_F(RoadPathManagerTest, BuildsAClosedMeasuredLoop) {
    RoadPathManager* road = MakeRoad(1);
    EXPECT_EQ(RoadPathManager::Instance, road);
    ASSERT_EQ(road->origPointList.size(), 9u);
    EXPECT_EQ(road->origPointList.front(), road->origPointList.back());
    EXPECT_EQ(road->smoothPointList.size(), 901u);
    ASSERT_EQ(road->pointLenInPath.size(), road->smoothPointList.size());
    EXPECT_EQ(road->pointLenInPath.front(), 0.0f);
    EXPECT_EQ(road->pointLenInPath.back(), road->pathLen);
    EXPECT_TRUE(std::is_sorted(road->pointLenInPath.begin(), road->pointLenInPath.end()));
    ExpectNear(road->smoothPointList.front(), road->smoothPointList.back());
    EXPECT_GT(road->pathLen, 1000.0f);
}

// Three points plus the repeated first make 4, hence 4 * 100 + 1 = 401.
TEST_F(RoadPathManagerTest, ThreeControlPointsGiveFourHundredAndOneSamples) {
    EXPECT_EQ(MakeRoad(2)->smoothPointList.size(), 401u);
}

TEST_F(RoadPathManagerTest, DistancesWrapForwardAndClampBackward) {
    RoadPathManager* road = MakeRoad(1);
    const float loop = road->pathLen;
    ExpectNear(road->GetPointByLen(2.5f * loop, 0), road->GetPointByLen(0.5f * loop, 0), 0.05f);
    ExpectNear(road->GetPointByLen(0, 0), {0, 0, 0});
    ExpectNear(road->GetPointByLen(loop, 0), {0, 0, 0});
    ExpectNear(road->GetPointByLen(-5, 0), {0, 0, 0});
    ExpectNear(road->GetPointByPercent(1.7f), road->GetPointByPercent(1.0f));
    ExpectNear(road->GetPointByPercent(0.5f), road->GetPointByLen(0.5f * loop, 0));
}

TEST_F(RoadPathManagerTest, PositiveOffsetIsLeftOfTravel) {
    RoadPathManager* road = MakeRoad(1);
    // Around z = 150 the loop's first stretch heads straight along +z.
    float len = 0.0f;
    // Walks forward until z reaches 150, the middle of the straight from 0 to 300, instead of
    // assuming that curve length equals z. Heading along +z, left is -x, so an offset of 2 must
    // shift x by -2.
    while (road->GetPointByLen(len, 0).z < 150.0f) {
        len += 1.0f;
    }
    const glm::vec3 centre = road->GetPointByLen(len, 0);
    ExpectNear(road->GetPointByLen(len, 2) - centre, {-2, 0, 0}, 1e-2f);
    ExpectNear(road->GetPointByLen(len, -2) - centre, {2, 0, 0}, 1e-2f);
}

TEST_F(RoadPathManagerTest, LookupsAgreeWithASearchOverTheMeasuredPoints) {
    RoadPathManager* road = MakeRoad(1);
    const auto& lengths = road->pointLenInPath;
    const auto& points = road->smoothPointList;
    // The fixed seed makes each run try the same distances, so a failure can be repeated.
    engine::RandomSource random(3);
    for (int n = 0; n < 5000; ++n) {
        // Every fifth distance sits exactly on a sample, where an off-by-one would show.
        float len = n % 5 == 0 ? lengths[static_cast<size_t>(random.Range(0, static_cast<int>(lengths.size())))]
                               : random.Range(0.0f, road->pathLen);
        // Leaves the last length out of the search so that i + 1 stays a valid index. With lengths
        // 0, 10, 20, a distance of 10 gives i = 1 and t = 0; a distance of 20 also gives i = 1,
        // but t = 1, which is the last point.
        const auto upper = std::upper_bound(lengths.begin(), lengths.end() - 1, len);
        const size_t i = std::max<ptrdiff_t>(upper - lengths.begin() - 1, 0);
        const float span = lengths[i + 1] - lengths[i];
        // Two samples on the same spot have a span of zero; taking t = 0 then avoids a division by
        // zero.
        const float t = span > 0 ? std::clamp((len - lengths[i]) / span, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 expected = points[i] + (points[i + 1] - points[i]) * t;
        ExpectNear(road->GetPointByLen(len, 0), expected, 1e-3f);
    }
}

// Covers a row with one point and an id with no row. Both must answer with the origin, and the
// sideways offset of 4 must not move that answer.
TEST_F(RoadPathManagerTest, ARoadWithoutTwoPointsStaysEmptyAndAnswersSafely) {
    RoadPathManager* single = MakeRoad(3);
    EXPECT_TRUE(single->smoothPointList.empty());
    EXPECT_EQ(single->pathLen, 0.0f);
    ExpectNear(single->GetPointByLen(123.0f, 4.0f), {0, 0, 0});
    RoadPathManager* unknown = MakeRoad(99);
    EXPECT_TRUE(unknown->origPointList.empty());
    ExpectNear(unknown->GetPointByPercent(0.3f), {0, 0, 0});
}

TEST_F(RoadPathManagerTest, ChoosesTheRoadOfTheSelectedLevel) {
    RoadPathManager* road = MakeRoad(1);
    road->ChooseRoad(false, 1);
    EXPECT_EQ(road->curLevel, 1);
    EXPECT_EQ(road->pathId, 2);
    EXPECT_EQ(road->pathModelName, "Road_2");
    EXPECT_EQ(road->sceneName, "Meadow");
    // The samples are rebuilt from the newly chosen road before they are counted: road 1 had 901,
    // road 2 has 401.
    road->BuildLoop();
    EXPECT_EQ(road->smoothPointList.size(), 401u);
}

}  // namespace
