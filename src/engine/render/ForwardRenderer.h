// The engine's renderer: at the end of every frame it draws every enabled camera of the running
// world into the window, lowest depth first, then presents the picture. For each camera: clear as
// the camera asks, the opaque things in material order, the sky dome where nothing was drawn, the
// transparent things back to front, then the camera's image effects (radial and motion blur; left
// out at low quality). It also writes screenshots and can hand a frame's pixels to tests.
// A headless run makes no renderer; everything it draws is built and updated all the same.
#pragma once

#include "engine/EngineSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/DynamicBatch.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class GpuProgram;
class Material;
class MotionBlur;
class RadialBlur;
class Window;

enum class RenderQuality : uint8_t { Low, High };

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;
    int quads = 0;
    // Meshes drawn inside merged batches.
    int batchedMeshes = 0;
};

struct ScreenshotResult {
    std::string path;
    // Empty when the file was written.
    std::string error;
    bool written() const { return error.empty(); }
};

class ForwardRenderer : public EngineSystem {
public:
    explicit ForwardRenderer(Window& window);
    ~ForwardRenderer() override;
    ForwardRenderer(const ForwardRenderer&) = delete;
    ForwardRenderer& operator=(const ForwardRenderer&) = delete;

    // Compiles the basic programs. False, with error() saying why, when the context cannot draw.
    bool Initialise();
    const std::string& error() const { return error_; }

    // Draws the frame and presents it.
    void Render() override;
    // Draws every camera into the window's back buffer without presenting it.
    void DrawFrame();

    RenderQuality quality() const { return quality_; }
    void SetQuality(RenderQuality quality) { quality_ = quality; }

    // The next drawn frame is written to this PNG file.
    void RequestScreenshot(std::string path);
    // What became of the last screenshot request, once its frame was drawn.
    const std::optional<ScreenshotResult>& lastScreenshot() const { return lastScreenshot_; }
    // The pixels of the next drawn frame are kept for capturedFrame().
    void RequestCapture() { captureRequested_ = true; }
    const Image& capturedFrame() const { return captured_; }

    // Waits until the GPU has finished everything asked of it (for timing).
    void Finish();

    // Figures of the last drawn frame.
    const RenderStats& stats() const { return stats_; }

    // The renderer of the open window, or nothing (headless).
    static ForwardRenderer* Current();

private:
    struct MotionHistory {
        const Camera* camera = nullptr;
        std::unique_ptr<RenderTarget> history;
        uint64_t lastFrame = 0;
    };
    enum class Blend : uint8_t { Unknown, Off, Alpha, Additive };

    void DrawCamera(const Camera& camera);
    void Collect(const Camera& camera, const RenderView& view);
    // Where the run of entries from first that can be merged into one draw ends (first + 1 when
    // the entry draws alone).
    size_t BatchableRunEnd(const std::vector<DrawList::Entry>& entries, size_t first) const;
    void DrawInRuns(const std::vector<DrawList::Entry>& entries);
    // Draws the opaque meshes [first, last) of the list, which share a material, as one batch.
    void DrawBatched(const std::vector<DrawList::Entry>& entries, size_t first, size_t last);
    DynamicBatch& NextBatch();
    void DrawEntry(const DrawList::Entry& entry);
    void DrawMesh(const DrawList::MeshItem& item);
    void DrawSprites(const DrawList::SpriteBatch& batch);
    void BuildSkyDome();
    void DrawSky();
    void ApplyEffects(const Camera& camera, const glm::ivec4& rect, const RadialBlur* radial, const MotionBlur* motion);
    void DrawFullScreen(const GpuProgram& program);
    void UploadSprites();
    bool UseProgram(const GpuProgram* program);
    void SetCameraUniforms(const GpuProgram& program);
    void SetMaterialState(const Material& material, bool sprite, bool mirrored);
    void SetBlend(Blend blend);
    void SetDepthWrite(bool write);
    void SetCulling(bool cull, bool mirrored);
    void ResetStateCache();
    void ReadBack(Image& image);

    Window& window_;
    ShaderLibrary shaders_;
    DrawList list_;
    std::vector<const Camera*> cameras_;
    RenderQuality quality_ = RenderQuality::High;
    RenderStats stats_;
    std::string error_;
    bool initialised_ = false;

    unsigned spriteVao_ = 0;
    unsigned spriteVertexBuffer_ = 0;
    unsigned spriteIndexBuffer_ = 0;
    size_t spriteCapacityBytes_ = 0;
    unsigned emptyVao_ = 0;
    unsigned skyVao_ = 0;
    unsigned skyBuffers_[2] = {0, 0};
    int skyIndexCount_ = 0;
    // One batch buffer per merged draw of a frame, so no buffer is rewritten while still in use.
    std::vector<std::unique_ptr<DynamicBatch>> batches_;
    size_t batchesUsed_ = 0;

    RenderTarget scene_;
    RenderTarget smallA_;
    RenderTarget smallB_;
    RenderTarget radialOut_;
    std::unique_ptr<RenderTarget> motionNext_ = std::make_unique<RenderTarget>();
    std::vector<MotionHistory> motionHistories_;
    uint64_t frameNumber_ = 0;

    // Per camera pass: the view, and a stamp so each program gets the camera's uniforms once.
    RenderView view_;
    bool fogOn_ = true;
    unsigned passStamp_ = 0;
    const GpuProgram* currentProgram_ = nullptr;
    Blend blend_ = Blend::Unknown;
    int depthWrite_ = -1;
    int culling_ = -1;

    std::optional<std::string> screenshotPath_;
    std::optional<ScreenshotResult> lastScreenshot_;
    bool captureRequested_ = false;
    Image captured_;
    Image screenshotImage_;
};

}  // namespace engine
