/*
 * Forwards both gift-taken questions to the PlayerData singleton at call time; nothing is cached
 * here.
 */
#include "data/GiftStateSourceAdapter.h"

#include "data/PlayerData.h"

bool GiftStateSourceAdapter::GetYizeGiftGetedState(int level) {
    return PlayerData::Instance().GetYizeGiftGetedState(level);
}

bool GiftStateSourceAdapter::GetPassGameGiftGetedState(int level) {
    return PlayerData::Instance().GetPassGameGiftGetedState(level);
}
