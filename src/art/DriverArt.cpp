/*
 * Models the driver out of simple shapes and assembles it as a tree of joints. The mesh functions
 * each merge their shapes into one mesh, which MeshCache keeps under the style's name, and Build
 * hangs those meshes on pivots: body under root, head and arms under body. The arm's length and
 * rest pitch are shared by the mesh, the pivots and HandsFromSeat, so the hands and the steering
 * wheel agree.
 */
#include "art/DriverArt.h"

#include "art/ArtColor.h"
#include "art/ArtShapes.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"

using engine::Mesh;
using engine::MeshBuilder;

namespace {

// The neck and shoulder positions are measured from the body pivot, so they move with the body
// when it leans.
constexpr glm::vec3 kNeck{0.0f, 0.84f, 0.0f};
constexpr float kHeadRadius = 0.54f;
constexpr glm::vec3 kShoulder{0.4f, 0.66f, 0.05f};
constexpr float kArmLength = 0.62f;
constexpr float kArmRestPitch = 38.0f;

const glm::vec4 kWhite = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kInk = ArtColor::Hex(0x2A1E2E);
const glm::vec4 kCheek = ArtColor::Hex(0xFF8FA0, 1.0f);
const glm::vec4 kMouth = ArtColor::Hex(0x8C2A3A);

// Positions are measured from the centre of the head, with +z toward the face. Many were laid out
// for a radius of 0.52 and are scaled by r / 0.52: at 0.54 an eye sits at x 0.197 instead of 0.19.
// The sizes of the shapes do not scale.
void AddFace(Mesh& head, const HeroStyle& style) {
    const float r = kHeadRadius;
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 eye(side * 0.19f * r / 0.52f, 0.05f, 0.44f * r / 0.52f);
        ModelKit::Add(head, ArtShapes::Blob({0.2f, 0.25f, 0.12f}, kWhite, 8, 5), eye);
        // The pupil and the glint are each set further forward than the layer below, by 0.045 and
        // 0.085, so that the white of the eye does not cover them.
        ModelKit::Add(head, ArtShapes::Blob({0.13f, 0.17f, 0.08f}, kInk, 6, 3), eye + glm::vec3(0.0f, -0.01f, 0.045f));
        // The 0.03 sideways shift is not multiplied by side, so both glints sit on the same side
        // of their pupils, as if lit by one light.
        ModelKit::Add(head, ArtShapes::Sphere(0.025f, kWhite, 4, 2), eye + glm::vec3(0.03f, 0.04f, 0.085f));
        ModelKit::Add(head, ArtShapes::Blob({0.15f, 0.09f, 0.05f}, kCheek, 6, 3),
                      {side * 0.3f * r / 0.52f, -0.11f, 0.4f * r / 0.52f});
        // Eyebrows: short arcs above the eyes, thick for Dumo.
        const float brow = style.hat == HeroHat::Beanie ? 0.035f : 0.022f;
        // The thickness follows the hat and not the hero's name, so any style with a Beanie gets
        // the heavy 0.035 brows.
        ModelKit::Add(head, ArtShapes::Arc(0.09f, brow, 60.0f, 120.0f, style.hair, 6, 4),
                      eye + glm::vec3(0.0f, 0.09f, 0.02f), {-90.0f, 0.0f, 0.0f});
    }
    // The nose is centred just inside the head at z 0.52, so with a radius of 0.065 it stands out
    // about 0.045.
    ModelKit::Add(head, ArtShapes::Sphere(0.065f, ArtColor::Shade(style.skin, 0.92f), 6, 3), {0.0f, -0.04f, r - 0.02f});
    ModelKit::Add(head, ArtShapes::Arc(0.13f, 0.028f, 205.0f, 335.0f, kMouth, 8, 4), {0.0f, -0.1f, 0.5f * r / 0.52f},
                  {-90.0f, 0.0f, 0.0f});
    // Ears.
    for (const float side : {-1.0f, 1.0f}) {
        ModelKit::Add(head, ArtShapes::Blob({0.1f, 0.18f, 0.14f}, style.skin, 6, 4), {side * r * 0.98f, 0.0f, 0.0f});
    }
}

// Hat shells are 1.05 to 1.1 times the head radius so they lie outside the skin. There is no
// default case: a new HeroHat value leaves the head bare until it gets a case here.
void AddHat(Mesh& head, const HeroStyle& style) {
    const float r = kHeadRadius;
    const glm::vec4 hat = style.hatColor;
    switch (style.hat) {
        case HeroHat::RacingHelmet: {
            // The negative pitch tips the dome backwards, lifting its front edge clear of the face
            // and lowering the back over the neck. The other hats tilt the same way by different
            // amounts.
            ModelKit::Add(head, ArtShapes::Dome(r * 1.08f, 112.0f, hat, 12, 5, false), {0.0f, 0.02f, -0.02f}, {-38.0f, 0.0f, 0.0f});
            // A white stripe over the top, front to back.
            ModelKit::Add(head, ArtShapes::Arc(r * 1.1f, 0.06f, 35.0f, 190.0f, style.accent, 8, 4),
                          {0.0f, 0.02f, -0.02f}, {0.0f, 0.0f, 90.0f});
            // Goggles pushed up on the forehead.
            for (const float side : {-1.0f, 1.0f}) {
                ModelKit::Add(head, ArtShapes::Ring(0.1f, 0.03f, ArtColor::Hex(0x39E6FF), 10, 4),
                              {side * 0.17f, 0.36f, 0.43f}, {-60.0f, 0.0f, 0.0f});
            }
            break;
        }
        case HeroHat::Cap: {
            ModelKit::Add(head, ArtShapes::Dome(r * 1.05f, 78.0f, hat, 12, 5, false), {0.0f, 0.06f, 0.0f}, {-12.0f, 0.0f, 0.0f});
            ModelKit::Add(head, ArtShapes::Blob({0.62f, 0.07f, 0.42f}, hat, 8, 4), {0.0f, 0.31f, 0.5f}, {-8.0f, 0.0f, 0.0f});
            // The button is partly sunk into the cap: the dome's top is at 0.627 and the button's
            // at 0.677, so 0.05 of it shows.
            ModelKit::Add(head, ArtShapes::Sphere(0.07f, style.accent, 8, 4), {0.0f, r * 1.05f + 0.04f, 0.0f});
            // Tufts of hair under the cap.
            for (const float side : {-1.0f, 1.0f}) {
                ModelKit::Add(head, ArtShapes::Blob({0.2f, 0.22f, 0.3f}, style.hair, 8, 5), {side * 0.44f, 0.14f, -0.14f});
            }
            ModelKit::Add(head, ArtShapes::Blob({0.5f, 0.25f, 0.25f}, style.hair, 8, 5), {0.0f, 0.1f, -0.46f});
            break;
        }
        case HeroHat::KnightHelmet: {
            ModelKit::Add(head, ArtShapes::Dome(r * 1.1f, 118.0f, hat, 12, 5, false), {0.0f, 0.02f, -0.02f}, {-34.0f, 0.0f, 0.0f});
            ModelKit::Add(head, ArtShapes::Arc(r * 1.12f, 0.05f, 10.0f, 200.0f, style.accent, 8, 4),
                          {0.0f, 0.02f, -0.02f}, {0.0f, 0.0f, 90.0f});
            // A tall plume of the hero's colour.
            ModelKit::Add(head, ArtShapes::Blob({0.18f, 0.55f, 0.6f}, style.body, 8, 5), {0.0f, r + 0.32f, -0.12f},
                          {-20.0f, 0.0f, 0.0f});
            // Side guards.
            for (const float side : {-1.0f, 1.0f}) {
                ModelKit::Add(head, ArtShapes::Blob({0.12f, 0.34f, 0.3f}, style.accent, 8, 5),
                              {side * r * 1.04f, -0.05f, 0.05f});
            }
            break;
        }
        case HeroHat::Beanie: {
            // The beanie reaches less far round than the helmets, so a smaller tilt of 14 degrees
            // is enough to clear the brow.
            ModelKit::Add(head, ArtShapes::Dome(r * 1.06f, 84.0f, hat, 12, 5, false), {0.0f, 0.08f, -0.02f}, {-14.0f, 0.0f, 0.0f});
            ModelKit::Add(head, ArtShapes::Ring(r * 1.02f, 0.09f, ArtColor::Shade(hat, 1.25f), 12, 4), {0.0f, 0.12f, 0.0f},
                          {-14.0f, 0.0f, 0.0f});
            ModelKit::Add(head, ArtShapes::Sphere(0.17f, style.trim, 10, 6), {0.0f, r * 1.06f + 0.18f, -0.08f});
            // A big friendly beard.
            ModelKit::Add(head, ArtShapes::Blob({0.72f, 0.42f, 0.4f}, style.hair, 8, 5), {0.0f, -0.36f, 0.26f});
            break;
        }
        case HeroHat::Pigtails: {
            // Here the dome is hair instead of a hat, and hatColor goes to the hair ties and the
            // band.
            ModelKit::Add(head, ArtShapes::Dome(r * 1.05f, 102.0f, style.hair, 12, 5, false), {0.0f, 0.03f, -0.03f},
                          {-30.0f, 0.0f, 0.0f});
            ModelKit::Add(head, ArtShapes::Blob({0.66f, 0.22f, 0.3f}, style.hair, 8, 5), {0.0f, 0.36f, 0.34f},
                          {-25.0f, 0.0f, 0.0f});
            for (const float side : {-1.0f, 1.0f}) {
                // Multiplying the roll by side mirrors the two tails, so they splay evenly.
                ModelKit::Add(head, ArtShapes::Blob({0.32f, 0.5f, 0.32f}, style.hair, 7, 4),
                              {side * (r + 0.18f), -0.08f, -0.12f}, {0.0f, 0.0f, side * 20.0f});
                ModelKit::Add(head, ArtShapes::Sphere(0.09f, hat, 8, 5), {side * (r + 0.08f), 0.14f, -0.1f});
            }
            ModelKit::Add(head, ArtShapes::Ring(r * 0.98f, 0.045f, hat, 12, 4), {0.0f, 0.22f, -0.05f},
                          {-40.0f, 0.0f, 0.0f});
            break;
        }
    }
}

// The ears are added by AddFace, so a head without a face has none either. The hat goes on in both
// cases, which keeps the outline recognisable from afar.
Mesh HeadMesh(const HeroStyle& style, bool face) {
    Mesh head("DriverHead");
    ModelKit::Add(head, ArtShapes::Sphere(kHeadRadius, style.skin, 12, 7), glm::vec3(0.0f));
    if (face) {
        AddFace(head, style);
    }
    AddHat(head, style);
    return head;
}

Mesh BodyMesh(const HeroStyle& style) {
    Mesh body("DriverBody");
    // The torso is flattened to 0.85 front to back, which brings its front to about 0.306; the
    // star at z 0.31 sits right on it. Changing the radius or the flattening means moving the
    // star.
    ModelKit::Add(body, ArtShapes::Capsule(0.36f, 0.95f, style.suit, 8, 4), {0.0f, 0.42f, 0.0f}, glm::vec3(0.0f),
                  {1.0f, 1.0f, 0.85f});
    ModelKit::Add(body, ArtShapes::Cylinder(0.15f, 0.2f, style.skin, 8, false), {0.0f, 0.82f, 0.0f});
    ModelKit::Add(body, ArtShapes::Ring(0.22f, 0.06f, style.accent, 12, 4), {0.0f, 0.78f, 0.0f});
    ModelKit::Add(body, ArtShapes::Star(0.14f, 0.06f, 0.05f, style.accent), {0.0f, 0.5f, 0.31f});
    return body;
}

// The shoulder is at the origin and the arm points along +z, so turning the pivot swings the arm
// from the shoulder. The hand's centre is exactly kArmLength away, the point HandsFromSeat works
// out.
Mesh ArmMesh(const HeroStyle& style) {
    Mesh arm("DriverArm");
    ModelKit::Add(arm, ArtShapes::Capsule(0.12f, kArmLength, style.suit, 6, 2), {0.0f, 0.0f, 0.5f * kArmLength - 0.06f},
                  {90.0f, 0.0f, 0.0f});
    ModelKit::Add(arm, ArtShapes::Sphere(0.15f, kWhite, 8, 4), {0.0f, 0.0f, kArmLength});
    return arm;
}

}  // namespace

// Turns the arm's length down by the rest pitch: y is 0.66 - 0.62 * sin 38 = 0.278 and z is 0.05 +
// 0.62 * cos 38 = 0.539. The x of 0 is the middle between the hands, and the slight inward turn of
// the arms is left out. The result is in the figure's own units, before driverScale.
glm::vec3 DriverArt::HandsFromSeat() {
    const float pitch = glm::radians(kArmRestPitch);
    return {0.0f, kShoulder.y - kArmLength * std::sin(pitch), kShoulder.z + kArmLength * std::cos(pitch)};
}

engine::GameObject* DriverArt::Build(engine::Transform& parent, const HeroStyle& style) {
    const std::string key = "Driver/" + style.name;
    engine::GameObject* root = ModelKit::Pivot(parent, kRoot, style.seat);
    root->transform().SetLocalScale(glm::vec3(style.driverScale));
    engine::GameObject* body = ModelKit::Pivot(root->transform(), kBody);
    ModelKit::Part(body->transform(), "DriverTorso", MeshCache::Get(key + "/body", [&] { return BodyMesh(style); }));
    // The head hangs from the neck, and its mesh is raised by 0.9 of the radius (0.486), so a nod
    // turns about the neck and not the middle of the head.
    engine::GameObject* head = ModelKit::Pivot(body->transform(), kHead, kNeck);
    ModelKit::Part(head->transform(), kFace, MeshCache::Get(key + "/head", [&] { return HeadMesh(style, true); }),
                   {0.0f, kHeadRadius * 0.9f, 0.0f});
    // Both arms draw the same mesh; only their pivots differ. The yaw of -side * 8 turns each arm
    // inward, toward the wheel.
    auto arm = MeshCache::Get(key + "/arm", [&] { return ArmMesh(style); });
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject* shoulder = ModelKit::Pivot(body->transform(), side < 0.0f ? kArmLeft : kArmRight,
                                                       {side * kShoulder.x, kShoulder.y, kShoulder.z},
                                                       {kArmRestPitch, -side * 8.0f, 0.0f});
        ModelKit::Part(shoulder->transform(), side < 0.0f ? "DriverHandL" : "DriverHandR", arm);
    }
    return root;
}

// The key must differ from the one Build uses for the full head, or the cache could hand back the
// mesh with the face. Keys hold only the style's name, so styles with different looks need
// different names.
std::shared_ptr<engine::Mesh> DriverArt::PlainHead(const HeroStyle& style) {
    return MeshCache::Get("Driver/" + style.name + "/plainHead", [&] { return HeadMesh(style, false); });
}
