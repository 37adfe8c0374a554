// Items, weapons, traffic cars and effects drawn with the real renderer.
#include "ArtScene.h"

#include "art/ArtMaterials.h"
#include "art/GameArt.h"
#include "art/ParticleArt.h"
#include "art/TrafficCarArt.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using ItemPreview = ArtScene;

// Sets looks out in rows on a flat floor, points a camera at them and passes the picture to Frame
// under a name of its own. Each test lays the floor first, then places its objects, and makes the
// camera last, just before the frame is taken. The assertions cover only whether a look or effect
// was built. Rows are spaced by index around x = 0 so that they sit in the middle of the picture.
void Floor() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    auto* renderer = floor->AddComponent<engine::MeshRenderer>();
    // The same grey-blue that RacePreviewTest expects of asphalt, so looks are seen against the
    // colour they have behind them in a race.
    renderer->mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::Plane({200.0f, 200.0f}, {0.37f, 0.4f, 0.5f, 1.0f}));
    renderer->sharedMaterial = ArtMaterials::Lit();
}

TEST_F(ItemPreview, ItemsAndWeapons) {
    Floor();
    const char* items[] = {"CoinProp", "BigCoinProp", "PropBox", "GiftPack", "ColorEgg", "SpeedStrip"};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* holder = engine::GameObject::Create(items[i]);
        // Subtracting 2.5, half of the last index, centres six items: x runs from -12.5 to 12.5.
        // They stand at z = 8, behind the weapons at z = 0.
        holder->transform().SetPosition({(static_cast<float>(i) - 2.5f) * 5.0f, 0.0f, 8.0f});
        ASSERT_TRUE(GameArt::BuildLook(items[i], *holder));
    }
    const char* weapons[] = {"MissileBehaviour", "GreenTurtleShellBehaviour", "RedTurtleShellBehaviour",
                             "BananaPeelBehaviour", "MineBehaviour", "FlyBombBehaviour", "LightingBehaviour",
                             "CuttleFishBehaviour"};
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* holder = engine::GameObject::Create(weapons[i]);
        holder->transform().SetPosition({(static_cast<float>(i) - 3.5f) * 4.2f, 0.0f, 0.0f});
        // Yaw 0 faces +z, away from the camera, so 150 turns the weapon towards it but 30 degrees
        // off, which shows front and side together.
        holder->transform().SetEulerAngles({0.0f, 150.0f, 0.0f});
        ASSERT_TRUE(GameArt::BuildLook(weapons[i], *holder));
    }
    // The target's z of 4 lies midway between the two rows.
    MakeCamera({0.0f, 9.0f, -16.0f}, {0.0f, 1.0f, 4.0f}, 60.0f);
    Frame("items", 10);
}

TEST_F(ItemPreview, CarriedWeaponsAndMarker) {
    Floor();
    const char* carried[] = {"FireBallBehaviour", "GlovesBehaviour", "MushroomBehaviour"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* holder = engine::GameObject::Create(carried[i]);
        holder->transform().SetPosition({(static_cast<float>(i) - 1.0f) * 10.0f, 0.0f, 0.0f});
        ASSERT_TRUE(GameArt::BuildLook(carried[i], *holder));
    }
    engine::GameObject* marker = engine::GameObject::Create("GuideItem");
    // Far behind the middle weapon, which shares its x of 0.
    marker->transform().SetPosition({0.0f, 0.0f, 25.0f});
    ASSERT_TRUE(GameArt::BuildLook("GuideItem", *marker));
    MakeCamera({0.0f, 10.0f, -18.0f}, {0.0f, 2.0f, 6.0f}, 60.0f);
    Frame("carried", 6);
}

TEST_F(ItemPreview, TrafficCars) {
    Floor();
    for (int i = 0; i < 9; ++i) {
        // The same index picks the name and, below, the car to build, so the two stay matched.
        engine::GameObject* holder = engine::GameObject::Create(TrafficCarArt::kNames[static_cast<size_t>(i)]);
        // Five cars to a row: i = 7 gives column 2 and row 1, so x = 0 and z = 7. The division is
        // done on integers, before the cast, to keep rows whole.
        holder->transform().SetPosition({(static_cast<float>(i % 5) - 2.0f) * 4.0f, 0.0f, static_cast<float>(i / 5) * 7.0f});
        holder->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        TrafficCarArt::Build(*holder, i);
    }
    MakeCamera({3.0f, 7.0f, -14.0f}, {0.0f, 1.0f, 3.0f}, 55.0f);
    Frame("traffic", 3);
}

TEST_F(ItemPreview, Effects) {
    Floor();
    // Taken from the art's own list, so a new effect appears in the picture without a change here.
    const auto& names = ParticleArt::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        engine::GameObject* effect = ParticleArt::Build(names[i]);
        ASSERT_NE(effect, nullptr) << names[i];
        // Six to a row: i = 8 is column 2 of row 1, at x = -3.5 and z = 9.
        effect->transform().SetPosition({(static_cast<float>(i % 6) - 2.5f) * 7.0f, 0.0f, static_cast<float>(i / 6) * 9.0f});
    }
    MakeCamera({0.0f, 14.0f, -22.0f}, {0.0f, 1.0f, 8.0f}, 60.0f);
    Frame("effects", 6);
}

}  // namespace
