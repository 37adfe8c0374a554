// The coins a traffic car pays when the player's car or weapon destroys it. The traffic car's item
// component implements it; the car movement calls it without knowing the item layer.
#pragma once

class TrafficCarReward {
public:
    virtual ~TrafficCarReward() = default;
    virtual void AddCoinByID() = 0;
};
