/*
 * Switches a model between full, plain and hidden by its squared distance from the main camera.
 * Parts are recorded once per renderer, by SetPlain or by Start, and LateUpdate calls Apply only
 * when the wanted level differs from the current one.
 */
#include "art/DistanceDetail.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <glm/glm.hpp>

DistanceDetail& DistanceDetail::On(engine::GameObject& object) {
    if (auto* existing = object.GetComponent<DistanceDetail>()) {
        return *existing;
    }
    return *object.AddComponent<DistanceDetail>();
}

DistanceDetail::Part& DistanceDetail::PartFor(engine::MeshRenderer& renderer) {
    for (Part& part : parts_) {
        if (part.renderer == &renderer) {
            return part;
        }
    }
    // The mesh the renderer holds at this moment becomes its full version, so a renderer needs its
    // mesh before its first SetPlain or Start. The returned reference lasts only until the next
    // part is added.
    parts_.push_back({&renderer, renderer.mesh, nullptr, false});
    return parts_.back();
}

void DistanceDetail::SetPlain(engine::MeshRenderer& renderer, std::shared_ptr<engine::Mesh> plain) {
    Part& part = PartFor(renderer);
    part.plain = std::move(plain);
    part.hasPlain = true;
}

void DistanceDetail::Start() {
    if (collected_) {
        return;
    }
    // Every part of the model hides at a distance, plain versions or not.
    for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        PartFor(*renderer);
    }
    collected_ = true;
}

void DistanceDetail::Apply(Level level) {
    level_ = level;
    for (Part& part : parts_) {
        const bool plain = level == Level::Plain && part.hasPlain;
        // A part with hasPlain set but a null plain mesh is disabled in the plain range, while one
        // without hasPlain stays shown with its full mesh.
        const bool shown = level == Level::Full || (level == Level::Plain && (!part.hasPlain || part.plain != nullptr));
        part.renderer->mesh = plain && part.plain != nullptr ? part.plain : part.full;
        if (part.renderer->enabled() != shown) {
            part.renderer->SetEnabled(shown);
        }
    }
}

void DistanceDetail::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    Level wanted = Level::Full;
    if (camera != nullptr) {
        const glm::vec3 offset = transform().position() - camera->transform().position();
        const float distanceSquared = glm::dot(offset, offset);
        // Hiding is tested first because a hidden distance also passes the plain test.
        if (distanceSquared >= hideFrom * hideFrom) {
            wanted = Level::Hidden;
        } else if (distanceSquared >= plainFrom * plainFrom) {
            wanted = Level::Plain;
        }
    }
    if (wanted != level_) {
        Apply(wanted);
    }
}

void DistanceDetail::OnDisable() {
    // A pooled model comes back whole.
    if (level_ != Level::Full) {
        Apply(Level::Full);
    }
}
