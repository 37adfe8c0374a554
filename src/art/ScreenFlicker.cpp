#include "art/ScreenFlicker.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

#include <cmath>

void ScreenFlicker::OnEnable() { time_ = 0.0f; }

void ScreenFlicker::Update() {
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    if (renderer == nullptr) {
        return;
    }
    time_ += engine::Time::deltaTime();
    // A sharp flash at the start of each beat that dies away quickly.
    const float beat = time_ * rate - std::floor(time_ * rate);
    const float flash = std::exp(-beat * 6.0f);
    glm::vec4 color = renderer->material().color();
    color.w = faintAlpha + (brightAlpha - faintAlpha) * flash;
    renderer->material().SetColor(color);
}
