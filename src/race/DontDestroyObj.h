// Keeps its object (and the tree it roots) alive across scene switches.
#pragma once

#include "engine/Component.h"

class DontDestroyObj : public engine::Component {
public:
    void Awake() override;
};
