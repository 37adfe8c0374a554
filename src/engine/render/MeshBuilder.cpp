/*
 * Builds ready-made shapes, extrudes profiles along paths, thins out paths and merges meshes. The
 * shape functions push vertices with their normals through a Writer, which drops collapsed
 * triangles and picks the winding from those normals, so a wrong normal also turns a face the
 * wrong way. Append and Paint work on the arrays directly instead. Where curved surfaces wrap
 * round, the first column of vertices is repeated at the end, and faces that need a hard edge get
 * vertices of their own.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Collects vertices and triangles; every triangle is turned to face the way its vertex normals
// point, so the shapes below never need to get the winding right by hand.
class Writer {
public:
    explicit Writer(Mesh& mesh) : mesh_(mesh) {}

    // All four arrays grow together, so the returned index is valid in each of them, and vertices
    // added one after another have consecutive indices.
    uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color,
                    const glm::vec2& uv = glm::vec2(0.0f)) {
        mesh_.positions.push_back(position);
        mesh_.normals.push_back(normal);
        mesh_.colors.push_back(color);
        mesh_.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh_.positions.size() - 1);
    }

    // The normals of all three vertices must be in place before this call. Triangles without area,
    // such as those at the tip of a cone, are dropped because they have no direction to compare.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3& pa = mesh_.positions[a];
        const glm::vec3 face = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
        if (glm::dot(face, face) < 1e-20f) {
            return;
        }
        const glm::vec3 wanted = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        // Swapping two corners reverses the cross product. Corners (0,0,0), (1,0,0), (0,0,1) give
        // a face direction of (0,-1,0); with normals pointing up the dot product is -3, so b and c
        // change places.
        if (glm::dot(face, wanted) < 0.0f) {
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // The corners must go round the outline, as the split runs from a to c. Each half is tested by
    // itself, so a quad with one collapsed edge still leaves one triangle.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A flat four-sided face, corners in order round it.
    void FlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                  const glm::vec3& normal, const glm::vec4& color) {
        // The other three calls follow directly, so their indices are i + 1 to i + 3.
        const uint32_t i = Vertex(a, normal, color, {0.0f, 0.0f});
        Vertex(b, normal, color, {1.0f, 0.0f});
        Vertex(c, normal, color, {1.0f, 1.0f});
        Vertex(d, normal, color, {0.0f, 1.0f});
        Quad(i, i + 1, i + 2, i + 3);
    }

private:
    Mesh& mesh_;
};

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-9f ? v / length : fallback;
}

// A disc at height y facing along normalY (+1 up, -1 down).
void Disc(Writer& writer, float radius, float y, float normalY, const glm::vec4& color, int segments,
          const glm::mat4& place = glm::mat4(1.0f)) {
    // The zero in w keeps the translation of the placement out of the normal. The matrix is
    // applied to the normal as it is, which suits rotations and even scaling but not uneven
    // scaling.
    const glm::vec3 normal = glm::normalize(glm::vec3(place * glm::vec4(0.0f, normalY, 0.0f, 0.0f)));
    const uint32_t centre =
        writer.Vertex(glm::vec3(place * glm::vec4(0.0f, y, 0.0f, 1.0f)), normal, color, {0.5f, 0.5f});
    const uint32_t first = centre + 1;
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 p(radius * std::cos(a), y, radius * std::sin(a));
        writer.Vertex(glm::vec3(place * glm::vec4(p, 1.0f)), normal, color,
                      {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
        // The rim has no repeated vertex, so the modulo closes it: with 8 segments the last
        // triangle joins rim vertices 7 and 0.
        writer.Triangle(centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>((i + 1) % segments));
    }
}

}  // namespace

// Goes over the three axes and both signs to make six faces with four vertices each, so normals
// stay flat and edges sharp. The other two axes follow in cyclic order. For size (2, 4, 6), axis 0
// and sign +1, corner(-1, 1) is (1, -2, 3).
Mesh MeshBuilder::Box(const glm::vec3& size, const glm::vec4& color) {
    Mesh mesh("Box");
    Writer writer(mesh);
    const glm::vec3 h = 0.5f * size;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            auto corner = [&](float su, float sv) {
                glm::vec3 p(0.0f);
                p[axis] = sign * h[axis];
                p[u] = su * h[u];
                p[v] = sv * h[v];
                return p;
            };
            writer.FlatQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), n, color);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh MeshBuilder::RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color, int segments) {
    const glm::vec3 h = 0.5f * size;
    // The radius cannot exceed half the shortest side, or the inner box would turn inside out:
    // size (2, 1, 4) with radius 0.8 gives 0.5. A radius near zero falls back to the plain box.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 1e-5f) {
        return Box(size, color);
    }
    Mesh mesh("RoundedBox");
    Writer writer(mesh);
    // Half extents of the box that is left when the rounding is taken off all sides; the surface
    // lies at distance r from it.
    const glm::vec3 inner = h - glm::vec3(r);
    // Each face is a grid whose points are pushed onto the rounded surface: the flat middle of the
    // face keeps its points, the rim bends round the edge.
    const int steps = std::max(segments, 1) * 2 + 1;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
            for (int j = 0; j <= steps; ++j) {
                for (int i = 0; i <= steps; ++i) {
                    // Rows 0..s run over the first rim, s+1..2s+1 over the second; the span
                    // between rows s and s+1 is the flat middle of the face.
                    auto coordinate = [&](int k, float half, float in) {
                        const int s = std::max(segments, 1);
                        // With 2 segments, half 1 and in 0.6, k from 0 to 5 gives -1, -0.8, -0.6,
                        // 0.6, 0.8, 1. The rim steps are even on the flat face, before the points
                        // are pushed onto the curve.
                        if (k <= s) {
                            return -half + (half - in) * static_cast<float>(k) / static_cast<float>(s);
                        }
                        return in + (half - in) * static_cast<float>(k - s - 1) / static_cast<float>(s);
                    };
                    glm::vec3 p(0.0f);
                    p[axis] = sign * h[axis];
                    p[u] = coordinate(i, h[u], inner[u]);
                    p[v] = coordinate(j, h[v], inner[v]);
                    // The nearest point of the inner box gives the direction to push along. Over
                    // the flat middle this is straight out and the point stays put. With half size
                    // 1 and r 0.4, the edge point (1, 1, 0) has its core at (0.6, 0.6, 0) and
                    // moves to about (0.88, 0.88, 0). Neighbouring faces start from the same edge
                    // points, so their rims meet with matching normals.
                    const glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 n(0.0f);
                    n[axis] = sign;
                    const glm::vec3 out = SafeNormalize(p - core, n);
                    writer.Vertex(core + out * r, out, color);
                }
            }
            const uint32_t row = static_cast<uint32_t>(steps + 1);
            for (int j = 0; j < steps; ++j) {
                for (int i = 0; i < steps; ++i) {
                    const uint32_t a = first + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
                    // Here a + 1 is the next point in the row and a + row the one above it in the
                    // next row, which takes the four corners round the cell.
                    writer.Quad(a, a + 1, a + row + 1, a + row);
                }
            }
        }
    }
    mesh.MarkChanged();
    return mesh;
}

// Makes the side from pairs of bottom and top vertices, then adds the caps as separate discs,
// centred on the origin along y. At least 3 segments are used. A top radius of zero gives a cone,
// whose upper triangles collapse and are dropped by the Writer.
Mesh MeshBuilder::Frustum(float bottomRadius, float topRadius, float height, const glm::vec4& color, int segments,
                          bool capped) {
    Mesh mesh(topRadius <= 0.0f ? "Cone" : "Cylinder");
    Writer writer(mesh);
    const int n = std::max(segments, 3);
    const float y0 = -0.5f * height;
    const float y1 = 0.5f * height;
    // The side's normal leans up as the side narrows.
    const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    // Runs to n inclusive: the last pair sits where the first one does but has u = 1, so a texture
    // does not run backwards across the seam.
    for (int i = 0; i <= n; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        const glm::vec3 radial(std::cos(a), 0.0f, std::sin(a));
        // With bottom radius 1, top radius 0 and height 2 the slope is 0.5, so the normal at angle
        // 0 is (1, 0.5, 0) before scaling to length 1.
        const glm::vec3 normal = glm::normalize(radial + glm::vec3(0.0f, slope, 0.0f));
        const float u = static_cast<float>(i) / static_cast<float>(n);
        writer.Vertex(radial * bottomRadius + glm::vec3(0.0f, y0, 0.0f), normal, color, {u, 1.0f});
        writer.Vertex(radial * topRadius + glm::vec3(0.0f, y1, 0.0f), normal, color, {u, 0.0f});
    }
    for (int i = 0; i < n; ++i) {
        // Even indices are bottom vertices and odd ones top vertices, so a + 2 and a + 3 are the
        // next pair round.
        const auto a = static_cast<uint32_t>(i * 2);
        writer.Quad(a, a + 2, a + 3, a + 1);
    }
    if (capped) {
        Disc(writer, bottomRadius, y0, -1.0f, color, n);
        if (topRadius > 0.0f) {
            Disc(writer, topRadius, y1, 1.0f, color, n);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh MeshBuilder::Wheel(float radius, float width, const glm::vec4& tyreColor, const glm::vec4& hubColor,
                        int segments) {
    Mesh mesh("Wheel");
    // Lay the y-axis shapes on their side: y becomes x.
    const glm::mat4 sideways = glm::rotate(glm::mat4(1.0f), -glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
    // The tread is made without caps because the walls and hubs are added below. The Writer may
    // start on a mesh that already has vertices, since it takes its indices from the current array
    // size.
    Append(mesh, Frustum(radius, radius, width, tyreColor, segments, false), sideways);
    Writer writer(mesh);
    const float hubRadius = radius * 0.62f;
    for (float side : {-1.0f, 1.0f}) {
        // The same sign sets both the place and the facing, so each wall looks away from the
        // wheel's middle. With radius 0.5 and width 0.2 the wall lies at 0.1 and the hub at 0.106,
        // far enough apart not to share a plane.
        Disc(writer, radius, side * 0.5f * width, side, tyreColor, segments, sideways);
        // The hub stands a little proud of the tyre's wall so it reads from afar.
        Disc(writer, hubRadius, side * (0.5f * width + 0.01f * radius + 1e-3f), side, hubColor, segments, sideways);
    }
    mesh.MarkChanged();
    return mesh;
}

// Lays a grid of m + 1 rings from the top pole down, with n + 1 columns so the seam has both u = 0
// and u = 1. The unit direction serves as the normal and, times the radius, as the position. 16
// segments and 8 rings make 17 * 9 = 153 vertices.
Mesh MeshBuilder::Sphere(float radius, const glm::vec4& color, int segments, int rings) {
    Mesh mesh("Sphere");
    Writer writer(mesh);
    const int n = std::max(segments, 3);
    const int m = std::max(rings, 2);
    for (int j = 0; j <= m; ++j) {
        const float polar = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(m);
        for (int i = 0; i <= n; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
            const glm::vec3 normal(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            writer.Vertex(
                normal * radius, normal, color,
                {static_cast<float>(i) / static_cast<float>(n), static_cast<float>(j) / static_cast<float>(m)});
        }
    }
    const auto row = static_cast<uint32_t>(n + 1);
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < n; ++i) {
            const uint32_t a = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            // In the top row a and a + 1 are the same point, so half of the quad has no area and
            // the Writer leaves it out.
            writer.Quad(a, a + 1, a + row + 1, a + row);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

// Two half spheres moved apart along y. The height is the full length from pole to pole: radius
// 0.5 and height 2 move the caps by 0.5, which puts the poles at +1 and -1. A height below twice
// the radius gives a plain sphere. Texture coordinates stay (0, 0).
Mesh MeshBuilder::Capsule(float radius, float height, const glm::vec4& color, int segments, int rings) {
    Mesh mesh("Capsule");
    Writer writer(mesh);
    const int n = std::max(segments, 3);
    const int half = std::max(rings / 2, 1);
    const float straight = std::max(0.5f * height - radius, 0.0f);
    // Rings from the top pole to the bottom one; the equator is there twice, once per cap, and
    // the band between the two copies is the straight part.
    int ringCount = 0;
    for (int cap = 0; cap < 2; ++cap) {
        for (int j = 0; j <= half; ++j) {
            // The first cap covers the angles from 0 to 90 degrees and the second from 90 to 180,
            // so both end or begin on the equator.
            const float polar =
                glm::half_pi<float>() * (static_cast<float>(cap) + static_cast<float>(j) / static_cast<float>(half));
            const float shift = cap == 0 ? straight : -straight;
            for (int i = 0; i <= n; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
                const glm::vec3 normal(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
                writer.Vertex(normal * radius + glm::vec3(0.0f, shift, 0.0f), normal, color);
            }
            ++ringCount;
        }
    }
    const auto row = static_cast<uint32_t>(n + 1);
    // Neighbouring rings are joined without regard to the cap they belong to, which also fills the
    // straight band. If the straight part is zero, the two equators coincide and the band's
    // triangles are dropped.
    for (int j = 0; j + 1 < ringCount; ++j) {
        for (int i = 0; i < n; ++i) {
            const uint32_t a = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            writer.Quad(a, a + 1, a + row + 1, a + row);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh MeshBuilder::Quad(const glm::vec2& size, const glm::vec4& color) {
    Mesh mesh("Quad");
    Writer writer(mesh);
    const glm::vec2 h = 0.5f * size;
    // The quad faces -z. Seen from there with y up, +x is on the right in this left-handed world,
    // so u runs left to right and v from the top edge down.
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    const uint32_t a = writer.Vertex({-h.x, h.y, 0.0f}, n, color, {0.0f, 0.0f});
    writer.Vertex({h.x, h.y, 0.0f}, n, color, {1.0f, 0.0f});
    writer.Vertex({h.x, -h.y, 0.0f}, n, color, {1.0f, 1.0f});
    writer.Vertex({-h.x, -h.y, 0.0f}, n, color, {0.0f, 1.0f});
    writer.Quad(a, a + 1, a + 2, a + 3);
    mesh.MarkChanged();
    return mesh;
}

Mesh MeshBuilder::Plane(const glm::vec2& size, const glm::vec4& color) {
    Mesh mesh("Plane");
    Writer writer(mesh);
    const glm::vec2 h = 0.5f * size;
    // Lies in the xz plane facing up; size.x runs along x and size.y along z, with u and v growing
    // the same way.
    writer.FlatQuad({-h.x, 0.0f, -h.y}, {h.x, 0.0f, -h.y}, {h.x, 0.0f, h.y}, {-h.x, 0.0f, h.y}, {0.0f, 1.0f, 0.0f},
                    color);
    mesh.MarkChanged();
    return mesh;
}

// Sweeps a flat profile along a path: first it builds a frame of right and up directions at each
// path point, then it lays each strip of the profile over all frames. Profile x goes to the right
// and y up. Fewer than two points or an empty profile returns a mesh without vertices.
Mesh MeshBuilder::Ribbon(const std::vector<glm::vec3>& path, const std::vector<RibbonStrip>& profile, bool closed,
                         const glm::vec3& up) {
    Mesh mesh("Ribbon");
    const size_t count = path.size();
    if (count < 2 || profile.empty()) {
        return mesh;
    }
    Writer writer(mesh);
    // One frame per ring; a closed ribbon repeats its first ring at the end.
    const size_t rings = closed ? count + 1 : count;
    struct Frame {
        glm::vec3 origin;
        glm::vec3 right;
        glm::vec3 up;
        float along;
    };
    std::vector<Frame> frames(rings);
    float along = 0.0f;
    glm::vec3 lastRight(1.0f, 0.0f, 0.0f);
    for (size_t r = 0; r < rings; ++r) {
        const size_t i = r % count;
        const glm::vec3& p = path[i];
        glm::vec3 previous;
        glm::vec3 next;
        // The direction at a point comes from its two neighbours, which splits the turn evenly
        // between them. A closed path wraps round; the ends of an open one use the end point
        // itself in place of the missing neighbour.
        if (closed) {
            previous = path[(i + count - 1) % count];
            next = path[(i + 1) % count];
        } else {
            previous = path[i == 0 ? 0 : i - 1];
            next = path[std::min(i + 1, count - 1)];
        }
        // The repeated ring of a closed path goes on counting instead of returning to 0. A square
        // with sides of 10 gives 0, 10, 20, 30, 40, so the last stretch is textured like the
        // others.
        if (r > 0) {
            along += glm::length(p - frames[r - 1].origin);
        }
        const glm::vec3 tangent = SafeNormalize(next - previous, glm::vec3(0.0f, 0.0f, 1.0f));
        // In this left-handed world cross(up, forward) points right.
        const glm::vec3 right = SafeNormalize(glm::cross(up, tangent), lastRight);
        // Where the path runs parallel to up, the cross product vanishes and the previous ring's
        // right is used again, which keeps the ribbon from twisting there.
        lastRight = right;
        // The frame's own up is square to the path, so on a slope the profile tilts with it.
        frames[r] = {p, right, SafeNormalize(glm::cross(tangent, right), up), along};
    }
    for (const RibbonStrip& strip : profile) {
        const glm::vec2 d = strip.to - strip.from;
        // A quarter turn of the strip's direction gives its normal, so the order of from and to
        // picks the visible side. From (-1, 0) to (1, 0) faces up; from (1, 0) to (1, 2) faces
        // left.
        const glm::vec2 n2 = SafeNormalize(glm::vec3(-d.y, d.x, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        // Each strip has its own vertices, so colours and normals change sharply between
        // neighbouring strips.
        const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
        for (const Frame& f : frames) {
            const glm::vec3 normal = SafeNormalize(f.right * n2.x + f.up * n2.y, f.up);
            writer.Vertex(f.origin + f.right * strip.from.x + f.up * strip.from.y, normal, strip.color,
                          {0.0f, f.along});
            writer.Vertex(f.origin + f.right * strip.to.x + f.up * strip.to.y, normal, strip.color, {1.0f, f.along});
        }
        for (size_t r = 0; r + 1 < rings; ++r) {
            const uint32_t a = first + static_cast<uint32_t>(r * 2);
            // The from point of ring r is a and its to point a + 1; the next ring has them at a +
            // 2 and a + 3.
            writer.Quad(a, a + 1, a + 3, a + 2);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

// Picks points out of the path without moving any or adding new ones, and keeps the first and
// last. Paths under three points come back as they are. The tolerance should be zero or more,
// since a span with no inner points ends only because its worst value of -1 is not above it.
std::vector<glm::vec3> MeshBuilder::SimplifyPath(const std::vector<glm::vec3>& path, float tolerance,
                                                 float maxSpacing) {
    const size_t count = path.size();
    if (count < 3) {
        return path;
    }
    // Douglas-Peucker without recursion: keep the point farthest from each span while it is out
    // of tolerance.
    std::vector<bool> keep(count, false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<size_t, size_t>> spans{{0, count - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const glm::vec3 a = path[first];
        const glm::vec3 d = path[last] - a;
        const float lengthSquared = glm::dot(d, d);
        float worst = -1.0f;
        size_t worstIndex = first;
        for (size_t i = first + 1; i < last; ++i) {
            // Measures to the span itself, not to its endless line. When both ends coincide, as on
            // a closed path, t is 0 and the distance is taken from that point.
            const float t =
                lengthSquared > 0.0f ? std::clamp(glm::dot(path[i] - a, d) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            const float distance = glm::distance(path[i], a + d * t);
            if (distance > worst) {
                worst = distance;
                worstIndex = i;
            }
        }
        // The span is split at its farthest point and both halves are tested again. For (0, 0, 0),
        // (1, 0, 0.1), (2, 0, 0) and a tolerance of 0.2, the middle point is 0.1 away and no split
        // follows.
        if (worst > tolerance) {
            keep[worstIndex] = true;
            spans.emplace_back(first, worstIndex);
            spans.emplace_back(worstIndex, last);
        }
    }
    std::vector<glm::vec3> kept{path.front()};
    // With points 1 apart from 0 to 10 on a straight line and a spacing of 3, this keeps 0, 3, 6,
    // 9 and 10. Two neighbours already farther apart than the spacing stay so.
    for (size_t i = 1; i < count; ++i) {
        // A long gap takes back the last point before it grows past the spacing.
        if (!keep[i] && i + 1 < count && glm::distance(path[i + 1], kept.back()) > maxSpacing) {
            keep[i] = true;
        }
        if (keep[i]) {
            kept.push_back(path[i]);
        }
    }
    return kept;
}

// Adds a transformed copy of one mesh to the end of another. The part must be a different mesh,
// because the loop over its indices reads their number while the target's list grows.
void MeshBuilder::Append(Mesh& into, const Mesh& part, const glm::mat4& transform) {
    const auto base = static_cast<uint32_t>(into.positions.size());
    const size_t count = part.positions.size();
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals square to the surface under uneven scaling. Scaling x by
    // 2 turns the surface direction (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5,
    // 1, 0), whose dot product is still 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool mirrored = glm::determinant(linear) < 0.0f;
    // Keep every array as long as the positions, so vertices never lose their attributes.
    into.normals.resize(base, glm::vec3(0.0f, 1.0f, 0.0f));
    into.colors.resize(base, glm::vec4(1.0f));
    into.uvs.resize(base, glm::vec2(0.0f));
    for (size_t i = 0; i < count; ++i) {
        into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
        // Attributes the part lacks are filled with up, white and (0, 0), the same values a mesh
        // without them is drawn with.
        const glm::vec3 n = i < part.normals.size() ? part.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        into.normals.push_back(SafeNormalize(normalMatrix * n, glm::vec3(0.0f, 1.0f, 0.0f)));
        into.colors.push_back(i < part.colors.size() ? part.colors[i] : glm::vec4(1.0f));
        into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0.0f));
    }
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        // Part indices count from the part's own first vertex, so they move up by the vertices
        // already there: with a base of 24, index 5 becomes 29.
        const uint32_t a = base + part.indices[i];
        const uint32_t b = base + part.indices[i + 1];
        const uint32_t c = base + part.indices[i + 2];
        // A mirroring transform turns the faces inside out unless the winding turns too.
        if (mirrored) {
            into.indices.insert(into.indices.end(), {a, c, b});
        } else {
            into.indices.insert(into.indices.end(), {a, b, c});
        }
    }
    into.MarkChanged();
}

void MeshBuilder::Paint(Mesh& mesh, const glm::vec4& color) {
    // Replaces all colours and sizes the array to the positions, so it also works on a mesh that
    // had none.
    mesh.colors.assign(mesh.positions.size(), color);
    mesh.MarkChanged();
}

}  // namespace engine
