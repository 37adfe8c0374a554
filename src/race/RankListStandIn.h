// Stands in for the rank list until the race screens exist: shown for 5 s after the finish hint of
// a level race, then it hides and the end screen follows.
#pragma once

#include "engine/Component.h"

class RankListStandIn : public engine::Component {
public:
    static constexpr float kShowSeconds = 5.0f;

    bool isShowing = false;

    void Show();
    void Hide();
};
