// Shapes the engine's basic builders do not have, for the game's art: stars, rings and arcs,
// arrows, a question mark, and a sphere squashed into a blob.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <algorithm>

class ArtShapes {
public:
    // The art's curved shapes are built with about 60% of the segments asked for (never fewer than
    // minimum): a software-rendered frame pays for every triangle, and the flat faces suit the
    // game's look.
    static int Fewer(int count, int minimum) { return count <= minimum ? count : std::max(minimum, (count * 3 + 2) / 5); }

    // The engine's round shapes with Fewer segments and rings.
    static engine::Mesh Sphere(float radius, const glm::vec4& color, int segments = 12, int rings = 6);
    static engine::Mesh Frustum(float bottomRadius, float topRadius, float height, const glm::vec4& color,
                                int segments = 12, bool capped = true);
    static engine::Mesh Cylinder(float radius, float height, const glm::vec4& color, int segments = 12,
                                 bool capped = true) {
        return Frustum(radius, radius, height, color, segments, capped);
    }
    static engine::Mesh Cone(float radius, float height, const glm::vec4& color, int segments = 12) {
        return Frustum(radius, 0.0f, height, color, segments, true);
    }
    static engine::Mesh Capsule(float radius, float height, const glm::vec4& color, int segments = 10, int rings = 4);
    static engine::Mesh Wheel(float radius, float width, const glm::vec4& tyreColor, const glm::vec4& hubColor,
                              int segments = 12);
    // A box with bevelled edges and corners whose normals bend from face to face, so it shades
    // as if rounded: 44 triangles, where the engine's RoundedBox takes 108.
    static engine::Mesh RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color);

    // A five-pointed star lying in the x-y plane, thick along z, points up.
    static engine::Mesh Star(float outerRadius, float innerRadius, float thickness, const glm::vec4& color,
                             int points = 5);
    // A tube bent round the y axis from angle startDegrees to endDegrees (0 is +x, 90 is +z); a
    // whole ring when the angles are 360 apart.
    static engine::Mesh Arc(float radius, float tubeRadius, float startDegrees, float endDegrees,
                            const glm::vec4& color, int segments = 16, int sides = 6);
    static engine::Mesh Ring(float radius, float tubeRadius, const glm::vec4& color, int segments = 20, int sides = 6) {
        return Arc(radius, tubeRadius, 0.0f, 360.0f, color, segments, sides);
    }
    // A flat arrow head pointing along +z lying on y = 0, facing up: a chevron of the given width.
    static engine::Mesh Chevron(float width, float length, float thickness, const glm::vec4& color);
    // A question mark in the x-y plane, about height tall, made of rounded bars and a dot.
    static engine::Mesh QuestionMark(float height, const glm::vec4& color);
    // A sphere scaled by size (so a squashed or stretched ball), with flat-ish faces.
    static engine::Mesh Blob(const glm::vec3& size, const glm::vec4& color, int segments = 10, int rings = 6);
    // The top of a sphere round +y, from the pole down to maxPolarDegrees (90: a half ball), with
    // its inside drawn too (unless inside is false) so it reads as a shell.
    static engine::Mesh Dome(float radius, float maxPolarDegrees, const glm::vec4& color, int segments = 14,
                             int rings = 6, bool inside = true);
    // A lightning bolt in the x-y plane, pointing down, thick along z.
    static engine::Mesh Bolt(float height, float thickness, const glm::vec4& color);
};
