// How each scenery of the tables looks ("Meadow", "Beach", "Snow", "Desert", "Forest", "City"):
// the sky, the light and the fog, the colours of the ground, how hilly it is, whether there is
// sea, and which props stand beside the road and further out, how many of each.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

enum class PropKind {
    RoundTree,
    PineTree,
    SnowPine,
    PalmTree,
    Cactus,
    Bush,
    FlowerPatch,
    Rock,
    Cottage,
    BeachHut,
    Umbrella,
    Igloo,
    Snowman,
    Windmill,
    Mesa,
    Toadstool,
    Log,
    Building,
    StreetLamp,
    Mountain,
    Cloud,
};

struct PropChoice {
    PropKind kind;
    // Relative share among the props of its ring.
    float weight;
};

struct SceneryStyle {
    std::string name;
    glm::vec3 sky{0.36f, 0.62f, 0.95f};
    glm::vec3 horizon{0.75f, 0.86f, 0.95f};
    glm::vec3 fog{0.75f, 0.86f, 0.95f};
    float fogStart = 160.0f;
    float fogEnd = 620.0f;
    // Soft light: a gentle sun and a strong ambient, so shaded sides stay bright and friendly.
    glm::vec3 sunColor{0.5f, 0.48f, 0.44f};
    glm::vec3 ambient{0.7f, 0.72f, 0.78f};
    // Ground beside the road, further out, and a second colour scattered through both.
    glm::vec4 groundNear{1.0f};
    glm::vec4 groundFar{1.0f};
    glm::vec4 groundPatch{1.0f};
    // Colour of hill tops above hillTopHeight over the road's average height.
    glm::vec4 hillTop{1.0f};
    float hillTopHeight = 1e9f;
    float hillHeight = 18.0f;
    bool sea = false;
    glm::vec4 seaColor{0.2f, 0.75f, 0.9f, 0.85f};
    // Props per 100 units of road beside it (30 … 90 from the middle), further out
    // (90 … 220) and far out (220 … 420), and how many clouds.
    float nearPer100 = 6.0f;
    float midPer100 = 3.0f;
    float farPer100 = 1.0f;
    int clouds = 10;
    std::vector<PropChoice> nearProps;
    std::vector<PropChoice> midProps;
    std::vector<PropChoice> farProps;

    // Unknown names get the meadow.
    static const SceneryStyle& ForName(std::string_view name);
    static const std::vector<std::string>& Names();
};
