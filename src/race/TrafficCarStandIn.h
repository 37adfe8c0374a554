// Stands in for a traffic car's item component until the road items exist: the coins it pays when
// the player's car blows it away.
#pragma once

#include "engine/Component.h"
#include "race/TrafficCarReward.h"

class CarMove;

class TrafficCarStandIn : public engine::Component, public TrafficCarReward {
public:
    // Row of Data/PropConfigData whose AddCoin the car pays.
    int id = 11;
    int addCoin = 0;
    CarMove* carMove = nullptr;

    void Awake() override;
    // Starts the car at a road distance and lateral offset and shows it.
    void InitNormalCarPos(float moveLen, float xOffset);
    void AddCoinByID() override;
};
