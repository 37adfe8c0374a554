// Answers the level table's gift-offer questions from the player's save document.
#pragma once

#include "data/IGiftStateSource.h"

class GiftStateSourceAdapter final : public IGiftStateSource {
public:
    bool GetYizeGiftGetedState(int level) override;
    bool GetPassGameGiftGetedState(int level) override;
};
