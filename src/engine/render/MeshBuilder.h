// The basic shapes the game's art is generated from, and the tools to put them together. Every
// shape is centred on the origin (unless its comment says otherwise), takes one colour for all
// its vertices, and faces outwards. Y is up; Quad faces -z, towards a camera looking along +z.
// The default detail is low-poly on purpose: software GL is bound by the vertices it processes.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// One flat piece of a ribbon's cross-section, in the ribbon's frame: x to the right of the
// direction of travel, y up. The piece faces the side that is up when it runs from left to right
// (a road surface from -x to +x faces up; a wall from the ground up on the right faces the road).
struct RibbonStrip {
    glm::vec2 from;
    glm::vec2 to;
    glm::vec4 color;
};

class MeshBuilder {
public:
    static Mesh Box(const glm::vec3& size, const glm::vec4& color);
    // A box with rounded edges and corners of the given radius; segments per rounded edge.
    static Mesh RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color, int segments = 1);
    // Along y; a cone when topRadius is 0.
    static Mesh Frustum(float bottomRadius, float topRadius, float height, const glm::vec4& color, int segments = 12,
                        bool capped = true);
    static Mesh Cylinder(float radius, float height, const glm::vec4& color, int segments = 12, bool capped = true) {
        return Frustum(radius, radius, height, color, segments, capped);
    }
    static Mesh Cone(float radius, float height, const glm::vec4& color, int segments = 12) {
        return Frustum(radius, 0.0f, height, color, segments, true);
    }
    // A tyre with a hub on each side; the axle runs along x.
    static Mesh Wheel(float radius, float width, const glm::vec4& tyreColor, const glm::vec4& hubColor,
                      int segments = 12);
    static Mesh Sphere(float radius, const glm::vec4& color, int segments = 12, int rings = 6);
    // Along y; height is the whole length, ends included.
    static Mesh Capsule(float radius, float height, const glm::vec4& color, int segments = 10, int rings = 4);
    static Mesh Quad(const glm::vec2& size, const glm::vec4& color);
    // Lying flat, facing up.
    static Mesh Plane(const glm::vec2& size, const glm::vec4& color);
    // The cross-section swept along a path of points; closed joins the end back to the start.
    // Texture v runs along the path in world units, u across each strip from 0 to 1.
    static Mesh Ribbon(const std::vector<glm::vec3>& path, const std::vector<RibbonStrip>& profile, bool closed,
                       const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

    // The points of a path that a ribbon needs: every dropped point lies within tolerance of the
    // simplified path, and kept points are never more than maxSpacing apart (where the original
    // points allow). The first and last points always stay. Vertices are what software GL pays
    // for most, and straights need few of them.
    static std::vector<glm::vec3> SimplifyPath(const std::vector<glm::vec3>& path, float tolerance, float maxSpacing);

    // Adds a copy of part, moved by transform, to into.
    static void Append(Mesh& into, const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));
    // Paints every vertex one colour.
    static void Paint(Mesh& mesh, const glm::vec4& color);
};

}  // namespace engine
