/*
 * Builds a hero car as a tree of parts: a root with the driver, the body and a shadow under it,
 * and the wheels under the body. The style picks one of five body shapes, and BodyBuilder merges
 * that shape's pieces into a single mesh. Build asks for each body and wheel mesh twice, full and
 * plain, and hands the plain one to DistanceDetail for use far away. Meshes are fetched through
 * MeshCache under the style's name. Cars face +z, with y = 0 at the bottom of the wheels.
 */
#include "art/HeroCarArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/ArtShapes.h"
#include "art/DriverAnimation.h"
#include "art/DistanceDetail.h"
#include "art/DriverArt.h"
#include "art/GroundShadow.h"
#include "art/HeroStyle.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "race/AnimatorManager.h"
#include "race/AnimatorStateCallBack.h"
#include "race/PlayerWheelsRotation.h"

using engine::Mesh;
using engine::MeshBuilder;

namespace {

// These colours are the same for all heroes; body, trim and accent come from the style. Some serve
// more than one part: kSeat also colours the steering wheel and the Monster's frame, and kTail the
// plume of the Armoured car.
const glm::vec4 kTyre = ArtColor::Hex(0x2B2B36);
const glm::vec4 kMetal = ArtColor::Hex(0xB8C2CC);
const glm::vec4 kLamp = ArtColor::Hex(0xFFF6B0);
const glm::vec4 kTail = ArtColor::Hex(0xFF2448);
const glm::vec4 kSeat = ArtColor::Hex(0x3A3550);

// The chase camera sits about 12 behind the player's car; rivals beyond this are plain.
constexpr float kPlainFrom = 30.0f;
// A distance no car reaches, so cars turn plain but do not vanish.
constexpr float kNeverHidden = 1e9f;

// Centre of a wheel seen from above, relative to the car's origin. Its height is not stored, as it
// equals the wheel radius.
struct WheelPlace {
    float x;
    float z;
};

// Builds the body of one hero; the driver's seat and wheel places come from the style.
class BodyBuilder {
public:
    // The style is held by reference and must outlive the builder. One shape method is meant to
    // run per builder, since each adds to the same mesh.
    BodyBuilder(const HeroStyle& style, bool plainBody) : s(style), plain(plainBody), mesh("CarBody") {}

    const HeroStyle& s;
    // Without the small parts (lamps, badges, exhausts, the seat and the steering wheel): the
    // body as it reads from down the road.
    const bool plain;
    Mesh mesh;

    // Adds a part to the full body and drops it from the plain one. Use it for small things whose
    // loss does not change the outline; big parts go through Box, Blob or Tube, which add to both.
    void Detail(const Mesh& part, const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f)) {
        if (!plain) {
            ModelKit::Add(mesh, part, at, euler);
        }
    }

    // The radius also picks the kind of mesh: 0.06 gives a sharp box, while 0.08 itself is still
    // rounded.
    void Box(const glm::vec3& size, float radius, const glm::vec4& color, const glm::vec3& at,
             const glm::vec3& euler = glm::vec3(0.0f)) {
        // Thin parts read as well without rounded edges, for a tenth of the triangles.
        if (radius < 0.08f) {
            ModelKit::Add(mesh, MeshBuilder::Box(size, color), at, euler);
            return;
        }
        ModelKit::Add(mesh, ArtShapes::RoundedBox(size, radius, color), at, euler);
    }
    void Blob(const glm::vec3& size, const glm::vec4& color, const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f),
              int segments = 10, int rings = 5) {
        ModelKit::Add(mesh, ArtShapes::Blob(size, color, segments, rings), at, euler);
    }
    void Tube(float radius, float length, const glm::vec4& color, const glm::vec3& at, const glm::vec3& euler,
              int segments = 10) {
        ModelKit::Add(mesh, ArtShapes::Cylinder(radius, length, color, segments, true), at, euler);
    }

    void SteeringWheel() {
        if (plain) {
            return;
        }
        // The hands' offset grows with the driver's scale, so the wheel stays in the grip of small
        // and large drivers. Moving the seat in the style moves the wheel along with it.
        const glm::vec3 hands = s.seat + DriverArt::HandsFromSeat() * s.driverScale;
        ModelKit::Add(mesh, ArtShapes::Ring(0.24f * s.driverScale, 0.045f, kSeat, 12, 4), hands + glm::vec3(0, 0.02f, 0.02f),
                      {-60.0f, 0.0f, 0.0f});
        Tube(0.04f, 0.5f, kSeat, hands + glm::vec3(0.0f, -0.12f, 0.25f), {-60.0f, 0.0f, 0.0f}, 6);
    }
    void Seat(const glm::vec3& size) {
        if (plain) {
            return;
        }
        // This is the backrest: its centre lies above and behind the seat point, and it leans a
        // little.
        Box(size, 0.12f, kSeat, s.seat + glm::vec3(0.0f, 0.45f, -0.42f), {-10.0f, 0.0f, 0.0f});
    }
    void Headlights(float x, float y, float z, float radius) {
        if (plain) {
            return;
        }
        for (const float side : {-1.0f, 1.0f}) {
            Blob({radius * 2.0f, radius * 2.0f, radius}, kLamp, {side * x, y, z});
        }
    }
    void Taillights(float x, float y, float z, const glm::vec3& size) {
        if (plain) {
            return;
        }
        for (const float side : {-1.0f, 1.0f}) {
            Box(size, 0.04f, kTail, {side * x, y, z});
        }
    }
    void Exhausts(float x, float y, float z, float radius) {
        if (plain) {
            return;
        }
        for (const float side : {-1.0f, 1.0f}) {
            Tube(radius, 0.5f, kMetal, {side * x, y, z}, {90.0f, 0.0f, 0.0f});
            // The pipe is 0.5 long and centred on z, so its rear end is at z - 0.25. With z =
            // -1.85 the ring sits at -2.1, round the mouth of the pipe.
            ModelKit::Add(mesh, ArtShapes::Ring(radius, 0.04f, s.accent, 10, 4), {side * x, y, z - 0.25f},
                          {90.0f, 0.0f, 0.0f});
        }
    }
    // Reads four wheel places. The dome is round at first and then squeezed along x to suit the
    // tyre: for width 0.4 and radius 0.5 the scale is 0.38 / 0.625 + 0.1 = 0.708, which leaves a
    // half width of about 0.44. Fenders stay on the plain body because they shape its outline.
    void Fenders(const WheelPlace* wheels, float radius, const glm::vec4& color) {
        for (int i = 0; i < 4; ++i) {
            const float x = wheels[i].x;
            ModelKit::Add(mesh, ArtShapes::Dome(radius * 1.25f, 70.0f, color, 10, 3, false),
                          {x, s.wheelRadius + 0.05f, wheels[i].z}, {0.0f, 0.0f, 0.0f},
                          {s.wheelWidth * 0.95f / (radius * 1.25f) + 0.1f, 0.8f, 1.0f});
        }
    }

    void Racer() {
        const glm::vec4 b = s.body;
        Box({1.7f, 0.36f, 3.5f}, 0.14f, ArtColor::Shade(b, 0.75f), {0.0f, 0.42f, 0.0f});
        Box({1.3f, 0.5f, 1.6f}, 0.22f, b, {0.0f, 0.66f, 0.95f});
        Blob({1.15f, 0.5f, 1.3f}, b, {0.0f, 0.6f, 1.65f});
        // The stripe is a box slightly larger than the nose: its top is at 0.94 against 0.91, and
        // it is 0.01 longer at each end. Faces in the same plane would flicker.
        Box({0.3f, 0.52f, 1.62f}, 0.1f, s.trim, {0.0f, 0.68f, 0.95f});
        for (const float side : {-1.0f, 1.0f}) {
            Box({0.55f, 0.55f, 1.7f}, 0.22f, b, {side * 0.88f, 0.62f, -0.35f});
            // Wider than the side pod by 0.01 on each side, for the same reason as the stripe on
            // the nose.
            Box({0.57f, 0.12f, 1.5f}, 0.05f, s.trim, {side * 0.88f, 0.72f, -0.35f});
        }
        Box({1.35f, 0.7f, 1.0f}, 0.3f, b, {0.0f, 0.82f, -1.35f});
        // The rear wing on two posts, white end plates.
        Box({2.3f, 0.12f, 0.55f}, 0.05f, b, {0.0f, 1.55f, -1.75f}, {-8.0f, 0.0f, 0.0f});
        for (const float side : {-1.0f, 1.0f}) {
            Box({0.1f, 0.5f, 0.12f}, 0.03f, kSeat, {side * 0.45f, 1.22f, -1.7f});
            Box({0.08f, 0.5f, 0.7f}, 0.04f, s.trim, {side * 1.15f, 1.5f, -1.75f});
        }
        Box({2.3f, 0.1f, 0.45f}, 0.04f, s.trim, {0.0f, 0.32f, 2.0f});
        Detail(ArtShapes::Star(0.26f, 0.11f, 0.06f, s.accent), {0.0f, 0.9f, 1.4f}, {-70.0f, 0.0f, 0.0f});
        Headlights(0.42f, 0.62f, 2.2f, 0.12f);
        Taillights(0.42f, 0.85f, -1.86f, {0.3f, 0.14f, 0.06f});
        Exhausts(0.28f, 0.62f, -1.85f, 0.11f);
        Seat({0.9f, 0.9f, 0.25f});
        SteeringWheel();
    }

    void Buggy() {
        const glm::vec4 b = s.body;
        Box({1.9f, 0.75f, 3.0f}, 0.28f, b, {0.0f, 0.82f, 0.0f});
        Box({1.95f, 0.16f, 3.05f}, 0.06f, s.trim, {0.0f, 0.6f, 0.0f});
        Box({1.6f, 0.35f, 0.9f}, 0.15f, ArtColor::Shade(b, 1.15f), {0.0f, 1.2f, 1.0f});
        // Roll cage: four posts and two hoops.
        const glm::vec4 cage = s.trim;
        for (const float side : {-1.0f, 1.0f}) {
            // Tubes stand upright unless turned: 90 degrees about x lays them along the car, 90
            // about z across it. The rear posts run from y = 1.15, just inside the body's top at
            // 1.195, up to the bars at 2.35. A change to the body's height needs new post lengths.
            Tube(0.07f, 1.25f, cage, {side * 0.75f, 1.75f, 0.25f}, {-12.0f, 0.0f, 0.0f}, 8);
            Tube(0.07f, 1.2f, cage, {side * 0.75f, 1.75f, -0.95f}, glm::vec3(0.0f), 8);
            Tube(0.07f, 1.25f, cage, {side * 0.75f, 2.35f, -0.35f}, {90.0f, 0.0f, 0.0f}, 8);
        }
        Tube(0.07f, 1.5f, cage, {0.0f, 2.35f, 0.35f}, {0.0f, 0.0f, 90.0f}, 8);
        Tube(0.07f, 1.5f, cage, {0.0f, 2.35f, -0.95f}, {0.0f, 0.0f, 90.0f}, 8);
        // The mechanic's big spanner on the roof and a toolbox at the back.
        Box({0.18f, 0.08f, 1.1f}, 0.03f, kMetal, {0.0f, 2.45f, -0.3f});
        // The arc covers 260 degrees and leaves a gap of 100, which makes the open jaw of the
        // spanner.
        ModelKit::Add(mesh, ArtShapes::Arc(0.16f, 0.06f, -130.0f, 130.0f, kMetal, 10, 4), {0.0f, 2.45f, 0.4f},
                      {0.0f, 90.0f, 0.0f});
        Box({1.3f, 0.55f, 0.6f}, 0.08f, s.accent, {0.0f, 1.42f, -1.25f});
        Box({0.4f, 0.12f, 0.1f}, 0.03f, kMetal, {0.0f, 1.72f, -1.25f});
        // A tall exhaust stack.
        Tube(0.13f, 1.3f, kMetal, {0.82f, 1.7f, -1.35f}, glm::vec3(0.0f));
        // The stack is 1.3 long and centred at 1.7, so its rim is at 2.35, where this ring goes.
        ModelKit::Add(mesh, ArtShapes::Ring(0.13f, 0.05f, s.accent, 10, 4), {0.82f, 2.35f, -1.35f});
        // Bull bar and two big round lamps.
        Tube(0.07f, 1.7f, s.trim, {0.0f, 0.75f, 1.62f}, {0.0f, 0.0f, 90.0f}, 8);
        for (const float side : {-1.0f, 1.0f}) {
            Tube(0.07f, 0.6f, s.trim, {side * 0.6f, 0.6f, 1.6f}, glm::vec3(0.0f), 8);
        }
        Headlights(0.55f, 1.1f, 1.52f, 0.18f);
        Taillights(0.65f, 0.9f, -1.52f, {0.35f, 0.2f, 0.06f});
        Seat({1.0f, 0.9f, 0.3f});
        SteeringWheel();
    }

    void Armoured(const WheelPlace* wheels) {
        const glm::vec4 b = s.body;
        Box({2.1f, 0.8f, 3.5f}, 0.36f, b, {0.0f, 0.9f, 0.0f});
        Box({2.16f, 0.18f, 3.2f}, 0.08f, s.trim, {0.0f, 0.72f, 0.0f});
        Box({1.6f, 0.3f, 1.2f}, 0.14f, ArtColor::Shade(b, 1.12f), {0.0f, 1.33f, 1.05f});
        // A knight's shield on the nose, with a gold star.
        Blob({0.9f, 1.0f, 0.22f}, s.trim, {0.0f, 1.0f, 1.72f});
        Detail(ArtShapes::Star(0.3f, 0.13f, 0.08f, s.accent), {0.0f, 1.02f, 1.83f});
        // Castle battlements along the back.
        for (int i = -2; i <= 2; ++i) {
            // Five blocks at x = -0.8 to 0.8. Each is 0.28 wide on a step of 0.4, which leaves
            // gaps of 0.12 between them.
            Box({0.28f, 0.3f, 0.3f}, 0.05f, s.accent, {0.4f * static_cast<float>(i), 1.4f, -1.55f});
        }
        // The plume fin.
        Blob({0.18f, 1.0f, 1.0f}, kTail, {0.0f, 1.75f, -1.2f}, {-25.0f, 0.0f, 0.0f});
        for (const float side : {-1.0f, 1.0f}) {
            Box({0.12f, 0.4f, 2.0f}, 0.06f, s.trim, {side * 1.06f, 1.0f, 0.0f});
            for (int k = -1; k <= 1; ++k) {
                Detail(ArtShapes::Sphere(0.07f, s.accent, 8, 4),
                              {side * 1.13f, 1.0f, 0.7f * static_cast<float>(k)});
            }
        }
        Fenders(wheels, s.wheelRadius, s.trim);
        Headlights(0.72f, 0.92f, 1.7f, 0.14f);
        Taillights(0.7f, 0.95f, -1.76f, {0.35f, 0.16f, 0.06f});
        Exhausts(0.5f, 0.55f, -1.75f, 0.1f);
        Seat({1.0f, 0.8f, 0.3f});
        SteeringWheel();
    }

    void Monster(const WheelPlace* wheels) {
        const glm::vec4 b = s.body;
        // Axles and a frame under the raised body.
        for (const WheelPlace* w : {&wheels[0], &wheels[2]}) {
            // Places 0 and 2 share one side, front and rear, so this gives one tube per axle. Each
            // is centred on the car and reaches 1.15 to either side, towards the wheels at 1.3.
            Tube(0.12f, 2.3f, kSeat, {0.0f, s.wheelRadius, w->z}, {0.0f, 0.0f, 90.0f}, 8);
        }
        Box({0.5f, 0.3f, 2.6f}, 0.1f, kSeat, {0.0f, s.wheelRadius + 0.1f, 0.0f});
        Box({2.1f, 0.85f, 3.2f}, 0.32f, b, {0.0f, 1.5f, 0.0f});
        Box({2.14f, 0.2f, 3.24f}, 0.08f, s.trim, {0.0f, 1.25f, 0.0f});
        // The cab in the body's own green, so green is what the truck reads as.
        Box({1.7f, 0.4f, 0.9f}, 0.16f, b, {0.0f, 1.95f, 1.1f});
        // A friendly face on the front: big round lamps and a grille smile.
        Headlights(0.55f, 1.62f, 1.62f, 0.22f);
        // The turn about x stands the arc upright. Angles from 200 to 340 are its lower part,
        // hence a smile; the roll bar below uses 0 to 180 for an arch.
        ModelKit::Add(mesh, ArtShapes::Arc(0.45f, 0.07f, 200.0f, 340.0f, s.trim, 10, 4), {0.0f, 1.5f, 1.62f},
                      {-90.0f, 0.0f, 0.0f});
        // Bull bar, roll bar with roof lamps.
        Tube(0.09f, 2.0f, s.trim, {0.0f, 1.2f, 1.75f}, {0.0f, 0.0f, 90.0f}, 8);
        // The feet of the arch are at y = 1.85, sunk into the body, whose top is at 1.925. Its
        // crown reaches 2.7, and the roof lamps sit on it.
        ModelKit::Add(mesh, ArtShapes::Arc(0.85f, 0.09f, 0.0f, 180.0f, s.trim, 10, 4), {0.0f, 1.85f, -0.95f},
                      {-90.0f, 0.0f, 0.0f});
        for (int i = -1; i <= 1; ++i) {
            Detail(ArtShapes::Sphere(0.14f, kLamp, 8, 5), {0.35f * static_cast<float>(i), 2.78f, -0.95f});
        }
        Box({1.2f, 0.5f, 0.6f}, 0.08f, ArtColor::Hex(0xC98A4E), {0.0f, 2.1f, -1.3f});
        Taillights(0.7f, 1.55f, -1.62f, {0.35f, 0.2f, 0.06f});
        Seat({1.1f, 0.9f, 0.3f});
        SteeringWheel();
    }

    void Wedge() {
        const glm::vec4 b = s.body;
        // The hull is one large curved surface, so it gets more segments than the default to keep
        // its outline smooth.
        Blob({1.7f, 0.62f, 4.0f}, b, {0.0f, 0.58f, 0.05f}, glm::vec3(0.0f), 14, 7);
        Blob({1.2f, 0.32f, 2.0f}, s.trim, {0.0f, 0.78f, 0.9f}, {4.0f, 0.0f, 0.0f}, 10, 5);
        // Side wings and tail fins.
        for (const float side : {-1.0f, 1.0f}) {
            // Turns about y and z change sign with the side, or the two wings would not mirror
            // each other. The fins' backward lean about x is the same on both.
            Box({1.1f, 0.1f, 1.1f}, 0.04f, s.trim, {side * 1.0f, 0.62f, -0.7f}, {0.0f, side * 25.0f, side * -8.0f});
            Box({0.08f, 0.75f, 0.7f}, 0.04f, b, {side * 0.5f, 1.15f, -1.55f}, {-25.0f, 0.0f, side * 12.0f});
            Detail(ArtShapes::Star(0.14f, 0.06f, 0.04f, s.accent), {side * 0.5f, 1.32f, -1.6f},
                          {0.0f, 90.0f, 0.0f});
        }
        // The jet nozzle; its glow is a part of its own.
        Tube(0.3f, 0.5f, kMetal, {0.0f, 0.62f, -1.95f}, {90.0f, 0.0f, 0.0f}, 14);
        ModelKit::Add(mesh, ArtShapes::Ring(0.3f, 0.06f, s.accent, 12, 4), {0.0f, 0.62f, -2.2f}, {90.0f, 0.0f, 0.0f});
        Headlights(0.42f, 0.55f, 1.92f, 0.1f);
        Taillights(0.62f, 0.7f, -1.78f, {0.3f, 0.1f, 0.06f});
        Seat({0.9f, 0.75f, 0.25f});
        SteeringWheel();
    }
};

// Fills four entries: front at -x, front at +x, then the rear pair in the same order. Build pairs
// them with kWheelNames by index, and Monster takes its axles from entries 0 and 2, so the order
// must hold. The values set before the switch cover a shape without a case.
void WheelPlaces(const HeroStyle& s, WheelPlace* out) {
    float x = 1.02f;
    float front = 1.3f;
    float rear = -1.25f;
    switch (s.shape) {
        case HeroShape::Racer: x = 1.08f; front = 1.35f; rear = -1.2f; break;
        case HeroShape::Buggy: x = 1.12f; front = 1.05f; rear = -1.05f; break;
        case HeroShape::Armoured: x = 1.02f; front = 1.15f; rear = -1.15f; break;
        case HeroShape::Monster: x = 1.3f; front = 1.15f; rear = -1.15f; break;
        case HeroShape::Wedge: x = 0.98f; front = 1.3f; rear = -1.25f; break;
    }
    out[0] = {-x, front};
    out[1] = {x, front};
    out[2] = {-x, rear};
    out[3] = {x, rear};
}

Mesh WheelMesh(const HeroStyle& s, bool plain) {
    Mesh wheel = ArtShapes::Wheel(s.wheelRadius, s.wheelWidth, kTyre, s.trim, plain ? 8 : 12);
    if (plain) {
        return wheel;
    }
    // A star on each hub, so the spin shows.
    for (const float side : {-1.0f, 1.0f}) {
        // The star lies 0.02 outside the side of the tyre, so the wheel does not swallow it: at
        // width 0.4 it is at x = 0.22.
        ModelKit::Add(wheel, ArtShapes::Star(s.wheelRadius * 0.5f, s.wheelRadius * 0.2f, 0.04f, s.accent, 4),
                      {side * (0.5f * s.wheelWidth + 0.02f), 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    }
    return wheel;
}

}  // namespace

engine::GameObject* HeroCarArt::Build(int type, const std::string& modelName) {
    const HeroStyle& style = HeroStyle::ForType(type);
    WheelPlace wheels[4];
    WheelPlaces(style, wheels);

    engine::GameObject* root = ModelKit::Root(modelName);
    // The driver first: the invincibility blink takes the model's first child as the driver.
    DriverArt::Build(root->transform(), style);
    // Colours and sizes are baked into the meshes, so two styles with the same name would share
    // one car's look. Each mesh also needs its own ending after the key.
    const std::string key = "HeroCar/" + style.name;
    const auto bodyMesh = [&](bool plain) {
        BodyBuilder builder(style, plain);
        switch (style.shape) {
            case HeroShape::Racer: builder.Racer(); break;
            case HeroShape::Buggy: builder.Buggy(); break;
            case HeroShape::Armoured: builder.Armoured(wheels); break;
            case HeroShape::Monster: builder.Monster(wheels); break;
            case HeroShape::Wedge: builder.Wedge(); break;
        }
        // A member of a local object is not moved on return by itself; without std::move the whole
        // mesh would be copied.
        return std::move(builder.mesh);
    };
    auto body = MeshCache::Get(key + "/body", [&] { return bodyMesh(false); });
    engine::MeshRenderer* bodyPart = ModelKit::Part(root->transform(), modelName + kBodySuffix, body);
    // Rivals further up the road than the chase camera is behind the player's car wear plainer meshes.
    DistanceDetail& detail = DistanceDetail::On(*root);
    detail.plainFrom = kPlainFrom;
    detail.hideFrom = kNeverHidden;
    detail.SetPlain(*bodyPart, MeshCache::Get(key + "/plainBody", [&] { return bodyMesh(true); }));
    auto wheel = MeshCache::Get(key + "/wheel", [&] { return WheelMesh(style, false); });
    auto plainWheel = MeshCache::Get(key + "/plainWheel", [&] { return WheelMesh(style, true); });
    for (int i = 0; i < 4; ++i) {
        // The wheels are children of the body part and follow it when it moves. A height equal to
        // the radius puts the bottom of the tyre at y = 0.
        engine::MeshRenderer* part = ModelKit::Part(bodyPart->transform(), kWheelNames[i], wheel,
                                                    {wheels[i].x, style.wheelRadius, wheels[i].z});
        part->gameObject().AddComponent<PlayerWheelsRotation>();
        detail.SetPlain(*part, plainWheel);
    }
    // The driver must already be built for this search to find the face. Without a face, or a
    // renderer on it, the head just gets no plain mesh.
    if (engine::Transform* face = root->transform().FindDeep(DriverArt::kFace)) {
        if (auto* renderer = face->gameObject().GetComponent<engine::MeshRenderer>()) {
            detail.SetPlain(*renderer, DriverArt::PlainHead(style));
        }
    }
    if (style.shape == HeroShape::Wedge) {
        auto flame = MeshCache::Get(key + "/jet", [] {
            return ArtShapes::Blob({0.45f, 0.45f, 0.9f}, ArtColor::Hex(0x39E6FF), 10, 5);
        });
        // A part of its own because it needs the glow material, not the body's. The flame is 0.9
        // long and centred at -2.45, so it starts at -2.0, inside the nozzle that ends at -2.2.
        ModelKit::Part(bodyPart->transform(), "JetGlow", flame, {0.0f, 0.62f, -2.45f}, glm::vec3(0.0f),
                       ArtMaterials::Glow());
    }
    // The shadow sticks out 0.3 beyond the style's width and length on each side, so its soft edge
    // shows around the car.
    GroundShadow::Add(root->transform(), {style.width + 0.6f, style.length + 0.6f});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(DriverAnimation::Controller());
    animator->AddBehaviour<AnimatorStateCallBack>();
    root->AddComponent<AnimatorManager>();
    return root;
}
