/*
 * Simulates particles on the CPU and submits them as camera-facing quads. The live particles are
 * the first aliveCount_ entries of a pool: EmitOne appends to them, Advance ages, moves and
 * removes them, and then emits what the cycle owes. Submit and worldBounds only read that range.
 * Positions are stored in local or world space depending on simulationSpace, so the object's scale
 * is applied at drawing in the first case and at birth in the second.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Each system draws from its own sequence; the seeds follow each other so runs repeat.
uint64_t g_nextSeed = 0x9e3779b97f4a7c15ull;

}  // namespace

ParticleSystem::ParticleSystem() : random_(g_nextSeed++) {}

float ParticleSystem::Pick(const FloatRange& range) {
    // The ends may come in either order. A range of one value draws no random number, so widening
    // it shifts the later picks of this system.
    return range.min == range.max ? range.min
                                  : random_.Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

float ParticleSystem::ScaleFactor() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    // Sizes are single numbers, so a non-uniform scale counts by its largest axis: (1, 3, 2) gives
    // 3.
    return std::max({scale.x, scale.y, scale.z});
}

template <typename Action>
void ParticleSystem::ForEachInTree(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Reserve() {
    const size_t capacity = static_cast<size_t>(std::max(maxParticles, 0));
    // Resizes only when maxParticles has changed since the last call. Shrinking cuts off the live
    // particles beyond the new end, so the count must follow; a negative maximum counts as zero.
    if (particles_.size() != capacity) {
        particles_.resize(capacity);
        aliveCount_ = std::min(aliveCount_, static_cast<int>(capacity));
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& system) {
        system.Reserve();
        system.time_ = 0.0f;
        system.emitDebt_ = 0.0f;
        system.playing_ = true;
        system.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& system) {
        system.playing_ = false;
        system.emitting_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& system) { system.aliveCount_ = 0; });
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    // A full pool drops the new particle; it never grows here.
    if (aliveCount_ >= static_cast<int>(particles_.size())) {
        return;
    }
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 1.0f, 0.0f);
    switch (shape) {
        case ParticleShape::Point: break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            // A uniform direction: height uniform in [-1, 1], angle uniform around.
            const float z = shape == ParticleShape::Sphere ? random_.Range(-1.0f, 1.0f) : random_.Range(0.0f, 1.0f);
            const float a = random_.Range(0.0f, glm::two_pi<float>());
            // Radius of the ball's slice at height z, which keeps direction at unit length: z =
            // 0.6 gives r = 0.8.
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {r * std::cos(a), z, r * std::sin(a)};
            // Volume grows with the cube of the radius, so the cube root spreads births evenly: a
            // value of 0.125 lands at half the radius.
            position = direction * (shapeRadius * std::cbrt(random_.Value()));
            break;
        }
        case ParticleShape::Cone: {
            const float a = random_.Range(0.0f, glm::two_pi<float>());
            // Area grows with the square of the radius, hence the root. The same spread sets the
            // tilt, so rim particles lean out most: a value of 0.25 gives half the radius and, for
            // a coneAngle of 25, a tilt of 12.5 degrees.
            const float spread = std::sqrt(random_.Value());
            const float radius = shapeRadius * spread;
            position = {radius * std::cos(a), 0.0f, radius * std::sin(a)};
            const float tilt = glm::radians(coneAngle) * spread;
            direction = {std::sin(tilt) * std::cos(a), std::cos(tilt), std::sin(tilt) * std::sin(a)};
            break;
        }
    }
    Particle& p = particles_[static_cast<size_t>(aliveCount_++)];
    const float speed = Pick(startSpeed);
    p.size = Pick(startSize);
    if (simulationSpace == ParticleSpace::World) {
        const float scale = ScaleFactor();
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * (speed * scale);
        p.size *= scale;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    p.color = glm::mix(startColor, startColorAlt, random_.Value());
    p.rotation = glm::radians(Pick(startRotation));
    p.spin = glm::radians(Pick(rotationSpeed));
    p.age = 0.0f;
    // The floor keeps the division by lifetime in Submit finite.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.time >= from && burst.time < to) {
            for (int i = 0; i < burst.count; ++i) {
                EmitOne();
            }
        }
    }
}

void ParticleSystem::Advance(float seconds) {
    const float dt = std::max(seconds, 0.0f);
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    if (simulationSpace == ParticleSpace::Local && gravityModifier != 0.0f) {
        // Local positions are multiplied by the object's scale when drawn, so gravity is divided
        // by it first: at scale 2, 9.81 becomes about 4.9 local units and still looks like 9.81.
        gravity = transform().InverseTransformDirection(gravity) / std::max(ScaleFactor(), 1e-6f);
    }
    // Clamped at zero, or strong drag in a long frame would reverse the motion: drag 20 over 0.1 s
    // would give -1.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (int i = 0; i < aliveCount_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that the moved one is still
            // updated this frame. The pool therefore keeps no birth order.
            p = particles_[static_cast<size_t>(--aliveCount_)];
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }

    if (emitting_) {
        const float cycle = std::max(duration, 1e-3f);
        float end = time_ + dt;
        EmitBursts(time_, std::min(end, cycle));
        // Fractions of a particle carry over between frames: a rate of 10 at 0.016 s adds 0.16, so
        // the seventh frame reaches 1.12, emits one and keeps 0.12. The debt is paid even when the
        // pool is full.
        emitDebt_ += emissionRate * dt;
        while (emitDebt_ >= 1.0f) {
            EmitOne();
            emitDebt_ -= 1.0f;
        }
        if (end >= cycle) {
            if (looping) {
                // With a cycle of 1, going from 0.95 by 0.1 runs the bursts in [0.95, 1), wraps to
                // 0.05 and runs those in [0, 0.05).
                end = std::fmod(end, cycle);
                EmitBursts(0.0f, end);
            } else {
                end = cycle;
                emitting_ = false;
            }
        }
        time_ = end;
    }
    // A system that does not loop keeps playing after its last emission until its last particle
    // dies.
    if (!emitting_ && aliveCount_ == 0) {
        playing_ = false;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // A pooled effect comes back clean.
    playing_ = false;
    emitting_ = false;
    aliveCount_ = 0;
}

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

Bounds ParticleSystem::worldBounds() const {
    Bounds bounds;
    if (aliveCount_ == 0) {
        return bounds;
    }
    const bool local = simulationSpace == ParticleSpace::Local;
    const glm::mat4& model = transform().localToWorldMatrix();
    float largest = 0.0f;
    for (int i = 0; i < aliveCount_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        bounds.Encapsulate(local ? glm::vec3(model * glm::vec4(p.position, 1.0f)) : p.position);
        largest = std::max(largest, p.size);
    }
    // A turned quad's corner lies about 0.71 of its size from the centre, so a reach of the whole
    // size covers any rotation.
    const float reach = largest * std::max({sizeOverLifeStart, sizeOverLifeEnd, 1.0f}) * (local ? ScaleFactor() : 1.0f);
    bounds.min -= glm::vec3(reach);
    bounds.max += glm::vec3(reach);
    return bounds;
}

void ParticleSystem::Submit(DrawList& list, const RenderView& view) {
    if (aliveCount_ == 0) {
        return;
    }
    const bool local = simulationSpace == ParticleSpace::Local;
    const glm::mat4& model = transform().localToWorldMatrix();
    const float scale = local ? ScaleFactor() : 1.0f;
    list.BeginSprites(drawMaterial(), view.DepthOf(transform().position()), sortingOrder);
    for (int i = 0; i < aliveCount_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        const float t = p.age / p.lifetime;
        const glm::vec3 centre = local ? glm::vec3(model * glm::vec4(p.position, 1.0f)) : p.position;
        // World particles took the scale at birth, so scale is 1 for them here.
        const float size = p.size * scale * (sizeOverLifeStart + (sizeOverLifeEnd - sizeOverLifeStart) * t);
        const glm::vec4 color = p.color * glm::mix(colorOverLifeStart, colorOverLifeEnd, t);
        list.AddFacingQuad(centre, glm::vec2(0.5f * size), p.rotation, color);
    }
}

const Material& ParticleSystem::defaultMaterial() const {
    // Built on the first call and shared by every system that uses the default.
    static const Material glow = [] {
        Material material(ShaderKind::Additive, glm::vec4(1.0f), "DefaultParticle");
        material.texture = Texture::SoftDot();
        return material;
    }();
    return glow;
}

}  // namespace engine
