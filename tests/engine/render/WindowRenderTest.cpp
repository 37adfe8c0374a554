// What the renderer puts on the screen, read back from a real window: colours where the camera
// puts things, layer masks, camera order, transparency, faces, the sky and the fog.
#include "RenderFixture.h"

#include "engine/render/Billboard.h"
#include "engine/render/DynamicBatch.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/StaticBatch.h"

namespace engine {
namespace {

using WindowRender = RenderFixture;

// Unlike black and unlike the boxes' colours, so a frame that was never cleared cannot pass for
// background.
const glm::vec3 kBackground(0.1f, 0.2f, 0.3f);

TEST_F(WindowRender, BoxAheadFillsTheCentreAndTheClearColourTheCorners) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    MakeBox({0.0f, 0.0f, 5.0f}, glm::vec3(1.0f), {1.0f, 0.5f, 0.0f, 1.0f});
    // The stats and the captured picture both belong to the latest frame, so everything below is
    // read before another one is drawn.
    const Image& image = Frame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight / 2, {1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(PixelIs(image, 2, 2, kBackground));
    EXPECT_TRUE(PixelIs(image, kWidth - 3, kHeight - 3, kBackground));
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_F(WindowRender, ThingsToTheRightAndAboveShowToTheRightAndAbove) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    MakeBox({2.0f, 0.0f, 10.0f}, glm::vec3(1.0f), {1, 0, 0, 1});
    MakeBox({0.0f, 2.0f, 10.0f}, glm::vec3(1.0f), {0, 1, 0, 1});
    // Straight behind the camera and on its axis, so a projection that ignored the sign of the
    // depth would put blue in the centre of the picture.
    MakeBox({0.0f, 0.0f, -10.0f}, glm::vec3(3.0f), {0, 0, 1, 1});
    const Image& image = Frame();
    // This test makes a single camera, so the last one registered is that one.
    const Camera& camera = *Camera::registered().back();
    // With the camera's half angle of 30 degrees, 2 units at depth 10 come to 2 / 10 / tan(30) *
    // 100 = 34.6 pixels from the centre. The upper box is thus at screen height 134, which is
    // image row 200 - 1 - 134 = 65.
    const glm::vec3 right = camera.WorldToScreenPoint({2, 0, 10});
    const glm::vec3 up = camera.WorldToScreenPoint({0, 2, 10});
    EXPECT_GT(right.x, kWidth / 2);
    EXPECT_GT(up.y, kHeight / 2);
    // Screen points count from the bottom; image rows from the top.
    EXPECT_TRUE(PixelIs(image, static_cast<int>(right.x), kHeight - 1 - static_cast<int>(right.y), {1, 0, 0}));
    EXPECT_TRUE(PixelIs(image, static_cast<int>(up.x), kHeight - 1 - static_cast<int>(up.y), {0, 1, 0}));
    EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight / 2, kBackground)) << "the box behind the camera is not seen";
}

TEST_F(WindowRender, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    Camera* camera = MakeCamera(glm::vec4(kBackground, 1.0f));
    MeshRenderer* car = MakeBox({-1.5f, 0.0f, 6.0f}, glm::vec3(1.0f), {1, 0, 0, 1});
    MeshRenderer* sign = MakeBox({1.5f, 0.0f, 6.0f}, glm::vec3(1.0f), {0, 1, 0, 1});
    car->gameObject().SetLayer(8);
    sign->gameObject().SetLayer(9);
    // Projects the boxes' centres by hand: 1.5 / 6 / tan(30) * 200 / 2 = 43 pixels from the
    // middle, so the columns are 160 - 43 = 117 and 160 + 43 = 203. The 30 degrees are half the
    // camera's vertical field of view; changing that angle moves both columns.
    const int left = kWidth / 2 - static_cast<int>(1.5f / 6.0f / std::tan(glm::radians(30.0f)) * kHeight / 2);
    const int right = kWidth - left;
    struct Case {
        LayerMask mask;
        bool carSeen;
        bool signSeen;
    };
    // Covers both layers, each one alone and neither. With an empty mask the camera still runs but
    // has nothing to draw.
    const Case cases[] = {{Layers::kEverything, true, true},
                          {Layers::Bit(8), true, false},
                          {Layers::Bit(9), false, true},
                          {0u, false, false}};
    for (const Case& c : cases) {
        // Only the mask changes between rounds, so the camera must read it anew for each frame.
        camera->cullingMask = c.mask;
        const Image& image = Frame();
        // Comparing the result with a bool checks presence and absence in one line. Where false is
        // expected, the pixel only has to differ from the box's colour.
        EXPECT_EQ(PixelIs(image, left, kHeight / 2, {1, 0, 0}), c.carSeen) << "mask " << c.mask;
        EXPECT_EQ(PixelIs(image, right, kHeight / 2, {0, 1, 0}), c.signSeen) << "mask " << c.mask;
    }
}

// Two cameras look at walls on separate layers, each wide enough to fill its view, so the colour
// at a point tells which camera drew there last.
TEST_F(WindowRender, CamerasDrawInTheOrderOfTheirDepth) {
    Camera* race = MakeCamera(glm::vec4(kBackground, 1.0f), "Race");
    // A box that is given no layer is on layer 0, so this mask takes in the red wall and leaves
    // out the badge.
    race->cullingMask = Layers::Bit(0);
    MakeBox({0, 0, 5}, {10, 10, 1}, {1, 0, 0, 1});
    Camera* overlay = MakeCamera(glm::vec4(0.0f), "Overlay");
    // Clearing depth alone keeps the red picture outside the overlay's half. Both walls stand at
    // the same distance, so the overlay must not be tested against the depth left by the race
    // camera.
    overlay->clearFlags = CameraClearFlags::Depth;
    overlay->cullingMask = Layers::Bit(5);
    overlay->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    MeshRenderer* badge = MakeBox({0, 0, 5}, {10, 10, 1}, {0, 1, 0, 1});
    badge->gameObject().SetLayer(5);

    // The race camera keeps its default depth; 1 and then -1 put the overlay on either side of it.
    overlay->depth = 1.0f;
    const Image& overlayOnTop = Frame();
    EXPECT_TRUE(PixelIs(overlayOnTop, kWidth / 4, kHeight / 2, {0, 1, 0})) << "the overlay draws last, over its half";
    EXPECT_TRUE(PixelIs(overlayOnTop, 3 * kWidth / 4, kHeight / 2, {1, 0, 0}));

    overlay->depth = -1.0f;
    const Image& raceOnTop = Frame();
    EXPECT_TRUE(PixelIs(raceOnTop, kWidth / 4, kHeight / 2, {1, 0, 0}))
        << "the race camera clears what was drawn before";
    // The overlay still counts as a camera that drew, although nothing of its picture is left.
    EXPECT_EQ(renderer_->stats().cameras, 2);
}

TEST_F(WindowRender, TransparentThingsBlendBackToFrontWhateverOrderTheyWereMadeIn) {
    for (bool nearFirst : {true, false}) {
        // Each round builds its own camera and boxes. Leftovers from the first would add two more
        // layers to the blend.
        engine_.world().DestroyAll();
        MakeCamera({0, 0, 0, 1});
        // At half opacity the order shows in the result. Far first gives blue 0.5, then red 0.5
        // with blue halved to 0.25; near first would give red 0.25 and blue 0.5.
        auto near = [&] { MakeBox({0, 0, 5}, {2, 2, 0.1f}, {1, 0, 0, 0.5f}, ShaderKind::Unlit, "Near"); };
        auto far = [&] { MakeBox({0, 0, 8}, {4, 4, 0.1f}, {0, 0, 1, 0.5f}, ShaderKind::Unlit, "Far"); };
        if (nearFirst) {
            near();
            far();
        } else {
            far();
            near();
        }
        const Image& image = Frame();
        // Far blue over black, then near red over that.
        EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight / 2, {0.5f, 0.0f, 0.25f}, 4))
            << (nearFirst ? "near made first" : "far made first");
    }
    // Joins the scene of the last round, which is still standing. It is made after the see-through
    // boxes, yet must cover them because it is nearer.
    MakeBox({0, 0, 3}, {0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}, ShaderKind::Unlit, "Opaque");
    EXPECT_TRUE(PixelIs(Frame(), kWidth / 2, kHeight / 2, {1, 1, 1})) << "an opaque thing in front hides both";
}

TEST_F(WindowRender, BackFacesAreLeftOutUnlessTheMaterialIsDoubleSided) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    GameObject* sign = GameObject::Create("Sign");
    sign->transform().SetPosition({0, 0, 5});
    auto* renderer = sign->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(MeshBuilder::Quad({3, 3}, glm::vec4(1.0f)));
    renderer->sharedMaterial = Material::Create(ShaderKind::Unlit, {1, 1, 0, 1});
    EXPECT_TRUE(PixelIs(Frame(), kWidth / 2, kHeight / 2, {1, 1, 0})) << "a quad faces the camera";
    // Half a turn about the vertical axis shows the camera the quad's back, which is left out, so
    // the background comes through.
    sign->transform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(PixelIs(Frame(), kWidth / 2, kHeight / 2, kBackground)) << "seen from behind";
    // Set on the material already in use, so the next frame has to pick the change up.
    renderer->sharedMaterial->doubleSided = true;
    EXPECT_TRUE(PixelIs(Frame(), kWidth / 2, kHeight / 2, {1, 1, 0}));
    renderer->sharedMaterial->doubleSided = false;
    sign->transform().SetEulerAngles({0, 0, 0});
    // A scale of -1 along one axis reverses the winding of the triangles on screen. Unless the
    // renderer allows for that, the front would be taken for a back face and vanish.
    sign->transform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(PixelIs(Frame(), kWidth / 2, kHeight / 2, {1, 1, 0})) << "a mirrored object keeps its front faces";
}

TEST_F(WindowRender, ATexturedQuadShowsItsPictureTheRightWayUp) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    // Two by two: red and green on the top row, blue and white below.
    auto picture = std::make_shared<Texture>(
        2, 2, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    // Blending between texels would mix the four colours over most of the quad; nearest sampling
    // keeps each quarter pure.
    picture->filter = TextureFilter::Nearest;
    // Both shader kinds must agree on which way up a texture goes. The picture is made once
    // outside the loop and outlives the objects destroyed in each round.
    for (ShaderKind kind : {ShaderKind::Unlit, ShaderKind::Lit}) {
        engine_.world().DestroyAll();
        MakeCamera(glm::vec4(kBackground, 1.0f));
        GameObject* sign = GameObject::Create("Sign");
        sign->transform().SetPosition({0, 0, 5});
        auto* renderer = sign->AddComponent<MeshRenderer>();
        renderer->mesh = std::make_shared<Mesh>(MeshBuilder::Quad({4, 4}, glm::vec4(1.0f)));
        renderer->sharedMaterial = Material::Create(kind, glm::vec4(1.0f));
        renderer->sharedMaterial->texture = picture;
        // Full emission lets the lit kind be held to the same exact colours as the unlit one,
        // whatever the sun and ambient settings are.
        renderer->sharedMaterial->emissive = 1.0f;
        const Image& image = Frame();
        // 25 pixels each way. Half the quad is 2 / 5 / tan(30) * 100 = 69 pixels, so the four
        // points fall well inside their quarters.
        const int dx = kHeight / 8;
        EXPECT_TRUE(PixelIs(image, kWidth / 2 - dx, kHeight / 2 - dx, {1, 0, 0})) << "top left";
        EXPECT_TRUE(PixelIs(image, kWidth / 2 + dx, kHeight / 2 - dx, {0, 1, 0})) << "top right";
        EXPECT_TRUE(PixelIs(image, kWidth / 2 - dx, kHeight / 2 + dx, {0, 0, 1})) << "bottom left";
        EXPECT_TRUE(PixelIs(image, kWidth / 2 + dx, kHeight / 2 + dx, {1, 1, 1})) << "bottom right";
    }
}

TEST_F(WindowRender, TheRendersOwnMaterialFadesOneCarAndNotTheOther) {
    MakeCamera({0, 0, 0, 1});
    // One material object is given to both boxes in place of the separate ones MakeBox made, so a
    // change to it would show on both.
    auto paint = Material::Create(ShaderKind::Unlit, {1, 1, 1, 1});
    MeshRenderer* left = MakeBox({-1.5f, 0, 6}, glm::vec3(1.0f), {1, 1, 1, 1});
    MeshRenderer* right = MakeBox({1.5f, 0, 6}, glm::vec3(1.0f), {1, 1, 1, 1});
    left->sharedMaterial = paint;
    right->sharedMaterial = paint;
    // The change must go to a material belonging to the left box alone; writing to the shared one
    // would fade the right box too. White at 0.25 over black gives 0.25 * 255 = 64.
    left->material().SetColor(Material::kColor, {1, 1, 1, 0.25f});
    const Image& image = Frame();
    const int offset = static_cast<int>(1.5f / 6.0f / std::tan(glm::radians(30.0f)) * kHeight / 2);
    EXPECT_TRUE(PixelIs(image, kWidth / 2 - offset, kHeight / 2, glm::vec3(0.25f), 4));
    EXPECT_TRUE(PixelIs(image, kWidth / 2 + offset, kHeight / 2, glm::vec3(1.0f)));
}

TEST_F(WindowRender, TheSkyShadesFromTheHorizonUpAndFogHidesWhatIsFar) {
    // The fixture switches fog off for each test and resets these settings afterwards, so the
    // values set here do not reach other tests.
    RenderSettings::fog = true;
    RenderSettings::fogStart = 10.0f;
    RenderSettings::fogEnd = 50.0f;
    RenderSettings::fogColor = {0.8f, 0.8f, 0.8f};
    RenderSettings::skyColor = {0.0f, 0.3f, 1.0f};
    RenderSettings::horizonColor = {1.0f, 1.0f, 1.0f};
    Camera* camera = MakeCamera();
    camera->clearFlags = CameraClearFlags::Skybox;
    // The wide angle makes the top row look almost 60 degrees upward, where the sky has moved well
    // away from the horizon colour.
    camera->fieldOfView = 120.0f;
    // At depth 5 this box is nearer than the fog's start at 10; the next one, at depth 100, is
    // well past its end at 50.
    MakeBox({-3, 0, 5}, glm::vec3(1.0f), {1, 0, 0, 1});
    MakeBox({60, 0, 100}, glm::vec3(30.0f), {1, 0, 0, 1});
    const Image& image = Frame();
    // The fog colour is 0.8 and the horizon 1.0, so pure white here also shows that fog does not
    // tint the sky.
    EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight - 2, {1, 1, 1}, 4)) << "below the horizon the sky is horizon colour";
    const glm::u8vec4 top = image.Pixel(kWidth / 2, 1);
    // Horizon and sky colours both have full blue, so going up it is red that falls. The gap
    // between the two channels measures how far the sky has shaded.
    EXPECT_GT(top.z, top.x + 100) << "high up the sky is blue";
    const glm::vec3 near = camera->WorldToScreenPoint({-3, 0, 5});
    EXPECT_TRUE(PixelIs(image, static_cast<int>(near.x), kHeight / 2, {1, 0, 0})) << "near things are clear";
    const glm::vec3 far = camera->WorldToScreenPoint({60, 0, 100});
    EXPECT_TRUE(PixelIs(image, static_cast<int>(far.x), kHeight / 2, {0.8f, 0.8f, 0.8f}, 4))
        << "past the fog's end, only fog";
}

TEST_F(WindowRender, TheSunLightsTheFacesTurnedToIt) {
    // Sunlight travelling along +z comes from behind the camera onto the face it sees.
    RenderSettings::sunDirection = {0, 0, 1};
    // Sun and ambient stay below 1 together, so the lit side does not saturate. If they simply add
    // up, the face has 0.9 towards the sun and 0.3 away from it, about 229 against 76; the bounds
    // below leave room around that.
    RenderSettings::sunColor = {0.6f, 0.6f, 0.6f};
    RenderSettings::ambientColor = {0.3f, 0.3f, 0.3f};
    MakeCamera({0, 0, 0, 1});
    MakeBox({0, 0, 5}, glm::vec3(1.0f), {1, 1, 1, 1}, ShaderKind::Lit);
    const glm::u8vec4 lit = Frame().Pixel(kWidth / 2, kHeight / 2);
    // Now the light travels towards the camera, so the face it sees is turned away from the sun.
    RenderSettings::sunDirection = {0, 0, -1};
    const glm::u8vec4 shaded = Frame().Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(lit.x, shaded.x + 80);
    EXPECT_GT(shaded.x, 40) << "the shaded side keeps the ambient light";
}

TEST_F(WindowRender, BillboardsAndLinesShowTheirColours) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    auto* coin = GameObject::Create("Coin")->AddComponent<Billboard>();
    coin->transform().SetPosition({0, 0, 5});
    coin->size = glm::vec2(1.0f);
    coin->color = {1, 0.8f, 0, 1};
    // Created without a colour, so the one expected below has to come from the billboard itself.
    coin->sharedMaterial = Material::Create(ShaderKind::Unlit);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // At depth 8 the view reaches about 7.4 units to each side, so a line from -10 to 10 crosses
    // the whole picture.
    line->SetPositions({{-10, -1.5f, 8}, {10, -1.5f, 8}});
    line->SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    line->SetWidth(0.5f);
    const Image& image = Frame();
    EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight / 2, {1, 0.8f, 0}));
    // The line is level and at one depth, so the height worked out for x = 0 also holds at column
    // 10, away from the coin.
    const glm::vec3 onLine = Camera::registered().back()->WorldToScreenPoint({0, -1.5f, 8});
    EXPECT_TRUE(PixelIs(image, 10, kHeight - 1 - static_cast<int>(onLine.y), {0, 1, 0}));
    EXPECT_TRUE(PixelIs(image, 10, 5, kBackground));
}

// Seven small boxes, six of them with one material. Each has a mesh of its own, so what joins them
// is the material and not a shared mesh.
TEST_F(WindowRender, SmallMeshesSharingAMaterialAreDrawnTogether) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    auto paint = Material::Create(ShaderKind::Unlit, {1, 1, 1, 1});
    auto other = Material::Create(ShaderKind::Unlit, {0, 0, 1, 1});
    for (int i = 0; i < 6; ++i) {
        MeshRenderer* part = MakeBox({static_cast<float>(i) - 2.5f, 0, 8}, glm::vec3(0.6f), {1, 1, 1, 1});
        part->sharedMaterial = i == 5 ? other : paint;
    }
    GameObject* mirrored = GameObject::Create("Mirrored");
    mirrored->transform().SetPosition({0, 2, 8});
    // A batch is one draw with one culling setting, so a mirrored part must have its winding put
    // right as it is merged, or its front would be dropped.
    mirrored->transform().SetLocalScale({-1, 1, 1});
    auto* flipped = mirrored->AddComponent<MeshRenderer>();
    flipped->mesh = std::make_shared<Mesh>(MeshBuilder::Box(glm::vec3(0.6f), glm::vec4(1.0f)));
    flipped->sharedMaterial = paint;
    const Image& image = Frame();
    EXPECT_EQ(renderer_->stats().drawCalls, 2) << "six white parts in one draw, the blue one alone";
    // The blue box has no partner to merge with, so it is not counted as batched.
    EXPECT_EQ(renderer_->stats().batchedMeshes, 6);
    const Camera& camera = *Camera::registered().back();
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 at = camera.WorldToScreenPoint({static_cast<float>(i) - 2.5f, 0, 8});
        EXPECT_TRUE(PixelIs(image, static_cast<int>(at.x), kHeight / 2, i == 5 ? glm::vec3(0, 0, 1) : glm::vec3(1)));
    }
    const glm::vec3 top = camera.WorldToScreenPoint({0, 2, 8});
    EXPECT_TRUE(PixelIs(image, static_cast<int>(top.x), kHeight - 1 - static_cast<int>(top.y), glm::vec3(1)))
        << "a mirrored part in a batch still shows its front";
}

// Merging may only join things that are neighbours in the back-to-front order. Each case checks
// the draw count for the saving and the centre colour for the order.
TEST_F(WindowRender, SeeThroughNeighboursSharingAMaterialMergeWithoutChangingTheBlend) {
    const auto red = Material::Create(ShaderKind::Unlit, {1, 0, 0, 0.5f});
    const auto green = Material::Create(ShaderKind::Unlit, {0, 1, 0, 0.5f});
    struct Case {
        const char* what;
        std::shared_ptr<Material> far, middle, near;
        int drawCalls;
        glm::vec3 centre;
    };
    // Each layer halves what is behind it and adds half its own colour. First case, as red and
    // green: (0, 0.5), (0.5, 0.25), (0.75, 0.125). Second: (0.5, 0), (0.25, 0.5), (0.625, 0.25).
    // With the reds drawn together first, the second would end at (0.375, 0.5).
    const Case cases[] = {
        // Green over black, then red, then red again.
        {"two reds in front of a green: the reds merge", green, red, red, 2, {0.75f, 0.125f, 0.0f}},
        // Red, then green over it, then red: merging the reds would put green last.
        {"a green between two reds keeps them apart", red, green, red, 3, {0.625f, 0.25f, 0.0f}},
    };
    for (const Case& c : cases) {
        engine_.world().DestroyAll();
        MakeCamera({0, 0, 0, 1});
        // Made in the order near, far, middle, which is neither front to back nor back to front,
        // so only sorting by distance gives the expected colour.
        MakeBox({0, 0, 5}, {2, 2, 0.1f}, {1, 1, 1, 1}, ShaderKind::Unlit, "Near")->sharedMaterial = c.near;
        MakeBox({0, 0, 9}, {2, 2, 0.1f}, {1, 1, 1, 1}, ShaderKind::Unlit, "Far")->sharedMaterial = c.far;
        MakeBox({0, 0, 7}, {2, 2, 0.1f}, {1, 1, 1, 1}, ShaderKind::Unlit, "Middle")->sharedMaterial = c.middle;
        const Image& image = Frame();
        EXPECT_EQ(renderer_->stats().drawCalls, c.drawCalls) << c.what;
        EXPECT_TRUE(PixelIs(image, kWidth / 2, kHeight / 2, c.centre, 4)) << c.what;
    }
}

TEST_F(WindowRender, StaticBatchingDrawsTheSamePictureInFewerCalls) {
    MakeCamera(glm::vec4(kBackground, 1.0f));
    GameObject* scenery = GameObject::Create("Scenery");
    auto paint = Material::Create(ShaderKind::Lit, glm::vec4(1.0f));
    // Pieces too big for the per-frame merging of small meshes, so each one costs a draw.
    auto box = std::make_shared<Mesh>(MeshBuilder::Sphere(0.5f, {0.2f, 0.8f, 0.3f, 1.0f}, 40, 30));
    // Stops the test if the sphere becomes small enough to be merged every frame, since the count
    // before combining would then mean nothing.
    ASSERT_GT(box->vertexCount(), DynamicBatch::kMaxMeshVertices);
    for (int x = -4; x <= 4; ++x) {
        for (int y = -2; y <= 2; ++y) {
            GameObject* piece = GameObject::Create("Tree", &scenery->transform());
            piece->transform().SetPosition({static_cast<float>(x) * 1.2f, static_cast<float>(y) * 1.2f, 12.0f});
            // Each piece is turned differently and the material is lit, so a merge that did not
            // turn the normals along with the vertices would change the shading.
            piece->transform().SetEulerAngles({10.0f * static_cast<float>(x), 20.0f * static_cast<float>(y), 0});
            auto* renderer = piece->AddComponent<MeshRenderer>();
            renderer->mesh = box;
            renderer->sharedMaterial = paint;
        }
    }
    // The picture is copied and the draw count saved, because the next frame replaces both.
    const Image before = Frame();
    const int callsBefore = renderer_->stats().drawCalls;
    StaticBatch::Combine(*scenery, 0.0f);
    const Image& after = Frame();
    // 9 columns by 5 rows, all within view, give 45 separate draws.
    EXPECT_EQ(callsBefore, 45);
    // A single draw also means that the pieces no longer draw themselves next to the merged mesh.
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    int differing = 0;
    // Counts colour channels, not pixels, and lets a difference of 2 pass as rounding. Fewer than
    // 20 may differ out of 320 * 200 * 4 = 256000.
    for (size_t i = 0; i < before.rgba.size(); ++i) {
        differing += std::abs(static_cast<int>(before.rgba[i]) - static_cast<int>(after.rgba[i])) > 2;
    }
    EXPECT_LT(differing, 20) << "the merged mesh looks like the pieces";
}

}  // namespace
}  // namespace engine
