/*
 * Builds a hero's robot as a tree of pivots with one mesh on each, so that animation can turn
 * whole limbs by turning a joint. Chest and legs hang from the hips, head and arms from the chest,
 * so moving the hips carries the entire body. Each mesh is modelled with its joint at the origin,
 * which makes the pivot positions in Build and the offsets in the mesh functions depend on each
 * other. Meshes are cached under the style's name, and the animator and race components go on the
 * root.
 */
#include "art/RobotArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/ArtShapes.h"
#include "art/GroundShadow.h"
#include "art/HeroStyle.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "art/RobotAnimation.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "race/MechaAnimStateCallBack.h"
#include "race/MechaAnimatorManager.h"

using engine::Mesh;
using engine::MeshBuilder;

namespace {

const glm::vec4 kJoint = ArtColor::Hex(0x3A3A4A);
const glm::vec4 kVisor = ArtColor::Hex(0x1C2440);
const glm::vec4 kEye = ArtColor::Hex(0x6FF4FF);
const glm::vec4 kMetal = ArtColor::Hex(0xB8C2CC);
// Applied once, on the hips, and inherited by everything below them. Values set outside the hips,
// such as the hip height and the shadow size, have to be multiplied by it separately.
constexpr float kScale = 1.35f;

// Sizes of one robot: Dumo is bulky, Ellin slim.
struct Build {
    // Bulk scales widths, depths and the spacing of the limbs, while hipHeight sets the length of
    // the legs.
    float bulk = 1.0f;
    float hipHeight = 1.75f;
};

// Shapes not named here keep the default sizes.
Build BuildFor(const HeroStyle& s) {
    Build b;
    if (s.shape == HeroShape::Monster) {
        b.bulk = 1.2f;
        b.hipHeight = 1.85f;
    } else if (s.shape == HeroShape::Wedge) {
        b.bulk = 0.88f;
        b.hipHeight = 1.8f;
    }
    return b;
}

void Add(Mesh& mesh, const Mesh& part, const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f),
         const glm::vec3& scale = glm::vec3(1.0f)) {
    ModelKit::Add(mesh, part, at, euler, scale);
}

Mesh ChestMesh(const HeroStyle& s, const Build& b) {
    Mesh m("RobotChest");
    const float k = b.bulk;
    Add(m, ArtShapes::RoundedBox({1.8f * k, 1.35f, 1.15f * k}, 0.35f, s.body), {0.0f, 0.75f, 0.0f});
    Add(m, ArtShapes::RoundedBox({1.2f * k, 0.45f, 0.95f * k}, 0.18f, s.trim), {0.0f, 0.05f, 0.0f});
    Add(m, ArtShapes::Cylinder(0.25f, 0.3f, kJoint, 10), {0.0f, 1.5f, 0.0f});
    // The chest badge: the hero's sign.
    Add(m, ArtShapes::Cylinder(0.36f, 0.12f, s.trim, 16), {0.0f, 0.85f, 0.58f * k}, {90.0f, 0.0f, 0.0f});
    // The sign sits just proud of the badge at every bulk: at 0.88 the disc's face is at 0.57 and
    // the sign's centre at 0.58. Both depths must change together.
    switch (s.shape) {
        case HeroShape::Racer: Add(m, ArtShapes::Star(0.28f, 0.12f, 0.1f, s.accent), {0.0f, 0.85f, 0.66f * k}); break;
        case HeroShape::Buggy:
            Add(m, ArtShapes::RoundedBox({0.1f, 0.45f, 0.08f}, 0.03f, s.accent), {0.0f, 0.85f, 0.66f * k},
                {0.0f, 0.0f, 40.0f});
            Add(m, ArtShapes::Ring(0.1f, 0.04f, s.accent, 10, 4), {0.13f, 1.0f, 0.66f * k}, {90.0f, 0.0f, 0.0f});
            break;
        case HeroShape::Armoured:
            // A little crown.
            Add(m, ArtShapes::RoundedBox({0.44f, 0.16f, 0.08f}, 0.03f, s.accent), {0.0f, 0.75f, 0.66f * k});
            for (int i = -1; i <= 1; ++i) {
                Add(m, ArtShapes::Cone(0.08f, 0.24f, s.accent, 6), {0.16f * static_cast<float>(i), 0.94f, 0.66f * k});
            }
            break;
        case HeroShape::Monster: Add(m, ArtShapes::Blob({0.4f, 0.36f, 0.1f}, s.accent), {0.0f, 0.85f, 0.66f * k}); break;
        case HeroShape::Wedge: Add(m, ArtShapes::Bolt(0.5f, 0.08f, s.accent), {0.0f, 0.85f, 0.66f * k}); break;
    }
    // Two car wheels on the back tell which car the robot was.
    for (const float side : {-1.0f, 1.0f}) {
        // Turned a quarter about the vertical so that the wheels lie flat against the back instead
        // of standing ready to roll as those on the feet do.
        Add(m, ArtShapes::Wheel(0.42f, 0.3f, kJoint, s.trim, 12), {side * 0.55f * k, 0.9f, -0.7f * k},
            {0.0f, 90.0f, 0.0f});
    }
    // Armoured and Monster get no extra back piece. The Racer's wing is 2.4 wide, so its end
    // plates stand at 1.2 on either side.
    if (s.shape == HeroShape::Racer) {
        Add(m, ArtShapes::RoundedBox({2.4f, 0.12f, 0.5f}, 0.05f, s.body), {0.0f, 1.55f, -0.85f}, {-15.0f, 0.0f, 0.0f});
        for (const float side : {-1.0f, 1.0f}) {
            Add(m, ArtShapes::RoundedBox({0.08f, 0.45f, 0.6f}, 0.03f, s.trim), {side * 1.2f, 1.5f, -0.85f});
        }
    } else if (s.shape == HeroShape::Wedge) {
        for (const float side : {-1.0f, 1.0f}) {
            Add(m, ArtShapes::RoundedBox({1.5f, 0.1f, 0.55f}, 0.04f, s.trim), {side * 1.0f, 1.25f, -0.75f},
                {0.0f, side * 20.0f, side * -25.0f});
        }
    } else if (s.shape == HeroShape::Buggy) {
        // The pipe is 1.1 long and centred at 1.5, so its top is at 2.05, where the ring goes.
        Add(m, ArtShapes::Cylinder(0.14f, 1.1f, kMetal, 10), {0.7f, 1.5f, -0.55f});
        Add(m, ArtShapes::Ring(0.14f, 0.05f, s.accent, 10, 4), {0.7f, 2.05f, -0.55f});
    }
    return m;
}

// Takes no Build, so the head is the same size on bulky and slim robots. The origin is the neck
// joint.
Mesh HeadMesh(const HeroStyle& s) {
    Mesh m("RobotHead");
    Add(m, ArtShapes::RoundedBox({1.05f, 0.85f, 0.95f}, 0.3f, s.trim), {0.0f, 0.45f, 0.0f});
    Add(m, ArtShapes::RoundedBox({0.9f, 0.34f, 0.1f}, 0.1f, kVisor), {0.0f, 0.5f, 0.46f});
    for (const float side : {-1.0f, 1.0f}) {
        // The eyes sit at depth 0.52 because the visor's front is at 0.51; any further back and
        // they would sink into it.
        Add(m, ArtShapes::Blob({0.2f, 0.2f, 0.06f}, kEye, 10, 5), {side * 0.22f, 0.5f, 0.52f});
        // Ear bolts.
        Add(m, ArtShapes::Cylinder(0.14f, 0.16f, s.body, 10), {side * 0.56f, 0.45f, 0.0f}, {0.0f, 0.0f, 90.0f});
    }
    Add(m, ArtShapes::RoundedBox({0.36f, 0.06f, 0.06f}, 0.02f, kEye), {0.0f, 0.22f, 0.47f});
    switch (s.shape) {
        case HeroShape::Racer:
            Add(m, ArtShapes::Blob({0.12f, 0.45f, 0.8f}, s.body), {0.0f, 0.95f, -0.05f});
            break;
        case HeroShape::Buggy:
            Add(m, ArtShapes::Cylinder(0.03f, 0.5f, kMetal, 6), {0.3f, 1.1f, 0.0f});
            // The antenna ends at 1.35, so a ball of radius 0.08 centred at 1.38 caps its tip.
            Add(m, ArtShapes::Sphere(0.08f, s.accent, 8, 4), {0.3f, 1.38f, 0.0f});
            break;
        case HeroShape::Armoured:
            Add(m, ArtShapes::Blob({0.2f, 0.7f, 0.8f}, ArtColor::Hex(0xFF2448)), {0.0f, 1.1f, -0.15f}, {-20.0f, 0.0f, 0.0f});
            break;
        case HeroShape::Monster:
            for (const float side : {-1.0f, 1.0f}) {
                // Multiplying the angle by the side mirrors the horns, so both lean outwards.
                Add(m, ArtShapes::Cone(0.13f, 0.35f, s.accent, 10), {side * 0.35f, 1.0f, 0.0f}, {0.0f, 0.0f, side * -20.0f});
            }
            break;
        case HeroShape::Wedge:
            for (const float side : {-1.0f, 1.0f}) {
                Add(m, ArtShapes::Cone(0.1f, 0.5f, s.accent, 8), {side * 0.45f, 1.0f, -0.1f}, {-15.0f, 0.0f, side * -30.0f});
            }
            break;
    }
    return m;
}

// The arm hangs down from the shoulder at the origin. The side matters only for Buggy, whose right
// hand is replaced, and Armoured, whose left arm carries more.
Mesh ArmMesh(const HeroStyle& s, const Build& b, bool left) {
    Mesh m("RobotArm");
    const float k = b.bulk;
    Add(m, ArtShapes::Sphere(0.42f * k, s.body, 10, 5), glm::vec3(0.0f));
    Add(m, ArtShapes::Capsule(0.22f * k, 1.0f, kJoint, 10, 4), {0.0f, -0.6f, 0.0f});
    const bool wrench = s.shape == HeroShape::Buggy && !left;
    if (wrench) {
        // Belto's right arm is a big spanner.
        Add(m, ArtShapes::RoundedBox({0.2f, 0.9f, 0.14f}, 0.05f, kMetal), {0.0f, -1.4f, 0.0f});
        // The arc covers 240 degrees, and the 120 left open form the jaw.
        Add(m, ArtShapes::Arc(0.25f, 0.09f, -120.0f, 120.0f, kMetal, 12, 5), {0.0f, -1.95f, 0.0f}, {90.0f, 90.0f, 0.0f});
    } else {
        // Half the height of the fist: 0.72 tall in general and 1.0 for Monster, whose bulk of 1.2
        // also widens it to 1.2.
        const float fist = s.shape == HeroShape::Monster ? 0.5f : 0.36f;
        Add(m, ArtShapes::RoundedBox({fist * 2.0f * k, fist * 2.0f, fist * 2.0f * k}, fist * 0.6f, s.trim),
            {0.0f, -1.25f, 0.0f});
    }
    if (s.shape == HeroShape::Armoured && left) {
        // Cassar's shield on the left forearm.
        Add(m, ArtShapes::Blob({0.18f, 1.3f, 1.0f}, s.trim, 10, 5), {-0.32f, -0.8f, 0.1f});
        // Turned to face away from the body and set further out than the shield, so the star shows
        // on its outer side.
        Add(m, ArtShapes::Star(0.26f, 0.11f, 0.08f, s.accent), {-0.42f, -0.8f, 0.1f}, {0.0f, -90.0f, 0.0f});
    }
    return m;
}

Mesh LegMesh(const HeroStyle& s, const Build& b) {
    Mesh m("RobotLeg");
    const float k = b.bulk;
    Add(m, ArtShapes::Sphere(0.3f * k, kJoint, 10, 5), glm::vec3(0.0f));
    // The column stops 0.25 above the sole and the foot reaches up 0.4, so they overlap by 0.15 at
    // any hip height and no gap opens at the ankle.
    const float column = b.hipHeight - 0.3f;
    Add(m, ArtShapes::RoundedBox({0.55f * k, column, 0.6f * k}, 0.2f, s.body), {0.0f, -0.5f * column - 0.05f, 0.0f});
    Add(m, ArtShapes::RoundedBox({0.62f * k, 0.3f, 0.66f * k}, 0.12f, s.trim), {0.0f, -0.55f * column, 0.02f});
    // The underside of the foot lies exactly hipHeight below the joint, which puts it at the
    // root's ground level once Build has raised the hips by the same amount.
    Add(m, ArtShapes::RoundedBox({0.7f * k, 0.4f, 1.0f * k}, 0.15f, s.trim),
        {0.0f, -b.hipHeight + 0.2f, 0.12f});
    // Roller wheels under each foot: the robot still races.
    Add(m, ArtShapes::Wheel(0.16f, 0.5f * k, kJoint, s.accent, 10), {0.0f, -b.hipHeight + 0.12f, 0.45f});
    Add(m, ArtShapes::Wheel(0.16f, 0.5f * k, kJoint, s.accent, 10), {0.0f, -b.hipHeight + 0.12f, -0.22f});
    return m;
}

}  // namespace

engine::GameObject* RobotArt::Build(int type, const std::string& modelName) {
    const HeroStyle& style = HeroStyle::ForType(type);
    // The leading colons are needed: inside this method, plain Build means the method itself, not
    // the struct.
    const ::Build build = BuildFor(style);
    // Robots of the same style share their meshes, so whatever shapes a mesh must follow from the
    // style or be part of the key.
    const std::string key = "Robot/" + style.name;
    engine::GameObject* root = ModelKit::Root(modelName);
    // Robots stand a head taller than the cars they come from.
    engine::GameObject* hips = ModelKit::Pivot(root->transform(), kHips, {0.0f, build.hipHeight * kScale, 0.0f});
    hips->transform().SetLocalScale(glm::vec3(kScale));
    engine::GameObject* chest = ModelKit::Pivot(hips->transform(), kChest, {0.0f, 0.15f, 0.0f});
    ModelKit::Part(chest->transform(), "RobotBody", MeshCache::Get(key + "/chest", [&] { return ChestMesh(style, build); }));
    // The neck's top is at 1.65 and the head's box starts 0.025 above its pivot, at 1.645, so the
    // two just meet.
    engine::GameObject* head = ModelKit::Pivot(chest->transform(), kHead, {0.0f, 1.62f, 0.0f});
    ModelKit::Part(head->transform(), "RobotFace", MeshCache::Get(key + "/head", [&] { return HeadMesh(style); }));
    // Side -1 is the left, at negative x. Arms hang from the chest and lean with it, while legs
    // hang from the hips and stay put when the chest turns.
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        engine::GameObject* arm =
            ModelKit::Pivot(chest->transform(), left ? kArmLeft : kArmRight, {side * 1.12f * build.bulk, 1.15f, 0.0f});
        ModelKit::Part(arm->transform(), left ? "RobotHandL" : "RobotHandR",
                       MeshCache::Get(key + (left ? "/armL" : "/armR"), [&] { return ArmMesh(style, build, left); }));
        engine::GameObject* leg = ModelKit::Pivot(hips->transform(), left ? kLegLeft : kLegRight,
                                                  {side * 0.5f * build.bulk, 0.0f, 0.0f});
        // Both legs use one cached mesh because it is symmetric; the arms need a key per side.
        ModelKit::Part(leg->transform(), left ? "RobotFootL" : "RobotFootR",
                       MeshCache::Get(key + "/leg", [&] { return LegMesh(style, build); }));
    }
    // Hung from the root, not the hips, so it stays on the ground when a clip lifts or tilts the
    // body. At bulk 1 it measures 3.78 by 3.51.
    GroundShadow::Add(root->transform(), glm::vec2(2.8f * build.bulk, 2.6f) * kScale);
    auto* animator = root->AddComponent<engine::Animator>();
    // The controller is shared between robots, while the animator and the behaviour added to it
    // belong to this one.
    animator->SetController(RobotAnimation::Controller());
    animator->AddBehaviour<MechaAnimStateCallBack>();
    root->AddComponent<MechaAnimatorManager>();
    return root;
}
