/*
 * Draws the enabled cameras of the running world into the window through OpenGL ES and presents
 * the frame. Render does nothing until Initialise has succeeded; then it calls DrawFrame, reads
 * the picture back if asked, and swaps. DrawCamera collects a draw list, uploads its quads, then
 * draws opaque things, sky, transparent things and effects in that order. The Set functions and
 * currentProgram_ remember the GL state last set to skip repeated calls, so code that changes such
 * state must go through them or update the memory. passStamp_ tells which programs already hold
 * the current camera's uniforms.
 */
#include "engine/render/ForwardRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/PngFile.h"
#include "engine/render/RadialBlur.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace engine {
namespace {

ForwardRenderer* g_current = nullptr;

// One draw takes at most this many quads, so their indices fit in 16 bits.
constexpr uint32_t kMaxQuadsPerDraw = 16384;

void SetSpriteAttributes(size_t firstByte) {
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    // With a buffer bound, GL reads the pointer argument as a byte offset into it. The sprite
    // vertex buffer must therefore be bound to GL_ARRAY_BUFFER before this runs.
    auto at = [firstByte](size_t offset) { return reinterpret_cast<const void*>(firstByte + offset); };
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, position)));
    glVertexAttribPointer(kAttributeCorner, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, corner)));
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0 in the shader.
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, color)));
    glVertexAttribPointer(kAttributeUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, uv)));
}

}  // namespace

ForwardRenderer* ForwardRenderer::Current() { return g_current; }

ForwardRenderer::ForwardRenderer(Window& window) : window_(window) {
    g_current = this;
    cameras_.reserve(8);
}

ForwardRenderer::~ForwardRenderer() {
    // Deleting GL names needs a live context, and initialised_ shows that Initialise got far
    // enough to make them all.
    if (initialised_ && GpuContext::available()) {
        glDeleteVertexArrays(1, &spriteVao_);
        glDeleteVertexArrays(1, &emptyVao_);
        glDeleteVertexArrays(1, &skyVao_);
        glDeleteBuffers(2, skyBuffers_);
        glDeleteBuffers(1, &spriteVertexBuffer_);
        glDeleteBuffers(1, &spriteIndexBuffer_);
    }
    // A renderer made later may have taken the place, and destroying this one must not clear that.
    if (g_current == this) {
        g_current = nullptr;
    }
}

bool ForwardRenderer::Initialise() {
    if (!window_.isOpen() || !GpuContext::available()) {
        error_ = "the renderer needs an open window; open it first, or run with --headless";
        return false;
    }
    // Asks for two of the programs up front, so a GPU that cannot build them fails here with a
    // message and not in the first frame.
    if (shaders_.Mesh(ShaderKind::Lit, false) == nullptr || shaders_.Sprite(false) == nullptr) {
        error_ = "the renderer's shaders do not compile on this GPU (" + shaders_.error() + "); it needs OpenGL ES 3.0";
        return false;
    }
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVertexBuffer_);
    glGenBuffers(1, &spriteIndexBuffer_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertexBuffer_);
    glEnableVertexAttribArray(kAttributePosition);
    glEnableVertexAttribArray(kAttributeCorner);
    glEnableVertexAttribArray(kAttributeColor);
    glEnableVertexAttribArray(kAttributeUv);
    SetSpriteAttributes(0);
    std::vector<uint16_t> indices(static_cast<size_t>(kMaxQuadsPerDraw) * 6);
    for (uint32_t q = 0; q < kMaxQuadsPerDraw; ++q) {
        // The last quad starts at 16383 * 4 = 65532 and its highest index is 65535, exactly the
        // largest 16-bit value. A larger kMaxQuadsPerDraw would wrap round.
        const auto v = static_cast<uint16_t>(q * 4);
        // Two triangles over the corners top-left, top-right, bottom-left, bottom-right, sharing
        // the diagonal between the middle two. Quad 5 starts at vertex 20 and gives 20, 21, 22 and
        // 22, 21, 23.
        const uint16_t quad[6] = {v,
                                  static_cast<uint16_t>(v + 1),
                                  static_cast<uint16_t>(v + 2),
                                  static_cast<uint16_t>(v + 2),
                                  static_cast<uint16_t>(v + 1),
                                  static_cast<uint16_t>(v + 3)};
        std::memcpy(&indices[static_cast<size_t>(q) * 6], quad, sizeof(quad));
    }
    // The element buffer binding is stored in the bound vertex array, so it is made while
    // spriteVao_ is bound; DrawSprites then needs to bind just the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIndexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    BuildSkyDome();
    initialised_ = true;
    Log::Info("Renderer on {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

// Keeps the path for the next Render. A second request before then replaces the first.
void ForwardRenderer::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

void ForwardRenderer::Render() {
    if (!initialised_ || !window_.isOpen()) {
        return;
    }
    DrawFrame();
    // Both read-backs come before SwapBuffers, because the contents of the back buffer are
    // undefined after a swap.
    if (captureRequested_) {
        ReadBack(captured_);
        captureRequested_ = false;
    }
    if (screenshotPath_) {
        ReadBack(screenshotImage_);
        ScreenshotResult result{*screenshotPath_, PngFile::Write(*screenshotPath_, screenshotImage_)};
        if (result.written()) {
            Log::Info("Screenshot {} ({} x {})", result.path, screenshotImage_.width, screenshotImage_.height);
        } else {
            Log::Info("Screenshot failed: {}", result.error);
        }
        lastScreenshot_ = std::move(result);
        // A failed write ends the request too, so it is not tried again each frame; the outcome
        // stays in lastScreenshot_.
        screenshotPath_.reset();
    }
    window_.SwapBuffers();
}

void ForwardRenderer::ReadBack(Image& image) {
    const int width = window_.pixelWidth();
    const int height = window_.pixelHeight();
    image.width = width;
    image.height = height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    image.rgba.resize(rowBytes * static_cast<size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads from the bottom row up; pictures here run from the top.
    for (int y = 0; y < height / 2; ++y) {
        // Rows are swapped in pairs from the outside in, with no second buffer. Of five rows, 0
        // trades with 4 and 1 with 3, and the middle one stays.
        uint8_t* top = image.rgba.data() + static_cast<size_t>(y) * rowBytes;
        uint8_t* bottom = image.rgba.data() + static_cast<size_t>(height - 1 - y) * rowBytes;
        std::swap_ranges(top, top + rowBytes, bottom);
    }
    // Blending and clears leave arbitrary alpha in the window, which would make parts of a saved
    // picture see-through.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
}

void ForwardRenderer::ResetStateCache() {
    // None of these values matches a real state, so the next call of each Set function is sure to
    // reach GL.
    currentProgram_ = nullptr;
    blend_ = Blend::Unknown;
    depthWrite_ = -1;
    culling_ = -1;
}

void ForwardRenderer::DrawFrame() {
    if (!initialised_) {
        return;
    }
    ++frameNumber_;
    stats_ = {};
    // Hands out the pooled batches from the start again. Each is used once a frame, which
    // DynamicBatch relies on when it overwrites its buffers in place.
    batchesUsed_ = 0;
    // Must come before any call of pixelRect, which works out a camera's rectangle from the Screen
    // size.
    Screen::SetSize(window_.pixelWidth(), window_.pixelHeight());
    // GL state changed elsewhere between two frames would make the remembered values wrong, so
    // each frame starts without them.
    ResetStateCache();

    cameras_.clear();
    // Without a running engine the world is null and no camera matches it, so the frame is just
    // cleared to black.
    World* world = Engine::HasCurrent() ? &Engine::Current().world() : nullptr;
    for (const Camera* camera : Camera::registered()) {
        if (&camera->world() == world && camera->isActiveAndEnabled()) {
            cameras_.push_back(camera);
        }
    }
    // Ties keep the order the cameras were enabled in; that order is the registry's.
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) {
            return a->depth < b->depth;
        }
        // std::sort is not stable, so equal depths are settled by looking up both places in the
        // registry. The search is linear, which suits a handful of cameras.
        const auto& all = Camera::registered();
        return std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), b);
    });

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, Screen::width(), Screen::height());
    // A first camera that clears colour over the whole window makes another clear a waste. In the
    // other cases, such as a viewport covering half the window, old pixels would show where no
    // camera draws.
    const bool firstClearsAll = !cameras_.empty() &&
                                (cameras_.front()->clearFlags == CameraClearFlags::Skybox ||
                                 cameras_.front()->clearFlags == CameraClearFlags::SolidColor) &&
                                cameras_.front()->pixelRect() == glm::ivec4(0, 0, Screen::width(), Screen::height());
    if (!firstClearsAll) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras_) {
        DrawCamera(*camera);
        ++stats_.cameras;
    }
    // Unbinding keeps a later element buffer bind from changing the vertex array used last.
    glBindVertexArray(0);
}

void ForwardRenderer::Collect(const Camera& camera, const RenderView& view) {
    list_.Begin(view);
    World* world = &camera.world();
    for (Renderer* renderer : Renderer::registered()) {
        // The registry spans all worlds, so the world is compared first. The cheap tests go before
        // the bounds, which are asked for only when they pass.
        if (&renderer->world() != world || !view.SeesLayer(renderer->gameObject().layer())) {
            continue;
        }
        if (!view.IsVisible(renderer->worldBounds())) {
            continue;
        }
        renderer->Submit(list_, view);
    }
    list_.Finish();
}

void ForwardRenderer::DrawCamera(const Camera& camera) {
    const glm::ivec4 rect = camera.pixelRect();
    const RadialBlur* radial = nullptr;
    const MotionBlur* motion = nullptr;
    if (quality_ == RenderQuality::High) {
        radial = camera.gameObject().GetComponent<RadialBlur>();
        motion = camera.gameObject().GetComponent<MotionBlur>();
        // An effect that is not showing becomes null, so from here on a non-null pointer means the
        // effect is wanted.
        radial = radial != nullptr && radial->IsShowing() ? radial : nullptr;
        motion = motion != nullptr && motion->IsShowing() ? motion : nullptr;
    }
    bool offscreen = radial != nullptr || motion != nullptr;
    // If the target cannot be made, the camera draws straight to the window and its effects are
    // left out for this frame.
    if (offscreen && !scene_.Ensure(rect.z, rect.w, true)) {
        offscreen = false;
    }
    if (offscreen) {
        scene_.BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(rect.x, rect.y, rect.z, rect.w);
        // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the
        // camera's part of the window. The off-screen target is exactly that size and needs no
        // scissor.
        glScissor(rect.x, rect.y, rect.z, rect.w);
        glEnable(GL_SCISSOR_TEST);
    }

    GLbitfield clear = 0;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClearColor(RenderSettings::horizonColor.x, RenderSettings::horizonColor.y, RenderSettings::horizonColor.z,
                         1.0f);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.x, camera.backgroundColor.y, camera.backgroundColor.z,
                         camera.backgroundColor.w);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
        case CameraClearFlags::Nothing: break;
    }
    if (offscreen && camera.clearFlags != CameraClearFlags::Skybox &&
        camera.clearFlags != CameraClearFlags::SolidColor) {
        // The off-screen picture holds nothing of the cameras drawn before; start it transparent.
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (clear != 0) {
        // A clear leaves depth untouched while depth writes are off, and the previous camera's sky
        // or transparent draws may have left them off.
        SetDepthWrite(true);
        glClear(clear);
    }
    glDisable(GL_SCISSOR_TEST);

    // The aspect comes from the same whole pixels as the viewport, so the rounding in pixelRect
    // does not stretch the picture.
    view_ = camera.MakeView(static_cast<float>(rect.z) / static_cast<float>(rect.w));
    fogOn_ = RenderSettings::fog && !camera.orthographic;
    Collect(camera, view_);
    UploadSprites();
    // A new stamp makes each program take the uniforms afresh at its first use in this pass. view_
    // and fogOn_ must be settled by then, because they are read once per program.
    ++passStamp_;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Neighbours in the drawing order that share a material are merged into one draw. For the
    // see-through things, sorted back to front, a merged run keeps that order, so blending is the
    // same as drawing them one by one.
    DrawInRuns(list_.opaque());
    // After the opaque things, so the depth test can reject sky pixels they cover, and before the
    // transparent ones, so those blend over the sky.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        DrawSky();
    }
    DrawInRuns(list_.transparent());
    if (offscreen) {
        ApplyEffects(camera, rect, radial, motion);
    }
}

void ForwardRenderer::UploadSprites() {
    const auto& vertices = list_.vertices();
    if (vertices.empty()) {
        return;
    }
    const size_t bytes = vertices.size() * sizeof(SpriteVertex);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertexBuffer_);
    // New storage each pass, so this never waits for the GPU to finish with the last one.
    spriteCapacityBytes_ = std::max({spriteCapacityBytes_, bytes, static_cast<size_t>(64 * 1024)});
    // The storage is as large as the biggest pass yet, at least 64 KiB, though just this pass's
    // bytes are written into it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacityBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

bool ForwardRenderer::UseProgram(const GpuProgram* program) {
    // False tells the caller to skip its draw, so a program that could not be made costs its
    // objects and not the frame.
    if (program == nullptr) {
        return false;
    }
    if (program != currentProgram_) {
        glUseProgram(program->id());
        currentProgram_ = program;
    }
    // Uniforms belong to a program and outlast a switch, so a program that is already current can
    // still hold the last camera's values. That is why the stamp is tested apart from the switch
    // above.
    if (program->passStamp != passStamp_) {
        SetCameraUniforms(*program);
        const_cast<GpuProgram*>(program)->passStamp = passStamp_;
    }
    return true;
}

void ForwardRenderer::SetCameraUniforms(const GpuProgram& program) {
    const GpuProgram::Uniforms& u = program.uniforms();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view_.viewProjection));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view_.position));
    glUniform3fv(u.cameraForward, 1, glm::value_ptr(view_.forward));
    glUniform3fv(u.cameraRight, 1, glm::value_ptr(view_.right));
    glUniform3fv(u.cameraUp, 1, glm::value_ptr(view_.up));
    const float length = glm::length(RenderSettings::sunDirection);
    // The setting is the way the light travels, and the shaders get the opposite as a unit vector:
    // (0, -2, 0) becomes (0, 1, 0). A zero direction counts as a sun straight overhead, which
    // avoids dividing by zero.
    const glm::vec3 towardsSun = length > 0.0f ? -RenderSettings::sunDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
    glUniform3fv(u.sunDirection, 1, glm::value_ptr(towardsSun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(RenderSettings::sunColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(RenderSettings::ambientColor));
    const float range = RenderSettings::fogEnd - RenderSettings::fogStart;
    // Sends the start and the reciprocal of the range: fog from 50 to 250 gives (50, 0.005). A
    // range of 0.001 or less, including a reversed one, sends 1000 for the second value, which
    // gives a hard edge. Without fog both are zero.
    const glm::vec2 fog =
        fogOn_ ? glm::vec2(RenderSettings::fogStart, range > 1e-3f ? 1.0f / range : 1000.0f) : glm::vec2(0.0f);
    glUniform2fv(u.fog, 1, glm::value_ptr(fog));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(RenderSettings::fogColor));
}

void ForwardRenderer::SetBlend(Blend blend) {
    if (blend == blend_) {
        return;
    }
    if (blend == Blend::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (blend == Blend::Alpha) {
            // Colour is weighted by the source alpha, but alpha itself must add up as coverage:
            // half over half gives 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha as
            // well would give 0.5 and leave off-screen pictures too transparent.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            // What is already there keeps its full weight, so this blend can only brighten.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
    }
    blend_ = blend;
}

void ForwardRenderer::SetDepthWrite(bool write) {
    // The remembered value is an int so that -1, for unknown, differs from both true and false.
    if (static_cast<int>(write) != depthWrite_) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        depthWrite_ = write ? 1 : 0;
    }
}

void ForwardRenderer::SetCulling(bool cull, bool mirrored) {
    // 0: off, 1: clockwise fronts, 2: counter-clockwise fronts (a mirrored object).
    const int mode = !cull ? 0 : (mirrored ? 2 : 1);
    if (mode == culling_) {
        return;
    }
    if (mode == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces are clockwise on screen; a mirrored object turns them round.
        glFrontFace(mode == 1 ? GL_CW : GL_CCW);
    }
    culling_ = mode;
}

void ForwardRenderer::SetMaterialState(const Material& material, bool sprite, bool mirrored) {
    const bool transparent = material.rendersTransparent();
    // The additive shader is tested first, so its materials get additive blending whatever
    // rendersTransparent says.
    SetBlend(material.shader == ShaderKind::Additive ? Blend::Additive : (transparent ? Blend::Alpha : Blend::Off));
    // Transparent surfaces are still tested against depth but leave no mark in it, so they cannot
    // hide other transparent things drawn after them.
    SetDepthWrite(!transparent);
    // Quads placed in the world can show either side to the camera, so sprites are drawn without
    // culling.
    SetCulling(!sprite && !material.doubleSided, mirrored);
}

void ForwardRenderer::Finish() {
    if (initialised_) {
        // Blocks until the GPU has carried out the commands sent so far.
        glFinish();
    }
}

DynamicBatch& ForwardRenderer::NextBatch() {
    // The pool grows when a frame needs more batches than any before it. It holds pointers because
    // a DynamicBatch cannot be copied, and so that a batch keeps its address when the vector
    // grows.
    if (batchesUsed_ == batches_.size()) {
        batches_.push_back(std::make_unique<DynamicBatch>());
    }
    DynamicBatch& batch = *batches_[batchesUsed_++];
    batch.Clear();
    return batch;
}

size_t ForwardRenderer::BatchableRunEnd(const std::vector<DrawList::Entry>& entries, size_t first) const {
    const auto& meshes = list_.meshes();
    auto batchable = [&](const DrawList::Entry& e) {
        if (e.isSprite) {
            return false;
        }
        const DrawList::MeshItem& item = meshes[e.index];
        // A textured material on a mesh without texture places draws untextured on its own.
        return DynamicBatch::Suits(*item.mesh) && (item.material->texture == nullptr || !item.mesh->uvs.empty());
    };
    // An entry that cannot be merged forms a run of one, so the result is past first in every
    // case.
    if (!batchable(entries[first])) {
        return first + 1;
    }
    // Materials are compared by address, so two separate materials with equal values end a run.
    // For meshes with materials A, A, B a call at 0 returns 2 and a call at 2 returns 3.
    const Material* material = meshes[entries[first].index].material;
    size_t end = first + 1;
    while (end < entries.size() && batchable(entries[end]) && meshes[entries[end].index].material == material) {
        ++end;
    }
    return end;
}

void ForwardRenderer::DrawInRuns(const std::vector<DrawList::Entry>& entries) {
    for (size_t i = 0; i < entries.size();) {
        const size_t end = BatchableRunEnd(entries, i);
        // A lone mesh is drawn from its own GPU buffers, since moving its vertices on the CPU
        // would save no draw call.
        if (end - i >= 2) {
            DrawBatched(entries, i, end);
        } else {
            DrawEntry(entries[i]);
        }
        // The maximum guarantees a step of at least one entry, so the loop ends whatever the run
        // search returns.
        i = std::max(end, i + 1);
    }
}

void ForwardRenderer::DrawBatched(const std::vector<DrawList::Entry>& entries, size_t first, size_t last) {
    const auto& meshes = list_.meshes();
    const Material& material = *meshes[entries[first].index].material;
    const bool textured = material.texture != nullptr;
    if (!UseProgram(shaders_.Mesh(material.shader, textured))) {
        return;
    }
    // Mirrored is false for the whole run because DynamicBatch::Add turns the triangles of
    // mirrored meshes round, which lets both kinds share one front-face setting.
    SetMaterialState(material, false, false);
    const GpuProgram::Uniforms& u = currentProgram_->uniforms();
    const glm::mat4 identity(1.0f);
    const glm::mat3 identity3(1.0f);
    // Add has already moved positions and normals into the world, so both matrices must be
    // identity or the transform would apply twice.
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
    glUniform4fv(u.color, 1, glm::value_ptr(material.color()));
    glUniform1f(u.emissive, material.emissive);
    // Offset in x and y, scale in z and w; DrawMesh and DrawSprites pack it the same way.
    const glm::vec4 uvTransform(material.textureOffset, material.textureScale);
    glUniform4fv(u.uvTransform, 1, glm::value_ptr(uvTransform));
    if (textured) {
        material.texture->gpu().Bind(*material.texture, 0);
    }
    auto flush = [this](DynamicBatch& batch) {
        batch.Draw();
        ++stats_.drawCalls;
        stats_.triangles += batch.triangleCount();
        stats_.vertices += batch.vertexCount();
        stats_.batchedMeshes += batch.meshCount();
    };
    DynamicBatch* batch = &NextBatch();
    for (size_t i = first; i < last; ++i) {
        const DrawList::MeshItem& item = meshes[entries[i].index];
        // A full batch is drawn and the mesh goes into another one. The second Add has room,
        // because a mesh in a run has at most 1024 vertices and an empty batch takes 65535.
        // Clearing and refilling the same batch would overwrite buffers the GPU may still be
        // reading.
        if (!batch->Add(*item.mesh, item.model)) {
            flush(*batch);
            batch = &NextBatch();
            batch->Add(*item.mesh, item.model);
        }
    }
    // The loop draws a batch when the next mesh does not fit, so the last one is still waiting
    // here.
    flush(*batch);
}

void ForwardRenderer::DrawEntry(const DrawList::Entry& entry) {
    if (entry.isSprite) {
        DrawSprites(list_.batches()[entry.index]);
    } else {
        DrawMesh(list_.meshes()[entry.index]);
    }
}

void ForwardRenderer::DrawMesh(const DrawList::MeshItem& item) {
    const Material& material = *item.material;
    const bool textured = material.texture != nullptr && !item.mesh->uvs.empty();
    if (!UseProgram(shaders_.Mesh(material.shader, textured))) {
        return;
    }
    if (!item.mesh->gpu().Bind(*item.mesh)) {
        return;
    }
    const glm::mat3 linear(item.model);
    // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does with -1. That
    // reverses the triangles on screen, so the front-face setting has to turn with them.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    SetMaterialState(material, false, mirrored);
    const GpuProgram::Uniforms& u = currentProgram_->uniforms();
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // GL gives a uniform the program does not use the location -1, and then the matrix inverse can
    // be spared.
    if (u.normalMatrix >= 0) {
        // The inverse transpose keeps normals upright under uneven scale. With scale (2, 1, 1),
        // the normal (1, 1, 0) becomes (0.5, 1, 0) and the surface direction (1, -1, 0) becomes
        // (2, -1, 0), still at right angles.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    glUniform4fv(u.color, 1, glm::value_ptr(material.color()));
    glUniform1f(u.emissive, material.emissive);
    const glm::vec4 uvTransform(material.textureOffset, material.textureScale);
    glUniform4fv(u.uvTransform, 1, glm::value_ptr(uvTransform));
    if (textured) {
        material.texture->gpu().Bind(*material.texture, 0);
    }
    const GpuMesh& gpu = item.mesh->gpu();
    glDrawElements(GL_TRIANGLES, gpu.indexCount(), gpu.indexType(), nullptr);
    ++stats_.drawCalls;
    stats_.triangles += gpu.indexCount() / 3;
    stats_.vertices += item.mesh->vertexCount();
}

void ForwardRenderer::DrawSprites(const DrawList::SpriteBatch& batch) {
    const Material& material = *batch.material;
    if (!UseProgram(shaders_.Sprite(material.shader == ShaderKind::Additive))) {
        return;
    }
    SetMaterialState(material, true, false);
    const GpuProgram::Uniforms& u = currentProgram_->uniforms();
    glUniform4fv(u.color, 1, glm::value_ptr(material.color()));
    const glm::vec4 uvTransform(material.textureOffset, material.textureScale);
    glUniform4fv(u.uvTransform, 1, glm::value_ptr(uvTransform));
    // A material without a texture gets a shared one, so the sprite program has something bound to
    // sample.
    const std::shared_ptr<Texture>& texture = material.texture ? material.texture : Texture::White();
    texture->gpu().Bind(*texture, 0);
    glBindVertexArray(spriteVao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this bind must
    // come before SetSpriteAttributes below.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertexBuffer_);
    // The shared indices cover 16384 quads, so a larger batch takes several draws: 20000 quads go
    // as 16384 and 3616.
    for (uint32_t done = 0; done < batch.quadCount; done += kMaxQuadsPerDraw) {
        const uint32_t quads = std::min(kMaxQuadsPerDraw, batch.quadCount - done);
        // The indices start at vertex 0 in each draw, so the attributes are moved instead. With
        // firstQuad 10 the first draw starts at vertex 40.
        SetSpriteAttributes(static_cast<size_t>(batch.firstQuad + done) * 4 * sizeof(SpriteVertex));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(quads * 2);
        stats_.quads += static_cast<int>(quads);
        stats_.vertices += static_cast<int>(quads * 4);
    }
}

void ForwardRenderer::BuildSkyDome() {
    // Rings from the horizon up, closer together low down where the colour changes fastest.
    constexpr float kElevations[] = {0.0f, 4.0f, 10.0f, 18.0f, 28.0f, 40.0f, 55.0f, 72.0f, 90.0f};
    constexpr int kSegments = 24;
    constexpr int kRings = static_cast<int>(std::size(kElevations));
    std::vector<glm::vec3> directions;
    for (float elevation : kElevations) {
        const float e = glm::radians(elevation);
        for (int i = 0; i < kSegments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
            // A point on the unit sphere: sin(e) is its height, and cos(e) the radius of its ring,
            // which shrinks from 1 at the horizon to about 0 at the top.
            directions.emplace_back(std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a));
        }
    }
    std::vector<uint16_t> indices;
    for (int r = 0; r + 1 < kRings; ++r) {
        for (int i = 0; i < kSegments; ++i) {
            const auto a = static_cast<uint16_t>(r * kSegments + i);
            // The remainder closes the ring by joining segment 23 back to segment 0.
            const auto b = static_cast<uint16_t>(r * kSegments + (i + 1) % kSegments);
            const auto c = static_cast<uint16_t>(a + kSegments);
            const auto d = static_cast<uint16_t>(b + kSegments);
            // Two triangles fill the patch between this ring and the next. In the top band c and d
            // meet at the zenith, so the second triangle has practically no area.
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
    }
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(2, skyBuffers_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(glm::vec3)), directions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(kAttributePosition);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyBuffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Nine rings make eight bands, so this is 8 * 24 * 6 = 1152. The 216 vertices fit easily in
    // 16-bit indices.
    skyIndexCount_ = static_cast<int>(indices.size());
}

void ForwardRenderer::DrawSky() {
    // Below the horizon the clear colour already is the horizon's; only the dome above is drawn.
    const GpuProgram* sky = shaders_.Sky();
    // An orthographic view looks the same way at every pixel, so a dome of directions has no use
    // there and the clear colour stays.
    if (view_.orthographic || !UseProgram(sky)) {
        return;
    }
    const GpuProgram::Uniforms& u = sky->uniforms();
    glUniform3fv(u.skyColor, 1, glm::value_ptr(RenderSettings::skyColor));
    glUniform3fv(u.horizonColor, 1, glm::value_ptr(RenderSettings::horizonColor));
    SetBlend(Blend::Off);
    // The sky must leave no depth behind, or it could hide the transparent things drawn next.
    SetDepthWrite(false);
    SetCulling(false, false);
    glBindVertexArray(skyVao_);
    glDrawElements(GL_TRIANGLES, skyIndexCount_, GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
}

void ForwardRenderer::DrawFullScreen(const GpuProgram& program) {
    // Goes round UseProgram on purpose: a full-screen pass needs no camera uniforms, so the pass
    // stamp is left alone.
    if (currentProgram_ != &program) {
        glUseProgram(program.id());
        currentProgram_ = &program;
    }
    glBindVertexArray(emptyVao_);
    // The empty vertex array feeds no attributes, so the program has to place the three corners
    // from the vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void ForwardRenderer::ApplyEffects(const Camera& camera, const glm::ivec4& rect, const RadialBlur* radial,
                                   const MotionBlur* motion) {
    // The passes below cover the whole target and must not be rejected by depth. The test is
    // switched on again at the end.
    glDisable(GL_DEPTH_TEST);
    SetBlend(Blend::Off);
    SetDepthWrite(false);
    SetCulling(false, false);
    auto toScreen = [&rect] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(rect.x, rect.y, rect.z, rect.w);
    };

    // Points at the newest picture that has not reached the window yet, and turns null once a step
    // has drawn it there. The last step copies whatever is left.
    const RenderTarget* source = &scene_;
    const GpuProgram* copy = shaders_.PostPass(ShaderLibrary::Post::Copy);
    const GpuProgram* blur = shaders_.PostPass(ShaderLibrary::Post::RadialBlur);
    const GpuProgram* composite = shaders_.PostPass(ShaderLibrary::Post::RadialComposite);
    // Radial blur needs its three programs and both small targets; if one is lacking it is skipped
    // and source stays at the scene. An eighth each way turns 1920 x 1080 into 240 x 135, a 64th
    // of the pixels, and the maximum keeps tiny viewports at 1.
    if (radial != nullptr && copy != nullptr && blur != nullptr && composite != nullptr &&
        smallA_.Ensure(std::max(rect.z / 8, 1), std::max(rect.w / 8, 1), false) &&
        smallB_.Ensure(std::max(rect.z / 8, 1), std::max(rect.w / 8, 1), false)) {
        // Blur a small copy (cheap), then mix it in, more towards the edges.
        smallA_.BindForDrawing();
        scene_.BindTexture(0);
        DrawFullScreen(*copy);
        smallB_.BindForDrawing();
        smallA_.BindTexture(0);
        // glUniform calls write to the program in use, so it is bound before they run. Updating
        // currentProgram_ as well spares DrawFullScreen a second bind.
        glUseProgram(blur->id());
        currentProgram_ = blur;
        glUniform2fv(blur->uniforms().center, 1, glm::value_ptr(radial->center));
        glUniform1f(blur->uniforms().sampleDistance, radial->sampleDistance);
        glUniform1i(blur->uniforms().samples, std::clamp(radial->samples, 1, 16));
        DrawFullScreen(*blur);
        // Motion blur needs the result as a texture, so it goes to another target when that effect
        // follows, and straight to the window otherwise.
        const bool chained = motion != nullptr && radialOut_.Ensure(rect.z, rect.w, false);
        if (chained) {
            radialOut_.BindForDrawing();
        } else {
            toScreen();
        }
        scene_.BindTexture(0);
        smallB_.BindTexture(1);
        glUseProgram(composite->id());
        currentProgram_ = composite;
        glUniform2fv(composite->uniforms().center, 1, glm::value_ptr(radial->center));
        glUniform1f(composite->uniforms().strength, radial->strength);
        DrawFullScreen(*composite);
        // The picture is in the window already. Clearing both pointers skips motion blur and the
        // closing copy; this also happens when motion blur was wanted but radialOut_ could not be
        // made.
        if (!chained) {
            motion = nullptr;
            source = nullptr;
        } else {
            source = &radialOut_;
        }
    }

    const GpuProgram* blend = shaders_.PostPass(ShaderLibrary::Post::MotionBlend);
    if (motion != nullptr && source != nullptr && copy != nullptr && blend != nullptr) {
        // Each camera has its own history, since blending in another camera's last picture would
        // mix two views.
        auto found = std::find_if(motionHistories_.begin(), motionHistories_.end(),
                                  [&camera](const MotionHistory& h) { return h.camera == &camera; });
        if (found == motionHistories_.end()) {
            motionHistories_.push_back({&camera, std::make_unique<RenderTarget>(), 0});
            found = motionHistories_.end() - 1;
        }
        MotionHistory& history = *found;
        // A history is stale after a change of size or a missed frame: one last written in frame
        // 10 is dropped in frame 12, as 10 + 1 is not 12. This is worked out before Ensure below,
        // which brings the target to the new size.
        const bool fresh = history.history->width() != rect.z || history.history->height() != rect.w ||
                           history.lastFrame + 1 != frameNumber_;
        if (history.history->Ensure(rect.z, rect.w, false) && motionNext_->Ensure(rect.z, rect.w, false)) {
            if (fresh) {
                // Nothing to trail behind yet: start from this picture.
                history.history->BindForDrawing();
                source->BindTexture(0);
                DrawFullScreen(*copy);
            }
            // A texture cannot be read while it is being drawn into, so the blend of picture and
            // history goes to a third target.
            motionNext_->BindForDrawing();
            source->BindTexture(0);
            history.history->BindTexture(1);
            glUseProgram(blend->id());
            currentProgram_ = blend;
            glUniform1f(blend->uniforms().amount, std::clamp(motion->amount, 0.0f, 0.95f));
            DrawFullScreen(*blend);
            toScreen();
            motionNext_->BindTexture(0);
            DrawFullScreen(*copy);
            // Swapping the pointers makes the blended picture the history of the next frame
            // without copying a pixel. The old history becomes the scratch target that the next
            // camera may use.
            std::swap(history.history, motionNext_);
            history.lastFrame = frameNumber_;
            source = nullptr;
        }
    }
    // Reached with a picture when no effect has put it in the window, for instance because a
    // target or program was lacking. The scene then appears without that effect.
    if (source != nullptr && copy != nullptr) {
        toScreen();
        source->BindTexture(0);
        DrawFullScreen(*copy);
    }
    // Puts back the window, the full viewport and the depth test, so the next camera does not
    // inherit the state of these passes.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
    glEnable(GL_DEPTH_TEST);
    // The composite and blend passes use texture unit 1 as well, so unit 0 is made active again
    // for later binds.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
