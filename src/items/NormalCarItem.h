// A traffic car placed on the road as an item: it starts driving where its group puts it and pays
// its coins (its AddCoin times the race's multiplier, flying to the counter) when the player's car
// or weapon blows it away. Touching it is the car movement's business, not a pick-up.
#pragma once

#include "items/ItemBase.h"
#include "race/TrafficCarReward.h"

class CarMove;

class NormalCarItem : public ItemBase, public TrafficCarReward {
public:
    CarMove* carMove = nullptr;
    int addCoin = 0;

    void Init() override;
    // Starts the car at a road distance and lateral offset and shows it.
    void InitNormalCarPos(float moveLen, float xOffset);
    void AddCoinByID() override;
};
