// How each of the five heroes looks, by character type (1 Orrin, 2 Belto, 3 Cassar, 4 Dumo,
// 5 Ellin): the colours of the car, the driver and the robot, the car's shape and its wheels.
// Each hero has one bright main colour of its own, so a child tells the cars apart at a glance.
#pragma once

#include <glm/glm.hpp>

#include <string>

enum class HeroShape { Racer, Buggy, Armoured, Monster, Wedge };
enum class HeroHat { RacingHelmet, Cap, KnightHelmet, Beanie, Pigtails };

struct HeroStyle {
    int type = 1;
    std::string name;
    HeroShape shape = HeroShape::Racer;
    HeroHat hat = HeroHat::RacingHelmet;
    // Car: main paint, second paint, small bright details, dark parts (tyres, seats).
    glm::vec4 body{1.0f};
    glm::vec4 trim{1.0f};
    glm::vec4 accent{1.0f};
    glm::vec4 dark{0.2f, 0.2f, 0.25f, 1.0f};
    // Driver.
    glm::vec4 skin{1.0f};
    glm::vec4 hair{1.0f};
    glm::vec4 suit{1.0f};
    glm::vec4 hatColor{1.0f};
    float wheelRadius = 0.55f;
    float wheelWidth = 0.5f;
    // Outer size of the car body (without wheels sticking out).
    float width = 2.3f;
    float length = 3.8f;
    // Where the driver sits, in the model's space (y up from the road, z forward).
    glm::vec3 seat{0.0f, 0.55f, -0.35f};
    float driverScale = 1.0f;

    // Types outside 1..5 get the nearest one.
    static const HeroStyle& ForType(int type);
};
