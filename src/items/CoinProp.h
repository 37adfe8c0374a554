// A coin on the road. Any car takes it (with a sparkle at the car); only the player's car is paid:
// the coin's AddCoin times the race's coin multiplier, with one coin flying to the counter.
#pragma once

#include "items/PropsBase.h"

class CoinProp : public PropsBase {
public:
    enum class CoinType : int { Big = 0, Small = 1 };

    CoinType coinType = CoinType::Small;

    void GetItem(PropControl* propCon) override;
};
