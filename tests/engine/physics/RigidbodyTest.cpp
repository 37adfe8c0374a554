/*
 * Checks how bodies move: gravity, forces, explosions, spin and the kinematic switch. The tests
 * set up a body without a collider, so nothing but its own velocity and the forces put on it can
 * move it. Most of them then run Tick with the fixed step length, each such call being one physics
 * step, and compare the result with a value worked out by hand. Tests that loop over cases start a
 * new Engine for each one, so no motion carries over.
 */
#include "PhysicsScene.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kStep = 0.02f;
constexpr float kNear = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kNear) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Gravity is off unless asked for and angular drag is zero, so velocity and spin change only by
// what a test applies and the expected values stay exact.
Rigidbody* MakeBody(const glm::vec3& position, bool useGravity = false) {
    GameObject* object = GameObject::Create("TrafficCar");
    object->transform().SetPosition(position);
    auto* body = object->AddComponent<Rigidbody>();
    body->useGravity = useGravity;
    body->angularDrag = 0.0f;
    return body;
}

// With 25 steps of 0.02 the drop is 9.81 * 0.0004 * 325, about 1.275, and the speed is 4.905.
// Moving before updating the velocity would give 300 in place of 325 and fail.
TEST(Rigidbody, FallsUnderGravityStepByStep) {
    Engine engine;
    Rigidbody* body = MakeBody({0, 100, 0}, true);
    const int steps = 25;
    for (int i = 0; i < steps; ++i) {
        engine.Tick(kStep);
    }
    // Velocity first, then position: after n steps the drop is g dt^2 n(n+1)/2.
    const float drop = 9.81f * kStep * kStep * steps * (steps + 1) / 2.0f;
    EXPECT_NEAR(body->transform().position().y, 100.0f - drop, 1e-3f);
    EXPECT_NEAR(body->velocity.y, -9.81f * kStep * steps, 1e-4f);

    // A new gravity counts from the next step on and leaves the speed already gained alone: 4.905
    // + 0.4 = 5.305 downwards.
    engine.physics().gravity = {0, -20, 0};
    engine.Tick(kStep);
    EXPECT_NEAR(body->velocity.y, -9.81f * kStep * steps - 20.0f * kStep, 1e-4f);
}

// A kinematic body keeps the velocity it was given but is not moved by it, and neither gravity nor
// the push adds to it. Once the flag is cleared the stored 10 along x takes effect: one step moves
// the body by 0.2.
TEST(Rigidbody, KinematicBodiesMoveOnlyByTheirTransform) {
    Engine engine;
    Rigidbody* body = MakeBody({0, 5, 0}, true);
    body->isKinematic = true;
    body->velocity = {10, 0, 0};
    body->angularVelocity = {0, 3, 0};
    body->AddForce({0, 50, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 10; ++i) {
        engine.Tick(kStep);
    }
    ExpectNear(body->transform().position(), {0, 5, 0});
    EXPECT_FLOAT_EQ(body->velocity.y, 0.0f) << "forces on a kinematic body are ignored";

    // Blown off the road: no longer kinematic, it flies.
    body->isKinematic = false;
    body->useGravity = false;
    engine.Tick(kStep);
    ExpectNear(body->transform().position(), {10 * kStep, 5, 0});
}

// Force and Acceleration are spread over the step and give 0.05 and 0.2; Impulse and
// VelocityChange act at once and give 2.5 and 10. Only Force and Impulse divide by the mass. The
// second Tick shows that a push is used up and not applied again.
TEST(Rigidbody, ForceModesChangeTheVelocityAsTheirNamesSay) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;
    };
    // A push of 10 on a body of mass 4, gravity off, read after one step.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 4.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 4.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine engine;
        Rigidbody* body = MakeBody({0, 0, 0});
        body->mass = 4.0f;
        body->AddForce({10, 0, 0}, c.mode);
        engine.Tick(kStep);
        EXPECT_NEAR(body->velocity.x, c.expectedVelocity, 1e-5f);
        EXPECT_NEAR(body->transform().position().x, c.expectedVelocity * kStep, 1e-6f);
        engine.Tick(kStep);
        EXPECT_NEAR(body->velocity.x, c.expectedVelocity, 1e-5f) << "a force lasts one step";
    }
}

// The push shrinks evenly to zero at the radius: at distance 1 of 2 half of 30 is left, so 15. The
// upwards modifier lowers the centre by 3 for the direction only, giving (1, 3, 0) / sqrt(10). The
// strength still uses the true distance of 1, as the lowered one would be past the radius. No step
// is run, so the velocity must change within the call.
TEST(Rigidbody, ExplosionPushesAwayAndFallsOffWithDistance) {
    struct Case {
        const char* name;
        glm::vec3 explosion;
        float radius;
        float upwardsModifier;
        ForceMode mode;
        glm::vec3 expectedVelocity;
    };
    // A body of mass 100 at the origin; force 30.
    const float s = 1.0f / std::sqrt(10.0f);
    const Case cases[] = {
        {"half way to the edge", {-1, 0, 0}, 2.0f, 0.0f, ForceMode::VelocityChange, {15, 0, 0}},
        {"lifted by the upwards modifier", {-1, 0, 0}, 2.0f, 3.0f, ForceMode::VelocityChange, {15 * s, 45 * s, 0}},
        {"beyond the radius", {0, 0, -2.5f}, 2.0f, 0.0f, ForceMode::VelocityChange, {0, 0, 0}},
        {"no radius means no fall-off", {0, 0, -50}, 0.0f, 0.0f, ForceMode::VelocityChange, {0, 0, 30}},
        {"impulse divides by the mass", {-1, 0, 0}, 2.0f, 0.0f, ForceMode::Impulse, {0.15f, 0, 0}},
        {"right on top throws straight up", {0, 0, 0}, 2.0f, 0.0f, ForceMode::VelocityChange, {0, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Rigidbody* body = MakeBody({0, 0, 0});
        body->mass = 100.0f;
        body->AddExplosionForce(30.0f, c.explosion, c.radius, c.upwardsModifier, c.mode);
        ExpectNear(body->velocity, c.expectedVelocity);
    }
}

TEST(Rigidbody, TumblesByItsAngularVelocity) {
    Engine engine;
    Rigidbody* body = MakeBody({0, 0, 0});
    body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    ExpectNear(body->angularVelocity, {0, 0, 5});
    const int steps = 10;
    for (int i = 0; i < steps; ++i) {
        engine.Tick(kStep);
    }
    // Turned by 5 rad/s for 0.2 s about world z: the right axis now points 1 radian up.
    ExpectNear(body->transform().right(), {std::cos(1.0f), std::sin(1.0f), 0}, 1e-4f);

    // Spin gained is the impulse divided by the mass: 10 at the mass the body starts with, then 10
    // / 2 = 5, on top of the 5 it already had.
    body->AddTorque({0, 0, 10}, ForceMode::Impulse);
    body->mass = 2.0f;
    body->AddTorque({0, 0, 10}, ForceMode::Impulse);
    EXPECT_NEAR(body->angularVelocity.z, 5.0f + 10.0f + 5.0f, 1e-5f);
}

// Deactivating clears both velocities, and a push given while inactive must not be saved up for
// later. The count of 1 shows that the body is registered once again and not twice.
TEST(Rigidbody, ComesBackAtRestAfterItsObjectWasDeactivated) {
    Engine engine;
    Rigidbody* body = MakeBody({0, 0, 0}, true);
    body->AddForce({0, 30, 70}, ForceMode::VelocityChange);
    body->AddTorque({3, 0, 0}, ForceMode::VelocityChange);
    engine.Tick(kStep);
    // The pool takes the car back mid-flight and hands it out again later.
    body->gameObject().SetActive(false);
    body->AddForce({0, 30, 0}, ForceMode::VelocityChange);
    engine.Tick(kStep);
    body->gameObject().SetActive(true);
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));
    EXPECT_EQ(body->angularVelocity, glm::vec3(0.0f));
    EXPECT_EQ(engine.physics().rigidbodyCount(), 1u);
}

}  // namespace
}  // namespace engine
