// The road designers' aids: collision meshes made from the road model's meshes for ray casts,
// re-centring points between the side walls, snapping points onto the ground and resampling a
// hand-placed path.
#include "RaceFixture.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "race/RoadPathManager.h"
#include "race/RoadPoint.h"

#include <memory>

namespace {

// Two triangles spanning the rectangle a, b, c, d.
std::shared_ptr<engine::Mesh> Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = {a, b, c, d};
    // The triangles share the diagonal from a to c, so the corners have to be given in order
    // around the edge; crossed corners would make them overlap and leave part of the rectangle
    // open.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// The road model: a ground plane at height -2 and, under it, a wall on each side of the straight
// (x = -6 and x = 10) and a node without a mesh.
engine::GameObject* BuildTestRoad() {
    engine::GameObject* ground = engine::GameObject::Create("TestRoad");
    ground->AddComponent<engine::MeshRenderer>()->mesh =
        Quad({-100, -2, -100}, {-100, -2, 4100}, {100, -2, 4100}, {100, -2, -100});
    // Walls in short pieces, as a road model's kerbs are.
    for (const float x : {-6.0f, 10.0f}) {
        // From -100 to 4100 in steps of 100 makes 42 pieces a side. With the ground that is 84 + 1
        // = 85 meshes, the number the collider test expects.
        for (float z = -100.0f; z < 4100.0f; z += 100.0f) {
            engine::GameObject* wall = engine::GameObject::Create("Wall", &ground->transform());
            wall->AddComponent<engine::MeshRenderer>()->mesh =
                Quad({x, -10, z}, {x, 10, z}, {x, 10, z + 100.0f}, {x, -10, z + 100.0f});
        }
    }
    engine::GameObject::Create("Empty", &ground->transform());
    return ground;
}

// Sets up a narrow loop with one leg at x = 0 between the two walls and the way back at x = 60,
// far outside them. The two legs give the centring test a case that works and one that cannot.
class RoadAuthoringTest : public RaceFixture {
protected:
    // The base SetUp goes first because WriteTable writes into the folder it creates. The template
    // is registered before the road is built, so that its model can be found by name.
    void SetUp() override {
        RaceFixture::SetUp();
        WriteTable("Data/RoadData", {"Id,Content", "1,0*0*0^0*0*1000^0*0*2000^0*0*3000^0*0*4000^60*0*4000^60*0*0"});
        engine::Templates::Register("Road/TestRoad", [] { return BuildTestRoad(); });
        engine_.emplace();
        engine::World& world = engine_->world();
        world.BeginBuild();
        // The path id and the model name are set before EndBuild, so the road has both when the
        // build is completed.
        road_ = engine::GameObject::Create("Road")->AddComponent<RoadPathManager>();
        road_->pathId = 1;
        road_->pathModelName = "TestRoad";
        world.EndBuild();
    }

    // Template registrations are not tied to the engine instance, so this one has to be taken back
    // or it would still be there for later tests.
    void TearDown() override {
        engine::Templates::Unregister("Road/TestRoad");
        RaceFixture::TearDown();
    }

    // Looks 100 units straight down. From height 5 the ground at -2 is 7 units away, so a miss
    // means that no collider is there, not that the ray is too short.
    bool RayDownHits(const glm::vec3& from) {
        return engine_->physics().Raycast(from, glm::vec3(0, -1, 0), 100.0f);
    }

    RoadPathManager* road_ = nullptr;
};

// Rays see colliders, not drawn meshes, so the first cast must miss even though the ground is in
// place. Adding twice must not double the colliders.
TEST_F(RoadAuthoringTest, MeshCollidersComeAndGoWithTheRoadModelsMeshes) {
    ASSERT_NE(road_->roadTrans, nullptr);
    EXPECT_FALSE(RayDownHits({0, 5, 500}));
    road_->AddMeshCollider();
    const auto colliders = road_->roadModel->GetComponentsInChildren<engine::MeshCollider>();
    ASSERT_EQ(colliders.size(), 85u) << "the ground and the wall pieces, not the empty node";
    EXPECT_TRUE(colliders.front()->convex);
    EXPECT_EQ(colliders.front()->triangleCount(), 2u);
    EXPECT_TRUE(RayDownHits({0, 5, 500}));
    road_->AddMeshCollider();
    EXPECT_EQ(road_->roadModel->GetComponentsInChildren<engine::MeshCollider>().size(), 85u) << "no second collider";
    road_->RemoveMeshCollider();
    EXPECT_FALSE(RayDownHits({0, 5, 500})) << "gone at once";
    // Removal shows in two stages: rays miss immediately, while the component list is checked only
    // after a frame has run.
    Step();
    EXPECT_TRUE(road_->roadModel->GetComponentsInChildren<engine::MeshCollider>().empty());
}

// The midpoint between the walls is (-6 + 10) / 2 = 2, so points on the near leg move from x = 0
// to x = 2 and keep their z. The old points are copied first because the call changes the list in
// place.
TEST_F(RoadAuthoringTest, PointsAreCentredBetweenTheWallsOrLeftWithAnError) {
    road_->AddMeshCollider();
    const std::vector<glm::vec3> before = road_->smoothPointList;
    engine::LogCapture log;
    road_->AdjustPointHorizontal();
    int centred = 0;
    for (size_t i = 1; i < before.size(); ++i) {
        // Keeps to the straight middle of the near leg; towards the ends the curve bends away and
        // the midpoint would no longer be a plain x value.
        if (before[i].z > 1200.0f && before[i].z < 3000.0f && std::abs(before[i].x) < 0.01f) {
            EXPECT_NEAR(road_->smoothPointList[i].x, 2.0f, 1e-3f);
            EXPECT_NEAR(road_->smoothPointList[i].z, before[i].z, 1e-3f);
            ++centred;
        }
        if (before[i].x > 59.0f && before[i].z > 1200.0f && before[i].z < 3000.0f) {
            EXPECT_EQ(road_->smoothPointList[i], before[i]) << "the far leg has only one wall in reach";
        }
    }
    // Without this count the test would pass even if the filter above matched no point at all.
    EXPECT_GT(centred, 100);
    EXPECT_TRUE(log.Contains("Point check Error"));
    EXPECT_EQ(road_->smoothPointList.front(), before.front()) << "the first point stays";
}

// Takes three hand-placed points through collecting, snapping and resampling, in that order, since
// each step works on the list the previous one left. No colliders are added by the test itself;
// roadModel is all the component is given to find the ground.
TEST_F(RoadAuthoringTest, RoadPointSnapsItsPointsAndResamplesThePath) {
    engine::GameObject* object = engine::GameObject::Create("RoadPoint");
    auto* points = object->AddComponent<RoadPoint>();
    points->isLoop = false;
    points->roadModel = road_->roadTrans;
    for (const float z : {0.0f, 100.0f, 200.0f}) {
        engine::GameObject::Create("P", &object->transform())->transform().SetPosition({2.0f, 3.0f, z + 500.0f});
    }
    points->GetPointList();
    ASSERT_EQ(points->pointTranList.size(), 3u);
    points->AdjustPointVetical();
    for (const engine::Transform* point : points->pointTranList) {
        EXPECT_NEAR(point->position().y, -2.0f, 1e-3f) << "down onto the ground";
    }
    // The open path has 3 * 100 + 1 = 301 samples, by the same count per point as the road's own
    // curve.
    EXPECT_EQ(points->smoothPath.size(), 301u);

    points->sampleDis = 10.0f;
    points->GetSamplePoint();
    // The points span 200 units, so a spacing of 10 gives about 20 gaps and 21 points. The range
    // leaves room for rounding at the end, and the gap check allows 0.8 because the samples lie on
    // a curve.
    ASSERT_GE(points->pointTranList.size(), 19u);
    EXPECT_LE(points->pointTranList.size(), 21u);
    // The hand-placed points are all called P, so this name shows that the list now holds the
    // resampled ones.
    EXPECT_EQ(points->pointTranList.front()->gameObject().name(), "Point0");
    for (size_t i = 1; i < points->pointTranList.size(); ++i) {
        const float gap =
            glm::distance(points->pointTranList[i]->position(), points->pointTranList[i - 1]->position());
        EXPECT_NEAR(gap, 10.0f, 0.8f);
    }
    // A loop repeats its first point at the end.
    points->isLoop = true;
    points->GetPointList();
    // The last entry is the same Transform as the first, not a copy, so code that moves every
    // entry of a loop touches that point twice.
    EXPECT_EQ(points->pointTranList.back(), points->pointTranList.front());
}

}  // namespace
