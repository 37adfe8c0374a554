/*
 * Assembles the visible models of the race weapons from simple coloured shapes. Most builders
 * follow one path: create a pivot under the parent, fetch a merged mesh from MeshCache, attach it
 * as a part, then add glows, a Spinner or a ground shadow. What has to move on its own gets its
 * own part, since everything merged into one mesh moves together. The gloves are different: they
 * are driven by an Animator whose shared clip finds its target by part name. Where a builder hangs
 * a shadow on the parent, the model can turn or bob without taking the shadow along.
 */
#include "art/WeaponArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/ArtShapes.h"
#include "art/GroundShadow.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "art/Motion.h"
#include "art/Spinner.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/constants.hpp>

using engine::Mesh;
using engine::MeshBuilder;

namespace {

const glm::vec4 kWhite = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kInk = ArtColor::Hex(0x2A1E2E);
const glm::vec4 kFlame = ArtColor::Hex(0xFF9A2E);
const glm::vec4 kFlameCore = ArtColor::Hex(0xFFE27A);

// The point at is midway between the eyes, and all sizes scale with size. The pupil is moved
// forward by a fifth of it, 0.04 for an eye of 0.2, so that it shows in front of the white.
void Eyes(Mesh& m, const glm::vec3& at, float spread, float size) {
    for (const float side : {-1.0f, 1.0f}) {
        ModelKit::Add(m, ArtShapes::Blob({size, size * 1.2f, size * 0.5f}, kWhite, 8, 5), at + glm::vec3(side * spread, 0, 0));
        ModelKit::Add(m, ArtShapes::Blob({size * 0.55f, size * 0.7f, size * 0.3f}, kInk, 8, 4),
                      at + glm::vec3(side * spread, -size * 0.05f, size * 0.2f));
    }
}

// The cache key contains only the name, so a name must always be used with the same size and
// colour. A variant needs a new name, or it would share the key of a different mesh.
engine::MeshRenderer* Glow(engine::Transform& parent, const char* name, const glm::vec3& size, const glm::vec4& color,
                           const glm::vec3& at) {
    auto mesh = MeshCache::Get(std::string("Weapon/Glow/") + name, [&] { return ArtShapes::Blob(size, color, 10, 6); });
    return ModelKit::Part(parent, name, mesh, at, glm::vec3(0.0f), ArtMaterials::Glow());
}

// The static is initialised on the first call and then shared by all gloves, which is possible
// because the controller is handed out as const.
std::shared_ptr<const engine::AnimatorController> GloveController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = engine::AnimatorController::Create("Glove");
        // Punching from the start: a glove is shown only while it fights.
        c->AddState("Punch", engine::AnimationClip::Create("Punch", 0.45f, true,
                                                            [](engine::AnimationPose& pose, float, float phase) {
                                                                // The jab value drives both channels: at 0 the glove
                                                                // is at rest with scale 1, at 1 it is 1.6 forward,
                                                                // 15 percent wider and 10 percent flatter. The name
                                                                // "Glove" must match the pivot created in
                                                                // BuildGlove, since that is how the clip addresses
                                                                // it.
                                                                const float jab = Motion::Strike(phase, 0.35f);
                                                                pose.Move("Glove", {0.0f, 0.0f, 1.6f * jab});
                                                                pose.Scale("Glove", {1.0f + 0.15f * jab, 1.0f - 0.1f * jab, 1.0f});
                                                            }));
        c->AddState("Idle");
        return c;
    }();
    return controller;
}

}  // namespace

engine::GameObject* WeaponArt::BuildMissile(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, 1.2f, 0.0f});
    // The scale sits on the model, so it also enlarges the flames and their offsets: the outer
    // flame at z -1.9 ends up 2.85 behind the pivot.
    model->transform().SetLocalScale(glm::vec3(1.5f));
    auto body = MeshCache::Get("Weapon/Missile", [] {
        Mesh m("Missile");
        const glm::vec4 red = ArtColor::Hex(0xF2362E);
        ModelKit::Add(m, ArtShapes::Capsule(0.42f, 2.6f, kWhite, 12, 6), glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
        ModelKit::Add(m, ArtShapes::Cone(0.44f, 0.9f, red, 12), {0.0f, 0.0f, 1.45f}, {90.0f, 0.0f, 0.0f});
        ModelKit::Add(m, ArtShapes::Ring(0.43f, 0.08f, red, 14, 4), {0.0f, 0.0f, -0.3f}, {90.0f, 0.0f, 0.0f});
        for (int i = 0; i < 4; ++i) {
            // Puts the fins at 45, 135, 225 and 315 degrees. The offset (0, 0.5, -1) is rotated by
            // the same angle as the fin itself, so each one stands radially: at 45 degrees its
            // centre is about (-0.35, 0.35, -1).
            const float a = 90.0f * static_cast<float>(i) + 45.0f;
            ModelKit::Add(m, ArtShapes::RoundedBox({0.08f, 0.7f, 0.7f}, 0.03f, red),
                          glm::vec3(ModelKit::Place(glm::vec3(0.0f), {0.0f, 0.0f, a}) * glm::vec4(0.0f, 0.5f, -1.0f, 1.0f)),
                          {0.0f, 0.0f, a});
        }
        Eyes(m, {0.0f, 0.15f, 0.75f}, 0.16f, 0.2f);
        return m;
    });
    engine::MeshRenderer* rocket = ModelKit::Part(model->transform(), "Rocket", body);
    // Only the rocket part rolls, one turn in 1.5 seconds, and its painted eyes roll with it. The
    // flames are siblings under the model and stay still.
    rocket->gameObject().AddComponent<Spinner>()->degreesPerSecond = {0.0f, 0.0f, 240.0f};
    Glow(model->transform(), "MissileFlame", {0.6f, 0.6f, 1.5f}, kFlame, {0.0f, 0.0f, -1.9f});
    Glow(model->transform(), "MissileFlameCore", {0.35f, 0.35f, 0.8f}, kFlameCore, {0.0f, 0.0f, -1.6f});
    return model;
}

engine::Transform* WeaponArt::BuildShell(engine::GameObject& parent, bool red) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, 0.1f, 0.0f});
    const glm::vec4 color = red ? ArtColor::Hex(0xF2362E) : ArtColor::Hex(0x3FCF4A);
    // The colour is baked into the mesh, so red and green shells need separate keys; with a single
    // key they would share one entry.
    auto shell = MeshCache::Get(red ? "Weapon/ShellRed" : "Weapon/ShellGreen", [color] {
        Mesh m("Shell");
        // Flattening the dome to 0.75 brings its top to about 0.98, which is why the crowning
        // plate below is set at 0.95.
        ModelKit::Add(m, ArtShapes::Dome(1.3f, 90.0f, color, 16, 6), glm::vec3(0.0f), glm::vec3(0.0f), {1.0f, 0.75f, 1.0f});
        ModelKit::Add(m, ArtShapes::Ring(1.3f, 0.18f, kWhite, 22, 5), {0.0f, 0.05f, 0.0f});
        // A pattern of pale plates.
        for (int i = 0; i < 6; ++i) {
            const float a = glm::radians(60.0f * static_cast<float>(i));
            ModelKit::Add(m, ArtShapes::Blob({0.5f, 0.16f, 0.5f}, ArtColor::Shade(color, 1.35f), 8, 3),
                          {std::cos(a) * 0.75f, 0.62f, std::sin(a) * 0.75f}, {0.0f, 0.0f, 0.0f});
        }
        ModelKit::Add(m, ArtShapes::Blob({0.6f, 0.2f, 0.6f}, ArtColor::Shade(color, 1.35f), 8, 3), {0.0f, 0.95f, 0.0f});
        return m;
    });
    ModelKit::Part(model->transform(), "Shell", shell);
    // The shadow belongs to the parent, so turning the returned model transform leaves it lying
    // flat.
    GroundShadow::Add(parent.transform(), {2.4f, 2.4f});
    return &model->transform();
}

engine::GameObject* WeaponArt::BuildBananaPeel(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model");
    auto peel = MeshCache::Get("Weapon/BananaPeel", [] {
        Mesh m("BananaPeel");
        const glm::vec4 yellow = ArtColor::Hex(0xFFE04A);
        const glm::vec4 brown = ArtColor::Hex(0x7A4A22);
        ModelKit::Add(m, ArtShapes::Blob({0.9f, 1.0f, 0.9f}, yellow, 10, 6), {0.0f, 0.45f, 0.0f});
        ModelKit::Add(m, ArtShapes::Cylinder(0.12f, 0.4f, brown, 6), {0.0f, 1.05f, 0.0f});
        for (int i = 0; i < 3; ++i) {
            // Kept in degrees because the part rotation below takes degrees, while cos and sin
            // need the conversion to radians.
            const float a = 120.0f * static_cast<float>(i);
            const glm::vec3 out(std::cos(glm::radians(a)), 0.0f, std::sin(glm::radians(a)));
            // The yaw is negative because a positive turn about y swings +x towards -z, whereas
            // out moves towards +z as the angle grows. With -a the long side of each skin follows
            // out; the -12 degrees tilt it along its length.
            ModelKit::Add(m, ArtShapes::Blob({1.6f, 0.25f, 0.7f}, yellow, 10, 4), out * 0.9f + glm::vec3(0.0f, 0.15f, 0.0f),
                          {0.0f, -a, -12.0f});
            ModelKit::Add(m, ArtShapes::Sphere(0.16f, brown, 6, 3), out * 1.65f + glm::vec3(0.0f, 0.2f, 0.0f));
        }
        return m;
    });
    ModelKit::Part(model->transform(), "Peel", peel, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    GroundShadow::Add(parent.transform(), {3.0f, 3.0f});
    return model;
}

engine::GameObject* WeaponArt::BuildMine(engine::GameObject& parent) {
    // Raised by the sphere's radius of 0.9, so the mine rests on the ground.
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, 0.9f, 0.0f});
    auto mine = MeshCache::Get("Weapon/Mine", [] {
        Mesh m("Mine");
        const glm::vec4 shell = ArtColor::Hex(0x6A3FC8);
        ModelKit::Add(m, ArtShapes::Sphere(0.9f, shell, 14, 8), glm::vec3(0.0f));
        // There is no spike pointing straight up, which leaves the top free for the warning light,
        // and none pointing down into the road.
        const glm::vec3 spikes[8] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1},
                                     {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}, {0, 0.7f, 0.7f}, {0, 0.7f, -0.7f}};
        for (const glm::vec3& d : spikes) {
            // The diagonal entries are not unit length (0.7, 0.7 gives 0.99), so they are
            // normalised to put every spike at the same distance and to make the angles below
            // correct.
            const glm::vec3 dir = glm::normalize(d);
            // Pitch tips the cone away from straight up and yaw then turns it to its heading: (1,
            // 0, 0) gives 90 and 90, (0.7, 0.7, 0) gives 45 and 90. The clamp keeps rounding from
            // pushing acos out of its domain, which would yield NaN.
            const float pitch = glm::degrees(std::acos(glm::clamp(dir.y, -1.0f, 1.0f)));
            const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
            ModelKit::Add(m, ArtShapes::Cone(0.22f, 0.55f, ArtColor::Hex(0xFFC21E), 8), dir * 1.0f,
                          {pitch, yaw, 0.0f});
        }
        return m;
    });
    ModelKit::Part(model->transform(), "Mine", mine);
    Glow(model->transform(), "MineLight", {0.5f, 0.5f, 0.5f}, ArtColor::Hex(0xFF2448), {0.0f, 0.95f, 0.0f});
    GroundShadow::Add(parent.transform(), {2.2f, 2.2f});
    return model;
}

engine::GameObject* WeaponArt::BuildFlyBomb(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model");
    auto bomb = MeshCache::Get("Weapon/FlyBomb", [] {
        Mesh m("FlyBomb");
        ModelKit::Add(m, ArtShapes::Sphere(1.0f, ArtColor::Hex(0x34344A), 14, 8), glm::vec3(0.0f));
        ModelKit::Add(m, ArtShapes::Cylinder(0.3f, 0.35f, ArtColor::Hex(0x8C93A6), 10), {0.0f, 1.0f, 0.0f});
        for (const float side : {-1.0f, 1.0f}) {
            // The tilt changes sign with the side, so the wings mirror each other and both outer
            // ends droop by 15 degrees.
            ModelKit::Add(m, ArtShapes::Blob({1.2f, 0.12f, 0.6f}, kWhite, 8, 3), {side * 1.2f, 0.2f, -0.2f},
                          {0.0f, 0.0f, side * -15.0f});
        }
        Eyes(m, {0.0f, 0.2f, 0.88f}, 0.3f, 0.36f);
        return m;
    });
    ModelKit::Part(model->transform(), "Bomb", bomb);
    // The rotor is a mesh of its own so that it can spin at 2.5 turns per second while the bomb
    // keeps its face forward.
    auto rotor = MeshCache::Get("Weapon/FlyBombRotor", [] {
        Mesh m("Rotor");
        ModelKit::Add(m, ArtShapes::RoundedBox({2.4f, 0.06f, 0.3f}, 0.03f, ArtColor::Hex(0xFF5A4A)), glm::vec3(0.0f));
        ModelKit::Add(m, ArtShapes::Sphere(0.14f, ArtColor::Hex(0xFFE04A), 6, 3), glm::vec3(0.0f));
        return m;
    });
    engine::MeshRenderer* propeller = ModelKit::Part(model->transform(), "Propeller", rotor, {0.0f, 1.25f, 0.0f});
    propeller->gameObject().AddComponent<Spinner>()->degreesPerSecond = {0.0f, 900.0f, 0.0f};
    return model;
}

engine::GameObject* WeaponArt::BuildFireBallPart(engine::GameObject& parent) {
    engine::GameObject* ball = ModelKit::Pivot(parent.transform(), "FireModel");
    Glow(ball->transform(), "FireOuter", {1.9f, 1.9f, 1.9f}, ArtColor::Hex(0x9A3008), glm::vec3(0.0f));
    auto core = MeshCache::Get("Weapon/FireCore", [] {
        engine::Mesh m = ArtShapes::Sphere(0.6f, ArtColor::Hex(0xFF8A1C), 10, 6);
        for (int i = 0; i < 5; ++i) {
            const float a = glm::radians(72.0f * static_cast<float>(i));
            // Each flame leans outwards by 30 degrees, the lean being shared between x and z
            // according to its angle. At angle 0 the rotation is -30 about z, which tips the point
            // towards +x, the side the flame stands on.
            ModelKit::Add(m, ArtShapes::Cone(0.28f, 0.7f, ArtColor::Hex(0xFFC21E), 6),
                          {std::cos(a) * 0.45f, 0.35f, std::sin(a) * 0.45f}, {std::sin(a) * 30.0f, 0.0f, -std::cos(a) * 30.0f});
        }
        return m;
    });
    ModelKit::Part(ball->transform(), "FireCore", core, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Unlit());
    // The Spinner sits on the pivot made here, so glow and core turn together while the parent's
    // own transform is left alone.
    ball->AddComponent<Spinner>()->degreesPerSecond = {0.0f, 300.0f, 120.0f};
    return ball;
}

std::vector<engine::Transform*> WeaponArt::BuildFireBall(engine::GameObject& parent) {
    std::vector<engine::Transform*> balls;
    for (int i = 0; i < 3; ++i) {
        // Spaces the balls 120 degrees apart on a circle of radius 3.2; the second one is at about
        // (-1.6, 1.5, 2.77).
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        engine::GameObject* ball = ModelKit::Pivot(parent.transform(), "FireBall" + std::to_string(i),
                                                   {std::cos(a) * 3.2f, 1.5f, std::sin(a) * 3.2f});
        BuildFireBallPart(*ball);
        // Returns the outer pivots in order of angle. The spinning "FireModel" is a child of each,
        // so a caller can move these without working against the Spinner.
        balls.push_back(&ball->transform());
    }
    return balls;
}

engine::Animator* WeaponArt::BuildGlove(engine::GameObject& parent, bool left) {
    auto glove = MeshCache::Get("Weapon/Glove", [] {
        Mesh m("Glove");
        const glm::vec4 red = ArtColor::Hex(0xF2362E);
        ModelKit::Add(m, ArtShapes::Blob({1.5f, 1.35f, 1.6f}, red, 12, 7), {0.0f, 0.0f, 0.25f});
        // The thumb is modelled at +x, which is inwards for the left glove at x -1.9. The right
        // glove reuses the mesh with its x scale negated, bringing the thumb to -0.45.
        ModelKit::Add(m, ArtShapes::Blob({0.5f, 0.5f, 0.6f}, red, 8, 5), {0.45f, -0.1f, 0.45f});
        ModelKit::Add(m, ArtShapes::Cylinder(0.42f, 0.45f, ArtColor::Hex(0xFFD23C), 12), {0.0f, 0.0f, -0.55f},
                      {90.0f, 0.0f, 0.0f});
        return m;
    });
    engine::GameObject* holder = ModelKit::Pivot(parent.transform(), left ? "GloveL" : "GloveR");
    // Three levels keep the changes apart: the holder carries the Animator, this pivot takes the
    // punch's movement and squash, and the model below it holds the mirroring, so the clip does
    // not need to know which hand it moves.
    engine::GameObject* fist = ModelKit::Pivot(holder->transform(), "Glove");
    // The thumb points inwards on both hands.
    ModelKit::Part(fist->transform(), "GloveModel", glove, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright())
        ->transform()
        .SetLocalScale({left ? 1.0f : -1.0f, 1.0f, 1.0f});
    auto* animator = holder->AddComponent<engine::Animator>();
    animator->SetController(GloveController());
    return animator;
}

WeaponArt::Gloves WeaponArt::BuildGloves(engine::GameObject& parent) {
    Gloves gloves;
    for (const float side : {-1.0f, 1.0f}) {
        // Negative side means left, both for the pivot's name and for the field that receives the
        // Animator; the two gloves sit 1.9 to either side and slightly ahead.
        engine::GameObject* at = ModelKit::Pivot(parent.transform(), side < 0.0f ? "LeftGlove" : "RightGlove",
                                                 {side * 1.9f, 1.3f, 1.0f});
        (side < 0.0f ? gloves.left : gloves.right) = BuildGlove(*at, side < 0.0f);
    }
    return gloves;
}

engine::GameObject* WeaponArt::BuildLightning(engine::GameObject& parent) {
    // The lift of 3.0 is half the length of 6.0 given to the bolt.
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, 3.0f, 0.0f});
    auto bolt = MeshCache::Get("Weapon/Bolt", [] { return ArtShapes::Bolt(6.0f, 0.5f, ArtColor::Hex(0xFFE04A)); });
    ModelKit::Part(model->transform(), "Bolt", bolt, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Unlit());
    Glow(model->transform(), "BoltGlow", {2.2f, 5.0f, 1.0f}, ArtColor::Hex(0x2A3A8C), glm::vec3(0.0f));
    // Attached to the model, so bolt and glow turn together, once every two seconds.
    model->AddComponent<Spinner>()->degreesPerSecond = {0.0f, 180.0f, 0.0f};
    return model;
}

engine::GameObject* WeaponArt::BuildMushroom(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model");
    auto ring = MeshCache::Get("Weapon/MushroomRing", [] {
        return ArtShapes::Ring(3.6f, 0.35f, ArtColor::Hex(0xFF5FA8), 28, 5);
    });
    // The boost ring is a separate part because the icon above it spins and bobs while the ring
    // stays put.
    ModelKit::Part(model->transform(), "MushroomRing", ring, {0.0f, 0.2f, -1.8f}, glm::vec3(0.0f), ArtMaterials::Glow());
    auto cap = MeshCache::Get("Weapon/MushroomCap", [] {
        Mesh m("Mushroom");
        ModelKit::Add(m, ArtShapes::Cylinder(0.35f, 0.8f, ArtColor::Hex(0xFFF4E0), 10), {0.0f, 0.4f, 0.0f});
        ModelKit::Add(m, ArtShapes::Dome(1.0f, 85.0f, ArtColor::Hex(0xE8262B), 14, 5), {0.0f, 0.7f, 0.0f},
                      glm::vec3(0.0f), {1.0f, 0.8f, 1.0f});
        for (int i = 0; i < 5; ++i) {
            const float a = glm::radians(72.0f * static_cast<float>(i));
            ModelKit::Add(m, ArtShapes::Blob({0.3f, 0.12f, 0.3f}, kWhite, 6, 3),
                          {std::cos(a) * 0.62f, 1.2f, std::sin(a) * 0.62f});
        }
        Eyes(m, {0.0f, 0.45f, 0.33f}, 0.12f, 0.15f);
        return m;
    });
    engine::MeshRenderer* icon = ModelKit::Part(model->transform(), "MushroomIcon", cap, {0.0f, 4.2f, -1.8f},
                                                glm::vec3(0.0f), ArtMaterials::Bright());
    // Added after the part has been placed, because Spinner takes its rest position in Awake. With
    // the default half cycle per second the icon moves between 3.95 and 4.45 in two seconds.
    auto* spinner = icon->gameObject().AddComponent<Spinner>();
    spinner->degreesPerSecond = {0.0f, 120.0f, 0.0f};
    spinner->bobHeight = 0.25f;
    return model;
}

engine::GameObject* WeaponArt::BuildCuttleFish(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, 2.0f, 0.0f});
    auto fish = MeshCache::Get("Weapon/CuttleFish", [] {
        Mesh m("CuttleFish");
        const glm::vec4 purple = ArtColor::Hex(0xB84CFF);
        ModelKit::Add(m, ArtShapes::Blob({1.6f, 2.0f, 1.6f}, purple, 12, 8), {0.0f, 0.6f, 0.0f});
        for (const float side : {-1.0f, 1.0f}) {
            ModelKit::Add(m, ArtShapes::Blob({0.9f, 0.5f, 0.12f}, ArtColor::Shade(purple, 1.2f), 8, 4),
                          {side * 0.75f, 1.2f, 0.0f}, {0.0f, 90.0f, side * 30.0f});
        }
        for (int i = 0; i < 6; ++i) {
            const float a = 60.0f * static_cast<float>(i);
            const glm::vec3 out(std::cos(glm::radians(a)), 0.0f, std::sin(glm::radians(a)));
            // The 25 degrees are split between x and z by the arm's own direction, so each arm
            // tilts in the vertical plane through the body's axis.
            ModelKit::Add(m, ArtShapes::Capsule(0.16f, 1.2f, ArtColor::Shade(purple, 0.9f), 6, 4),
                          out * 0.45f + glm::vec3(0.0f, -0.55f, 0.0f), {out.z * 25.0f, 0.0f, -out.x * 25.0f});
        }
        Eyes(m, {0.0f, 0.75f, 0.7f}, 0.3f, 0.38f);
        // Ink drops trailing behind it.
        for (int i = 0; i < 3; ++i) {
            // The drops shrink from 0.28 to 0.22 to 0.16 while moving lower and further back. They
            // are part of the fish's mesh, so they bob with it.
            ModelKit::Add(m, ArtShapes::Sphere(0.28f - 0.06f * static_cast<float>(i), ArtColor::Hex(0x241A3A), 8, 4),
                          {0.2f * static_cast<float>(i), -0.9f - 0.45f * static_cast<float>(i), -0.5f - 0.3f * static_cast<float>(i)});
        }
        return m;
    });
    ModelKit::Part(model->transform(), "CuttleFish", fish, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    auto* spinner = model->AddComponent<Spinner>();
    // Spinner turns about y at 90 degrees per second by default; zeroing it leaves only the bob,
    // 0.3 up and down, 1.2 times per second.
    spinner->degreesPerSecond = {0.0f, 0.0f, 0.0f};
    spinner->bobHeight = 0.3f;
    spinner->bobCycles = 1.2f;
    GroundShadow::Add(parent.transform(), {2.0f, 2.0f});
    return model;
}
