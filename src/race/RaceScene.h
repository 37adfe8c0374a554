// Builds the race scene "GameScene": the road of the selected level and, as the race grows, the
// cars, items and race screens.
#pragma once

class RaceScene {
public:
    static constexpr const char* kName = "GameScene";
    static void Build();
};
