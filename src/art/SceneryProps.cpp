/*
 * Builds the low-polygon mesh of each prop from simple coloured shapes. SceneryProps::Build picks
 * a builder by kind, and the builder draws its sizes and colours from the caller's random source,
 * so the order of draws decides how that prop and those after it look. Meshes stand with their
 * foot near y = 0 and are made at scale 1; the caller turns, scales and places them. Radius gives
 * the room each kind needs on the ground and is kept by hand, apart from the shapes. The
 * windmill's sails are a separate mesh, meant to be hung at WindmillHub.
 */
#include "art/SceneryProps.h"

#include "art/ArtColor.h"
#include "art/ArtShapes.h"
#include "art/MeshWriter.h"
#include "art/ModelKit.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

using engine::Mesh;
using engine::MeshBuilder;
using engine::RandomSource;

namespace {

const glm::vec4 kTrunk = ArtColor::Hex(0x8A5A34);
const glm::vec4 kWhite = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kSnow = ArtColor::Hex(0xF4F8FF);
const glm::vec4 kDarkWindow = ArtColor::Hex(0x3A5A8C);

// Takes one draw whatever the number of colours, so a colour can be added to a list without
// shifting the draws that follow.
glm::vec4 Pick(RandomSource& random, std::initializer_list<uint32_t> colors) {
    const int index = random.Range(0, static_cast<int>(colors.size()));
    return ArtColor::Hex(*(colors.begin() + index));
}

// Spreads value by a share either way: 4 with a share of 0.2 gives 3.2 to 4.8.
float Vary(RandomSource& random, float value, float share) { return value * random.Range(1.0f - share, 1.0f + share); }

// A roof: a ridge along z over a width x length base, height tall.
Mesh Prism(float width, float length, float height, const glm::vec4& color) {
    Mesh mesh("Roof");
    MeshWriter w(mesh);
    const float x = 0.5f * width;
    const float z = 0.5f * length;
    const glm::vec3 ridgeFront(0.0f, height, z);
    const glm::vec3 ridgeBack(0.0f, height, -z);
    for (const float side : {-1.0f, 1.0f}) {
        w.FacingQuad({side * x, 0.0f, z}, ridgeFront, ridgeBack, {side * x, 0.0f, -z}, {side, 1.0f, 0.0f}, color);
        const glm::vec3 normal(0.0f, 0.0f, side);
        // The ends get corner points of their own instead of sharing the slopes' points, because
        // each face needs its own normal to keep the edges sharp.
        const uint32_t a = w.Vertex({-x, 0.0f, side * z}, normal, color);
        const uint32_t b = w.Vertex({x, 0.0f, side * z}, normal, color);
        const uint32_t c = w.Vertex({0.0f, height, side * z}, normal, color);
        w.Triangle(a, b, c);
    }
    w.Finish();
    return mesh;
}

// Lets the builders below leave out turn and scale. Upright parts are placed at half their height,
// so that their foot and not their middle meets the given level.
void Add(Mesh& into, const Mesh& part, const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f),
         const glm::vec3& scale = glm::vec3(1.0f)) {
    ModelKit::Add(into, part, at, euler, scale);
}

// A trunk with one large ball and two smaller ones leaning to either side, so the crown looks
// uneven. Every crown offset is a share of crown, so the shape holds together at any size drawn.
Mesh RoundTree(RandomSource& r) {
    Mesh m("RoundTree");
    const float trunk = Vary(r, 4.0f, 0.2f);
    Add(m, ArtShapes::Cylinder(0.6f, trunk, kTrunk, 7, false), {0.0f, 0.5f * trunk, 0.0f});
    const glm::vec4 leaf = Pick(r, {0x4CC23A, 0x5ED14A, 0x3DAE3A, 0x7AD64A, 0xFF9ACB});
    const float crown = Vary(r, 3.6f, 0.2f);
    // The centre is 0.7 of a radius above the trunk, so the ball swallows the trunk's top. With
    // trunk 4 and crown 3.6 the ball starts at about 2.9.
    Add(m, ArtShapes::Sphere(crown, leaf, 8, 5), {0.0f, trunk + crown * 0.7f, 0.0f});
    Add(m, ArtShapes::Sphere(crown * 0.7f, ArtColor::Shade(leaf, 1.12f), 6, 4),
        {crown * 0.6f, trunk + crown * 0.5f, crown * 0.2f});
    Add(m, ArtShapes::Sphere(crown * 0.65f, ArtColor::Shade(leaf, 0.9f), 6, 4),
        {-crown * 0.55f, trunk + crown * 0.6f, -crown * 0.25f});
    // A few fruit on some trees.
    if (r.Value() < 0.4f) {
        for (int i = 0; i < 4; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 4.0f + 0.4f;
            Add(m, ArtShapes::Sphere(0.4f, ArtColor::Hex(0xFF3B3B), 4, 3),
                {std::cos(a) * crown * 0.85f, trunk + crown * 0.5f, std::sin(a) * crown * 0.85f});
        }
    }
    return m;
}

// Three cones stacked on a short trunk, each narrower and lighter than the one below. Snow takes
// no draws, so a snowy and a plain pine made from the same random state have the same shape.
Mesh PineTree(RandomSource& r, bool snowy) {
    Mesh m(snowy ? "SnowPine" : "PineTree");
    Add(m, ArtShapes::Cylinder(0.5f, 2.4f, kTrunk, 6, false), {0.0f, 1.2f, 0.0f});
    const glm::vec4 green = Pick(r, {0x2E8B3E, 0x3A9E45, 0x26804A});
    const float size = Vary(r, 1.0f, 0.2f);
    float y = 1.8f;
    for (int layer = 0; layer < 3; ++layer) {
        const float radius = (4.0f - 0.9f * static_cast<float>(layer)) * size;
        const float height = (4.2f - 0.5f * static_cast<float>(layer)) * size;
        Add(m, ArtShapes::Cone(radius, height, ArtColor::Shade(green, 1.0f + 0.06f * static_cast<float>(layer)), 8),
            {0.0f, y + 0.5f * height, 0.0f});
        if (snowy) {
            // The snow covers the upper part of its cone, from about 0.455 of the height to just
            // past the tip. There the green cone is 0.545 of its radius wide and the snow 0.55, so
            // the snow lies just outside it.
            Add(m, ArtShapes::Cone(radius * 0.55f, height * 0.55f, kSnow, 8), {0.0f, y + height * 0.73f, 0.0f});
        }
        // Moves up by less than a full cone, so each one starts inside the last. At size 1 the
        // cones start at 1.8, about 4.2 and about 6.4.
        y += height * 0.58f;
    }
    return m;
}

// Stacks a bending trunk from five pieces while at follows its upper end; the leaves and nuts are
// then hung from wherever at stopped.
Mesh PalmTree(RandomSource& r) {
    Mesh m("PalmTree");
    const float lean = r.Range(-12.0f, 12.0f);
    glm::vec3 at(0.0f);
    const int pieces = 5;
    for (int i = 0; i < pieces; ++i) {
        // The tilt grows piece by piece from zero, so the foot stays upright: a lean of 10 degrees
        // gives 0, 2, 4, 6 and 8.
        const float tilt = lean * static_cast<float>(i) / static_cast<float>(pieces);
        Add(m, ArtShapes::Frustum(0.55f - 0.05f * static_cast<float>(i), 0.5f - 0.05f * static_cast<float>(i), 2.0f,
                                    ArtColor::Shade(kTrunk, i % 2 == 0 ? 1.1f : 1.25f), 7, false),
            at + glm::vec3(0.0f, 1.0f, 0.0f), {0.0f, 0.0f, tilt});
        // Steps along the tilted piece, with the minus sign because a positive turn about z leans
        // the top towards -x. The step is 1.9 for a piece 2.0 long, so the joints overlap and do
        // not gape on the outside of the bend.
        at += glm::vec3(-std::sin(glm::radians(tilt)) * 1.9f, std::cos(glm::radians(tilt)) * 1.9f, 0.0f);
    }
    const glm::vec4 leaf = Pick(r, {0x3DBE4A, 0x50CC3A});
    for (int i = 0; i < 7; ++i) {
        // Leaves are about 51 degrees apart and shift by up to 20, so they look uneven but cannot
        // pass one another.
        const float a = 360.0f * static_cast<float>(i) / 7.0f + r.Range(0.0f, 20.0f);
        // This direction turns from +x towards +z, while a positive yaw turns +x towards -z. That
        // is why the leaf is given -a below. The -22 about z makes its outer end droop.
        const glm::vec3 out(std::cos(glm::radians(a)), 0.0f, std::sin(glm::radians(a)));
        // A leaf is a flat diamond: eight triangles read as a frond from the road.
        Add(m, MeshBuilder::Sphere(0.5f, ArtColor::Shade(leaf, i % 2 == 0 ? 1.0f : 1.12f), 4, 2),
            at + out * 2.1f + glm::vec3(0.0f, -0.6f, 0.0f), {0.0f, -a, -22.0f}, {4.8f, 0.35f, 1.3f});
    }
    for (int i = 0; i < 3; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        Add(m, MeshBuilder::Sphere(0.4f, ArtColor::Hex(0x7A4A22), 4, 2),
            at + glm::vec3(std::cos(a) * 0.5f, -0.5f, std::sin(a) * 0.5f));
    }
    return m;
}

// A round-ended column with one or two bent arms and a flower on top.
Mesh Cactus(RandomSource& r) {
    Mesh m("Cactus");
    const glm::vec4 green = Pick(r, {0x3FAE4A, 0x4CBF55, 0x35A05A});
    const float height = Vary(r, 6.0f, 0.25f);
    Add(m, ArtShapes::Capsule(0.95f, height, green, 10, 6), {0.0f, 0.5f * height, 0.0f});
    for (const float side : {-1.0f, 1.0f}) {
        // The arm on the -x side is always there; the other is left out about three times in ten.
        // The draw is made only for that second arm.
        if (side > 0.0f && r.Value() < 0.3f) {
            continue;
        }
        const float armHeight = height * r.Range(0.35f, 0.55f);
        // An arm is a short level piece joined to an upright one. The upright's middle is 1.1
        // above the joint, so most of it rises from the elbow.
        Add(m, ArtShapes::Capsule(0.55f, 1.8f, green, 8, 4), {side * 1.3f, armHeight, 0.0f}, {0.0f, 0.0f, 90.0f});
        Add(m, ArtShapes::Capsule(0.55f, 2.6f, green, 8, 4), {side * 2.1f, armHeight + 1.1f, 0.0f});
    }
    // Turned a quarter about x, so the star lies flat on the tip instead of standing on edge.
    Add(m, ArtShapes::Star(0.6f, 0.3f, 0.3f, Pick(r, {0xFF5FA8, 0xFFD23C, 0xFF7A3D})), {0.0f, height + 0.1f, 0.0f},
        {90.0f, 0.0f, 0.0f});
    return m;
}

// Three overlapping balls around the middle, each a shade lighter than the last, with flowers on
// about half of the bushes.
Mesh Bush(RandomSource& r) {
    Mesh m("Bush");
    const glm::vec4 green = Pick(r, {0x4CC23A, 0x3DAE3A, 0x6ACB4A});
    for (int i = 0; i < 3; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        const float size = Vary(r, 1.6f, 0.3f);
        // Lifted by only 0.7 of its radius, so the lowest part is under the ground and the bush
        // does not rest on a single point.
        Add(m, ArtShapes::Sphere(size, ArtColor::Shade(green, 0.9f + 0.1f * static_cast<float>(i)), 6, 4),
            {std::cos(a) * 1.1f, size * 0.7f, std::sin(a) * 1.1f});
    }
    if (r.Value() < 0.5f) {
        for (int i = 0; i < 5; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
            Add(m, ArtShapes::Sphere(0.3f, Pick(r, {0xFF5FA8, 0xFFFFFF, 0xFFD23C}), 4, 3),
                {std::cos(a) * 1.8f, 1.6f, std::sin(a) * 1.8f});
        }
    }
    return m;
}

// A low green mound with five flowers scattered at random, which may overlap.
Mesh FlowerPatch(RandomSource& r) {
    Mesh m("Flowers");
    Add(m, ArtShapes::Blob({5.0f, 0.5f, 4.0f}, ArtColor::Hex(0x5ED14A), 6, 3), {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        const float a = r.Range(0.0f, glm::two_pi<float>());
        const float d = r.Range(0.3f, 2.0f);
        // Depth is shortened by 0.8 to follow the mound, which is 4 deep for 5 wide.
        const glm::vec3 at(std::cos(a) * d, 0.0f, std::sin(a) * d * 0.8f);
        Add(m, MeshBuilder::Cylinder(0.07f, 1.0f, ArtColor::Hex(0x2E9E3E), 3, false), at + glm::vec3(0.0f, 0.5f, 0.0f));
        const glm::vec4 petal = Pick(r, {0xFF4F7B, 0xFFD23C, 0xFFFFFF, 0xB84CFF, 0xFF8A1C});
        Add(m, MeshBuilder::Cylinder(0.5f, 0.12f, petal, 5), at + glm::vec3(0.0f, 1.05f, 0.0f));
        // Slightly thicker and higher than the petals, so the yellow heart shows on top: it ends
        // at 1.16, the petals at 1.11.
        Add(m, MeshBuilder::Cylinder(0.2f, 0.16f, ArtColor::Hex(0xFFE45C), 4), at + glm::vec3(0.0f, 1.08f, 0.0f));
    }
    return m;
}

// A row of stones, each smaller than the one before.
Mesh Rock(RandomSource& r) {
    Mesh m("Rock");
    const glm::vec4 grey = Pick(r, {0x9AA3B0, 0xA9A39A, 0x8E96A6});
    const int count = r.Range(1, 4);
    for (int i = 0; i < count; ++i) {
        // The sizes before varying are 2.6, 2.0 and 1.4 for the first three stones, so raising the
        // count much further would bring them down to nothing.
        const float size = Vary(r, 2.6f - 0.6f * static_cast<float>(i), 0.2f);
        // Each stone is squashed to 0.75 of its height but lifted by only 0.45 of its size, so its
        // underside stays buried. Every second one steps sideways by 0.8 to break up the row.
        Add(m, ArtShapes::Sphere(size, ArtColor::Shade(grey, 0.9f + 0.08f * static_cast<float>(i)), 6, 4),
            {1.8f * static_cast<float>(i) - 1.0f, size * 0.45f, 0.8f * static_cast<float>(i % 2)},
            {r.Range(0.0f, 40.0f), r.Range(0.0f, 360.0f), 0.0f}, {1.0f, 0.75f, 0.9f});
    }
    return m;
}

// The long side runs along z and the door faces +z. Width, length and height vary separately, so
// doors and windows take their places from these values.
Mesh Cottage(RandomSource& r) {
    Mesh m("Cottage");
    const glm::vec4 wall = Pick(r, {0xFFF4D6, 0xFFE1E8, 0xE3F1FF, 0xFFF0B8});
    const glm::vec4 roof = Pick(r, {0xE8403A, 0x3A7CE8, 0xF08A24, 0x8A4FD8});
    const float width = Vary(r, 7.0f, 0.15f);
    const float length = Vary(r, 8.0f, 0.15f);
    const float height = Vary(r, 4.5f, 0.15f);
    Add(m, MeshBuilder::Box({width, height, length}, wall), {0.0f, 0.5f * height, 0.0f});
    Add(m, Prism(width + 1.2f, length + 1.0f, 3.2f, roof), {0.0f, height, 0.0f}, {0.0f, 90.0f, 0.0f});
    Add(m, MeshBuilder::Box({1.0f, 2.4f, 1.0f}, ArtColor::Hex(0xB0504A)), {width * 0.25f, height + 2.4f, -length * 0.2f});
    // Door and windows on the front and the sides.
    Add(m, MeshBuilder::Box({1.4f, 2.4f, 0.15f}, ArtColor::Hex(0x8A5A34)), {0.0f, 1.2f, 0.5f * length});
    for (const float side : {-1.0f, 1.0f}) {
        // Windows are thin boxes centred on the wall's surface, so half of their 0.15 depth stands
        // out and the wall does not cover them.
        Add(m, MeshBuilder::Box({1.3f, 1.3f, 0.15f}, kDarkWindow), {side * width * 0.3f, height * 0.6f, 0.5f * length});
        Add(m, MeshBuilder::Box({0.15f, 1.3f, 1.3f}, kDarkWindow), {side * 0.5f * width, height * 0.6f, 0.0f});
    }
    return m;
}

// A striped box on four posts with a roof on top; the heights are fixed numbers that depend on
// each other.
Mesh BeachHut(RandomSource& r) {
    Mesh m("BeachHut");
    const glm::vec4 stripe = Pick(r, {0xFF5A5A, 0x3AA0FF, 0x2ECC71, 0xFFB020});
    for (const float x : {-1.6f, 1.6f}) {
        for (const float z : {-1.6f, 1.6f}) {
            Add(m, ArtShapes::Cylinder(0.2f, 1.2f, kTrunk, 6, false), {x, 0.6f, z});
        }
    }
    for (int i = 0; i < 5; ++i) {
        // Five bands of 0.7 starting at 1.2, where the posts end, reach 4.7, which is where the
        // roof is set. A change to the number or height of the bands has to move the roof as well.
        Add(m, MeshBuilder::Box({4.0f, 0.7f, 4.0f}, i % 2 == 0 ? stripe : kWhite), {0.0f, 1.55f + 0.7f * static_cast<float>(i), 0.0f});
    }
    Add(m, Prism(4.8f, 4.8f, 1.8f, ArtColor::Shade(stripe, 0.85f)), {0.0f, 4.7f, 0.0f});
    // The front wall is at z = 2.0, so the door spans 1.96 to 2.08 and shows in front of it.
    Add(m, MeshBuilder::Box({1.3f, 2.0f, 0.12f}, ArtColor::Hex(0x5A3A22)), {0.0f, 2.3f, 2.02f});
    return m;
}

// The canopy is written point by point into the same mesh as the pole, and the writer is finished
// before the next part is added.
Mesh Umbrella(RandomSource& r) {
    Mesh m("Umbrella");
    Add(m, ArtShapes::Cylinder(0.12f, 4.0f, kWhite, 6, false), {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 8.0f});
    const glm::vec4 a = Pick(r, {0xFF4F7B, 0x3AA0FF, 0xFFB020, 0x2ECC71});
    // The canopy: slices in two colours.
    MeshWriter w(m);
    // An even number, so the two colours still alternate where the last slice meets the first.
    const int slices = 8;
    // Shifted towards -x because the pole leans that way.
    const glm::vec3 top(-0.55f, 4.6f, 0.0f);
    for (int i = 0; i < slices; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(slices);
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(slices);
        const glm::vec3 p0 = top + glm::vec3(std::cos(a0) * 3.2f, -1.1f, std::sin(a0) * 3.2f);
        const glm::vec3 p1 = top + glm::vec3(std::cos(a1) * 3.2f, -1.1f, std::sin(a1) * 3.2f);
        // The order of the points does not settle whether this points up or down, so the sign is
        // checked each time it is used.
        const glm::vec3 normal = glm::normalize(glm::cross(p1 - top, p0 - top));
        const glm::vec4& color = i % 2 == 0 ? a : kWhite;
        // Every slice has its own three points, since sharing them with the next slice would blend
        // the colours and round off the folds.
        const uint32_t t = w.Vertex(top, normal.y > 0.0f ? normal : -normal, color);
        const uint32_t b = w.Vertex(p0, normal.y > 0.0f ? normal : -normal, color);
        const uint32_t c = w.Vertex(p1, normal.y > 0.0f ? normal : -normal, color);
        w.Triangle(t, b, c);
        // The same slice once more with the opposite normal, so the underside is shaded as a
        // surface facing down.
        const uint32_t t2 = w.Vertex(top, normal.y > 0.0f ? -normal : normal, color);
        const uint32_t b2 = w.Vertex(p0, normal.y > 0.0f ? -normal : normal, color);
        const uint32_t c2 = w.Vertex(p1, normal.y > 0.0f ? -normal : normal, color);
        w.Triangle(t2, b2, c2);
    }
    w.Finish();
    Add(m, MeshBuilder::Box({1.6f, 0.06f, 3.0f}, Pick(r, {0xFFE45C, 0x6FDFFF, 0xFF9ACB})), {2.2f, 0.05f, 0.5f},
        {0.0f, 15.0f, 0.0f});
    return m;
}

// Takes no draws, so igloos all have the same shape and do not shift the props built after them.
Mesh Igloo(RandomSource&) {
    Mesh m("Igloo");
    Add(m, ArtShapes::Dome(4.0f, 90.0f, kSnow, 14, 6), glm::vec3(0.0f));
    Add(m, ArtShapes::Arc(4.02f, 0.08f, 0.0f, 360.0f, ArtColor::Hex(0xC8DBF5), 24, 4), {0.0f, 1.4f, 0.0f});
    Add(m, ArtShapes::Arc(3.3f, 0.08f, 0.0f, 360.0f, ArtColor::Hex(0xC8DBF5), 24, 4), {0.0f, 2.6f, 0.0f});
    // Laid along z, the entrance runs from 2.8 to 5.2, so its inner end is hidden inside the dome.
    Add(m, ArtShapes::Cylinder(1.4f, 2.4f, kSnow, 10, false), {0.0f, 1.0f, 4.0f}, {90.0f, 0.0f, 0.0f});
    // Reaches z = 5.25, just past the mouth at 5.2, so the dark opening is not hidden by the
    // tunnel.
    Add(m, ArtShapes::Blob({2.0f, 2.2f, 0.2f}, ArtColor::Hex(0x3A4A6A), 10, 5), {0.0f, 1.0f, 5.15f});
    return m;
}

// Three balls that sink into each other, so no gaps show: they span -0.2 to 2.8, 2.1 to 4.3 and
// 3.8 to 5.4. Only the scarf's colour varies.
Mesh Snowman(RandomSource& r) {
    Mesh m("Snowman");
    Add(m, ArtShapes::Sphere(1.5f, kSnow, 10, 6), {0.0f, 1.3f, 0.0f});
    Add(m, ArtShapes::Sphere(1.1f, kSnow, 10, 6), {0.0f, 3.2f, 0.0f});
    Add(m, ArtShapes::Sphere(0.8f, kSnow, 10, 6), {0.0f, 4.6f, 0.0f});
    // Points along +z with its base at 0.7, inside the head's radius of 0.8, so no gap shows
    // behind it.
    Add(m, ArtShapes::Cone(0.15f, 0.8f, ArtColor::Hex(0xFF8A1C), 6), {0.0f, 4.6f, 1.1f}, {90.0f, 0.0f, 0.0f});
    for (const float side : {-1.0f, 1.0f}) {
        // The eye's middle lies about 0.78 from the centre of the head, just inside the surface,
        // so a bit less than half of it shows.
        Add(m, ArtShapes::Sphere(0.1f, ArtColor::Hex(0x222222), 5, 3), {side * 0.28f, 4.85f, 0.68f});
    }
    const glm::vec4 scarf = Pick(r, {0xE8262B, 0x2A8CF0, 0x2ECC71});
    Add(m, ArtShapes::Ring(0.78f, 0.16f, scarf, 14, 5), {0.0f, 4.0f, 0.0f});
    Add(m, ArtShapes::Cylinder(0.55f, 0.9f, ArtColor::Hex(0x2A2A36), 10), {0.0f, 5.6f, 0.0f});
    Add(m, ArtShapes::Cylinder(0.85f, 0.1f, ArtColor::Hex(0x2A2A36), 10), {0.0f, 5.15f, 0.0f});
    return m;
}

// The tower, cap, door and window only. The sails are left out because they have to turn;
// SceneryArt::Build hangs them at WindmillHub.
Mesh Windmill(RandomSource& r) {
    Mesh m("Windmill");
    const glm::vec4 wall = Pick(r, {0xFFF4D6, 0xFFFFFF});
    Add(m, ArtShapes::Frustum(3.0f, 2.0f, 11.0f, wall, 10), {0.0f, 5.5f, 0.0f});
    // The cap is 3 high and centred at 12.5, so it starts at 11, the top of the tower.
    Add(m, ArtShapes::Cone(2.6f, 3.0f, ArtColor::Hex(0xE8403A), 10), {0.0f, 12.5f, 0.0f});
    Add(m, MeshBuilder::Box({1.4f, 2.4f, 0.2f}, ArtColor::Hex(0x8A5A34)), {0.0f, 1.2f, 2.95f});
    // The tower narrows from 3 to 2 over its 11 of height, so at 6 it is about 2.45 wide from the
    // middle. The window at 2.5 follows that, while the door lower down sits at 2.95.
    Add(m, MeshBuilder::Box({1.0f, 1.0f, 0.2f}, kDarkWindow), {0.0f, 6.0f, 2.5f});
    return m;
}

// Three tiers whose radii and heights meet exactly: 24 to 20 up to 12, 20 to 18 up to 22, and 18
// to 15 up to 30. Changing one tier means changing the next. The different shades make them look
// like bands of rock.
Mesh Mesa(RandomSource& r) {
    Mesh m("Mesa");
    const float size = Vary(r, 1.0f, 0.25f);
    const glm::vec4 rock = Pick(r, {0xD9733E, 0xC9623A, 0xE0894A});
    Add(m, ArtShapes::Frustum(24.0f * size, 20.0f * size, 12.0f * size, rock, 12), {0.0f, 6.0f * size, 0.0f});
    Add(m, ArtShapes::Frustum(20.0f * size, 18.0f * size, 10.0f * size, ArtColor::Shade(rock, 1.15f), 12),
        {0.0f, 17.0f * size, 0.0f});
    Add(m, ArtShapes::Frustum(18.0f * size, 15.0f * size, 8.0f * size, ArtColor::Shade(rock, 0.92f), 12),
        {0.0f, 26.0f * size, 0.0f});
    return m;
}

// All lengths are multiplied by one size, so cap, stem and spots keep fitting together.
Mesh Toadstool(RandomSource& r) {
    Mesh m("Toadstool");
    const float size = Vary(r, 1.0f, 0.3f);
    Add(m, ArtShapes::Frustum(1.1f * size, 0.8f * size, 4.0f * size, ArtColor::Hex(0xFFF4E0), 10, false),
        {0.0f, 2.0f * size, 0.0f});
    const glm::vec4 cap = Pick(r, {0xE8262B, 0xFF8A1C, 0xB84CFF});
    // Set at 3.6 on a stem that is 4.0 high, so the stem ends inside the cap.
    Add(m, ArtShapes::Dome(3.4f * size, 80.0f, cap, 10, 4), {0.0f, 3.6f * size, 0.0f}, glm::vec3(0.0f), {1.0f, 0.7f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
        // The five spots are placed at a height worked out for the cap's curve 2.2 from the
        // middle; a cap of another shape needs new numbers here.
        Add(m, ArtShapes::Blob(glm::vec3(0.9f, 0.3f, 0.9f) * size, kWhite, 6, 3),
            {std::cos(a) * 2.2f * size, 5.3f * size, std::sin(a) * 2.2f * size});
    }
    Add(m, ArtShapes::Blob(glm::vec3(1.0f, 0.3f, 1.0f) * size, kWhite, 6, 3), {0.0f, 6.0f * size, 0.0f});
    return m;
}

// Lies along x with its centre one radius up, so it rests on y = 0. The pale discs close off its
// ends.
Mesh Log(RandomSource& r) {
    Mesh m("Log");
    const float length = Vary(r, 6.0f, 0.2f);
    Add(m, ArtShapes::Cylinder(0.9f, length, kTrunk, 10, false), {0.0f, 0.9f, 0.0f}, {0.0f, 0.0f, 90.0f});
    for (const float side : {-1.0f, 1.0f}) {
        Add(m, ArtShapes::Cylinder(0.9f, 0.05f, ArtColor::Hex(0xE8C38A), 10), {side * 0.5f * length, 0.9f, 0.0f},
            {0.0f, 0.0f, 90.0f});
    }
    Add(m, ArtShapes::Blob({0.8f, 0.4f, 0.8f}, ArtColor::Hex(0x5ED14A), 6, 3), {0.8f, 1.75f, 0.0f});
    return m;
}

// A box whose height follows from its floors: 4 floors give 4 * 3.4 + 1 = 14.6.
Mesh Building(RandomSource& r) {
    Mesh m("Building");
    const float width = r.Range(9.0f, 14.0f);
    const float depth = r.Range(9.0f, 14.0f);
    const int floors = r.Range(3, 10);
    const float floorHeight = 3.4f;
    const float height = floorHeight * static_cast<float>(floors) + 1.0f;
    const glm::vec4 wall = Pick(r, {0xFFB86B, 0x7EC8F5, 0xFF8FA0, 0xB8E07A, 0xFFE06B, 0xC9A8F5, 0xF5F0E6});
    Add(m, MeshBuilder::Box({width, height, depth}, wall), {0.0f, 0.5f * height, 0.0f});
    // Centred on the roof's edge and wider than the walls by 0.3 on each side, so it reads as a
    // ledge.
    Add(m, MeshBuilder::Box({width + 0.6f, 0.8f, depth + 0.6f}, ArtColor::Shade(wall, 0.8f)), {0.0f, height, 0.0f});
    // A band of windows on every other floor, all round.
    const glm::vec4 glass = Pick(r, {0x8CC8FF, 0xA8E0FF, 0x7FB0E8});
    for (int f = 0; f < floors; f += 2) {
        const float y = 2.0f + floorHeight * static_cast<float>(f);
        // One box slightly wider than the building makes the whole band, standing out 0.05 from
        // each wall. With 4 floors the bands are at 2.0 and 8.8.
        Add(m, MeshBuilder::Box({width + 0.1f, 1.3f, depth + 0.1f}, glass), {0.0f, y, 0.0f});
    }
    // About three in ten buildings get a tank with a pointed lid, which starts at height + 3.5,
    // where the tank ends.
    if (r.Value() < 0.3f) {
        Add(m, ArtShapes::Cylinder(1.6f, 3.0f, ArtColor::Hex(0xE8403A), 10), {width * 0.2f, height + 2.0f, 0.0f});
        Add(m, ArtShapes::Cone(1.8f, 1.4f, ArtColor::Hex(0xE8403A), 10), {width * 0.2f, height + 4.2f, 0.0f});
    }
    return m;
}

// Takes no draws. The arm points along +z and ends at 1.5, where the lamp hangs.
Mesh StreetLamp(RandomSource&) {
    Mesh m("StreetLamp");
    Add(m, ArtShapes::Cylinder(0.18f, 7.0f, ArtColor::Hex(0x3A4A6A), 6, false), {0.0f, 3.5f, 0.0f});
    Add(m, ArtShapes::Cylinder(0.12f, 1.6f, ArtColor::Hex(0x3A4A6A), 6, false), {0.0f, 7.0f, 0.7f}, {90.0f, 0.0f, 0.0f});
    Add(m, ArtShapes::Sphere(0.55f, ArtColor::Hex(0xFFF3A0), 8, 5), {0.0f, 6.8f, 1.5f});
    return m;
}

Mesh Mountain(RandomSource& r) {
    Mesh m("Mountain");
    const float size = Vary(r, 1.0f, 0.3f);
    const glm::vec4 rock = Pick(r, {0x7E9ABF, 0x8FA5C8, 0x9CB0A0});
    Add(m, ArtShapes::Cone(55.0f * size, 70.0f * size, rock, 9), {0.0f, 35.0f * size, 0.0f});
    // The snow cone has the same slope as the rock (28 / 22 equals 70 / 55) but sits 0.3 higher,
    // so it lies just outside the rock and the two surfaces do not flicker through each other.
    Add(m, ArtShapes::Cone(22.0f * size, 28.0f * size, kSnow, 9), {0.0f, 56.3f * size, 0.0f});
    return m;
}

// Puffs sit 6 apart in a row and are at least 5 in radius, so they run together into one shape.
Mesh Cloud(RandomSource& r) {
    Mesh m("Cloud");
    const int puffs = r.Range(4, 7);
    for (int i = 0; i < puffs; ++i) {
        const float size = r.Range(5.0f, 9.0f);
        Add(m, ArtShapes::Sphere(size, kWhite, 7, 4),
            {(static_cast<float>(i) - 0.5f * static_cast<float>(puffs)) * 6.0f, r.Range(0.0f, 3.0f), r.Range(-3.0f, 3.0f)},
            glm::vec3(0.0f), {1.0f, 0.7f, 1.0f});
    }
    return m;
}

}  // namespace

// Reach on the ground at scale 1, used to keep props off the road and apart from each other. It is
// not measured from the mesh, so a builder that grows needs its number changed here. Spacing in
// SceneryArt expects no scaled radius above 80, which the mountain already nears with 60 * 1.3 =
// 78.
float SceneryProps::Radius(PropKind kind) {
    switch (kind) {
        case PropKind::RoundTree: return 4.5f;
        case PropKind::PineTree:
        case PropKind::SnowPine: return 4.2f;
        case PropKind::PalmTree: return 4.0f;
        case PropKind::Cactus: return 3.0f;
        case PropKind::Bush: return 3.0f;
        case PropKind::FlowerPatch: return 3.0f;
        case PropKind::Rock: return 4.5f;
        case PropKind::Cottage: return 6.5f;
        case PropKind::BeachHut: return 3.5f;
        case PropKind::Umbrella: return 4.0f;
        case PropKind::Igloo: return 5.5f;
        case PropKind::Snowman: return 2.0f;
        case PropKind::Windmill: return 6.0f;
        case PropKind::Mesa: return 26.0f;
        case PropKind::Toadstool: return 4.0f;
        case PropKind::Log: return 4.0f;
        // A block of the largest size, 14 by 14, reaches 9.9 at its corners.
        case PropKind::Building: return 10.0f;
        case PropKind::StreetLamp: return 1.5f;
        case PropKind::Mountain: return 60.0f;
        case PropKind::Cloud: return 25.0f;
    }
    // For a value outside the list. Having no default case lets the compiler warn when a new kind
    // is not handled.
    return 4.0f;
}

// Makes a new mesh on each call, which is how two props of one kind come to differ. A value
// outside the list gives an empty mesh.
engine::Mesh SceneryProps::Build(PropKind kind, RandomSource& random) {
    switch (kind) {
        case PropKind::RoundTree: return RoundTree(random);
        case PropKind::PineTree: return PineTree(random, false);
        case PropKind::SnowPine: return PineTree(random, true);
        case PropKind::PalmTree: return PalmTree(random);
        case PropKind::Cactus: return Cactus(random);
        case PropKind::Bush: return Bush(random);
        case PropKind::FlowerPatch: return FlowerPatch(random);
        case PropKind::Rock: return Rock(random);
        case PropKind::Cottage: return Cottage(random);
        case PropKind::BeachHut: return BeachHut(random);
        case PropKind::Umbrella: return Umbrella(random);
        case PropKind::Igloo: return Igloo(random);
        case PropKind::Snowman: return Snowman(random);
        case PropKind::Windmill: return Windmill(random);
        case PropKind::Mesa: return Mesa(random);
        case PropKind::Toadstool: return Toadstool(random);
        case PropKind::Log: return Log(random);
        case PropKind::Building: return Building(random);
        case PropKind::StreetLamp: return StreetLamp(random);
        case PropKind::Mountain: return Mountain(random);
        case PropKind::Cloud: return Cloud(random);
    }
    return {};
}

// In front of the tower, whose radius at this height is about 2.1, so the turning sails do not cut
// into it.
glm::vec3 SceneryProps::WindmillHub() { return {0.0f, 10.0f, 3.0f}; }

// Built round the origin in the x-y plane, so a turn about z spins it on its hub. It takes no
// random source, which lets all windmills share one mesh.
engine::Mesh SceneryProps::WindmillSails() {
    Mesh m("WindmillSails");
    ModelKit::Add(m, ArtShapes::Sphere(0.7f, ArtColor::Hex(0x8A5A34), 8, 5), glm::vec3(0.0f));
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * static_cast<float>(i);
        const glm::vec3 out(std::cos(glm::radians(a)), std::sin(glm::radians(a)), 0.0f);
        // The beam is 7.5 long and centred 3.75 out, so it starts at the hub. Its tip comes down
        // to 2.5 above the foot of the windmill.
        ModelKit::Add(m, MeshBuilder::Box({7.5f, 0.3f, 0.3f}, ArtColor::Hex(0x8A5A34)), out * 3.75f, {0.0f, 0.0f, a});
        // The white sheet covers 1.2 to 7.2 of the beam and is moved forward, so its front lies
        // just ahead of the wood.
        ModelKit::Add(m, MeshBuilder::Box({6.0f, 1.8f, 0.12f}, ArtColor::Hex(0xFFFFFF)), out * 4.2f + glm::vec3(0, 0, 0.1f),
                      {0.0f, 0.0f, a});
    }
    return m;
}
