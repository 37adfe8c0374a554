/*
 * Generates the art's meshes from a few measurements. The star, arc, chevron, bolt, dome and
 * bevelled box write their own vertices through a MeshWriter and call Finish once their faces are
 * in; the plain round shapes pass reduced segment counts to the engine's builder, and the question
 * mark and the blob are put together from finished pieces. Flat parts repeat vertices wherever two
 * faces need different normals, while curved parts share them so the shading runs smoothly across.
 */
#include "art/ArtShapes.h"

#include "art/MeshWriter.h"
#include "art/ModelKit.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A flat outline (in x-y, counter-clockwise or not) extruded along z: the front, the back and
// the sides. The outline is split into a fan from its centre, so it must be star-shaped around it.
engine::Mesh ExtrudeFan(const std::vector<glm::vec2>& outline, const glm::vec2& centre, float thickness,
                        const glm::vec4& color) {
    engine::Mesh mesh("Extruded");
    MeshWriter writer(mesh);
    const float h = 0.5f * thickness;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0.0f, 0.0f, side);
        // Front and back each get their own centre and rim, because one vertex cannot hold both
        // normals.
        const uint32_t middle = writer.Vertex({centre, side * h}, normal, color);
        const uint32_t first = writer.vertexCount();
        for (const glm::vec2& p : outline) {
            writer.Vertex({p, side * h}, normal, color);
        }
        const auto n = static_cast<uint32_t>(outline.size());
        for (uint32_t i = 0; i < n; ++i) {
            // The remainder closes the fan: with 10 outline points the last triangle joins point 9
            // back to point 0.
            writer.Triangle(middle, first + i, first + (i + 1) % n);
        }
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        // From the centre to the middle of an edge is outwards for a star-shaped outline, which
        // tells the side quad where to face whichever way the outline runs.
        const glm::vec2 mid = 0.5f * (a + b) - centre;
        writer.FacingQuad({a, -h}, {b, -h}, {b, h}, {a, h}, {mid, 0.0f}, color);
    }
    writer.Finish();
    return mesh;
}

}  // namespace

engine::Mesh ArtShapes::Star(float outerRadius, float innerRadius, float thickness, const glm::vec4& color, int points) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at equal angles, starting straight up. With 5 points there
        // are 10 corners 36 degrees apart: a tip at 90 degrees, a notch at 126, the next tip at
        // 162. A points value of 0 leaves the outline empty.
        const float a = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    engine::Mesh mesh = ExtrudeFan(outline, glm::vec2(0.0f), thickness, color);
    mesh.name = "Star";
    return mesh;
}

engine::Mesh ArtShapes::Arc(float radius, float tubeRadius, float startDegrees, float endDegrees, const glm::vec4& color,
                            int segments, int sides) {
    engine::Mesh mesh("Arc");
    MeshWriter writer(mesh);
    // The outer limits matter when a caller asks for very little, since Fewer returns counts at or
    // below its minimum unchanged: 1 segment becomes 2, and 2 sides become 3, the least that
    // encloses a tube. The default 16 by 6 comes out as 10 by 4.
    const int n = std::max(Fewer(segments, 6), 2);
    const int m = std::max(Fewer(sides, 3), 3);
    const float a0 = glm::radians(startDegrees);
    const float a1 = glm::radians(endDegrees);
    // One more cross-section than there are segments, so both ends have their own. On a full ring
    // the first and last lie in the same place.
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        for (int j = 0; j < m; ++j) {
            const float b = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(m);
            // The tube's cross-section is spanned by the outward direction and +y: at b = 0 the
            // normal points away from the axis, a quarter turn later straight up. The same vector
            // scaled by tubeRadius places the vertex on the surface.
            const glm::vec3 normal = out * std::cos(b) + glm::vec3(0.0f, std::sin(b), 0.0f);
            writer.Vertex(out * radius + normal * tubeRadius, normal, color);
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const auto a = static_cast<uint32_t>(i * m + j);
            // Going round the tube wraps to side 0, but going along it never wraps: the next
            // cross-section is always m vertices further on. With m = 4, side 3 of the first
            // section joins vertices 3, 0, 4 and 7.
            const auto b = static_cast<uint32_t>(i * m + (j + 1) % m);
            writer.Quad(a, b, b + static_cast<uint32_t>(m), a + static_cast<uint32_t>(m));
        }
    }
    // Round ends on an open arc.
    if (std::abs(endDegrees - startDegrees) < 359.0f) {
        // A ball of the tube's own radius, centred on its axis, closes each open end. A full ring
        // has no open ends and skips this.
        for (const float a : {a0, a1}) {
            const glm::vec3 at(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
            engine::MeshBuilder::Append(mesh, engine::MeshBuilder::Sphere(tubeRadius, color, std::max(m, 4), 2),
                                        ModelKit::Place(at));
        }
    }
    writer.Finish();
    return mesh;
}

engine::Mesh ArtShapes::Chevron(float width, float length, float thickness, const glm::vec4& color) {
    // Drawn upright in x-y (tip up) then laid down so the tip points along +z.
    const float w = 0.5f * width;
    // The arm is the depth of each stroke measured along the length. For a length of 10 it is 3.8,
    // which puts the tip at y = 5, the outer corners at -1.2 and -5, and the notch at 1.2.
    const float arm = 0.38f * length;
    const std::vector<glm::vec2> outline = {
        {0.0f, 0.5f * length}, {w, -0.5f * length + arm}, {w, -0.5f * length}, {0.0f, 0.5f * length - arm},
        {-w, -0.5f * length}, {-w, -0.5f * length + arm}};
    engine::Mesh upright("Chevron");
    MeshWriter writer(upright);
    const float h = 0.5f * thickness;
    // Two convex halves, each a fan.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0.0f, 0.0f, side);
        for (const int half : {0, 1}) {
            // Both halves run from tip to notch along the centre line, the right one through
            // corners 1 and 2, the left one through 5 and 4. The whole outline is not convex, so
            // it could not be drawn as a single quad.
            const glm::vec2 quad[4] = {outline[0], half == 0 ? outline[1] : outline[5], half == 0 ? outline[2] : outline[4],
                                       outline[3]};
            const uint32_t i = writer.Vertex({quad[0], side * h}, normal, color);
            for (int k = 1; k < 4; ++k) {
                writer.Vertex({quad[k], side * h}, normal, color);
            }
            writer.Quad(i, i + 1, i + 2, i + 3);
        }
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        const glm::vec2 d = b - a;
        writer.FlatQuad({a, -h}, {b, -h}, {b, h}, {a, h}, glm::normalize(glm::vec3(d.y, -d.x, 0.0f)) *
                                                              (i == 2 || i == 3 ? -1.0f : 1.0f), color);
    }
    writer.Finish();
    engine::Mesh mesh("Chevron");
    engine::MeshBuilder::Append(mesh, upright, ModelKit::Place(glm::vec3(0.0f), {90.0f, 0.0f, 0.0f}));
    return mesh;
}

engine::Mesh ArtShapes::QuestionMark(float height, const glm::vec4& color) {
    engine::Mesh mesh("QuestionMark");
    // The parts are placed in half heights about the middle. For a height of 2, s is 1 and the
    // bars are 0.32 thick; the hook's centre line tops out at 0.45 + 0.42 = 0.87 and the dot is
    // centred at -0.72.
    const float s = height / 2.0f;
    const float bar = 0.16f * height;
    // The hook: an arc round the top, then a short stem down from its right end.
    // The arc lies round y; turned about x it stands in the x-y plane with 90 degrees at the top.
    engine::Mesh hook = Arc(0.42f * s, 0.5f * bar, -90.0f, 165.0f, color, 14, 6);
    engine::MeshBuilder::Append(mesh, hook, ModelKit::Place({0.0f, 0.45f * s, 0.0f}, {-90.0f, 0.0f, 0.0f}));
    engine::MeshBuilder::Append(mesh, Capsule(0.5f * bar, 0.42f * s, color, 8, 4),
                                ModelKit::Place({0.0f, -0.15f * s, 0.0f}));
    engine::MeshBuilder::Append(mesh, Sphere(0.62f * bar, color, 10, 6),
                                ModelKit::Place({0.0f, -0.72f * s, 0.0f}));
    return mesh;
}

engine::Mesh ArtShapes::Blob(const glm::vec3& size, const glm::vec4& color, int segments, int rings) {
    engine::Mesh mesh("Blob");
    // A ball of radius 0.5 is 1 across, so scaling by size makes size the full width, height and
    // depth rather than the radii.
    engine::MeshBuilder::Append(mesh, engine::MeshBuilder::Sphere(0.5f, color, Fewer(segments, 6), Fewer(rings, 3)),
                                ModelKit::Place(glm::vec3(0.0f), glm::vec3(0.0f), size));
    return mesh;
}

engine::Mesh ArtShapes::Bolt(float height, float thickness, const glm::vec4& color) {
    // The corners are fractions of the height and run from -0.5 to 0.5 in y, so the bolt is
    // exactly height tall and 0.46 of that wide.
    const float s = height;
    // A zig-zag made of three slanted slabs.
    const std::vector<glm::vec2> outline = {{0.10f * s, 0.50f * s},  {-0.22f * s, 0.02f * s}, {-0.02f * s, 0.02f * s},
                                            {-0.12f * s, -0.50f * s}, {0.24f * s, 0.08f * s},  {0.03f * s, 0.08f * s},
                                            {0.22f * s, 0.50f * s}};
    engine::Mesh mesh("Bolt");
    MeshWriter writer(mesh);
    const float h = 0.5f * thickness;
    // Front and back from two convex pieces (top and bottom halves of the zig-zag).
    const int top[4] = {0, 1, 5, 6};
    const int bottom[4] = {1, 3, 4, 2};
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0.0f, 0.0f, side);
        for (const int* piece : {top, bottom}) {
            const uint32_t i = writer.Vertex({outline[static_cast<size_t>(piece[0])], side * h}, normal, color);
            for (int k = 1; k < 4; ++k) {
                writer.Vertex({outline[static_cast<size_t>(piece[k])], side * h}, normal, color);
            }
            writer.Quad(i, i + 1, i + 2, i + 3);
        }
    }
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : outline) {
        centre += p / static_cast<float>(outline.size());
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        const glm::vec2 d = b - a;
        glm::vec3 n = glm::normalize(glm::vec3(d.y, -d.x, 0.0f));
        if (glm::dot(glm::vec2(n), 0.5f * (a + b) - centre) < 0.0f) {
            n = -n;
        }
        writer.FlatQuad({a, -h}, {b, -h}, {b, h}, {a, h}, n, color);
    }
    writer.Finish();
    return mesh;
}

engine::Mesh ArtShapes::Dome(float radius, float maxPolarDegrees, const glm::vec4& color, int segments, int rings,
                             bool inside) {
    engine::Mesh mesh("Dome");
    MeshWriter writer(mesh);
    // The default 14 by 6 becomes 8 segments and 4 rings, so a half ball has a row every 22.5
    // degrees.
    const int n = std::max(Fewer(segments, 6), 3);
    const int m = std::max(Fewer(rings, 2), 1);
    const float maxPolar = glm::radians(maxPolarDegrees);
    for (const float side : {1.0f, -1.0f}) {
        // The outer shell comes first, so leaving here keeps it whole and drops only the inner
        // one.
        if (side < 0.0f && !inside) {
            break;
        }
        // Both shells go into one mesh, so the second one's indices must start after the first
        // one's vertices.
        const uint32_t first = writer.vertexCount();
        // The inside sits a hair within the outside so the two never fight.
        const float r = side > 0.0f ? radius : radius * 0.97f;
        for (int j = 0; j <= m; ++j) {
            const float polar = maxPolar * static_cast<float>(j) / static_cast<float>(m);
            // The vertex at a full turn repeats the one at 0, which lets each row be joined
            // without wrapping round.
            for (int i = 0; i <= n; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
                const glm::vec3 d(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
                // The inner shell uses the same directions with the normals reversed, so it is
                // shaded as seen from within.
                writer.Vertex(d * r, d * side, color);
            }
        }
        for (int j = 0; j < m; ++j) {
            for (int i = 0; i < n; ++i) {
                // A row holds n + 1 vertices, so b lies directly below a. At the pole the whole
                // row is one point, and the quads there shrink to triangles.
                const auto a = first + static_cast<uint32_t>(j * (n + 1) + i);
                const auto b = a + static_cast<uint32_t>(n + 1);
                writer.Quad(a, a + 1, b + 1, b);
            }
        }
    }
    writer.Finish();
    return mesh;
}

engine::Mesh ArtShapes::Sphere(float radius, const glm::vec4& color, int segments, int rings) {
    // The defaults of 12 segments and 6 rings reach the engine as 7 and 4.
    return engine::MeshBuilder::Sphere(radius, color, Fewer(segments, 6), Fewer(rings, 3));
}

engine::Mesh ArtShapes::Frustum(float bottomRadius, float topRadius, float height, const glm::vec4& color, int segments,
                                bool capped) {
    return engine::MeshBuilder::Frustum(bottomRadius, topRadius, height, color, Fewer(segments, 6), capped);
}

engine::Mesh ArtShapes::Capsule(float radius, float height, const glm::vec4& color, int segments, int rings) {
    return engine::MeshBuilder::Capsule(radius, height, color, Fewer(segments, 6), Fewer(rings, 2));
}

engine::Mesh ArtShapes::Wheel(float radius, float width, const glm::vec4& tyreColor, const glm::vec4& hubColor,
                              int segments) {
    // The higher minimum keeps wheels round: the default 12 would drop to 7 and is held at 8.
    return engine::MeshBuilder::Wheel(radius, width, tyreColor, hubColor, Fewer(segments, 8));
}

engine::Mesh ArtShapes::RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color) {
    const glm::vec3 h = 0.5f * size;
    // The bevel can take no more than half the thinnest side. A 2 x 1 x 4 box asked for 0.8 gets
    // 0.5, and the faces across its thin side then narrow to lines.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 1e-5f) {
        return engine::MeshBuilder::Box(size, color);
    }
    engine::Mesh mesh("RoundedBox");
    MeshWriter writer(mesh);
    // The flat part of each face stops one radius short of the box's edges. A cube of side 2 with
    // radius 0.2 has its +x face at x = 1, reaching from -0.8 to 0.8 in y and z.
    const glm::vec3 inner = h - glm::vec3(r);
    // Four corners per face, on the face's plane within its rim; face f = axis * 2 + (sign > 0).
    uint32_t corner[6][2][2];
    for (int axis = 0; axis < 3; ++axis) {
        for (int s = 0; s < 2; ++s) {
            // The other two axes follow in cyclic order. The lookup below uses the same order, and
            // the two must agree for it to find the right corner.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            glm::vec3 normal(0.0f);
            normal[axis] = s == 0 ? -1.0f : 1.0f;
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    glm::vec3 p(0.0f);
                    p[axis] = normal[axis] * h[axis];
                    p[u] = (i == 0 ? -1.0f : 1.0f) * inner[u];
                    p[v] = (j == 0 ? -1.0f : 1.0f) * inner[v];
                    // These 24 vertices are the only ones made. Bevels and corner triangles reuse
                    // them with their face normals, and that is what makes the shading bend from
                    // one face to the next.
                    corner[axis * 2 + s][i][j] = writer.Vertex(p, normal, color);
                }
            }
            const auto& c = corner[axis * 2 + s];
            writer.Quad(c[0][0], c[1][0], c[1][1], c[0][1]);
        }
    }
    // The corner of face (axis, s) nearest the point with the given signs on the other axes.
    const auto at = [&](int axis, int s, const int signs[3]) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // The sign given for the face's own axis is not read; s has already chosen the side.
        return corner[axis * 2 + s][signs[u]][signs[v]];
    };
    // Bevels along each edge join the two faces that meet there.
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const int w = (a + 2) % 3;
        for (int sa = 0; sa < 2; ++sa) {
            for (int sb = 0; sb < 2; ++sb) {
                // The edge runs along w, so its two ends differ only in that sign. With a = 0 and
                // b = 1 this is an edge along z, between an x face and a y face.
                int low[3];
                int high[3];
                low[a] = high[a] = sa;
                low[b] = high[b] = sb;
                low[w] = 0;
                high[w] = 1;
                writer.Quad(at(a, sa, low), at(a, sa, high), at(b, sb, high), at(b, sb, low));
            }
        }
    }
    // A triangle in each corner joins its three faces.
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            for (int z = 0; z < 2; ++z) {
                const int signs[3] = {x, y, z};
                // Each of the eight sign combinations names one box corner, where an x, a y and a
                // z face each have a vertex. With 12 triangles in the faces and 24 in the bevels,
                // these 8 make up the 44.
                writer.Triangle(at(0, x, signs), at(1, y, signs), at(2, z, signs));
            }
        }
    }
    writer.Finish();
    return mesh;
}
