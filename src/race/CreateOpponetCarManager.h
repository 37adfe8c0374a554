// Places extra computer cars from an item group on the race's first frame: each entry's template
// comes from "ItemPool", starts at the entry's road distance and lateral offset, and drives itself.
#pragma once

#include "engine/Component.h"

namespace engine {
class Pool;
}

class CreateOpponetCarManager : public engine::Component {
public:
    static CreateOpponetCarManager* Instance;

    // The item group holding the extra cars.
    int carGroupID = 0;
    engine::Pool* itemPool = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CreateByID(int id);
};
