/*
 * Compiles a vertex and a fragment shader, links them and looks up the uniform locations the
 * renderer sets. Build goes through vertex stage, fragment stage, link and lookup in that order
 * and stops at the first failure, with the shader's name, the stage and the driver's log in the
 * error text. The id and the context generation are stored only after a good link, and the
 * destructor needs both to decide whether there is anything to delete.
 */
#include "engine/render/GpuProgram.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

#include <fmt/format.h>

#include <vector>

namespace engine {
namespace {

// The reported length counts the closing zero and is 0 when there is no log; the buffer then still
// holds one zero byte, so the result is an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the delete. The caller sees
        // the failure as 0, which GL does not use as a shader name.
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GpuProgram::~GpuProgram() {
    // Programs go away with their context, and a later context may give the same number to another
    // object, so the delete runs only while the generation that made it is alive.
    if (id_ != 0 && GpuContext::IsAlive(generation_)) {
        glDeleteProgram(id_);
    }
}

bool GpuProgram::Build(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource) {
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, stageError);
    if (vertex == 0) {
        error_ = fmt::format("shader '{}', vertex stage: {}", name, stageError);
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, stageError);
    if (fragment == 0) {
        glDeleteShader(vertex);
        error_ = fmt::format("shader '{}', fragment stage: {}", name, stageError);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is only marked here; GL frees it when the program itself is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error_ = fmt::format("shader '{}', link: {}", name, InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    generation_ = GpuContext::generation();
    // A uniform the program lacks, or that the linker dropped as unused, gives -1. GL ignores
    // writes to -1, so one list of names serves every kind of program.
    auto at = [program](const char* uniform) { return glGetUniformLocation(program, uniform); };
    uniforms_.model = at("u_model");
    uniforms_.normalMatrix = at("u_normalMatrix");
    uniforms_.viewProjection = at("u_viewProjection");
    uniforms_.color = at("u_color");
    uniforms_.emissive = at("u_emissive");
    uniforms_.uvTransform = at("u_uvTransform");
    uniforms_.sunDirection = at("u_sunDirection");
    uniforms_.sunColor = at("u_sunColor");
    uniforms_.ambient = at("u_ambient");
    uniforms_.cameraPosition = at("u_cameraPosition");
    uniforms_.cameraForward = at("u_cameraForward");
    uniforms_.cameraRight = at("u_cameraRight");
    uniforms_.cameraUp = at("u_cameraUp");
    uniforms_.fog = at("u_fog");
    uniforms_.fogColor = at("u_fogColor");
    uniforms_.skyColor = at("u_skyColor");
    uniforms_.horizonColor = at("u_horizonColor");
    uniforms_.texture = at("u_texture");
    uniforms_.blurTexture = at("u_blurTexture");
    uniforms_.center = at("u_center");
    uniforms_.sampleDistance = at("u_sampleDistance");
    uniforms_.strength = at("u_strength");
    uniforms_.samples = at("u_samples");
    uniforms_.amount = at("u_amount");
    // glUniform1i writes to the program in use, hence this call first. The values stay with the
    // program, so the texture units 0 and 1 are set just once.
    glUseProgram(program);
    if (uniforms_.texture >= 0) {
        glUniform1i(uniforms_.texture, 0);
    }
    if (uniforms_.blurTexture >= 0) {
        glUniform1i(uniforms_.blurTexture, 1);
    }
    return true;
}

}  // namespace engine
