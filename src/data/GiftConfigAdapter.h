// Answers the tables' gift-offer questions (shop rows, level offers) from the gift configuration
// document.
#pragma once

#include "data/IGiftConfig.h"

class GiftConfigAdapter final : public IGiftConfig {
public:
    bool GetIsActivedState(PayType type) override;
    std::string GetGiftTitle(PayType type) override;
    std::string GetContent(PayType type) override;
    std::optional<std::vector<int>> GetLevelsArrayToShow(PayType type) override;
};
