/*
 * Builds a road pickup as a small hierarchy under the parent: a turning, bobbing pivot that holds
 * a tinted glass bubble and a shrunken icon, with a ground shadow beside it. The item number is
 * cast to a kind once, and that kind picks both the bubble colour and the icon. Weapon icons come
 * from the shared weapon builders, while the others are put together here from simple shapes and
 * fetched through the mesh cache. Numbers without a case of their own still give a complete
 * pickup.
 */
#include "art/PickupArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/ArtShapes.h"
#include "art/GroundShadow.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "art/Spinner.h"
#include "art/WeaponArt.h"
#include "data/PropType.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace {

// Kinds that share a case share a tint, and the rest, unknown numbers included, fall to purple.
// The alpha of 0.4 lets the icon show through.
glm::vec4 BubbleColor(PropType kind) {
    switch (kind) {
        case PropType::SpeedUp:
        case PropType::SpeedAdd: return ArtColor::Hex(0x39E6FF, 0.4f);
        case PropType::Shield: return ArtColor::Hex(0x2A8CF0, 0.4f);
        case PropType::ShapeShift: return ArtColor::Hex(0xFFC21E, 0.4f);
        case PropType::Mushroom:
        case PropType::RedTurtleShell:
        case PropType::Missile: return ArtColor::Hex(0xFF4F5E, 0.4f);
        case PropType::GreenTurtleShell:
        case PropType::BananaPeel: return ArtColor::Hex(0x4CD964, 0.4f);
        default: return ArtColor::Hex(0xB84CFF, 0.4f);
    }
}

// A small copy of the thing the item gives, inside the bubble.
void Icon(engine::GameObject& holder, PropType kind) {
    switch (kind) {
        case PropType::FlyBmob: WeaponArt::BuildFlyBomb(holder); break;
        case PropType::Missile: WeaponArt::BuildMissile(holder); break;
        case PropType::BananaPeel: WeaponArt::BuildBananaPeel(holder); break;
        case PropType::FireBall: WeaponArt::BuildFireBallPart(holder); break;
        case PropType::Mine: WeaponArt::BuildMine(holder); break;
        case PropType::Gloves: WeaponArt::BuildGlove(holder, true); break;
        case PropType::CuttleFish: WeaponArt::BuildCuttleFish(holder); break;
        case PropType::GreenTurtleShell: WeaponArt::BuildShell(holder, false); break;
        case PropType::RedTurtleShell: WeaponArt::BuildShell(holder, true); break;
        case PropType::Lighting: WeaponArt::BuildLightning(holder); break;
        case PropType::SpeedUp:
        case PropType::SpeedAdd: {
            // Both speed kinds use one cache key, which works because nothing in this mesh depends
            // on the kind.
            auto arrows = MeshCache::Get("Pickup/Arrows", [] {
                engine::Mesh m("Arrows");
                for (int i = 0; i < 2; ++i) {
                    // The chevrons are stood upright and stacked at heights -0.4 and 0.4.
                    ModelKit::Add(m, ArtShapes::Chevron(1.8f, 1.2f, 0.3f, ArtColor::Hex(0xFFE04A)),
                                  {0.0f, -0.4f + 0.8f * static_cast<float>(i), 0.0f}, {-90.0f, 0.0f, 0.0f});
                }
                return m;
            });
            ModelKit::Part(holder.transform(), "Arrows", arrows, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
            break;
        }
        case PropType::Shield: {
            auto shield = MeshCache::Get("Pickup/Shield", [] {
                engine::Mesh m = ArtShapes::Blob({1.4f, 1.7f, 0.3f}, ArtColor::Hex(0xDCE4F0), 12, 6);
                // One star on the front and one on the back, so the emblem shows from both sides
                // as the pickup turns.
                ModelKit::Add(m, ArtShapes::Star(0.45f, 0.2f, 0.15f, ArtColor::Hex(0x2A62F0)), {0.0f, 0.05f, 0.16f});
                ModelKit::Add(m, ArtShapes::Star(0.45f, 0.2f, 0.15f, ArtColor::Hex(0x2A62F0)), {0.0f, 0.05f, -0.16f});
                return m;
            });
            ModelKit::Part(holder.transform(), "Shield", shield, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
            break;
        }
        case PropType::Mushroom: {
            auto cap = MeshCache::Get("Pickup/Mushroom", [] {
                engine::Mesh m("Mushroom");
                ModelKit::Add(m, ArtShapes::Cylinder(0.35f, 0.8f, ArtColor::Hex(0xFFF4E0), 10), {0.0f, -0.4f, 0.0f});
                // The cap starts at -0.1 while the stem reaches up to 0, so the two overlap and
                // leave no gap.
                ModelKit::Add(m, ArtShapes::Dome(1.0f, 85.0f, ArtColor::Hex(0xE8262B), 14, 5), {0.0f, -0.1f, 0.0f},
                              glm::vec3(0.0f), {1.0f, 0.8f, 1.0f});
                return m;
            });
            ModelKit::Part(holder.transform(), "Mushroom", cap, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
            break;
        }
        // ShapeShift lands here too: it has a bubble colour of its own but no icon case.
        default: {
            auto star = MeshCache::Get("Pickup/Star", [] { return ArtShapes::Star(1.0f, 0.45f, 0.35f, ArtColor::Hex(0xFFC21E)); });
            ModelKit::Part(holder.transform(), "Star", star, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
            break;
        }
    }
}

}  // namespace

engine::GameObject* PickupArt::Build(engine::GameObject& parent, int propType) {
    const auto kind = static_cast<PropType>(propType);
    // A centre at 1.8 with a bubble radius of 1.5 leaves 0.3 beneath it, the same as the bob
    // height set below.
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, 1.8f, 0.0f});
    auto* spinner = model->AddComponent<Spinner>();
    spinner->degreesPerSecond = {0.0f, 80.0f, 0.0f};
    spinner->bobHeight = 0.3f;
    // The colour is baked into the mesh, so the key must carry the item number; one key for all
    // would mix up the tints.
    auto bubble = MeshCache::Get("Pickup/Bubble" + std::to_string(propType), [kind] {
        engine::Mesh m = ArtShapes::Sphere(1.5f, BubbleColor(kind), 16, 10);
        ModelKit::Add(m, ArtShapes::Ring(1.52f, 0.05f, ArtColor::Hex(0xFFFFFF, 0.7f), 24, 4), glm::vec3(0.0f));
        return m;
    });
    ModelKit::Part(model->transform(), "Bubble", bubble, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Glass());
    // The icon is a small copy, centred in the bubble whatever the builder's own height.
    engine::GameObject* icon = ModelKit::Pivot(model->transform(), "Icon", {0.0f, -0.5f, 0.0f});
    icon->transform().SetLocalScale(glm::vec3(0.45f));
    Icon(*icon, kind);
    // Hung on the parent rather than the pivot, so the shadow stays on the ground while the model
    // bobs and turns.
    GroundShadow::Add(parent.transform(), {2.6f, 2.6f});
    return model;
}
