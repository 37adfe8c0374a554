/*
 * Keeps a pool of streaks and draws each as one flat quad in a shared mesh. Awake sizes the mesh
 * and writes its indices once; after that Update advances the phases, respawns streaks that reach
 * 1, and has Place rewrite four positions and colours per streak. Awake must run first, because
 * Update and Place use the mesh it creates.
 */
#include "art/SpeedLines.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

void SpeedLines::Awake() {
    // A negative count gives an empty pool, and changing count after this has no effect.
    streaks_.resize(static_cast<size_t>(std::max(count, 0)));
    mesh_ = std::make_shared<engine::Mesh>("SpeedLines");
    engine::Mesh& m = *mesh_;
    m.positions.assign(streaks_.size() * 4, glm::vec3(0.0f));
    m.normals.assign(streaks_.size() * 4, glm::vec3(0.0f, 0.0f, -1.0f));
    m.colors.assign(streaks_.size() * 4, glm::vec4(1.0f));
    for (size_t i = 0; i < streaks_.size(); ++i) {
        const auto a = static_cast<uint32_t>(i * 4);
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
        // Each streak starts somewhere along its way, so the first frames are not a ring.
        Respawn(streaks_[i], random_.Value());
        Place(i);
    }
    m.MarkChanged();
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->mesh = mesh_;
    }
}

void SpeedLines::Respawn(Streak& streak, float phase) {
    streak.angle = random_.Range(0.0f, glm::two_pi<float>());
    streak.phase = phase;
    streak.speed = random_.Range(minSpeed, maxSpeed);
    streak.length = random_.Range(0.25f, 0.6f);
}

void SpeedLines::Place(size_t index) {
    const Streak& s = streaks_[index];
    const glm::vec3 out(std::cos(s.angle), std::sin(s.angle), 0.0f);
    const glm::vec3 side(-out.y * 0.5f * width, out.x * 0.5f * width, 0.0f);
    const float inner = innerRadius + (outerRadius - innerRadius) * s.phase;
    const glm::vec3 near = out * inner + glm::vec3(0.0f, 0.0f, depth);
    // A streak stretches as it travels: with the default radii and length 0.4 it is 0.2 long at
    // phase 0, and at phase 0.5 it runs from 1.55 to 1.95.
    const glm::vec3 far = out * (inner + s.length * (0.5f + s.phase)) + glm::vec3(0.0f, 0.0f, depth);
    // Faint where it starts, brightest at its tip, fading in and out along the way.
    const float fade = std::sin(glm::pi<float>() * s.phase);
    const glm::vec4 tail(0.0f);
    const glm::vec4 tip(fade, fade, fade, fade);
    engine::Mesh& m = *mesh_;
    const size_t v = index * 4;
    m.positions[v] = near - side;
    m.positions[v + 1] = near + side;
    m.positions[v + 2] = far + side;
    m.positions[v + 3] = far - side;
    m.colors[v] = tail;
    m.colors[v + 1] = tail;
    m.colors[v + 2] = tip;
    m.colors[v + 3] = tip;
}

void SpeedLines::Update() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < streaks_.size(); ++i) {
        Streak& s = streaks_[i];
        s.phase += s.speed * dt;
        if (s.phase >= 1.0f) {
            // Carries the overshoot into the next pass, so 1.03 becomes 0.03 and the flow stays
            // even; floor also copes with a long frame that spans several passes.
            Respawn(s, s.phase - std::floor(s.phase));
        }
        Place(i);
    }
    mesh_->MarkChanged();
}
