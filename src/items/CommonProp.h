// An item lying on the road that gives one fixed kind (its id) to the car that takes it.
#pragma once

#include "items/PropsBase.h"

class CommonProp : public PropsBase {
public:
    void GetItem(PropControl* propCon) override;
};
