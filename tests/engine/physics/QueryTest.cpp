/*
 * Checks that ray casts and sphere overlaps report the right colliders, distances, points and
 * normals. A typical test starts an Engine, places shapes with the PhysicsScene builders, runs one
 * Tick so the world takes in where they are, and then asks Physics, whose static calls are
 * answered by the running engine. The order matters, because a transform changed after the step is
 * not seen by queries until the next step or sync. The last test compares the world's answers with
 * a plain loop over the same colliders.
 */
#include "PhysicsScene.h"

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using ::testing::UnorderedElementsAre;
using testing::MakeBox;
using testing::MakeCar;
using testing::MakeSphere;

constexpr float kNear = 1e-4f;

// Compares axis by axis, so a failure names the component that is off. The failure is reported at
// these lines and not at the caller's.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// The unit boxes have their near faces at z 4.5, 9.5 and 14.5 and are created farthest first, so
// an answer in creation order would fail. One is solid and two are triggers, and rays must hit
// both kinds.
TEST(Raycast, FindsTheNearestHitWithinTheMaximumLength) {
    Engine engine;
    MakeBox("Far", {0, 0, 15});
    MakeBox("Middle", {0, 0, 10}, false);
    MakeCar("Near", {0, 0, 5});
    engine.Tick(0.02f);

    RaycastHit hit;
    // The direction has length 2, yet the distance must come back as 4.5 and not 2.25: distances
    // are in world units, whatever the length of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    // The near face lies at 4.5, so a ray of 4.4 stops short and one of 4.6 reaches it. The second
    // call uses the overload that fills in no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, Layers::kEverything, hit));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
    // Backwards from between the boxes finds the middle one, not the one registered first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 12.5f}, {0, 0, -1}, 100.0f, Layers::kEverything, hit));
    // Middle spans z 9.5 to 10.5. Coming back from 12.5 the ray meets the face at 10.5, which is 2
    // away.
    EXPECT_EQ(hit.collider->gameObject().name(), "Middle");
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "a ray needs a direction";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));

    std::vector<RaycastHit> hits;
    // RaycastAll returns the number of hits and lists them by rising distance, the reverse of the
    // order in which the boxes were made.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Layers::kEverything, hits), 3);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Near");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Middle");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "Far");
}

// Three boxes stand in one line at z 2, 5 and 10, each on a different layer. Every mask must look
// through the nearer boxes it leaves out, so the same ray finds Car, Coin or Hidden depending on
// the mask alone.
TEST(Raycast, HitsOnlyTheLayersOfTheMask) {
    Engine engine;
    Layers::Define(8, "ItemCar");
    MakeBox("Coin", {0, 0, 5});
    GameObject* car = MakeCar("Car", {0, 0, 10});
    car->SetLayer(Layers::NameToLayer("ItemCar"));
    GameObject* hidden = MakeBox("Hidden", {0, 0, 2});
    hidden->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    engine.Tick(0.02f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Layers::Mask({"ItemCar"}), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Car");
    // The default mask leaves out the "Ignore Raycast" layer, so the ray passes Hidden at z 2 and
    // stops at Coin.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Physics::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Coin");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Hidden");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Layers::Mask({"Water"}), hit));
}

// The first origin is inside the box, which spans 1 to each side in x and y and 2 in z; the second
// is 0.5 from the centre of a sphere of radius 1. No surface has been crossed at the start, so the
// hit point is the origin itself and the normal is the ray direction reversed.
TEST(Raycast, FromInsideAShapeReportsItAtDistanceZero) {
    Engine engine;
    MakeBox("Car", {0, 0, 0}, true, {2, 2, 4});
    MakeSphere("Mine", {20, 0, 0}, 1.0f);
    engine.Tick(0.02f);

    RaycastHit hit;
    for (const glm::vec3 origin : {glm::vec3(0.3f, 0.5f, 1.5f), glm::vec3(20.5f, 0, 0)}) {
        ASSERT_TRUE(Physics::Raycast(origin, {1, 0, 0}, 5.0f, Layers::kEverything, hit));
        EXPECT_EQ(hit.distance, 0.0f);
        ExpectNear(hit.point, origin);
        ExpectNear(hit.normal, {-1, 0, 0});
    }
}

// The box must be hit on its turned faces and not on an upright box around it, and the ball's
// radius must grow with its scale: 0.5 times 2 gives 1, so its front is at z 9.
TEST(Raycast, HitsTurnedAndScaledShapesWhereTheirSurfaceIs) {
    Engine engine;
    GameObject* turned = MakeBox("Turned", {0, 0, 10});
    turned->transform().SetEulerAngles({0, 45, 0});
    GameObject* ball = MakeSphere("Ball", {30, 0, 10}, 0.5f);
    ball->transform().SetLocalScale({2, 2, 2});
    engine.Tick(0.02f);

    RaycastHit hit;
    // The turned box's corner points at the ray; just right of it the ray meets the face x - z = -9.293.
    ASSERT_TRUE(Physics::Raycast({0.1f, 0, 0}, {0, 0, 1}, 20.0f, Layers::kEverything, hit));
    // Half the diagonal of a unit square is sqrt(0.5), about 0.707, which puts the corner at z
    // 9.293. The face runs back at 45 degrees, so 0.1 to the right it lies 0.1 deeper, at 9.393.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.5f) + 0.1f, kNear);
    ExpectNear(hit.normal, glm::normalize(glm::vec3(1, 0, -1)));
    ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, 20.0f, Layers::kEverything, hit));
    EXPECT_NEAR(hit.distance, 9.0f, kNear);
    ExpectNear(hit.normal, {0, 0, -1});
}

// Local square of side 2 in the x-z plane.
MeshCollider* AddSquare(GameObject& object) {
    // The two triangles share the diagonal from (-1, -1) to (1, 1). Rays that come down where x
    // equals z therefore test the shared edge, where neither triangle may let them through.
    auto* mesh = object.AddComponent<MeshCollider>();
    EXPECT_TRUE(mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3}));
    return mesh;
}

// The road is scaled to reach 5 to each side at y -2. It is hit from above at 5 + 2 = 7 and from
// below at 10 - 2 = 8, and both times the normal points back towards the ray's origin, whichever
// way the triangles are wound.
TEST(Raycast, HitsMeshTrianglesOnEitherFace) {
    Engine engine;
    GameObject* road = GameObject::Create("Road");
    road->transform().SetPosition({0, -2, 0});
    road->transform().SetLocalScale({5, 1, 5});
    AddSquare(*road)->convex = true;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({40, 0, 0});
    wall->transform().SetEulerAngles({0, 0, 90});
    AddSquare(*wall);
    // Below the road: a ray down from above meets the road first.
    MakeBox("Below", {3, -4, 3});
    engine.Tick(0.02f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, 100.0f, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Road");
    EXPECT_NEAR(hit.distance, 7.0f, kNear);
    ExpectNear(hit.point, {3, -2, 3});
    ExpectNear(hit.normal, {0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({-3, -10, 3}, {0, 1, 0}, 100.0f, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Road");
    EXPECT_NEAR(hit.distance, 8.0f, kNear);
    ExpectNear(hit.normal, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast({5.5f, 5, 0}, {0, -1, 0}, 100.0f)) << "just past the scaled square";
    // The road is 7 below the origin, so a ray of 6.9 ends just above it.
    EXPECT_FALSE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, 6.9f));

    // Turned upright, the square faces along x.
    ASSERT_TRUE(Physics::Raycast({30, 0.5f, 0.5f}, {1, 0, 0}, PhysicsWorld::kInfinity, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hit.distance, 10.0f, kNear);
    ExpectNear(hit.normal, {-1, 0, 0});

    std::vector<Collider*> touching;
    // The sphere is centred on the road's surface, yet the count stays at 1. Only the box is
    // found, whose top at y -3.5 is 1.5 from the centre.
    ASSERT_EQ(Physics::OverlapSphere({3, -2, 3}, 3.0f, Layers::kEverything, touching), 1)
        << "mesh colliders answer rays only";
    EXPECT_EQ(touching[0]->gameObject().name(), "Below");
}

// The collider starts with a valid square, so a count of 0 after the bad list shows that the old
// triangles are dropped too and not kept as a fallback. The ray at (0.2, 0.2) would have hit that
// square. It also lies inside the later triangle, since 0.2 + 0.2 is below 1, and hits that
// without a step in between.
TEST(MeshCollider, RefusesTrianglesThatDoNotFitItsVertices) {
    Engine engine;
    LogCapture capture;
    GameObject* road = GameObject::Create("Road");
    auto* mesh = AddSquare(*road);
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 5}));
    EXPECT_TRUE(capture.Contains("MeshCollider on 'Road': index 5 of triangle 0 points past the 3 vertices"));
    EXPECT_EQ(mesh->triangleCount(), 0u) << "a refused list leaves the collider empty";
    EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 10.0f));
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}));
    EXPECT_TRUE(capture.Contains("2 indices do not make whole triangles"));
    // SetTriangles takes no index list: the three points given are the three corners of one
    // triangle.
    EXPECT_TRUE(mesh->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 10.0f));
}

// With radius 5, Touching is reached because its near face is at x 3.5, while the face of Beyond
// at z 5.1 is just out of reach. Zone runs from z -1400 to 0 and so ends at the sphere's centre.
TEST(OverlapSphere, FindsTheCollidersTouchingItOnTheMaskedLayers) {
    Engine engine;
    Layers::Define(8, "ItemCar");
    const int carLayer = Layers::NameToLayer("ItemCar");
    MakeCar("Touching", {4, 0, 0})->SetLayer(carLayer);
    MakeCar("Beyond", {0, 0, 5.6f})->SetLayer(carLayer);
    GameObject* far = MakeBox("FarCar", {300, 0, 0});
    far->SetLayer(carLayer);
    MakeSphere("Coin", {0, 2, 0}, 0.5f);
    // A wide trigger that covers too many cells for the grid still answers.
    MakeBox("Zone", {0, 0, -700}, true, {20, 1, 1400})->SetLayer(carLayer);
    engine.Tick(0.02f);

    std::vector<Collider*> found;
    // Room is reserved before the address is taken. The queries return at most three colliders, so
    // a changed address could not come from growth and would mean the vector had been replaced.
    found.reserve(8);
    const Collider* const* storage = found.data();
    auto names = [&] {
        std::vector<std::string> out;
        for (const Collider* collider : found) {
            out.push_back(collider->gameObject().name());
        }
        return out;
    };
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 5.0f, Layers::Mask({"ItemCar"}), found), 2);
    EXPECT_THAT(names(), UnorderedElementsAre("Touching", "Zone"));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 5.0f, Layers::kEverything, found), 3);
    EXPECT_THAT(names(), UnorderedElementsAre("Touching", "Zone", "Coin"));
    // The sphere lies wholly inside FarCar and touches none of its faces, which still counts as
    // overlapping. The two earlier results must be gone from the list.
    EXPECT_EQ(Physics::OverlapSphere({300, 0, 0}, 0.1f, Layers::kEverything, found), 1);
    EXPECT_THAT(names(), UnorderedElementsAre("FarCar"));
    EXPECT_EQ(found.data(), storage) << "the caller's storage is reused";
}

// The coin is moved to z 50, but the ray of length 10 still hits it at its old place until
// SyncTransforms runs. With autoSyncTransforms on, the query itself picks up the move back to z 5.
TEST(Queries, SeeCollidersWhereTheLastStepOrSyncLeftThem) {
    Engine engine;
    GameObject* coin = MakeBox("Coin", {0, 0, 5});
    engine.Tick(0.02f);
    coin->transform().SetPosition({0, 0, 50});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f));

    engine.physics().autoSyncTransforms = true;
    coin->transform().SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f));
}

// The grid must give the same answers as testing every collider, for every kind of ray.
TEST(Queries, GridAnswersMatchTestingEveryCollider) {
    Engine engine;
    // A fixed seed gives the same scene and rays on every run, so a failing index can be looked at
    // again.
    RandomSource random(11);
    std::vector<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 position(random.Range(-300.0f, 300.0f), random.Range(-5.0f, 5.0f),
                                 random.Range(-300.0f, 300.0f));
        GameObject* object = nullptr;
        // Over 300 rounds this makes 100 spheres, 20 cars and 180 plain boxes. Only the boxes and
        // cars are turned, as a turned sphere keeps its shape.
        if (i % 3 == 0) {
            object = MakeSphere("S" + std::to_string(i), position, random.Range(0.2f, 6.0f));
        } else {
            const glm::vec3 size(random.Range(0.2f, 12.0f), random.Range(0.2f, 4.0f), random.Range(0.2f, 12.0f));
            object = i % 10 == 1 ? MakeCar("C" + std::to_string(i), position, size)
                                 : MakeBox("B" + std::to_string(i), position, true, size);
            object->transform().SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0.0f});
        }
        all.push_back(object->GetComponent<Collider>());
    }
    // Walls too big for the grid cells.
    all.push_back(MakeBox("WallX", {0, 0, 120}, true, {900, 3, 1})->GetComponent<Collider>());
    all.push_back(MakeBox("WallZ", {-150, 0, 0}, true, {1, 3, 900})->GetComponent<Collider>());
    engine.Tick(0.02f);

    std::vector<RaycastHit> hits;
    std::vector<Collider*> touching;
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 origin(random.Range(-350.0f, 350.0f), random.Range(-6.0f, 6.0f), random.Range(-350.0f, 350.0f));
        glm::vec3 direction(random.Range(-1.0f, 1.0f), random.Range(-0.05f, 0.05f), random.Range(-1.0f, 1.0f));
        // Every twentieth ray is vertical, up for 0, 40, 80 and down for 20, 60, 100. Such a ray
        // never changes its x or z, a case the random directions would hardly ever produce.
        if (i % 20 == 0) {
            direction = {0, i % 40 == 0 ? 1.0f : -1.0f, 0};
        }
        const float length = i % 7 == 0 ? PhysicsWorld::kInfinity : random.Range(1.0f, 400.0f);
        const glm::vec3 unit = glm::normalize(direction);

        const Collider* expected = nullptr;
        float expectedDistance = length;
        int expectedCount = 0;
        // The reference answer: each collider is asked on its own with the full length, keeping
        // the nearest hit and counting them all. It gets the unit direction so that its distances
        // are in world units.
        for (const Collider* collider : all) {
            RaycastHit own;
            if (collider->Raycast(origin, unit, length, own)) {
                ++expectedCount;
                if (expected == nullptr || own.distance < expectedDistance) {
                    expected = collider;
                    expectedDistance = own.distance;
                }
            }
        }
        RaycastHit hit;
        const bool found = engine.physics().Raycast(origin, direction, length, Layers::kEverything, hit);
        ASSERT_EQ(found, expected != nullptr) << "ray " << i;
        if (found) {
            // Only the distance is compared. A ray that starts inside two shapes meets both at 0,
            // and either is a right answer.
            EXPECT_NEAR(hit.distance, expectedDistance, 1e-3f) << "ray " << i;
        }
        EXPECT_EQ(engine.physics().RaycastAll(origin, direction, length, Layers::kEverything, hits), expectedCount)
            << "ray " << i;

        const float radius = random.Range(0.5f, 40.0f);
        std::vector<Collider*> expectedTouching;
        for (Collider* collider : all) {
            const Transform& placed = collider->transform();
            CollisionShape shape;
            // Shapes are rebuilt from the transform and the collider's own fields, so the expected
            // result owes nothing to what the world has stored. The list holds only boxes and
            // spheres, so the second cast cannot give null.
            if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
                shape = CollisionShape::Box(placed.localToWorldMatrix(), box->center, box->size);
            } else {
                auto* sphere = dynamic_cast<SphereCollider*>(collider);
                shape = CollisionShape::Sphere(placed.localToWorldMatrix(), sphere->center, sphere->radius);
            }
            if (shape.OverlapsSphere(origin, radius)) {
                expectedTouching.push_back(collider);
            }
        }
        engine.physics().OverlapSphere(origin, radius, Layers::kEverything, touching);
        // The order of the result is not fixed, so both lists are sorted by address. Comparing
        // whole lists also catches a collider reported twice.
        std::sort(touching.begin(), touching.end());
        std::sort(expectedTouching.begin(), expectedTouching.end());
        EXPECT_EQ(touching, expectedTouching) << "sphere " << i;
    }
}

}  // namespace
}  // namespace engine
