// Stands in for the end screen until the race screens exist: records that the race reached it.
#pragma once

#include "engine/Component.h"

#include <cstdint>

class EndScreenStandIn : public engine::Component {
public:
    bool isShown = false;
    uint64_t shownAtFrame = 0;

    void Show();
};
