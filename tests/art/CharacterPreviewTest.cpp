// The hero cars and robots drawn with the real renderer: each reads in its own colour.
#include "ArtScene.h"

#include "art/HeroCarArt.h"
#include "art/HeroStyle.h"
#include "art/RobotArt.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "art/ArtMaterials.h"

namespace {

using CharacterPreview = ArtScene;

// Gives the models a ground to stand on, 80 by 80 units. It must be made inside a test, once the
// fixture has set up the scene.
void Floor() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    auto* renderer = floor->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Plane({80.0f, 80.0f}, {0.55f, 0.6f, 0.68f, 1.0f}));
    renderer->sharedMaterial = ArtMaterials::Lit();
}

// Draws the same five cars from three sides by moving one camera between frames. Nothing is
// asserted about the pictures, which are there to be looked at.
TEST_F(CharacterPreview, HeroCarsFromFrontAndBehind) {
    Floor();
    for (int type = 1; type <= 5; ++type) {
        engine::GameObject* car = HeroCarArt::Build(type, "Car_" + HeroStyle::ForType(type).name);
        // Centres the row on type 3: the cars stand at x = -7.2, -3.6, 0, 3.6 and 7.2.
        car->transform().SetPosition({(static_cast<float>(type) - 3.0f) * 3.6f, 0.0f, 0.0f});
    }
    engine::Camera* camera = MakeCamera({0.0f, 5.0f, 14.0f}, {0.0f, 1.0f, 0.0f}, 45.0f);
    // Five frames run first so that the animations have moved on before the sixth is captured.
    Frame("cars_front", 5);
    camera->transform().SetPosition({0.0f, 6.0f, -14.0f});
    camera->transform().LookAt({0.0f, 1.0f, 0.0f});
    Frame("cars_back", 1);
    camera->transform().SetPosition({9.0f, 4.0f, 6.0f});
    // Aims at x = 3.6, where the type 4 car stands.
    camera->transform().LookAt({3.6f, 1.0f, 0.0f});
    Frame("cars_side", 1);
}

TEST_F(CharacterPreview, Robots) {
    Floor();
    for (int type = 1; type <= 5; ++type) {
        engine::GameObject* robot = RobotArt::Build(type, "Mecha_" + HeroStyle::ForType(type).name);
        // Spaced wider than the cars, from x = -8.4 to 8.4.
        robot->transform().SetPosition({(static_cast<float>(type) - 3.0f) * 4.2f, 0.0f, 0.0f});
    }
    MakeCamera({0.0f, 6.0f, 17.0f}, {0.0f, 2.3f, 0.0f}, 45.0f);
    Frame("robots_front", 5);
}

}  // namespace
