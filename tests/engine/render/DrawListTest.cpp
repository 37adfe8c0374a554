// The order a camera draws in, worked out before any GL call: opaque grouped by material,
// transparent back to front after the sorting order, billboards batched by material.
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Fills a draw list by hand and checks the order it ends up in. SetUp has already begun the list
// with a default view, so a test submits meshes or quads with a depth and a sorting order, calls
// Finish, and only then reads the result. The opaque and transparent lists hold entries whose
// index leads into the meshes or the sprite batches. Building a second list within a test starts
// with another Begin.
class DrawOrder : public ::testing::Test {
protected:
    void SetUp() override { list_.Begin(view_); }

    std::vector<float> TransparentDepths() const {
        std::vector<float> depths;
        for (const DrawList::Entry& e : list_.transparent()) {
            // An index means nothing without isSprite, since meshes and batches are separate
            // arrays that both count from zero.
            depths.push_back(e.isSprite ? list_.batches()[e.index].depth : list_.meshes()[e.index].depth);
        }
        return depths;
    }

    RenderView view_;
    DrawList list_;
    Mesh mesh_ = MeshBuilder::Box(glm::vec3(1.0f), glm::vec4(1.0f));
};

TEST_F(DrawOrder, OpaqueDrawsAreGroupedByMaterial) {
    auto a = Material::Create(ShaderKind::Lit);
    auto b = Material::Create(ShaderKind::Lit);
    // Submitted alternately, the materials would change four times between neighbours; grouped,
    // they change once.
    const Material* submitted[] = {a.get(), b.get(), a.get(), b.get(), a.get()};
    for (const Material* m : submitted) {
        list_.AddMesh(mesh_, *m, glm::mat4(1.0f), 5.0f, 0);
    }
    list_.Finish();
    ASSERT_EQ(list_.opaque().size(), 5u);
    int changes = 0;
    for (size_t i = 1; i < list_.opaque().size(); ++i) {
        // Each comparison adds 0 or 1. Materials are compared by address, so these two count as
        // different although they were created with the same arguments.
        changes +=
            list_.meshes()[list_.opaque()[i].index].material != list_.meshes()[list_.opaque()[i - 1].index].material;
    }
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(list_.transparent().empty());
}

TEST_F(DrawOrder, TransparentDrawsGoBackToFrontAfterTheirSortingOrder) {
    // An alpha of 0.5 makes the unlit glass transparent, while the additive glow is given no alpha
    // at all and still belongs to that pass.
    auto glass = Material::Create(ShaderKind::Unlit, {1, 1, 1, 0.5f});
    auto glow = Material::Create(ShaderKind::Additive);
    list_.AddMesh(mesh_, *glass, glm::mat4(1.0f), 3.0f, 0);
    list_.AddMesh(mesh_, *glass, glm::mat4(1.0f), 9.0f, 0);
    // The sprite batch is given its own depth of 6, so it must land between the meshes at 9 and 3
    // rather than before or after all of them.
    list_.BeginSprites(*glow, 6.0f, 0);
    list_.AddFacingQuad({0, 0, 6}, glm::vec2(1.0f), 0.0f, glm::vec4(1.0f));
    list_.AddMesh(mesh_, *glass, glm::mat4(1.0f), 20.0f, 1);
    list_.Finish();
    EXPECT_EQ(TransparentDepths(), (std::vector<float>{9.0f, 6.0f, 3.0f, 20.0f}))
        << "a higher sorting order draws last even when it is farther";
}

TEST_F(DrawOrder, AMaterialFadedBelowFullAlphaMovesToTheTransparentPass) {
    auto body = Material::Create(ShaderKind::Lit, glm::vec4(1.0f));
    list_.AddMesh(mesh_, *body, glm::mat4(1.0f), 1.0f, 0);
    list_.Finish();
    EXPECT_EQ(list_.opaque().size(), 1u);
    // Only the colour changes, with no transparent flag set by hand. The mesh is submitted again
    // because the first list is already finished.
    body->SetColor(Material::kColor, {1, 1, 1, 0.4f});
    list_.Begin(view_);
    list_.AddMesh(mesh_, *body, glm::mat4(1.0f), 1.0f, 0);
    list_.Finish();
    EXPECT_EQ(list_.transparent().size(), 1u);
}

TEST_F(DrawOrder, BillboardsThatShareAMaterialBecomeOneBatchSortedBackToFront) {
    auto coin = Material::Create(ShaderKind::Unlit);
    // The flag sends the coins to the transparent pass without a faded colour.
    coin->transparent = true;
    auto spark = Material::Create(ShaderKind::Additive);
    for (float z : {4.0f, 12.0f, 8.0f}) {
        list_.AddBillboard(*coin, 0, {0, 0, z}, glm::vec2(0.5f), 0.0f, glm::vec4(1.0f));
    }
    list_.AddBillboard(*spark, 0, {0, 0, 5}, glm::vec2(0.5f), 0.0f, glm::vec4(1.0f));
    list_.Finish();
    ASSERT_EQ(list_.batches().size(), 2u);
    // Finding the coins by material keeps the test free of any rule about which batch comes first.
    const DrawList::SpriteBatch* coins =
        list_.batches()[0].material == coin.get() ? &list_.batches()[0] : &list_.batches()[1];
    EXPECT_EQ(coins->quadCount, 3u);
    std::vector<float> order;
    for (uint32_t q = 0; q < coins->quadCount; ++q) {
        // A quad takes four vertices in a row, so the first corner of quad q is at (firstQuad + q)
        // × 4. That corner has the z of the billboard's centre here, which shows the order of the
        // quads.
        order.push_back(list_.vertices()[(coins->firstQuad + q) * 4].position.z);
    }
    EXPECT_EQ(order, (std::vector<float>{12.0f, 8.0f, 4.0f}));
    EXPECT_EQ(list_.quadCount(), 4u);
}

}  // namespace
}  // namespace engine
