#include "art/ScreenEffectArt.h"

#include "art/ArtColor.h"
#include "art/ModelKit.h"
#include "art/ScreenFlicker.h"
#include "art/SpeedLines.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

engine::GameObject* ScreenEffectArt::BuildSpeedLines(engine::Transform& camera) {
    engine::GameObject* lines = ModelKit::Pivot(camera, "SpeedUpEffect");
    auto material = engine::Material::Create(engine::ShaderKind::Additive, ArtColor::Hex(0xE8FBFF, 0.9f), "SpeedLines");
    material->doubleSided = true;
    auto* renderer = lines->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = material;
    // Over the picture's other see-through things, under the lightning's flash.
    renderer->sortingOrder = 90;
    lines->AddComponent<SpeedLines>();
    lines->SetActive(false);
    return lines;
}

engine::GameObject* ScreenEffectArt::BuildLightningFlash(engine::Transform& camera) {
    // A sheet just in front of the camera, larger than the widest picture it may see.
    engine::GameObject* flash = ModelKit::Pivot(camera, "LightingEffect", {0.0f, 0.0f, 1.0f});
    auto material = engine::Material::Create(engine::ShaderKind::Unlit, ArtColor::Hex(0xE8F0FF, 0.3f), "LightningFlash");
    material->transparent = true;
    material->doubleSided = true;
    auto sheet = ModelKit::Share(engine::MeshBuilder::Quad({4.0f, 2.4f}, glm::vec4(1.0f)));
    engine::MeshRenderer* renderer = ModelKit::Part(flash->transform(), "Flash", sheet, glm::vec3(0.0f), glm::vec3(0.0f), material);
    // Drawn over every other see-through thing.
    renderer->sortingOrder = 100;
    renderer->gameObject().AddComponent<ScreenFlicker>();
    flash->SetActive(false);
    return flash;
}
