// Which shapes touch: a car's box trigger driven through a real step against a static box or
// sphere, turned, scaled and offset in the ways the game's templates do.
#include "PhysicsScene.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::MakeCar;

struct Case {
    const char* name;
    bool sphere;
    glm::vec3 position;
    glm::vec3 eulerDegrees{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 center{0.0f};
    // Box size, or the radius in x for a sphere.
    glm::vec3 size{1.0f};
    // The car: a unit box at the origin unless turned.
    glm::vec3 carEulerDegrees{0.0f};
    bool parentStretchedAndTurned = false;
    bool meets = true;
};

bool CarMeets(const Case& c) {
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* car = MakeCar("Car", {0, 0, 0});
    car->transform().SetEulerAngles(c.carEulerDegrees);
    car->AddComponent<ContactRecorder>(contacts, "car");

    Transform* parent = nullptr;
    if (c.parentStretchedAndTurned) {
        GameObject* holder = GameObject::Create("Holder");
        holder->transform().SetLocalScale({2, 1, 1});
        holder->transform().SetEulerAngles({0, 90, 0});
        parent = &holder->transform();
    }
    GameObject* item = GameObject::Create("Item", parent);
    item->transform().SetPosition(c.position);
    item->transform().SetLocalScale(c.scale);
    if (!c.parentStretchedAndTurned) {
        item->transform().SetEulerAngles(c.eulerDegrees);
    }
    if (c.sphere) {
        auto* sphere = item->AddComponent<SphereCollider>();
        sphere->radius = c.size.x;
        sphere->center = c.center;
    } else {
        auto* box = item->AddComponent<BoxCollider>();
        box->size = c.size;
        box->center = c.center;
    }
    engine.Tick(0.02f);
    return !contacts.empty();
}

TEST(OverlapGeometry, BoxesAndSpheresMeetWhereTheirShapesTouch) {
    // Half a unit box reaches 0.5; turned 45 degrees about y it reaches 0.707 along x.
    const Case cases[] = {
        {.name = "boxes overlapping", .sphere = false, .position = {0.9f, 0, 0}},
        {.name = "boxes apart", .sphere = false, .position = {1.1f, 0, 0}, .meets = false},
        {.name = "box turned into reach", .sphere = false, .position = {1.15f, 0, 0}, .eulerDegrees = {0, 45, 0}},
        {.name = "turned box still short", .sphere = false, .position = {1.25f, 0, 0}, .eulerDegrees = {0, 45, 0},
         .meets = false},
        {.name = "car turned into reach", .sphere = false, .position = {1.15f, 0, 0}, .carEulerDegrees = {0, 0, 45}},
        // Both turned 45 degrees and side by side on the diagonal: their bounds overlap, their faces do not.
        {.name = "turned boxes face to face on the diagonal",
         .sphere = false,
         .position = {0.75f, 0, 0.75f},
         .eulerDegrees = {0, 45, 0},
         .carEulerDegrees = {0, 45, 0},
         .meets = false},
        {.name = "turned boxes overlapping on the diagonal",
         .sphere = false,
         .position = {0.65f, 0, 0.65f},
         .eulerDegrees = {0, 45, 0},
         .carEulerDegrees = {0, 45, 0}},
        // Turned on two axes beside the car's edge: only an edge-against-edge axis separates them.
        {.name = "edge past edge", .sphere = false, .position = {1.06f, 1.06f, 0}, .eulerDegrees = {45, 45, 0},
         .meets = false},
        {.name = "edge into edge", .sphere = false, .position = {0.95f, 0.95f, 0}, .eulerDegrees = {45, 45, 0}},
        {.name = "box stretched by its scale", .sphere = false, .position = {1.9f, 0, 0}, .scale = {3, 1, 1}},
        {.name = "stretched box still short", .sphere = false, .position = {2.1f, 0, 0}, .scale = {3, 1, 1},
         .meets = false},
        {.name = "box centre offset towards the car", .sphere = false, .position = {2.4f, 0, 0},
         .center = {-1.5f, 0, 0}},
        {.name = "box centre scaled with the object",
         .sphere = false,
         .position = {3.4f, 0, 0},
         .scale = {2, 1, 1},
         .center = {-1.2f, 0, 0}},
        // Under a parent stretched 2 in x and turned 90 degrees: the box reaches 1 along world z.
        {.name = "box under a stretched turned parent", .sphere = false, .position = {0, 0, 1.4f},
         .parentStretchedAndTurned = true},
        {.name = "stretched turned parent, other axis", .sphere = false, .position = {1.4f, 0, 0},
         .parentStretchedAndTurned = true, .meets = false},
        {.name = "sphere touching a face", .sphere = true, .position = {0.95f, 0, 0}, .size = {0.5f, 0, 0}},
        {.name = "sphere off a face", .sphere = true, .position = {1.05f, 0, 0}, .size = {0.5f, 0, 0}, .meets = false},
        {.name = "sphere at the corner", .sphere = true, .position = {0.85f, 0, 0.85f}, .size = {0.5f, 0, 0}},
        {.name = "sphere off the corner, bounds overlapping", .sphere = true, .position = {0.9f, 0, 0.9f},
         .size = {0.5f, 0, 0}, .meets = false},
        {.name = "sphere grows with the largest scale", .sphere = true, .position = {1.9f, 0, 0}, .scale = {1, 3, 1},
         .size = {0.5f, 0, 0}},
        {.name = "sphere near a turned car's corner", .sphere = true, .position = {0.9f, 0, 0}, .size = {0.25f, 0, 0},
         .carEulerDegrees = {0, 45, 0}},
        {.name = "same sphere, car not turned", .sphere = true, .position = {0.9f, 0, 0}, .size = {0.25f, 0, 0},
         .meets = false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CarMeets(c), c.meets) << c.name;
    }
}

}  // namespace
}  // namespace engine
