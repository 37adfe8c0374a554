// Stands in for the revival offer until the race screens exist. Nobody is there to press it in a
// headless race, so after a moment it declines and the end screen follows, unless it was told to
// accept a number of revivals (tests do), in which case the race revives.
#pragma once

#include "engine/Component.h"

class RevivalOfferStandIn : public engine::Component {
public:
    float decideAfterSeconds = 1.0f;
    // Offers still to accept; each accepted one revives the race.
    int revivalsToAccept = 0;
    int offersShown = 0;
    int revivalsTaken = 0;
    bool isShowing = false;

    void Show();

private:
    engine::Routine Decide();
};
