/*
 * Builds the looks of the road items from simple coloured shapes. Each builder hangs a "Model"
 * pivot under the parent, asks MeshCache for a mesh that is put together only on the first
 * request, and attaches it with ModelKit::Part. Shadows go on the parent and not on the pivot, so
 * they lie still while the model turns. The cache knows a mesh by its key alone, so a mesh whose
 * size or colours vary needs a key that varies with them. Coins and item boxes also hand simpler
 * looks to DistanceDetail.
 */
#include "art/ItemArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/ArtShapes.h"
#include "art/DistanceDetail.h"
#include "art/GroundShadow.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "art/RoadArt.h"
#include "art/Spinner.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using engine::Mesh;
using engine::MeshBuilder;

namespace {

const glm::vec4 kGold = ArtColor::Hex(0xFFC21E);
const glm::vec4 kGoldLight = ArtColor::Hex(0xFFE681);
const glm::vec4 kWhite = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kRainbow[6] = {ArtColor::Hex(0xFF4F5E), ArtColor::Hex(0xFF9F1C), ArtColor::Hex(0xFFE04A),
                               ArtColor::Hex(0x4CD964), ArtColor::Hex(0x3AA0FF), ArtColor::Hex(0xB84CFF)};

// Puts the Spinner on the pivot and not on the parent, so the parent and whatever else hangs on it
// keep their place and heading. The height lifts the pivot, and parts are then modelled round its
// origin.
engine::GameObject* Turning(engine::GameObject& parent, float height, float degreesPerSecond, float bob) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model", {0.0f, height, 0.0f});
    auto* spinner = model->AddComponent<Spinner>();
    spinner->degreesPerSecond = {0.0f, degreesPerSecond, 0.0f};
    spinner->bobHeight = bob;
    return model;
}

// All measures are shares of the radius, so coins of different sizes keep the same proportions.
Mesh CoinMesh(float radius, bool gem) {
    Mesh m("Coin");
    // Standing up, faces to the front and back.
    ModelKit::Add(m, ArtShapes::Cylinder(radius, 0.28f * radius, kGold, 20), glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
    // The rim is laid a little inside the edge, at 0.95 of the radius, and is 0.09 thick, so it
    // stands out past the disc as a raised border.
    ModelKit::Add(m, ArtShapes::Ring(radius * 0.95f, 0.09f * radius, kGoldLight, 24, 5), glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
    // The disc is 0.28 of the radius thick, so its faces lie 0.14 from the middle, and that is
    // where the gem or star is centred. With radius 1.1 that is 0.154 to each side.
    for (const float side : {-1.0f, 1.0f}) {
        if (gem) {
            ModelKit::Add(m, ArtShapes::Blob(glm::vec3(0.7f, 0.7f, 0.35f) * radius, ArtColor::Hex(0xFF2A5A), 10, 5),
                          {0.0f, 0.0f, side * 0.14f * radius});
        } else {
            ModelKit::Add(m, ArtShapes::Star(0.55f * radius, 0.24f * radius, 0.1f * radius, kGoldLight),
                          {0.0f, 0.0f, side * 0.14f * radius});
        }
    }
    return m;
}

// A coin down the road: the gold disc alone.
Mesh PlainCoinMesh(float radius) {
    Mesh m("PlainCoin");
    // Eight sides in place of twenty, with the same radius and thickness as CoinMesh, so the
    // outline hardly changes when one stands in for the other.
    ModelKit::Add(m, MeshBuilder::Cylinder(radius, 0.28f * radius, kGold, 8), glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
    return m;
}

// The name is both the part's name and the end of its cache keys, while radius and gem are not in
// the keys. Each name must therefore always come with the same radius and gem, or the second
// caller gets the first one's mesh.
engine::GameObject* AddCoin(engine::GameObject& parent, const char* name, float radius, bool gem, float height,
                            float degreesPerSecond, float bob) {
    engine::GameObject* model = Turning(parent, height, degreesPerSecond, bob);
    engine::MeshRenderer* coin =
        ModelKit::Part(model->transform(), name,
                       MeshCache::Get(std::string("Item/") + name, [radius, gem] { return CoinMesh(radius, gem); }),
                       glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    engine::MeshRenderer* shadow = GroundShadow::Add(parent.transform(), glm::vec2(radius * 1.45f));
    // The detail sits on the parent, which holds both the turning coin and the shadow that lies
    // outside the model.
    DistanceDetail& detail = DistanceDetail::On(parent);
    detail.SetPlain(*coin, MeshCache::Get(std::string("Item/Plain") + name, [radius] { return PlainCoinMesh(radius); }));
    detail.SetPlain(*shadow, nullptr);
    return model;
}

}  // namespace

// With radius 1.1 and its middle at 1.6, the coin's lower edge floats 0.5 above the parent's
// origin.
engine::GameObject* ItemArt::BuildCoin(engine::GameObject& parent) {
    return AddCoin(parent, "Coin", 1.1f, false, 1.6f, 180.0f, 0.0f);
}

// The lower edge hangs 0.6 above the origin (2.4 less 1.8), which leaves room for the bob of 0.25.
engine::GameObject* ItemArt::BuildBigCoin(engine::GameObject& parent) {
    return AddCoin(parent, "BigCoin", 1.8f, true, 2.4f, 140.0f, 0.25f);
}

// h is half the cube's edge, so the box is 3 wide. Its middle at 2.4 puts the underside at 0.9,
// well above the bob of 0.3.
engine::GameObject* ItemArt::BuildItemBox(engine::GameObject& parent) {
    engine::GameObject* model = Turning(parent, 2.4f, 70.0f, 0.3f);
    const float h = 1.5f;
    auto shell = MeshCache::Get("Item/BoxShell", [h] {
        Mesh m("BoxShell");
        // Each face its own colour of the rainbow.
        for (int face = 0; face < 6; ++face) {
            // Faces 0 to 3 go round the sides in quarter turns about y, and faces 4 and 5 tip a
            // quarter turn about x to close the top and bottom. Turning the offset (0, 0, -h) by
            // the same angles as the quad moves each face out to its own side.
            const glm::vec3 euler = face < 4 ? glm::vec3(0.0f, 90.0f * static_cast<float>(face), 0.0f)
                                             : glm::vec3(face == 4 ? -90.0f : 90.0f, 0.0f, 0.0f);
            ModelKit::Add(m, MeshBuilder::Quad({2.0f * h, 2.0f * h}, kRainbow[face]),
                          glm::vec3(ModelKit::Place(glm::vec3(0.0f), euler) * glm::vec4(0.0f, 0.0f, -h, 1.0f)), euler);
        }
        return m;
    });
    auto frame = MeshCache::Get("Item/BoxFrame", [h] {
        Mesh m("BoxFrame");
        const float t = 0.16f;
        // Twelve edge bars: three directions, and for each the four sign pairs of the other two
        // axes. For axis 0 the bar runs along x, a sets y and b sets z, and its size is 3.16 by
        // 0.16 by 0.16. The extra t in the length fills the corners.
        for (int axis = 0; axis < 3; ++axis) {
            for (const float a : {-h, h}) {
                for (const float b : {-h, h}) {
                    glm::vec3 at(0.0f);
                    glm::vec3 size(t);
                    at[(axis + 1) % 3] = a;
                    at[(axis + 2) % 3] = b;
                    size[axis] = 2.0f * h + t;
                    ModelKit::Add(m, MeshBuilder::Box(size, kWhite), at);
                }
            }
        }
        // Two marks back to back, the rear one turned by 180 degrees, so that the sign reads the
        // right way round from both sides and not mirrored.
        for (const float side : {-1.0f, 1.0f}) {
            ModelKit::Add(m, ArtShapes::QuestionMark(2.4f, ArtColor::Hex(0xFFF04A)), {0.0f, 0.05f, side * 0.2f},
                          {0.0f, side > 0.0f ? 0.0f : 180.0f, 0.0f});
        }
        return m;
    });
    engine::MeshRenderer* framePart =
        ModelKit::Part(model->transform(), "BoxFrame", frame, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    ModelKit::Part(model->transform(), "BoxShell", shell, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Glass());
    engine::MeshRenderer* shadow = GroundShadow::Add(parent.transform(), {3.2f, 3.2f});
    // Down the road the question marks are too small to read; the rainbow cube tells what it is.
    DistanceDetail& detail = DistanceDetail::On(parent);
    // The question marks are part of the frame's mesh, so they follow it. The shell is not handed
    // over and keeps its own mesh.
    detail.SetPlain(*framePart, nullptr);
    detail.SetPlain(*shadow, nullptr);
    return model;
}

// Lies flat and still, so it uses a plain pivot in place of Turning and gets no shadow.
engine::GameObject* ItemArt::BuildSpeedStrip(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model");
    auto pad = MeshCache::Get("Item/SpeedStrip", [] {
        Mesh m("SpeedStrip");
        // The box is 0.1 high and centred at 0.05, so its underside rests on the parent's origin
        // height.
        ModelKit::Add(m, ArtShapes::RoundedBox({7.0f, 0.1f, 9.0f}, 0.05f, ArtColor::Hex(0x1E6BFF)), {0.0f, 0.05f, 0.0f});
        ModelKit::Add(m, MeshBuilder::Box({7.2f, 0.08f, 0.3f}, kWhite), {0.0f, 0.06f, 4.6f});
        ModelKit::Add(m, MeshBuilder::Box({7.2f, 0.08f, 0.3f}, kWhite), {0.0f, 0.06f, -4.6f});
        // Three arrows at z = -2.6, 0 and 2.6, raised to 0.14 so that they show above the pad's
        // top at 0.1.
        for (int i = 0; i < 3; ++i) {
            ModelKit::Add(m, ArtShapes::Chevron(5.2f, 2.4f, 0.1f, ArtColor::Hex(0xFFE04A)),
                          {0.0f, 0.14f, -2.6f + 2.6f * static_cast<float>(i)});
        }
        return m;
    });
    ModelKit::Part(model->transform(), "SpeedStrip", pad, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    return model;
}

engine::GameObject* ItemArt::BuildGiftPack(engine::GameObject& parent) {
    engine::GameObject* model = Turning(parent, 1.4f, 90.0f, 0.2f);
    auto gift = MeshCache::Get("Item/GiftPack", [] {
        Mesh m("GiftPack");
        const glm::vec4 paper = ArtColor::Hex(0xFF5FA8);
        const glm::vec4 ribbon = ArtColor::Hex(0xFFE04A);
        ModelKit::Add(m, ArtShapes::RoundedBox({2.0f, 1.8f, 2.0f}, 0.12f, paper), glm::vec3(0.0f));
        // The two ribbons are 0.06 larger than the paper box, 0.03 on each side. With equal sizes
        // the surfaces would coincide and flicker.
        ModelKit::Add(m, MeshBuilder::Box({2.06f, 1.86f, 0.4f}, ribbon), glm::vec3(0.0f));
        ModelKit::Add(m, MeshBuilder::Box({0.4f, 1.86f, 2.06f}, ribbon), glm::vec3(0.0f));
        // The two loops of the bow mirror each other, 0.45 to each side and tilted by 25 degrees,
        // with a slightly darker knot between them.
        for (const float side : {-1.0f, 1.0f}) {
            ModelKit::Add(m, ArtShapes::Blob({0.9f, 0.6f, 0.4f}, ribbon, 8, 5), {side * 0.45f, 1.2f, 0.0f},
                          {0.0f, 0.0f, side * 25.0f});
        }
        ModelKit::Add(m, ArtShapes::Sphere(0.25f, ArtColor::Shade(ribbon, 0.9f), 8, 4), {0.0f, 1.1f, 0.0f});
        return m;
    });
    ModelKit::Part(model->transform(), "GiftPack", gift, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    GroundShadow::Add(parent.transform(), {2.4f, 2.4f});
    return model;
}

engine::GameObject* ItemArt::BuildColorEgg(engine::GameObject& parent) {
    engine::GameObject* model = Turning(parent, 1.6f, 60.0f, 0.25f);
    auto egg = MeshCache::Get("Item/ColorEgg", [] {
        Mesh m("ColorEgg");
        // A unit sphere stretched to half-axes 1.2, 1.6 and 1.2. The bands and spots below are
        // worked out from these numbers, so change them together.
        ModelKit::Add(m, ArtShapes::Sphere(1.0f, ArtColor::Hex(0x7FE0FF), 16, 10), glm::vec3(0.0f), glm::vec3(0.0f),
                      {1.2f, 1.6f, 1.2f});
        const float heights[3] = {-0.6f, 0.0f, 0.6f};
        const glm::vec4 bands[3] = {ArtColor::Hex(0xFF5FA8), ArtColor::Hex(0xFFE04A), ArtColor::Hex(0xB84CFF)};
        for (int i = 0; i < 3; ++i) {
            const float y = heights[i];
            // Radius of the egg at height y, from the ellipse equation, so each band hugs the
            // surface: 1.2 at the middle and about 1.11 at y = 0.6. The max keeps the root's
            // argument from going below zero for a height past the tip.
            const float r = 1.2f * std::sqrt(std::max(1.0f - (y / 1.6f) * (y / 1.6f), 0.0f));
            ModelKit::Add(m, ArtShapes::Ring(r, 0.1f, bands[i], 24, 5), {0.0f, y, 0.0f});
        }
        for (int i = 0; i < 6; ++i) {
            // Spots every 60 degrees, starting at 30, at heights between the bands. The surface is
            // about 1.18 out there, so centres at 1.15 leave nearly half of each ball showing.
            const float a = glm::radians(60.0f * static_cast<float>(i) + 30.0f);
            ModelKit::Add(m, ArtShapes::Sphere(0.13f, kWhite, 6, 3), {std::cos(a) * 1.15f, 0.3f, std::sin(a) * 1.15f});
            ModelKit::Add(m, ArtShapes::Sphere(0.13f, kWhite, 6, 3), {std::cos(a) * 1.15f, -0.3f, std::sin(a) * 1.15f});
        }
        return m;
    });
    ModelKit::Part(model->transform(), "ColorEgg", egg, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    GroundShadow::Add(parent.transform(), {2.0f, 2.0f});
    return model;
}

engine::GameObject* ItemArt::BuildGuideMarker(engine::GameObject& parent) {
    engine::GameObject* model = ModelKit::Pivot(parent.transform(), "Model");
    // The posts stand one unit outside the asphalt on each side, so the gate leaves the whole road
    // open.
    const float reach = RoadArt::kAsphaltHalfWidth + 1.0f;
    auto gate = MeshCache::Get("Item/GuideGate", [reach] {
        Mesh m("GuideGate");
        for (const float side : {-1.0f, 1.0f}) {
            // Six drums of height 1.4 stack without gaps from 0 to 8.4, and the gold ball on top
            // reaches down to 8.0, so it sits firmly on the last one.
            for (int i = 0; i < 6; ++i) {
                ModelKit::Add(m, ArtShapes::Cylinder(0.6f, 1.4f, kRainbow[i], 10, true),
                              {side * reach, 0.7f + 1.4f * static_cast<float>(i), 0.0f});
            }
            ModelKit::Add(m, ArtShapes::Sphere(0.9f, kGold, 10, 6), {side * reach, 8.9f, 0.0f});
        }
        // Each bar is 0.32 high and 0.32 below the one before, so the colours touch. The lowest
        // ends at 6.84, which is the clear height under the gate.
        for (int i = 0; i < 6; ++i) {
            ModelKit::Add(m, MeshBuilder::Box({2.0f * reach, 0.32f, 0.4f}, kRainbow[i]),
                          {0.0f, 8.6f - 0.32f * static_cast<float>(i), 0.0f});
        }
        // Arrows on the road pointing the way.
        for (int i = -2; i <= 2; ++i) {
            ModelKit::Add(m, ArtShapes::Chevron(3.2f, 2.0f, 0.06f, ArtColor::Hex(0xFFE04A)),
                          {8.0f * static_cast<float>(i), 0.06f, 2.5f});
        }
        return m;
    });
    ModelKit::Part(model->transform(), "GuideGate", gate, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Bright());
    // A mesh of its own because it is drawn with another material than the gate. It is raised by
    // 0.05 so that it does not coincide with the road surface. The reach is a constant, so the key
    // need not name it.
    auto line = MeshCache::Get("Item/GuideLine", [reach] {
        return MeshBuilder::Plane({2.0f * reach, 1.6f}, ArtColor::Hex(0xFFD84A, 0.8f));
    });
    ModelKit::Part(model->transform(), "GuideLine", line, {0.0f, 0.05f, 0.0f}, glm::vec3(0.0f), ArtMaterials::Glow());
    return model;
}
