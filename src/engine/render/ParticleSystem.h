// Particles: small camera-facing quads that are born at the object, fly, change colour and size
// over their life and die, drawn as one batch per system. A system emits at a steady rate and in
// bursts at given times, for its duration once or in a loop. Particles move per frame, as
// presentation: they never touch the physics step, and their random numbers come from the
// system's own source, so effects never change a race. Memory for maxParticles is taken once, at
// the first Play; after that no frame allocates.
#pragma once

#include "engine/Random.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A value picked uniformly between min and max for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a single number is a range of one
    FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
    // Seconds from the start of each cycle.
    float time = 0.0f;
    int count = 10;
};

enum class ParticleSpace : uint8_t {
    // Particles move with the object (a shield around a car).
    Local,
    // Particles stay where they were born (skid smoke, sparks left behind).
    World,
};

enum class ParticleShape : uint8_t {
    // All from the centre, straight along the object's up axis.
    Point,
    // Anywhere in a ball, flying outwards.
    Sphere,
    // The upper half of the ball (up is the object's +y).
    Hemisphere,
    // From a disc of shapeRadius, spreading up to coneAngle from the object's up axis.
    Cone,
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 200;

    float emissionRate = 10.0f;
    std::vector<ParticleBurst> bursts;

    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{2.0f};
    FloatRange startSize{0.5f};
    // Degrees in the screen plane, and how fast it keeps turning (degrees per second).
    FloatRange startRotation{0.0f};
    FloatRange rotationSpeed{0.0f};
    // Each particle's colour is picked between these two.
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorAlt{1.0f};
    // Multiplied into the colour and the size from birth to death.
    glm::vec4 colorOverLifeStart{1.0f};
    glm::vec4 colorOverLifeEnd{1.0f};
    float sizeOverLifeStart = 1.0f;
    float sizeOverLifeEnd = 1.0f;
    // Times the world's gravity (9.81 units per second squared, downwards).
    float gravityModifier = 0.0f;
    // Share of the speed lost per second.
    float drag = 0.0f;

    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.0f;
    float coneAngle = 25.0f;

    // Starts a new cycle (with the systems of the children too). Particles still flying stay.
    void Play(bool withChildren = true);
    // Stops emitting; the particles in flight live out their lives.
    void Stop(bool withChildren = true);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return aliveCount_; }
    // Playing, or particles still flying.
    bool IsAlive() const { return playing_ || aliveCount_ > 0; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Moves the system on by some seconds; Update does this every frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Bounds worldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;

protected:
    // Additive soft spots: glows and sparks.
    const Material& defaultMaterial() const override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
    };

    void Reserve();
    void EmitOne();
    // Bursts due in [from, to) of the cycle.
    void EmitBursts(float from, float to);
    float Pick(const FloatRange& range);
    float ScaleFactor() const;
    template <typename Action>
    void ForEachInTree(bool withChildren, Action action);

    std::vector<Particle> particles_;
    int aliveCount_ = 0;
    RandomSource random_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
