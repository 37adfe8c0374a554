// The generated shapes: the right size, every face turned outwards (so back-face culling never
// eats them), indices in range, and ribbons that lie where their path and profile say.
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Every triangle of a convex shape around `inside` faces away from it.
::testing::AssertionResult FacesOutwards(const Mesh& mesh, const glm::vec3& inside) {
    // Indices must already be in range, which WellFormed checks. A mesh without triangles passes
    // here, and WellFormed is what rejects it.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        // The order of the corners decides the direction: (0,0,0), (0,0,1), (1,0,0) gives (0, 1,
        // 0), a triangle facing up.
        const glm::vec3 face = glm::cross(b - a, c - a);
        // The vector from the inside point to the triangle's middle must agree with the face
        // direction. A triangle without area has a zero cross product and fails as well.
        if (glm::dot(face, (a + b + c) / 3.0f - inside) <= 0.0f) {
            return ::testing::AssertionFailure() << "triangle " << i / 3 << " faces inwards";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WellFormed(const Mesh& mesh) {
    // An empty mesh is refused first, since zero indices would pass the test for whole triangles.
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
        return ::testing::AssertionFailure() << mesh.indices.size() << " indices";
    }
    for (uint32_t index : mesh.indices) {
        if (index >= mesh.positions.size()) {
            return ::testing::AssertionFailure()
                   << "index " << index << " past " << mesh.positions.size() << " vertices";
        }
    }
    // Normals and colours are needed for each vertex. Texture coordinates are not checked.
    if (mesh.normals.size() != mesh.positions.size() || mesh.colors.size() != mesh.positions.size()) {
        return ::testing::AssertionFailure() << "attribute arrays do not match the positions";
    }
    return ::testing::AssertionSuccess();
}

TEST(MeshBuilder, ClosedShapesHaveTheirSizeAndFaceOutwards) {
    const glm::vec4 red(1, 0, 0, 1);
    struct Case {
        std::string name;
        Mesh mesh;
        glm::vec3 size;
    };
    // The sizes are full extents, not radii. The capsule's 3 includes its round ends, and the
    // wheel's axle lies along x, so its width of 0.3 comes first and its diameter of 0.8 fills y
    // and z.
    const Case cases[] = {
        {"box", MeshBuilder::Box({2, 1, 4}, red), {2, 1, 4}},
        {"rounded box", MeshBuilder::RoundedBox({2, 1, 4}, 0.3f, red, 3), {2, 1, 4}},
        {"cylinder", MeshBuilder::Cylinder(0.5f, 2.0f, red, 12), {1, 2, 1}},
        {"cone", MeshBuilder::Cone(1.0f, 3.0f, red, 12), {2, 3, 2}},
        {"sphere", MeshBuilder::Sphere(1.5f, red, 16, 8), {3, 3, 3}},
        {"capsule", MeshBuilder::Capsule(0.5f, 3.0f, red, 12, 6), {1, 3, 1}},
        {"wheel", MeshBuilder::Wheel(0.4f, 0.3f, red, red, 12), {0.3f, 0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(WellFormed(c.mesh)) << c.name;
        // The origin works as the inside point because these shapes are convex and centred on it.
        EXPECT_TRUE(FacesOutwards(c.mesh, glm::vec3(0.0f))) << c.name;
        const glm::vec3 size = c.mesh.bounds().size();
        // Round shapes built from segments reach their radius only at the segment corners.
        EXPECT_NEAR(size.x, c.size.x, 0.02f * c.size.x + 0.011f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 0.02f * c.size.y + 0.011f) << c.name;
        // Depth is allowed 3 percent instead of 2; for the sphere that is 0.03 × 3 + 0.011 =
        // 0.101.
        EXPECT_NEAR(size.z, c.size.z, 0.03f * c.size.z + 0.011f) << c.name;
        EXPECT_NEAR(glm::length(c.mesh.bounds().center()), 0.0f, 0.02f) << c.name << " is centred";
    }
}

TEST(MeshBuilder, FlatShapesFaceTheirStatedWay) {
    const Mesh quad = MeshBuilder::Quad({2, 1}, glm::vec4(1));
    // A flat shape has no inside, so a point on its back side stands in for one: facing away from
    // (0, 0, 1) means facing -z.
    EXPECT_TRUE(FacesOutwards(quad, {0, 0, 1})) << "a quad faces -z, towards a camera looking along +z";
    const Mesh plane = MeshBuilder::Plane({3, 3}, glm::vec4(1));
    EXPECT_TRUE(FacesOutwards(plane, {0, -1, 0})) << "a plane faces up";
}

TEST(MeshBuilder, RibbonFollowsItsPathWithTheProfileToTheRight) {
    // A road along +z with a grey surface, and a wall standing on its right edge.
    const std::vector<glm::vec3> path = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1);
    const glm::vec4 white(1);
    // A strip runs between two points of the cross-section, x to the right and y up, and has one
    // colour. The two strips meet at (4, 0).
    const std::vector<RibbonStrip> profile = {{{-4, 0}, {4, 0}, grey}, {{4, 0}, {4, 1}, white}};
    const Mesh road = MeshBuilder::Ribbon(path, profile, false);
    ASSERT_TRUE(WellFormed(road));
    // Two strips with two edges at three path points make 12 vertices. The strips share none at
    // (4, 0), so each keeps its own colour and normal there.
    EXPECT_EQ(road.vertexCount(), 2 * 2 * 3);
    // Two strips over two path segments, with two triangles for each piece, make 8.
    EXPECT_EQ(road.triangleCount(), 2 * 2 * 2);
    EXPECT_NEAR(road.bounds().min.x, -4.0f, 1e-5f);
    EXPECT_NEAR(road.bounds().max.x, 4.0f, 1e-5f) << "profile x is the right of the direction of travel, world +x here";
    EXPECT_NEAR(road.bounds().max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(road.bounds().max.z, 20.0f, 1e-5f);
    for (size_t i = 0; i < road.indices.size(); i += 3) {
        const glm::vec3 a = road.positions[road.indices[i]];
        const glm::vec3 face =
            glm::cross(road.positions[road.indices[i + 1]] - a, road.positions[road.indices[i + 2]] - a);
        // An exact comparison works because the colour comes unchanged from the profile, and one
        // corner is enough because a triangle belongs to a single strip.
        const bool isWall = road.colors[road.indices[i]] == white;
        if (isWall) {
            // The wall stands at x = 4 with the road at smaller x, so its visible side points to
            // -x.
            EXPECT_LT(face.x, 0.0f) << "the wall on the right faces the road";
        } else {
            EXPECT_GT(face.y, 0.0f) << "the surface faces up";
        }
    }
    EXPECT_NEAR(road.uvs.back().y, 20.0f, 1e-4f) << "v counts world units along the path";
}

TEST(MeshBuilder, ClosedRibbonJoinsItsEndToItsStart) {
    // The first corner is not repeated at the end: closing the ribbon adds the fourth side, from
    // (10, 0, 0) back to the origin.
    const std::vector<glm::vec3> square = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    const Mesh open = MeshBuilder::Ribbon(square, {{{-1, 0}, {1, 0}, glm::vec4(1)}}, false);
    const Mesh loop = MeshBuilder::Ribbon(square, {{{-1, 0}, {1, 0}, glm::vec4(1)}}, true);
    EXPECT_EQ(open.triangleCount(), 3 * 2);
    EXPECT_EQ(loop.triangleCount(), 4 * 2);
    EXPECT_TRUE(WellFormed(loop));
    EXPECT_TRUE(MeshBuilder::Ribbon({{0, 0, 0}}, {{{-1, 0}, {1, 0}, glm::vec4(1)}}, false).indices.empty())
        << "one point makes no ribbon";
}

TEST(MeshBuilder, SimplifiedPathsKeepTheBendsAndDropTheStraights) {
    std::vector<glm::vec3> path;
    for (int i = 0; i <= 100; ++i) {
        path.push_back({0.0f, 0.0f, static_cast<float>(i)});
    }
    for (int i = 1; i <= 90; ++i) {
        // A quarter circle of radius 20, one point per degree.
        const float a = glm::radians(static_cast<float>(i));
        // The arc's centre is (20, 0, 100), so it leaves the straight at (0, 0, 100) without a
        // kink and ends at (20, 0, 120). Starting at one degree avoids repeating the straight's
        // last point.
        path.push_back({20.0f - 20.0f * std::cos(a), 0.0f, 100.0f + 20.0f * std::sin(a)});
    }
    // The arguments are the largest allowed distance from the path, 0.1, and the largest piece
    // length, 30.
    const std::vector<glm::vec3> kept = MeshBuilder::SimplifyPath(path, 0.1f, 30.0f);
    EXPECT_EQ(kept.front(), path.front());
    EXPECT_EQ(kept.back(), path.back());
    EXPECT_LT(kept.size(), 30u) << "191 points in";
    // A chord over about 11.5 degrees strays 20 × (1 - cos 5.73°) = 0.1 from the arc, so the bend
    // needs about eight pieces. The straight of 100 units needs at least four more.
    EXPECT_GE(kept.size(), 10u) << "the bend keeps a point every few degrees";
    for (size_t i = 1; i < kept.size(); ++i) {
        // The extra unit is the spacing of the points on the straight, so a cut may fall one point
        // late.
        EXPECT_LE(glm::distance(kept[i], kept[i - 1]), 30.0f + 1.0f) << "straights are still cut into pieces";
    }
    // Every dropped point stays close to the simplified line.
    for (const glm::vec3& p : path) {
        float nearest = 1e9f;
        for (size_t i = 1; i < kept.size(); ++i) {
            const glm::vec3 d = kept[i] - kept[i - 1];
            // Clamping t measures to the piece itself and not to the endless line through it. Two
            // equal neighbours in the result would make the divisor zero.
            const float t = glm::clamp(glm::dot(p - kept[i - 1], d) / glm::dot(d, d), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(p, kept[i - 1] + d * t));
        }
        EXPECT_LE(nearest, 0.1f + 1e-4f);
    }
}

TEST(MeshBuilder, AppendMovesThePartAndKeepsItFacingOutEvenMirrored) {
    Mesh merged;
    const Mesh box = MeshBuilder::Box(glm::vec3(1.0f), glm::vec4(0, 1, 0, 1));
    MeshBuilder::Append(merged, box, glm::translate(glm::mat4(1.0f), {5, 0, 0}));
    // The scale acts first and the move second, so the mirrored box is centred at -5. A negative
    // scale on one axis reverses the corner order, and Append has to turn it back.
    MeshBuilder::Append(merged, box, glm::scale(glm::translate(glm::mat4(1.0f), {-5, 0, 0}), {-1, 1, 1}));
    ASSERT_TRUE(WellFormed(merged));
    EXPECT_EQ(merged.vertexCount(), 2 * box.vertexCount());
    Mesh right;
    Mesh left;
    // Both halves keep all positions, since the second part's indices count from the start of the
    // merged array. Only the index list is split, which relies on Append adding parts in call
    // order.
    right.positions.assign(merged.positions.begin(), merged.positions.end());
    right.indices.assign(merged.indices.begin(), merged.indices.begin() + static_cast<long>(box.indices.size()));
    left.positions = right.positions;
    left.indices.assign(merged.indices.begin() + static_cast<long>(box.indices.size()), merged.indices.end());
    EXPECT_TRUE(FacesOutwards(right, {5, 0, 0}));
    EXPECT_TRUE(FacesOutwards(left, {-5, 0, 0})) << "a mirrored copy turns its winding round";
    // The boxes reach from -5.5 to 5.5.
    EXPECT_NEAR(merged.bounds().size().x, 11.0f, 1e-5f);

    Mesh bare;
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    bare.indices = {0, 1, 2};
    // WellFormed compares array lengths, so this fails if the three new positions get no matching
    // normals and colours.
    MeshBuilder::Append(merged, bare);
    EXPECT_TRUE(WellFormed(merged)) << "a part without normals or colours still fills every array";
}

}  // namespace
}  // namespace engine
