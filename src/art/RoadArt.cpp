/*
 * Turns a closed road shape into meshes: asphalt, kerbs, walls, decks, pillars and a start gate.
 * The shape is first sampled into evenly spaced cross sections, and strips are then stretched
 * between neighbouring sections, the last joining back to the first. Sections are grouped into
 * chunks, each a mesh of its own, and whether a section is raised above the ground decides between
 * a deck on pillars and a wall skirt. The object builder keeps the finished chunks by model name
 * and hangs them under a new root on each call.
 */
#include "art/RoadArt.h"

#include "art/ArtColor.h"
#include "art/ArtShapes.h"
#include "art/GroundShape.h"
#include "art/MeshWriter.h"
#include "art/ModelKit.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/StaticBatch.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <map>

namespace {

using engine::Mesh;

const glm::vec4 kAsphalt = ArtColor::Hex(0x5E6680);
const glm::vec4 kLine = ArtColor::Hex(0xF6F6F2);
const glm::vec4 kKerbRed = ArtColor::Hex(0xE8262B);
const glm::vec4 kKerbWhite = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kVerge = ArtColor::Hex(0xCDD2DA);
const glm::vec4 kWallTop = ArtColor::Hex(0xFFFFFF);
const glm::vec4 kWallOutside = ArtColor::Hex(0xBCC3D0);
const glm::vec4 kDeck = ArtColor::Hex(0x8C93A6);
const glm::vec4 kPillar = ArtColor::Hex(0xDCE0E8);
const glm::vec4 kBlocks[4] = {ArtColor::Hex(0x2A8CF0), ArtColor::Hex(0xFFC81E), ArtColor::Hex(0x2ECC71),
                              ArtColor::Hex(0xFF6B3D)};
// Offsets from the centre line, mirrored to both sides: the lines lie 6 apart, and the middle lane
// runs from -3 to 3.
constexpr float kLaneLines[3] = {3.0f, 9.0f, 15.0f};
constexpr float kLineHalfWidth = 0.22f;
// Paint floats slightly above the asphalt, since two surfaces at the same height would flicker.
constexpr float kPaintLift = 0.03f;
// A road this far above the ground beside it needs a deck and pillars. On the steepest slopes
// the ground beside the road lies up to about 2 under it, which the walls' skirts cover.
constexpr float kRaisedAbove = 2.5f;
constexpr float kDeckDepth = 1.2f;
// Must stay larger than kRaisedAbove: a section counted as not raised can have ground 2.5 below
// it, and the skirt still has to reach into it.
constexpr float kSkirtDepth = 3.0f;
constexpr float kPillarSpacing = 20.0f;
constexpr float kPillarOffset = 17.0f;
constexpr float kPillarHalfWidth = 0.9f;

// One slice across the road at distance len. left is a unit vector, so offsets along it are true
// distances.
struct Section {
    float len;
    glm::vec3 centre;
    glm::vec3 left;
    bool raised;
};

// Good for one Run, which moves the result out. The shape is held by reference and must outlive
// the builder.
class Builder {
public:
    Builder(const RoadShape& shape) : shape_(shape), road_(shape), ground_(road_) {}

    RoadArt::Meshes Run() {
        MakeSections();
        const int count = static_cast<int>(sections_.size());
        // At least one section per chunk, or the loop below would never advance.
        const int perChunk = std::max(static_cast<int>(RoadArt::kChunkLength / RoadArt::kSectionLength), 1);
        for (int first = 0; first < count; first += perChunk) {
            Mesh mesh("RoadChunk");
            MeshWriter writer(mesh);
            // The last section of a chunk reaches to the first of the next, so chunks meet without
            // a gap.
            for (int k = first; k < std::min(first + perChunk, count); ++k) {
                AddSection(writer, k);
            }
            if (first == 0) {
                AddStart(mesh);
            }
            AddPillars(mesh, first, std::min(first + perChunk, count));
            writer.Finish();
            result_.chunks.push_back(ModelKit::Share(std::move(mesh)));
        }
        return std::move(result_);
    }

private:
    void MakeSections() {
        // Rounding up and then dividing the length evenly avoids a short leftover piece at the
        // seam. With a section length of 10, a road of 95 would get 10 sections 9.5 apart.
        const int count = std::max(static_cast<int>(std::ceil(shape_.length() / RoadArt::kSectionLength)), 3);
        sections_.reserve(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            Section s;
            s.len = shape_.length() * static_cast<float>(k) / static_cast<float>(count);
            s.centre = shape_.PointAt(s.len, 0.0f);
            // Averaged over a little stretch, so the edges stay smooth where segments meet.
            const glm::vec3 left = shape_.LeftAt(s.len - 0.5f) + shape_.LeftAt(s.len + 0.5f);
            // Two opposite directions cancel out, and normalizing a zero vector would give NaN, so
            // a fixed direction stands in.
            s.left = glm::length(left) > 1e-6f ? glm::normalize(left) : glm::vec3(-1.0f, 0.0f, 0.0f);
            // The lowest ground under the centre and both asphalt edges counts, so a drop on one
            // side is enough. With the centre at 10 and ground at 9, 8.5 and 7, the gap is 3 and
            // the section is raised.
            float ground = ground_.HeightAt(s.centre.x, s.centre.z);
            for (const float side : {-1.0f, 1.0f}) {
                const glm::vec3 edge = s.centre + s.left * (side * RoadArt::kAsphaltHalfWidth);
                ground = std::min(ground, ground_.HeightAt(edge.x, edge.z));
            }
            s.raised = s.centre.y - ground > kRaisedAbove;
            if (s.raised) {
                result_.raisedAt.push_back(s.len);
            }
            sections_.push_back(s);
        }
    }

    // Wraps past the end, which closes the loop. k must not be negative, because the cast would
    // turn it into a huge index.
    const Section& At(int k) const { return sections_[static_cast<size_t>(k) % sections_.size()]; }
    static glm::vec3 P(const Section& s, float offset, float y) { return s.centre + s.left * offset + glm::vec3(0, y, 0); }

    // A piece between sections k and k + 1 across offsets o0 … o1 at heights y0 … y1.
    void Strip(MeshWriter& w, int k, float o0, float y0, float o1, float y1, const glm::vec3& outwards,
               const glm::vec4& color) const {
        // Each end uses its own section's left, so neighbouring strips share their corners
        // exactly, also in bends.
        const Section& a = At(k);
        const Section& b = At(k + 1);
        w.FacingQuad(P(a, o0, y0), P(a, o1, y1), P(b, o1, y1), P(b, o0, y0), outwards, color);
    }

    void AddSection(MeshWriter& w, int k) {
        const Section& s = At(k);
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        const float h = RoadArt::kAsphaltHalfWidth;
        Strip(w, k, -h, 0.0f, h, 0.0f, up, kAsphalt);
        // Painting every second section makes the lines dashed.
        if (k % 2 == 0) {
            for (const float line : kLaneLines) {
                for (const float side : {-1.0f, 1.0f}) {
                    const float c = side * line;
                    Strip(w, k, c - kLineHalfWidth, kPaintLift, c + kLineHalfWidth, kPaintLift, up, kLine);
                }
            }
        }
        // The flag of section k holds for the whole piece up to k + 1, so the wall's depth changes
        // in a step where a deck begins or ends.
        const float bottom = s.raised ? -kDeckDepth : -kSkirtDepth;
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 inwards = -side * s.left;
            const glm::vec3 outwards = side * s.left;
            const glm::vec4& kerb = k % 2 == 0 ? kKerbRed : kKerbWhite;
            // The wall colour changes every two sections: 0 and 1 are blue, 2 and 3 yellow, and
            // from 8 it starts over.
            const glm::vec4& block = kBlocks[(k / 2) % 4];
            // From here the strips walk outwards: kerb face, kerb top, verge, wall face, wall top,
            // outer side. Each starts where the one before ended, so a changed offset or height
            // must be changed in both.
            Strip(w, k, side * h, 0.0f, side * h, RoadArt::kKerbHeight, inwards, kerb);
            Strip(w, k, side * h, RoadArt::kKerbHeight, side * RoadArt::kKerbOuter, RoadArt::kKerbHeight, up, kerb);
            Strip(w, k, side * RoadArt::kKerbOuter, RoadArt::kKerbHeight, side * RoadArt::kWallInner, RoadArt::kKerbHeight,
                  up, kVerge);
            Strip(w, k, side * RoadArt::kWallInner, RoadArt::kKerbHeight, side * RoadArt::kWallInner, RoadArt::kWallHeight,
                  inwards, block);
            Strip(w, k, side * RoadArt::kWallInner, RoadArt::kWallHeight, side * RoadArt::kWallOuter, RoadArt::kWallHeight,
                  up, kWallTop);
            Strip(w, k, side * RoadArt::kWallOuter, RoadArt::kWallHeight, side * RoadArt::kWallOuter, bottom, outwards,
                  s.raised ? kDeck : kWallOutside);
        }
        if (s.raised) {
            Strip(w, k, -RoadArt::kWallOuter, -kDeckDepth, RoadArt::kWallOuter, -kDeckDepth, -up, kDeck);
        }
    }

    void AddStart(Mesh& mesh) {
        MeshWriter w(mesh);
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        // Two rows of chequers across the asphalt.
        const int columns = 20;
        const float width = 2.0f * RoadArt::kAsphaltHalfWidth / static_cast<float>(columns);
        for (int row = 0; row < 2; ++row) {
            const float l0 = 2.0f * static_cast<float>(row);
            const float l1 = l0 + 2.0f;
            for (int c = 0; c < columns; ++c) {
                const float o0 = -RoadArt::kAsphaltHalfWidth + width * static_cast<float>(c);
                const float o1 = o0 + width;
                const glm::vec4& color = (row + c) % 2 == 0 ? kLine : ArtColor::Hex(0x222630);
                // Higher than the lane paint, which also runs through this first section.
                const glm::vec3 lift(0.0f, kPaintLift * 1.5f, 0.0f);
                w.FacingQuad(shape_.PointAt(l0, o0) + lift, shape_.PointAt(l0, o1) + lift, shape_.PointAt(l1, o1) + lift,
                             shape_.PointAt(l1, o0) + lift, up, color);
            }
        }
        // The start gate: two posts outside the walls and a chequered banner across, high enough
        // for the chase camera to pass under. Where another stretch of road passes overhead (the
        // bridge of a figure of eight) that is the landmark instead.
        const Section& s = At(0);
        // The gate alone is left out here; the chequers are already in the mesh. The test takes x
        // and z without a height, so a stretch running alongside counts as well.
        if (road_.NearOtherStretch(s.centre.x, s.centre.z, 60.0f, s.len)) {
            return;
        }
        // left turned a quarter round in the ground plane: a left of (-1, 0, 0) gives forward (0,
        // 0, 1) and a yaw of 0.
        const glm::vec3 forward(s.left.z, 0.0f, -s.left.x);
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        const float postOffset = RoadArt::kWallOuter + 1.8f;
        const float bannerHeight = 14.0f;
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 base = P(s, side * postOffset, 0.0f);
            // The post is 15.5 tall and centred at 6.75, so it runs from 1 below the road to 14.5
            // above it.
            ModelKit::Add(mesh, ArtShapes::Cylinder(0.8f, bannerHeight + 1.5f, kBlocks[0], 12),
                          base + glm::vec3(0.0f, 0.5f * (bannerHeight + 1.5f) - 1.0f, 0.0f));
            // Balloons on the posts.
            for (int b = 0; b < 3; ++b) {
                const float a = glm::two_pi<float>() * static_cast<float>(b) / 3.0f;
                ModelKit::Add(mesh, ArtShapes::Sphere(0.75f, kBlocks[(b + 1) % 4], 10, 6),
                              base + glm::vec3(0.7f * std::cos(a), bannerHeight + 1.3f + 0.3f * static_cast<float>(b % 2),
                                               0.7f * std::sin(a)));
            }
        }
        const glm::vec3 middle = P(s, 0.0f, bannerHeight);
        const float span = 2.0f * postOffset;
        ModelKit::Add(mesh, ArtShapes::RoundedBox({span, 2.4f, 0.8f}, 0.3f, kBlocks[1]), middle,
                      {0.0f, yaw, 0.0f});
        const int squares = 22;
        for (int row = 0; row < 2; ++row) {
            for (int c = 0; c < squares; ++c) {
                // Only the dark squares are built; the banner's own colour shows between them.
                if ((row + c) % 2 != 0) {
                    continue;
                }
                const float o = -0.5f * span + span * (static_cast<float>(c) + 0.5f) / static_cast<float>(squares);
                for (const float face : {-1.0f, 1.0f}) {
                    ModelKit::Add(mesh,
                                  engine::MeshBuilder::Box({span / static_cast<float>(squares), 0.8f, 0.05f},
                                                           ArtColor::Hex(0x222630)),
                                  P(s, o, bannerHeight + 0.4f - 0.8f * static_cast<float>(row)) + forward * (face * 0.42f),
                                  {0.0f, yaw, 0.0f});
                }
            }
        }
    }

    void AddPillars(Mesh& mesh, int first, int last) {
        const int every = std::max(static_cast<int>(kPillarSpacing / RoadArt::kSectionLength), 1);
        for (int k = first; k < last; ++k) {
            const Section& s = At(k);
            // Pillars along a deck, and always at both ends of it.
            const bool end = !At(k + static_cast<int>(sections_.size()) - 1).raised || !At(k + 1).raised;
            if (!s.raised || (k % every != 0 && !end)) {
                continue;
            }
            const glm::vec3 forward(s.left.z, 0.0f, -s.left.x);
            const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
            const float deckBottom = s.centre.y - kDeckDepth;
            bool placed = false;
            for (const float side : {-1.0f, 1.0f}) {
                const glm::vec3 at = P(s, side * kPillarOffset, 0.0f);
                // Never onto another stretch of road below.
                if (road_.NearOtherStretch(at.x, at.z, RoadArt::kWallOuter + kPillarHalfWidth + 0.3f, s.len)) {
                    continue;
                }
                // The foot is sunk 0.5 into the ground. With the deck's underside at 8.8 and
                // ground at 6, the pillar is 3.3 tall; with ground at 9 it would be 0.3, and none
                // is built.
                const float ground = ground_.HeightAt(at.x, at.z) - 0.5f;
                const float height = deckBottom - ground;
                if (height < 0.5f) {
                    continue;
                }
                ModelKit::Add(mesh,
                              ArtShapes::RoundedBox({2.0f * kPillarHalfWidth, height, 2.0f * kPillarHalfWidth},
                                                              0.3f, kPillar),
                              {at.x, ground + 0.5f * height, at.z}, {0.0f, yaw, 0.0f});
                ModelKit::Add(mesh, engine::MeshBuilder::Box({2.1f, 0.4f, 2.1f}, kBlocks[(k / every) % 4]),
                              {at.x, deckBottom - 0.6f, at.z}, {0.0f, yaw, 0.0f});
                result_.pillars.push_back({{at.x, deckBottom, at.z}, {at.x, ground, at.z}, s.len});
                placed = true;
            }
            if (placed) {
                // The beam's top touches the deck's underside, and its width of 35.8 reaches the
                // outer faces of both pillars. One placed pillar is enough to get it.
                ModelKit::Add(mesh,
                              engine::MeshBuilder::Box({2.0f * kPillarOffset + 1.8f, 0.9f, 1.6f}, kPillar),
                              P(s, 0.0f, -kDeckDepth - 0.45f), {0.0f, yaw, 0.0f});
            }
        }
    }

    const RoadShape& shape_;
    // Members are initialised in the order declared, and ground_ is built from road_, so road_
    // must stay above it.
    RoadProximity road_;
    GroundShape ground_;
    std::vector<Section> sections_;
    RoadArt::Meshes result_;
};

}  // namespace

RoadArt::Meshes RoadArt::BuildMeshes(const RoadShape& shape) {
    // Needed before sampling, which makes at least three sections whatever the length.
    if (shape.empty()) {
        return {};
    }
    return Builder(shape).Run();
}

engine::GameObject* RoadArt::Build(const std::string& modelName, const RoadShape& shape) {
    // Kept until the program ends and looked up by name alone, so a name must stand for one shape:
    // a later call with another shape gets the first one's meshes.
    static std::map<std::string, std::vector<std::shared_ptr<engine::Mesh>>> built;
    auto found = built.find(modelName);
    if (found == built.end()) {
        found = built.emplace(modelName, BuildMeshes(shape).chunks).first;
    }
    engine::GameObject* root = ModelKit::Root(modelName);
    int index = 0;
    for (const auto& chunk : found->second) {
        ModelKit::Part(root->transform(), "RoadPiece" + std::to_string(index++), chunk);
    }
    // Small patches, so the stretches behind the chase camera are left out.
    engine::StaticBatch::Combine(*root, 130.0f);
    return root;
}
