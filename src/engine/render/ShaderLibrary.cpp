/*
 * Holds the GLSL sources and turns them into programs the first time each is asked for. The public
 * methods choose a slot, a pair of shader bodies and the defines that switch parts of them on; Get
 * then builds the program into the slot or returns the one already there. Meshes, sprites and the
 * sky share one fragment shader, while the image effects share one full-screen vertex shader. A
 * program that fails to build keeps its slot, so callers get null for it on every later call and
 * must be ready to skip the draw.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/Log.h"

namespace engine {
namespace {

// GLSL wants the version before anything else but blanks and comments, so it cannot sit in the
// bodies, which come after the defines.
constexpr const char* kHeader = "#version 300 es\n";

// Lighting and fog are worked out per vertex: llvmpipe pays for every fragment, and the game's
// art is flat-coloured low-poly, which per-vertex light suits. Without a texture the fog is mixed
// into the colour here too, so a triangle carries one value less for llvmpipe to set up.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_color;
uniform float u_emissive;
uniform vec4 u_uvTransform;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform vec2 u_fog;
out vec4 v_color;
#ifdef TEXTURED
out float v_fog;
out vec2 v_uv;
#else
uniform vec3 u_fogColor;
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * world;
    vec4 color = a_color * u_color;
#ifdef LIT
    vec3 n = normalize(u_normalMatrix * a_normal);
    // Wrapped light: the side away from the sun stays soft instead of going dark.
    float facing = clamp((dot(n, u_sunDirection) + 0.4) / 1.4, 0.0, 1.0);
    vec3 light = u_ambient + u_sunColor * facing;
    color.rgb *= mix(light, vec3(1.0), u_emissive);
#endif
    float depth = dot(world.xyz - u_cameraPosition, u_cameraForward);
    float fog = clamp((depth - u_fog.x) * u_fog.y, 0.0, 1.0);
#ifdef TEXTURED
    v_fog = fog;
    v_uv = a_uv * u_uvTransform.zw + u_uvTransform.xy;
#elif defined(ADDITIVE)
    // What is added fades out in the fog rather than turning fog-coloured.
    color.rgb *= 1.0 - fog;
#else
    color.rgb = mix(color.rgb, u_fogColor, fog);
#endif
    v_color = color;
}
)";

// The vertices of a quad are pushed out from a_position along the camera's right and up axes by
// a_corner, so the quad faces the camera without a model matrix. Fog grows linearly with depth:
// u_fog.x is the starting depth and u_fog.y the growth per unit, so with 150 and 1/450 a depth of
// 375 gives 0.5. It goes on to the fragment shader, because it must be mixed in after the texture.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec2 a_corner;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform vec4 u_color;
uniform vec4 u_uvTransform;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
uniform vec2 u_fog;
out vec4 v_color;
out float v_fog;
out vec2 v_uv;
void main() {
    vec3 world = a_position + u_cameraRight * a_corner.x + u_cameraUp * a_corner.y;
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = a_color * u_color;
    float depth = dot(world - u_cameraPosition, u_cameraForward);
    v_fog = clamp((depth - u_fog.x) * u_fog.y, 0.0, 1.0);
    v_uv = a_uv * u_uvTransform.zw + u_uvTransform.xy;
}
)";

// TEXTURED and ADDITIVE must be set as in the vertex shader it is linked with, or its inputs find
// no matching outputs. Without TEXTURED the colour arrives finished. With it, fog comes after the
// texture: additive colour fades towards black, which adds nothing, and other colour turns into
// the fog's.
constexpr const char* kSurfaceFragment = R"(
precision mediump float;
in vec4 v_color;
#ifdef TEXTURED
in float v_fog;
in vec2 v_uv;
uniform vec3 u_fogColor;
uniform sampler2D u_texture;
#endif
out vec4 o_color;
void main() {
#ifdef TEXTURED
    vec4 color = v_color * texture(u_texture, v_uv);
#ifdef ADDITIVE
    color.rgb *= 1.0 - v_fog;
#else
    color.rgb = mix(color.rgb, u_fogColor, v_fog);
#endif
    o_color = color;
#else
    o_color = v_color;
#endif
}
)";

// One triangle that covers the screen; its corners come from the vertex number.
constexpr const char* kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The sky dome: unit directions round the camera, shaded from the horizon up, and pinned to the
// far plane so the sky lies behind everything however big the scene is.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_skyColor;
uniform vec3 u_horizonColor;
out vec4 v_color;
void main() {
    vec4 clip = u_viewProjection * vec4(u_cameraPosition + a_position * 10.0, 1.0);
    gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
    v_color = vec4(mix(u_horizonColor, u_skyColor, smoothstep(0.0, 0.55, a_position.y)), 1.0);
}
)";

// Also the fragment shader that PostPass starts from before its switch.
constexpr const char* kCopyFragment = R"(
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv); }
)";

// Averages the pixel with u_samples more along the line to u_center, spread evenly to both sides
// of it. With 4 samples the offsets are -0.06, -0.02, 0.02 and 0.06, each scaled by
// u_sampleDistance, and the sum is divided by 5 because the pixel itself counts too. At the centre
// the direction is zero rather than a division by zero, so the pixel keeps its colour.
constexpr const char* kRadialBlurFragment = R"(
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 u_center;
uniform float u_sampleDistance;
uniform int u_samples;
out vec4 o_color;
void main() {
    vec2 toCenter = u_center - v_uv;
    float distance = length(toCenter);
    vec2 direction = distance > 1e-5 ? toCenter / distance : vec2(0.0);
    vec4 sum = texture(u_texture, v_uv);
    for (int i = 0; i < u_samples; ++i) {
        float offset = mix(-0.08, 0.08, (float(i) + 0.5) / float(u_samples));
        sum += texture(u_texture, v_uv + direction * offset * u_sampleDistance);
    }
    o_color = sum / float(u_samples + 1);
}
)";

// Mixes the sharp picture with the blurred one by distance from u_center, in texture coordinates:
// with a strength of 2, a pixel 0.25 away is half blurred, and from 0.5 outwards only the blurred
// picture shows.
constexpr const char* kRadialCompositeFragment = R"(
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform sampler2D u_blurTexture;
uniform vec2 u_center;
uniform float u_strength;
out vec4 o_color;
void main() {
    vec4 sharp = texture(u_texture, v_uv);
    vec4 blurred = texture(u_blurTexture, v_uv);
    float t = clamp(length(u_center - v_uv) * u_strength, 0.0, 1.0);
    o_color = mix(sharp, blurred, t);
}
)";

// An amount of 0 shows only u_texture and 1 only u_blurTexture.
constexpr const char* kMotionBlendFragment = R"(
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform sampler2D u_blurTexture;
uniform float u_amount;
out vec4 o_color;
void main() { o_color = mix(texture(u_texture, v_uv), texture(u_blurTexture, v_uv), u_amount); }
)";

// Joins the version line, one #define per name and the body, in that order, since the body's
// #ifdefs see only what stands above them. Null names are skipped, so callers can pass a choice
// that is off as null: {"LIT", nullptr, "TEXTURED"} gives two defines.
std::string WithDefines(const char* body, std::initializer_list<const char*> defines) {
    std::string source = kHeader;
    for (const char* define : defines) {
        if (define != nullptr) {
            source += "#define ";
            source += define;
            source += "\n";
        }
    }
    source += body;
    return source;
}

}  // namespace

const GpuProgram* ShaderLibrary::Get(std::unique_ptr<GpuProgram>& slot, const char* name, const char* vertexBody,
                                     std::initializer_list<const char*> vertexDefines, const char* fragmentBody,
                                     std::initializer_list<const char*> fragmentDefines) {
    // The sources are put together only the first time, so drawing never builds strings.
    if (!slot) {
        // The slot is filled before the build, so a program that fails is not compiled and logged
        // again at every draw.
        slot = std::make_unique<GpuProgram>();
        if (!slot->Build(name, WithDefines(vertexBody, vertexDefines), WithDefines(fragmentBody, fragmentDefines))) {
            // Holds the latest failure only; a later one from another program replaces it.
            error_ = slot->error();
            Log::Info("The renderer cannot draw with {}; what it draws is left out", error_);
        }
    }
    return slot->valid() ? slot.get() : nullptr;
}

const GpuProgram* ShaderLibrary::Mesh(ShaderKind kind, bool textured) {
    // Each kind takes two neighbouring slots, plain then textured, so kind value 1 with a texture
    // lands in slot 3. The six slots of meshes_ allow kind values 0 to 2.
    const size_t index = static_cast<size_t>(kind) * 2 + (textured ? 1 : 0);
    const char* lit = kind == ShaderKind::Lit ? "LIT" : nullptr;
    const char* additive = kind == ShaderKind::Additive ? "ADDITIVE" : nullptr;
    const char* texture = textured ? "TEXTURED" : nullptr;
    // LIT goes to the vertex shader alone, because lighting is finished there; the other two
    // change both shaders.
    return Get(meshes_[index], "mesh", kMeshVertex, {lit, additive, texture}, kSurfaceFragment, {additive, texture});
}

const GpuProgram* ShaderLibrary::Sprite(bool additive) {
    // TEXTURED is set on every sprite, as kSpriteVertex always puts out v_fog and v_uv. An
    // untextured sprite therefore still needs some texture bound.
    return Get(sprites_[additive ? 1 : 0], "sprite", kSpriteVertex, {}, kSurfaceFragment,
               {additive ? "ADDITIVE" : nullptr, "TEXTURED"});
}

// With no defines the fragment shader passes the dome's colour straight through, so the sky takes
// no fog.
const GpuProgram* ShaderLibrary::Sky() { return Get(sky_, "sky", kSkyVertex, {}, kSurfaceFragment, {}); }

const GpuProgram* ShaderLibrary::PostPass(Post pass) {
    const char* fragment = kCopyFragment;
    switch (pass) {
        case Post::Copy: fragment = kCopyFragment; break;
        case Post::RadialBlur: fragment = kRadialBlurFragment; break;
        case Post::RadialComposite: fragment = kRadialCompositeFragment; break;
        case Post::MotionBlend: fragment = kMotionBlendFragment; break;
        // Count is the size of post_, not a pass, and would index one past its end.
        case Post::Count: return nullptr;
    }
    // The vertex shader reads no attributes: vertex numbers 0, 1 and 2 give the corners (-1, -1),
    // (3, -1) and (-1, 3), so a pass is drawn as three vertices.
    return Get(post_[static_cast<size_t>(pass)], "image effect", kFullScreenVertex, {}, fragment, {});
}

}  // namespace engine
