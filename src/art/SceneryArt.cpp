/*
 * Turns a style, a road and a seed into a scenery model. Plan decides where things go: it sizes
 * the ground, sets the water level and drops props in three rings beside the road, keeping a
 * record of taken circles so they stay apart. Build takes that layout, works out the ground
 * heights again from the same seed, and merges ground and props into square patches, each with a
 * full mesh and a thinner one for far away. Random draws come in a fixed order, so an extra draw
 * changes whatever is drawn after it.
 */
#include "art/SceneryArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/DistanceDetail.h"
#include "art/MeshCache.h"
#include "art/MeshWriter.h"
#include "art/ModelKit.h"
#include "art/Noise.h"
#include "art/SceneryAtmosphere.h"
#include "art/SceneryProps.h"
#include "art/Spinner.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <map>
#include <unordered_map>

namespace {

// Rings beside the road, measured from its centre line: 30 to 90, 90 to 220 and 220 to 420. The
// first number has to stay above kRoadClearance (27), or placeRing could ask for a distance range
// whose ends are swapped.
constexpr float kNearFrom = 30.0f;
constexpr float kNearTo = 90.0f;
constexpr float kMidTo = 220.0f;
constexpr float kFarTo = 420.0f;
// Meshes are cut into patches this big, so the camera leaves out what is behind it.
constexpr float kPatch = 200.0f;
// A patch whose middle is this far from the camera (its near edge 60 to 200 closer) leaves its
// small things out.
constexpr float kPlainFrom = 260.0f;
// So large that a patch changes to its plain mesh but does not vanish.
constexpr float kNeverHidden = 1e9f;
// A prop that finds no free spot in this many tries is left out, so a crowded scenery gets fewer
// props than its style asks for.
constexpr int kTriesPerProp = 24;

// Picks a kind in proportion to its weight by walking down the list until the drawn amount is used
// up. With weights 3 and 1 a draw of 2.5 ends at the first kind, and 3.5 leaves 0.5 and ends at
// the second. The list must not be empty.
PropKind Choose(const std::vector<PropChoice>& choices, engine::RandomSource& random) {
    float total = 0.0f;
    for (const PropChoice& c : choices) {
        total += c.weight;
    }
    float pick = random.Range(0.0f, total);
    for (const PropChoice& c : choices) {
        pick -= c.weight;
        if (pick <= 0.0f) {
            return c.kind;
        }
    }
    // Reached when rounding leaves a sliver of pick after the last weight.
    return choices.back().kind;
}

// The props placed so far, by patch of ground, to keep them from overlapping.
class Spacing {
public:
    // Tells whether a circle touches none of the circles added so far. It looks only at nearby
    // cells, so the cost does not grow with the whole scenery.
    bool Fits(const glm::vec2& at, float radius) const {
        const int cx = static_cast<int>(std::floor(at.x / kCell));
        const int cz = static_cast<int>(std::floor(at.y / kCell));
        // A neighbour is filed under the cell of its middle, so the search must reach as far as
        // the largest neighbour could. A radius of 4.5 gives ceil(84.5 / 20) = 5 cells each way.
        const int reach = static_cast<int>(std::ceil((radius + kLargest) / kCell));
        for (int x = cx - reach; x <= cx + reach; ++x) {
            for (int z = cz - reach; z <= cz + reach; ++z) {
                const auto found = cells_.find(Key(x, z));
                if (found == cells_.end()) {
                    continue;
                }
                for (const glm::vec3& other : found->second) {
                    // x and y hold the ground position and z holds the radius. Circles that just
                    // touch still fit.
                    if (glm::distance(glm::vec2(other.x, other.y), at) < radius + other.z) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    void Add(const glm::vec2& at, float radius) {
        cells_[Key(static_cast<int>(std::floor(at.x / kCell)), static_cast<int>(std::floor(at.y / kCell)))].emplace_back(
            at, radius);
    }

private:
    static constexpr float kCell = 20.0f;
    // Upper bound for an added radius; a bigger one could be missed by Fits. The largest now is a
    // mountain at full scale, 60 * 1.3 = 78.
    static constexpr float kLargest = 80.0f;
    // The cast to unsigned stops a negative z from spreading its sign bits over the half that
    // holds x.
    static long long Key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
    std::unordered_map<long long, std::vector<glm::vec3>> cells_;
};

}  // namespace

// FNV-1a over the name's bytes, with the path and level then mixed in as whole numbers. Changing
// it gives existing levels a different scenery.
uint32_t SceneryArt::SeedFor(std::string_view sceneName, int pathId, int level) {
    uint32_t hash = 2166136261u;
    for (const char c : sceneName) {
        // Through uint8_t, so a character above 127 hashes the same whether char is signed or not.
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    hash = (hash ^ static_cast<uint32_t>(pathId)) * 16777619u;
    hash = (hash ^ static_cast<uint32_t>(level)) * 16777619u;
    return hash;
}

// The returned function holds copies of the few values it needs, so it may outlive the style and
// the road.
GroundShape::Base SceneryArt::GroundBase(const SceneryStyle& style, const RoadProximity& road, uint32_t seed) {
    const float level = road.averageHeight();
    const float hills = style.hillHeight;
    const bool sea = style.sea;
    return [level, hills, sea, seed](float x, float z) {
        const Noise noise(seed);
        const float n = noise.Layered(x / 230.0f, z / 230.0f, 3);
        if (sea) {
            // Mostly sea far from the road, with a few sandy islands.
            return level - 7.0f + hills * std::max(n + 0.15f, -0.2f);
        }
        // Noise of -1 gives level - 2 and noise of 1 gives level - 2 + hills, so valleys lie a
        // little below the road's average height and hills rise from there.
        return level - 2.0f + hills * (0.5f + 0.5f * n);
    };
}

// Draws everything from one random stream and one ground shape. Props stand on heights from the
// same GroundBase and seed that Build uses, which is what keeps them on the visible ground.
SceneryArt::Layout SceneryArt::Plan(const SceneryStyle& style, const RoadProximity& road, uint32_t seed) {
    Layout layout;
    // Without a road the plan uses a 300 by 300 square round the origin, which the margin widens
    // to 940 by 940.
    glm::vec2 low = road.samples().empty() ? glm::vec2(-150.0f) : road.minimum();
    glm::vec2 high = road.samples().empty() ? glm::vec2(150.0f) : road.maximum();
    low -= glm::vec2(kGroundMargin);
    high += glm::vec2(kGroundMargin);
    layout.groundOrigin = low;
    // Counts grid points, not cells, hence the one extra: 940 / 20 = 47 cells need 48 points.
    layout.columns = static_cast<int>(std::ceil((high.x - low.x) / kGroundCell)) + 1;
    layout.rows = static_cast<int>(std::ceil((high.y - low.y) / kGroundCell)) + 1;
    if (style.sea) {
        layout.waterLevel = road.averageHeight() - 1.6f;
        if (!road.samples().empty()) {
            float lowest = 1e9f;
            for (const auto& s : road.samples()) {
                lowest = std::min(lowest, s.point.y);
            }
            // Measured from the lowest point of the road, so the water stays under it where the
            // road dips below its average.
            layout.waterLevel = lowest - 1.6f;
        }
    }
    const GroundShape ground(road, GroundBase(style, road, seed));
    engine::RandomSource random(seed);
    Spacing spacing;
    const float roadLength = road.samples().empty() ? 1500.0f : road.shape().length();

    // Places one ring of props. The count is rounded down: 2.5 per 100 along 1500 gives 37. Kind
    // and scale are settled before the tries, so a big prop that does not fit is not swapped for a
    // smaller one.
    auto placeRing = [&](const std::vector<PropChoice>& choices, float per100, float from, float to) {
        if (choices.empty()) {
            return;
        }
        const int count = static_cast<int>(per100 * roadLength / 100.0f);
        for (int n = 0; n < count; ++n) {
            const PropKind kind = Choose(choices, random);
            const float scale = kind == PropKind::Mountain || kind == PropKind::Mesa ? random.Range(0.8f, 1.3f)
                                                                                     : random.Range(0.8f, 1.25f);
            const float radius = SceneryProps::Radius(kind) * scale;
            for (int attempt = 0; attempt < kTriesPerProp; ++attempt) {
                glm::vec2 at;
                if (road.samples().empty()) {
                    at = glm::vec2(random.Range(low.x, high.x), random.Range(low.y, high.y));
                } else {
                    const auto& sample =
                        road.samples()[static_cast<size_t>(random.Range(0, static_cast<int>(road.samples().size())))];
                    const glm::vec3 left = road.shape().LeftAt(sample.len);
                    const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
                    // Both ends move out with the prop's size. A mountain of radius 60 in the near
                    // ring gets 87 to 90, since its edge must stay 27 from the centre line and the
                    // far end is at least from + radius.
                    const float distance = random.Range(std::max(from, kRoadClearance + radius), std::max(to, from + radius));
                    at = glm::vec2(sample.point.x, sample.point.z) + glm::vec2(left.x, left.z) * (side * distance);
                }
                // The far ring reaches 420 but the ground ends 320 beyond the road's outline, so
                // some tries land outside it.
                if (at.x < low.x || at.y < low.y || at.x > high.x || at.y > high.y) {
                    continue;
                }
                // The distance above was taken from one sample only; another stretch of a winding
                // road may still pass close to this spot.
                if (!road.IsClear(at.x, at.y, kRoadClearance + radius) || !spacing.Fits(at, radius)) {
                    continue;
                }
                float height = ground.HeightAt(at.x, at.y);
                // Props other than rocks need ground at least 0.4 above the water. Without a sea
                // waterLevel stays at -1e9, so nothing is turned away here.
                if (height < layout.waterLevel + 0.4f && kind != PropKind::Rock) {
                    continue;
                }
                // Big props sink into the ground so slopes never show their bottom.
                height -= kind == PropKind::Mountain || kind == PropKind::Mesa ? 4.0f : 0.25f;
                Prop prop;
                prop.kind = kind;
                prop.position = {at.x, height, at.y};
                prop.yaw = random.Range(0.0f, 360.0f);
                prop.scale = scale;
                prop.radius = radius;
                layout.props.push_back(prop);
                spacing.Add(at, radius);
                break;
            }
        }
    };
    // The rings share one Spacing, so the near props claim their ground first and later rings fit
    // in around them.
    placeRing(style.nearProps, style.nearPer100, kNearFrom, kNearTo);
    placeRing(style.midProps, style.midPer100, kNearTo, kMidTo);
    placeRing(style.farProps, style.farPer100, kMidTo, kFarTo);
    // Clouds hang 95 to 140 above the road's average height and skip the spacing test. They keep
    // 100 in from the ground's edge, and the margins make the ground at least 640 wide, so the
    // range cannot turn inside out.
    const float sky = road.averageHeight() + 95.0f;
    for (int i = 0; i < style.clouds; ++i) {
        Prop cloud;
        cloud.kind = PropKind::Cloud;
        cloud.airborne = true;
        cloud.position = {random.Range(low.x + 100.0f, high.x - 100.0f), sky + random.Range(0.0f, 45.0f),
                          random.Range(low.y + 100.0f, high.y - 100.0f)};
        cloud.yaw = random.Range(0.0f, 360.0f);
        cloud.scale = random.Range(1.0f, 2.2f);
        cloud.radius = SceneryProps::Radius(PropKind::Cloud) * cloud.scale;
        layout.props.push_back(cloud);
    }
    return layout;
}

namespace {

// Lays colours over each other, so the order matters: near to far ground, then patches at up to 80
// percent, then hilltops, and wet sand last so it covers the rest at the waterline. A point 100
// from the road is an even mix of near and far.
glm::vec4 GroundColor(const SceneryStyle& style, const Noise& noise, float x, float z, float height, float roadDistance,
                      float level, float waterLevel) {
    const float far = glm::smoothstep(40.0f, 160.0f, roadDistance);
    glm::vec4 color = glm::mix(style.groundNear, style.groundFar, far);
    const float patch = noise.Layered(x / 40.0f, z / 40.0f, 2);
    color = glm::mix(color, style.groundPatch, glm::smoothstep(0.15f, 0.45f, patch) * 0.8f);
    const float top = glm::smoothstep(style.hillTopHeight, style.hillTopHeight + 6.0f, height - level);
    color = glm::mix(color, style.hillTop, top);
    if (style.sea) {
        // Wet sand at the water's edge.
        color = glm::mix(color, ArtColor::Shade(style.groundNear, 0.85f),
                         1.0f - glm::smoothstep(waterLevel + 0.2f, waterLevel + 1.5f, height));
    }
    return color;
}

// Builds grid points i0 to i1 and j0 to j1, both ends included, so neighbouring patches each own a
// copy of their shared edge and no gap opens between them.
engine::Mesh GroundPatch(const SceneryStyle& style, const GroundShape::Grid& grid, const SceneryArt::Layout& layout,
                         const Noise& noise, float level, int i0, int j0, int i1, int j1) {
    engine::Mesh mesh("Ground");
    MeshWriter w(mesh);
    const int width = i1 - i0 + 1;
    auto at = [&](int i, int j) { return static_cast<size_t>(j) * static_cast<size_t>(layout.columns) + static_cast<size_t>(i); };
    auto point = [&](int i, int j) {
        return glm::vec3(layout.groundOrigin.x + static_cast<float>(i) * SceneryArt::kGroundCell, grid.heights[at(i, j)],
                         layout.groundOrigin.y + static_cast<float>(j) * SceneryArt::kGroundCell);
    };
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const glm::vec3 p = point(i, j);
            // Slopes come from the neighbours in the whole grid, not just in this patch, so both
            // copies of an edge point get the same normal and no seam shows. At the grid's rim the
            // missing neighbour is replaced by the point itself.
            const glm::vec3 dx = point(std::min(i + 1, layout.columns - 1), j) - point(std::max(i - 1, 0), j);
            const glm::vec3 dz = point(i, std::min(j + 1, layout.rows - 1)) - point(i, std::max(j - 1, 0));
            const glm::vec3 normal = glm::normalize(glm::cross(dz, dx));
            w.Vertex(p, normal.y < 0.0f ? -normal : normal,
                     GroundColor(style, noise, p.x, p.z, p.y, grid.roadDistance[at(i, j)], level, layout.waterLevel));
        }
    }
    for (int j = 0; j < j1 - j0; ++j) {
        for (int i = 0; i < width - 1; ++i) {
            // Points are stored row by row. A full patch is 11 points wide, so its first quad
            // joins 0, 1, 12 and 11.
            const auto a = static_cast<uint32_t>(j * width + i);
            w.Quad(a, a + 1, a + 1 + static_cast<uint32_t>(width), a + static_cast<uint32_t>(width));
        }
    }
    w.Finish();
    return mesh;
}

// Small things that are not missed once they are far away.
bool IsSmall(PropKind kind) {
    switch (kind) {
        case PropKind::Bush:
        case PropKind::FlowerPatch:
        case PropKind::Rock:
        case PropKind::Umbrella:
        case PropKind::Snowman:
        case PropKind::Toadstool:
        case PropKind::Log:
        case PropKind::StreetLamp: return true;
        default: return false;
    }
}

// These are thinned out in the far mesh instead of being dropped. IsSmall is tested first, so a
// kind listed in both would be dropped altogether.
bool IsTree(PropKind kind) {
    switch (kind) {
        case PropKind::RoundTree:
        case PropKind::PineTree:
        case PropKind::SnowPine:
        case PropKind::PalmTree:
        case PropKind::Cactus: return true;
        default: return false;
    }
}

// A patch of ground with what stands on it: all of it, and what is kept far away (the big things
// and every other tree).
struct Patch {
    // Both meshes are stored relative to centre, where Build then places the renderer.
    engine::Mesh full{"Scenery"};
    engine::Mesh plain{"SceneryFar"};
    glm::vec3 centre{0.0f};
};

}  // namespace

engine::GameObject* SceneryArt::Build(std::string_view sceneName, const RoadShape& shape, uint32_t seed) {
    const SceneryStyle& style = SceneryStyle::ForName(sceneName);
    const RoadProximity road(shape);
    const Layout layout = Plan(style, road, seed);
    // Must get the same style, road and seed as Plan, or the props would float above or sink into
    // the ground.
    const GroundShape ground(road, GroundBase(style, road, seed));
    const GroundShape::Grid grid = ground.HeightGrid(layout.groundOrigin, kGroundCell, layout.columns, layout.rows);

    engine::GameObject* root = ModelKit::Root(std::string(sceneName));
    root->AddComponent<SceneryAtmosphere>(style);

    // Ground and props are merged by patch of ground, each patch placed at its middle, so from
    // far away it can leave its small things out.
    const Noise noise(seed ^ 0x5bd1e995u);
    const int step = static_cast<int>(kPatch / kGroundCell);
    // Rounds the cell count up to whole patches: 48 columns are 47 cells, and 46 / 10 + 1 gives 5
    // patches, the last one 7 cells wide.
    const int patchColumns = (layout.columns - 2) / step + 1;
    const auto patchIndex = [&](int i, int j) { return static_cast<long long>(j) * patchColumns + i; };
    std::map<long long, Patch> patches;
    for (int j0 = 0; j0 < layout.rows - 1; j0 += step) {
        for (int i0 = 0; i0 < layout.columns - 1; i0 += step) {
            const int i1 = std::min(i0 + step, layout.columns - 1);
            const int j1 = std::min(j0 + step, layout.rows - 1);
            Patch& patch = patches[patchIndex(i0 / step, j0 / step)];
            // The middle of a full-sized patch, even where the patch is cut short at the far edge
            // of the ground.
            patch.centre = {layout.groundOrigin.x + (static_cast<float>(i0) + 0.5f * static_cast<float>(step)) * kGroundCell,
                            road.averageHeight(),
                            layout.groundOrigin.y + (static_cast<float>(j0) + 0.5f * static_cast<float>(step)) * kGroundCell};
            const engine::Mesh groundMesh = GroundPatch(style, grid, layout, noise, road.averageHeight(), i0, j0, i1, j1);
            const glm::mat4 toPatch = ModelKit::Place(-patch.centre);
            engine::MeshBuilder::Append(patch.full, groundMesh, toPatch);
            // The ground goes into both meshes, so changing to the plain one leaves no hole.
            engine::MeshBuilder::Append(patch.plain, groundMesh, toPatch);
        }
    }
    if (style.sea) {
        const glm::vec2 size = glm::vec2(static_cast<float>(layout.columns), static_cast<float>(layout.rows)) * kGroundCell;
        // Larger than the ground, so water carries on past its edge: 48 columns give a sea 1536
        // wide round a ground of 940.
        auto sea = ModelKit::Share(engine::MeshBuilder::Plane(size * 1.6f, style.seaColor));
        ModelKit::Part(root->transform(), "Sea", sea,
                       {layout.groundOrigin.x + 0.5f * size.x, layout.waterLevel, layout.groundOrigin.y + 0.5f * size.y},
                       glm::vec3(0.0f), ArtMaterials::Water());
    }

    // Clouds on their own, unlit.
    engine::Mesh clouds("Clouds");
    // Shapes have a stream of their own, so changing how a prop is built does not move any prop.
    engine::RandomSource shapes(seed * 2654435761u + 7u);
    int trees = 0;
    for (const Prop& prop : layout.props) {
        const engine::Mesh mesh = SceneryProps::Build(prop.kind, shapes);
        const glm::mat4 place = ModelKit::Place(prop.position, {0.0f, prop.yaw, 0.0f}, glm::vec3(prop.scale));
        if (prop.airborne) {
            engine::MeshBuilder::Append(clouds, mesh, place);
            continue;
        }
        // A prop exactly on the ground's right edge would land one column too far, and its index
        // would then name the first patch of the next row.
        const int i = std::clamp(static_cast<int>((prop.position.x - layout.groundOrigin.x) / kPatch), 0, patchColumns - 1);
        const int j = std::max(static_cast<int>((prop.position.z - layout.groundOrigin.y) / kPatch), 0);
        const auto found = patches.find(patchIndex(i, j));
        if (found == patches.end()) {
            continue;
        }
        Patch& patch = found->second;
        const glm::mat4 inPatch = ModelKit::Place(-patch.centre) * place;
        engine::MeshBuilder::Append(patch.full, mesh, inPatch);
        // The counter moves on only for trees, so the first, third and fifth tree are kept. It
        // runs through the whole layout, not patch by patch.
        const bool keptFar = !IsSmall(prop.kind) && (!IsTree(prop.kind) || trees++ % 2 == 0);
        if (keptFar) {
            engine::MeshBuilder::Append(patch.plain, mesh, inPatch);
        }
        // The sails turn, so they cannot be merged into the patch. They become a part of their own
        // that shares one cached mesh.
        if (prop.kind == PropKind::Windmill) {
            auto sails = MeshCache::Get("Scenery/WindmillSails", [] { return SceneryProps::WindmillSails(); });
            // Taking the hub through place applies the prop's yaw and scale: at scale 1.2 a hub 10
            // high ends up 12 above the windmill's foot. The part's own scale is set to match
            // below.
            const glm::vec3 hub = glm::vec3(place * glm::vec4(SceneryProps::WindmillHub(), 1.0f));
            engine::MeshRenderer* part = ModelKit::Part(root->transform(), "WindmillSails", sails, hub,
                                                        {0.0f, prop.yaw, 0.0f});
            part->transform().SetLocalScale(glm::vec3(prop.scale));
            part->gameObject().AddComponent<Spinner>()->degreesPerSecond = {0.0f, 0.0f, 40.0f};
        }
    }
    // The meshes are moved out of the map here, so the patches must not be used after this loop.
    for (auto& [key, patch] : patches) {
        engine::MeshRenderer* part = ModelKit::Part(root->transform(), "Patch", ModelKit::Share(std::move(patch.full)),
                                                    patch.centre);
        DistanceDetail& detail = DistanceDetail::On(part->gameObject());
        detail.plainFrom = kPlainFrom;
        detail.hideFrom = kNeverHidden;
        detail.SetPlain(*part, ModelKit::Share(std::move(patch.plain)));
    }
    if (!clouds.indices.empty()) {
        // Cloud points already carry their full position, so the part sits at the origin.
        ModelKit::Part(root->transform(), "Clouds", ModelKit::Share(std::move(clouds)), glm::vec3(0.0f), glm::vec3(0.0f),
                       ArtMaterials::Unlit());
    }
    return root;
}
