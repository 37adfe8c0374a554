// Everything a scene draws can be built and run with no window and no GL: the art generator runs
// in headless tests and tools, and the game behaves the same there.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/GpuContext.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticBatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Builds scenes in an engine without a window and checks them from the processor's side alone. One
// test runs a mix of drawable components for ten frames and compares the upload counter before and
// after. The other has StaticBatch merge the renderers below a root by material and, when given a
// patch length, by place as well, then checks which renderers are still enabled and where the
// merged boxes lie.
TEST(HeadlessRender, ScenesBuildAndRunWithoutAnyGpuWork) {
    ASSERT_FALSE(GpuContext::available());
    // The counter is static and not tied to this engine, so the test compares it with its earlier
    // value instead of with zero.
    const uint64_t uploadsBefore = GpuContext::uploadCount();
    Engine engine;
    EXPECT_EQ(ForwardRenderer::Current(), nullptr);
    GameObject::Create("MainCamera")->AddComponent<Camera>();
    auto mesh = std::make_shared<Mesh>(MeshBuilder::RoundedBox({2, 1, 4}, 0.2f, {1, 0, 0, 1}));
    auto material = Material::Create(ShaderKind::Lit, {1, 1, 1, 1}, "Body");
    auto* car = GameObject::Create("Car")->AddComponent<MeshRenderer>();
    car->mesh = mesh;
    car->sharedMaterial = material;
    // The fade goes through the renderer's material(), so the alpha of 0.5 must not reach the
    // shared material checked at the end.
    car->material().SetColor(Material::kColor, {1, 1, 1, 0.5f});
    GameObject::Create("Coin")->AddComponent<Billboard>();
    GameObject::Create("Line")->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}, {0, 0, 5}});
    GameObject::Create("Sparks")->AddComponent<ParticleSystem>()->bursts = {{0.0f, 10}};
    engine.RunFrames(10);
    EXPECT_FALSE(mesh->isUploaded());
    EXPECT_FALSE(Texture::SoftDot()->gpu().uploaded());
    EXPECT_EQ(GpuContext::uploadCount(), uploadsBefore);
    EXPECT_EQ(material->color().w, 1.0f) << "the renderer's own copy took the fade, not the shared material";
}

TEST(HeadlessRender, StaticBatchMergesByMaterialAndKeepsEveryVertexInPlace) {
    Engine engine;
    GameObject* root = GameObject::Create("Scenery");
    // The offset shows whether merging handles the root's own position properly: a piece at local
    // x 0 must still be at world x 100, not at 0 or 200.
    root->transform().SetPosition({100, 0, 0});
    auto grass = Material::Create(ShaderKind::Lit, {0, 1, 0, 1});
    auto stone = Material::Create(ShaderKind::Lit, {0.5f, 0.5f, 0.5f, 1});
    auto glass = Material::Create(ShaderKind::Unlit, {1, 1, 1, 0.3f});
    auto box = std::make_shared<Mesh>(MeshBuilder::Box(glm::vec3(1.0f), glm::vec4(1.0f)));
    std::vector<MeshRenderer*> pieces;
    for (int i = 0; i < 10; ++i) {
        GameObject* piece = GameObject::Create("Piece", &root->transform());
        piece->transform().SetLocalPosition({static_cast<float>(i) * 3.0f, 0.0f, 0.0f});
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->mesh = box;
        renderer->sharedMaterial = i % 2 == 0 ? grass : stone;
        pieces.push_back(renderer);
    }
    // This piece was stone. What remains is five grass pieces and four stone ones, hence nine
    // merged renderers in two batches.
    pieces[9]->sharedMaterial = glass;
    // Taken before Combine, so that the merged result is measured against the untouched piece.
    const Bounds before = pieces[4]->worldBounds();

    // A length of zero merges each material into one batch, however far apart the pieces are.
    const StaticBatch::Result result = StaticBatch::Combine(*root, 0.0f);
    EXPECT_EQ(result.mergedRenderers, 9) << "the transparent piece stays on its own";
    EXPECT_EQ(result.batches, 2);
    EXPECT_TRUE(pieces[9]->enabled());
    // The originals are switched off, not destroyed, so the pointers collected above can still be
    // used.
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(pieces[static_cast<size_t>(i)]->enabled());
    }
    Bounds merged;
    for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
        // The search also returns the disabled originals and the glass piece, so the name and the
        // enabled flag pick out the merged meshes.
        if (renderer->enabled() && renderer->gameObject().name() == "StaticBatch") {
            merged.Encapsulate(renderer->worldBounds());
        }
    }
    EXPECT_NEAR(merged.min.x, 99.5f, 1e-4f);
    // The last merged piece is number 8, at 100 + 8 × 3 = 124, and its box reaches half a unit
    // further.
    EXPECT_NEAR(merged.max.x, 100.0f + 24.0f + 0.5f, 1e-4f);
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(before.min, merged.min - 1e-4f)));

    GameObject* road = GameObject::Create("Road");
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = GameObject::Create("Piece", &road->transform());
        piece->transform().SetLocalPosition({0.0f, 0.0f, static_cast<float>(i) * 150.0f});
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->mesh = box;
        renderer->sharedMaterial = stone;
    }
    // Dividing z by the patch length of 200 and rounding down gives 0, 0, 1 and 2.
    EXPECT_EQ(StaticBatch::Combine(*road, 200.0f).batches, 3) << "pieces at z 0, 150 | 300 | 450 fall in three patches";
}

}  // namespace
}  // namespace engine
