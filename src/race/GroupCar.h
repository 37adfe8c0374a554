// Designers' tool for traffic groups: on request it lays out a few random traffic cars in rows
// and lanes under its object, to be saved as an item group.
#pragma once

#include "engine/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

class GroupCar : public engine::Component {
public:
    static constexpr int kMostCarsPerRow = 3;
    static constexpr std::array<const char*, 9> kTrafficTemplates{
        "NormalCar1",    "NormalCar2",    "NormalCar3",    "NormalCar4",   "NormalCar5",
        "NormalNPCCar1", "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4"};

    // Most cars to place.
    int carCount = 2;
    // One-shot request, served on the next frame.
    bool isExecute = false;
    // Rows.
    int colCount = 3;
    // Row spacing and lane spacing.
    float lenZ = 10.0f;
    float lenX = 7.0f;
    std::array<std::string, 9> carPrefabName{kTrafficTemplates[0], kTrafficTemplates[1], kTrafficTemplates[2],
                                             kTrafficTemplates[3], kTrafficTemplates[4], kTrafficTemplates[5],
                                             kTrafficTemplates[6], kTrafficTemplates[7], kTrafficTemplates[8]};
    std::vector<engine::Transform*> itemList;

    void Update() override;

    void Rebuild();
    void PutItemInGroup();
    void PutItemOutGroup();
};
