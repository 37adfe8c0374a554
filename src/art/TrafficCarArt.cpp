/*
 * Builds a toy car from a numbered design: one merged body mesh, four wheels that share a second
 * mesh, and a ground shadow. The name overload of Build only finds an index; the index overload
 * clamps it, takes colours and wheel measures from DesignFor, and asks MeshCache for the meshes
 * under keys made from the template name. BodyMesh does the modelling, stacking coloured shapes at
 * heights measured from the wheel radius. Body and wheels therefore have to be built from the same
 * Design, or the car would not sit properly on its tyres.
 */
#include "art/TrafficCarArt.h"

#include "art/ArtColor.h"
#include "art/ArtShapes.h"
#include "art/GroundShadow.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "race/PlayerWheelsRotation.h"

#include <algorithm>
#include <string>

using engine::Mesh;
using engine::MeshBuilder;

namespace {

const glm::vec4 kTyre = ArtColor::Hex(0x2B2B36);
const glm::vec4 kGlass = ArtColor::Hex(0x9FDcFF);
const glm::vec4 kWhite = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kInk = ArtColor::Hex(0x2A1E2E);
const glm::vec4 kLamp = ArtColor::Hex(0xFFF6B0);
const glm::vec4 kTail = ArtColor::Hex(0xFF2448);
const glm::vec4 kMetal = ArtColor::Hex(0xB8C2CC);

// The value only selects the branch in BodyMesh. Which template name gets which look is decided by
// the case numbers in DesignFor, which follow the order of kNames.
enum class Look { Bubble, Van, Pickup, Mini, IceCream, FireEngine, SchoolBus, Taxi, Police };

// Holds what body and wheels must agree on. The second colour is used for trim and is also passed
// to the wheel mesh; halfTrack is the wheels' distance from the middle in x, while front and rear
// are the z positions of the axles.
struct Design {
    Look look;
    glm::vec4 body;
    glm::vec4 second;
    float wheelRadius;
    float halfTrack;
    float front;
    float rear;
};

// Out-of-range numbers land on the nearest end, so -3 gives the bubble car and 12 the police car.
// Index 8 is handled by the default branch, which also gives the function a return on every path.
// The braces fill Design by position, so its field order matters here.
Design DesignFor(int index) {
    switch (std::clamp(index, 0, 8)) {
        case 0: return {Look::Bubble, ArtColor::Hex(0xFFD23C), ArtColor::Hex(0xFF8A1C), 0.5f, 1.0f, 1.2f, -1.2f};
        case 1: return {Look::Van, ArtColor::Hex(0x6FC8FF), ArtColor::Hex(0xFFFFFF), 0.5f, 1.05f, 1.4f, -1.4f};
        case 2: return {Look::Pickup, ArtColor::Hex(0x3FCF7A), ArtColor::Hex(0xC98A4E), 0.55f, 1.05f, 1.4f, -1.4f};
        case 3: return {Look::Mini, ArtColor::Hex(0xFF8FC8), ArtColor::Hex(0xFFFFFF), 0.45f, 0.95f, 1.0f, -1.05f};
        case 4: return {Look::IceCream, ArtColor::Hex(0xFFFFFF), ArtColor::Hex(0xFF9ACB), 0.5f, 1.05f, 1.4f, -1.4f};
        case 5: return {Look::FireEngine, ArtColor::Hex(0xF2362E), ArtColor::Hex(0xFFD23C), 0.55f, 1.05f, 1.5f, -1.4f};
        case 6: return {Look::SchoolBus, ArtColor::Hex(0xFFC21E), ArtColor::Hex(0x2A2A36), 0.55f, 1.05f, 1.55f, -1.55f};
        case 7: return {Look::Taxi, ArtColor::Hex(0xFFA81E), ArtColor::Hex(0x2A2A36), 0.5f, 1.0f, 1.3f, -1.3f};
        default: return {Look::Police, ArtColor::Hex(0x2A62F0), ArtColor::Hex(0xFFFFFF), 0.5f, 1.0f, 1.3f, -1.3f};
    }
}

void Box(Mesh& m, const glm::vec3& size, float radius, const glm::vec4& color, const glm::vec3& at,
         const glm::vec3& euler = glm::vec3(0.0f)) {
    ModelKit::Add(m, ArtShapes::RoundedBox(size, radius, color), at, euler);
}

// Big friendly eyes on the windscreen, looking ahead.
void Eyes(Mesh& m, float y, float z, float spread, float size) {
    // The pupil sits 0.04 and the glint 0.1 in front of the white, so the layers do not hide each
    // other. The glint is shifted towards +x on both eyes instead of being mirrored, as if one
    // light shone on them.
    for (const float side : {-1.0f, 1.0f}) {
        ModelKit::Add(m, ArtShapes::Blob({size, size * 1.2f, 0.1f}, kWhite, 8, 4), {side * spread, y, z});
        ModelKit::Add(m, ArtShapes::Blob({size * 0.55f, size * 0.7f, 0.1f}, kInk, 6, 3),
                      {side * spread, y - size * 0.08f, z + 0.04f});
        ModelKit::Add(m, ArtShapes::Sphere(size * 0.1f, kWhite, 5, 3), {side * spread + size * 0.1f, y + size * 0.15f, z + 0.1f});
    }
}

// Here front and rear are z positions just at the ends of the body, and x is mirrored for the two
// sides. The tail lights sit 0.1 higher than the headlamps.
void Lamps(Mesh& m, float y, float front, float rear, float x) {
    for (const float side : {-1.0f, 1.0f}) {
        ModelKit::Add(m, ArtShapes::Blob({0.34f, 0.3f, 0.1f}, kLamp, 8, 4), {side * x, y, front});
        Box(m, {0.32f, 0.18f, 0.06f}, 0.03f, kTail, {side * x, y + 0.1f, rear});
    }
}

Mesh BodyMesh(const Design& s) {
    Mesh m("TrafficBody");
    // The wheel centres lie at wheelRadius, so the body's reference height is 0.05 above them: a
    // radius of 0.5 gives a base of 0.55. The heights below are added to it, so a larger wheel
    // lifts the whole body.
    const float base = s.wheelRadius + 0.05f;
    switch (s.look) {
        case Look::Bubble:
            ModelKit::Add(m, ArtShapes::Blob({2.2f, 1.3f, 3.4f}, s.body, 12, 6), {0.0f, base + 0.4f, 0.0f});
            ModelKit::Add(m, ArtShapes::Blob({1.7f, 1.2f, 1.9f}, kGlass, 10, 5), {0.0f, base + 1.0f, -0.15f});
            ModelKit::Add(m, ArtShapes::Blob({1.5f, 0.3f, 1.7f}, s.body, 12, 4), {0.0f, base + 1.6f, -0.15f});
            Eyes(m, base + 1.15f, 0.72f, 0.36f, 0.42f);
            Lamps(m, base + 0.35f, 1.68f, -1.7f, 0.6f);
            break;
        case Look::Van:
            Box(m, {2.1f, 1.9f, 3.9f}, 0.4f, s.body, {0.0f, base + 0.95f, 0.0f});
            // The band is 0.02 wider and longer than the body, leaving 0.01 showing on each face;
            // at equal size the two surfaces would coincide and flicker.
            Box(m, {2.12f, 0.35f, 3.92f}, 0.12f, s.second, {0.0f, base + 0.55f, 0.0f});
            Box(m, {1.9f, 0.8f, 0.1f}, 0.1f, kGlass, {0.0f, base + 1.4f, 1.92f});
            for (const float side : {-1.0f, 1.0f}) {
                Box(m, {0.1f, 0.6f, 2.4f}, 0.08f, kGlass, {side * 1.05f, base + 1.4f, -0.3f});
            }
            Eyes(m, base + 1.42f, 1.98f, 0.45f, 0.48f);
            Lamps(m, base + 0.55f, 1.96f, -1.96f, 0.7f);
            break;
        case Look::Pickup:
            Box(m, {2.1f, 0.8f, 4.0f}, 0.25f, s.body, {0.0f, base + 0.4f, 0.0f});
            Box(m, {1.9f, 0.9f, 1.5f}, 0.3f, s.body, {0.0f, base + 1.2f, 0.55f});
            Box(m, {1.7f, 0.55f, 0.1f}, 0.08f, kGlass, {0.0f, base + 1.3f, 1.31f});
            // Crates in the back.
            Box(m, {0.8f, 0.7f, 0.8f}, 0.06f, s.second, {-0.45f, base + 1.15f, -1.2f});
            // The crates differ in height but share a floor at the top of the lower body: 1.15 -
            // 0.35 and 1.1 - 0.3 both give 0.8 above base.
            Box(m, {0.8f, 0.6f, 0.8f}, 0.06f, ArtColor::Shade(s.second, 1.15f), {0.45f, base + 1.1f, -1.0f});
            Eyes(m, base + 1.32f, 1.37f, 0.4f, 0.4f);
            Lamps(m, base + 0.45f, 2.02f, -2.02f, 0.7f);
            break;
        case Look::Mini:
            Box(m, {1.9f, 0.9f, 2.8f}, 0.38f, s.body, {0.0f, base + 0.45f, 0.0f});
            Box(m, {1.6f, 0.75f, 1.7f}, 0.3f, s.second, {0.0f, base + 1.15f, -0.15f});
            Box(m, {1.5f, 0.5f, 0.1f}, 0.08f, kGlass, {0.0f, base + 1.15f, 0.72f});
            Eyes(m, base + 1.15f, 0.78f, 0.36f, 0.38f);
            Lamps(m, base + 0.5f, 1.42f, -1.42f, 0.6f);
            break;
        case Look::IceCream:
            Box(m, {2.1f, 1.9f, 3.9f}, 0.4f, s.body, {0.0f, base + 0.95f, 0.0f});
            // Stripe centres fall at z -1.5, -0.5, 0.5 and 1.5. Each stripe is 0.5 long, so an
            // equal strip of body colour shows between them, and the 2.14 width makes them stand
            // out from the 2.1 wide body.
            for (int i = 0; i < 4; ++i) {
                ModelKit::Add(m, MeshBuilder::Box({2.14f, 0.2f, 0.5f}, s.second),
                              {0.0f, base + 0.5f, -1.5f + static_cast<float>(i) * 1.0f});
            }
            Box(m, {1.9f, 0.8f, 0.1f}, 0.1f, kGlass, {0.0f, base + 1.4f, 1.92f});
            // A giant cone with a scoop on the roof.
            ModelKit::Add(m, ArtShapes::Cone(0.5f, 1.2f, ArtColor::Hex(0xE8B46A), 10), {0.0f, base + 2.4f, -0.5f},
                          {180.0f, 0.0f, 0.0f});
            // The scoop comes after the upturned cone and rests in its open end; the cherry
            // follows at 3.7, just above the scoop's top at 3.65.
            ModelKit::Add(m, ArtShapes::Sphere(0.6f, s.second, 10, 6), {0.0f, base + 3.05f, -0.5f});
            ModelKit::Add(m, ArtShapes::Sphere(0.12f, ArtColor::Hex(0xE8262B), 6, 3), {0.0f, base + 3.7f, -0.5f});
            Eyes(m, base + 1.42f, 1.98f, 0.45f, 0.48f);
            Lamps(m, base + 0.55f, 1.96f, -1.96f, 0.7f);
            break;
        case Look::FireEngine:
            Box(m, {2.1f, 1.4f, 4.2f}, 0.3f, s.body, {0.0f, base + 0.7f, 0.0f});
            Box(m, {2.0f, 0.8f, 1.4f}, 0.3f, s.body, {0.0f, base + 1.75f, 1.3f});
            Box(m, {1.8f, 0.5f, 0.1f}, 0.08f, kGlass, {0.0f, base + 1.75f, 2.02f});
            // The ladder along the top.
            for (const float side : {-0.35f, 0.35f}) {
                Box(m, {0.1f, 0.1f, 3.0f}, 0.03f, kMetal, {side, base + 1.55f, -0.6f});
            }
            // The rungs run from z -1.9 to 0.6 in steps of 0.5, within the rails' span of -2.1 to
            // 0.9. Their 0.7 width reaches exactly from one rail's centre line to the other's.
            for (int i = 0; i < 6; ++i) {
                ModelKit::Add(m, MeshBuilder::Box({0.7f, 0.08f, 0.08f}, kMetal),
                              {0.0f, base + 1.55f, -1.9f + 0.5f * static_cast<float>(i)});
            }
            ModelKit::Add(m, ArtShapes::Sphere(0.18f, ArtColor::Hex(0x3AA0FF), 8, 4), {0.45f, base + 2.25f, 1.3f});
            ModelKit::Add(m, ArtShapes::Sphere(0.18f, ArtColor::Hex(0xFF2448), 8, 4), {-0.45f, base + 2.25f, 1.3f});
            Box(m, {2.14f, 0.2f, 4.2f}, 0.05f, s.second, {0.0f, base + 0.6f, 0.0f});
            Eyes(m, base + 1.75f, 2.08f, 0.42f, 0.42f);
            Lamps(m, base + 0.45f, 2.1f, -2.1f, 0.7f);
            break;
        case Look::SchoolBus:
            Box(m, {2.2f, 1.9f, 4.5f}, 0.35f, s.body, {0.0f, base + 0.95f, 0.0f});
            for (const float side : {-1.0f, 1.0f}) {
                // Windows 0.7 long at a spacing of 0.95 leave pillars of 0.25 between them. The
                // last one is centred at z 1.35, which keeps the row clear of the windscreen.
                for (int i = 0; i < 4; ++i) {
                    ModelKit::Add(m, MeshBuilder::Box({0.08f, 0.55f, 0.7f}, kGlass),
                                  {side * 1.1f, base + 1.4f, -1.5f + 0.95f * static_cast<float>(i)});
                }
                Box(m, {0.06f, 0.12f, 4.3f}, 0.03f, s.second, {side * 1.11f, base + 0.8f, 0.0f});
            }
            Box(m, {1.9f, 0.7f, 0.1f}, 0.1f, kGlass, {0.0f, base + 1.4f, 2.22f});
            Eyes(m, base + 1.42f, 2.28f, 0.45f, 0.45f);
            Lamps(m, base + 0.5f, 2.26f, -2.26f, 0.75f);
            break;
        case Look::Taxi:
        case Look::Police: {
            // The taxi and the police car share this body, cabin and glass. Only the cabin colour
            // and the markings in the branch below differ, so a change to the shared sizes affects
            // both.
            Box(m, {2.05f, 0.85f, 3.9f}, 0.32f, s.body, {0.0f, base + 0.42f, 0.0f});
            Box(m, {1.75f, 0.8f, 2.0f}, 0.3f, s.look == Look::Police ? s.second : s.body, {0.0f, base + 1.15f, -0.2f});
            Box(m, {1.6f, 0.55f, 0.1f}, 0.08f, kGlass, {0.0f, base + 1.15f, 0.82f});
            for (const float side : {-1.0f, 1.0f}) {
                Box(m, {0.1f, 0.45f, 1.5f}, 0.06f, kGlass, {side * 0.88f, base + 1.2f, -0.2f});
            }
            if (s.look == Look::Taxi) {
                // A chequered band and a roof sign.
                for (int i = 0; i < 8; ++i) {
                    // Even steps take the dark second colour and odd ones white, the same on both
                    // sides. The tiles are 0.25 long but 0.4 apart, so 0.15 of body paint shows
                    // between them, and the row is centred from z -1.4 to 1.4.
                    for (const float side : {-1.0f, 1.0f}) {
                        ModelKit::Add(m, MeshBuilder::Box({0.06f, 0.16f, 0.25f}, i % 2 == 0 ? s.second : kWhite),
                                      {side * 1.03f, base + 0.55f, -1.4f + 0.4f * static_cast<float>(i)});
                    }
                }
                Box(m, {0.8f, 0.3f, 0.4f}, 0.08f, kWhite, {0.0f, base + 1.72f, -0.2f});
            } else {
                Box(m, {2.07f, 0.3f, 3.92f}, 0.1f, s.second, {0.0f, base + 0.55f, 0.0f});
                ModelKit::Add(m, ArtShapes::Blob({0.5f, 0.25f, 0.35f}, ArtColor::Hex(0xFF2448), 8, 4),
                              {-0.3f, base + 1.62f, -0.2f});
                ModelKit::Add(m, ArtShapes::Blob({0.5f, 0.25f, 0.35f}, ArtColor::Hex(0x3AA0FF), 8, 4),
                              {0.3f, base + 1.62f, -0.2f});
                // The badge is placed at z 1.96, the front face of the 3.92 long band, so it is
                // not buried inside the band.
                ModelKit::Add(m, ArtShapes::Star(0.3f, 0.13f, 0.06f, ArtColor::Hex(0xFFD23C)), {0.0f, base + 0.55f, 1.96f});
            }
            Eyes(m, base + 1.16f, 0.88f, 0.38f, 0.38f);
            Lamps(m, base + 0.45f, 1.96f, -1.96f, 0.7f);
            break;
        }
    }
    return m;
}

}  // namespace

engine::GameObject* TrafficCarArt::Build(engine::GameObject& parent, int index) {
    // Clamped before use because the number also indexes kNames; name, cache key and design then
    // all come from the same entry.
    const int look = std::clamp(index, 0, static_cast<int>(kNames.size()) - 1);
    const Design design = DesignFor(look);
    const std::string key = std::string("Traffic/") + kNames[static_cast<size_t>(look)];
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model");
    // Index 0 gives a part named "NormalCar1che" and the mesh key "Traffic/NormalCar1/body". The
    // lambda holds design by reference, so it is only valid while this call runs.
    engine::MeshRenderer* body =
        ModelKit::Part(model->transform(), std::string(kNames[static_cast<size_t>(look)]) + "che",
                       MeshCache::Get(key + "/body", [&] { return BodyMesh(design); }));
    // One mesh serves all four wheels, so it needs a hub disc on both faces: whichever side of the
    // car it is on, one faces outwards. At 0.23 the discs lie just beyond the tyre's half width of
    // 0.21, and the 90 degree turn points their axis along x.
    auto wheel = MeshCache::Get(key + "/wheel", [&] {
        Mesh w = ArtShapes::Wheel(design.wheelRadius, 0.42f, kTyre, design.second, 10);
        for (const float side : {-1.0f, 1.0f}) {
            ModelKit::Add(w, ArtShapes::Cylinder(design.wheelRadius * 0.3f, 0.05f, kMetal, 8),
                          {side * 0.23f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
        }
        return w;
    });
    const char* names[4] = {"lun_fl", "lun_fr", "lun_bl", "lun_br"};
    // Runs parallel to names, so the two lists must keep the same order: front pair first,
    // negative x before positive. The second component of each entry is a z position, not a
    // height.
    const glm::vec2 places[4] = {{-design.halfTrack, design.front}, {design.halfTrack, design.front},
                                 {-design.halfTrack, design.rear},  {design.halfTrack, design.rear}};
    for (int i = 0; i < 4; ++i) {
        // Wheels hang under the body part, not under the model, so they follow whatever moves the
        // body. Their height equals their radius, which puts the bottom of the tyre on y = 0.
        engine::MeshRenderer* part =
            ModelKit::Part(body->transform(), names[i], wheel, {places[i].x, design.wheelRadius, places[i].y});
        part->gameObject().AddComponent<PlayerWheelsRotation>();
    }
    GroundShadow::Add(model->transform(), {2.8f, 4.6f});
    return model;
}

// Compares the text of the names. The index starts at 0, which is what makes an unmatched or empty
// name fall back to the first look; the names are distinct, so at most one entry can match.
engine::GameObject* TrafficCarArt::Build(engine::GameObject& parent, std::string_view templateName) {
    int index = 0;
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (templateName == kNames[i]) {
            index = static_cast<int>(i);
        }
    }
    return Build(parent, index);
}
