// Marks a traffic car; remembers its movement when enabled.
#pragma once

#include "engine/Component.h"

class CarMove;

class NormalCarControl : public engine::Component {
public:
    CarMove* carMove = nullptr;

    void OnEnable() override;
};
