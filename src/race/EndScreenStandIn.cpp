/*
 * Stores the frame of the first Show; repeated calls leave it unchanged.
 */
#include "race/EndScreenStandIn.h"

#include "engine/Time.h"

void EndScreenStandIn::Show() {
    if (!isShown) {
        shownAtFrame = engine::Time::frameCount();
    }
    isShown = true;
}
