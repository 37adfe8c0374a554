// What the tables need from the gift configuration document: per gift offer, whether it is active,
// its title, its "Content" text (entries "<reward id>*<count>" separated by "|") and the levels at
// which it is shown.
#pragma once

#include "data/PayType.h"

#include <optional>
#include <string>
#include <vector>

class IGiftConfig {
public:
    virtual ~IGiftConfig() = default;

    virtual bool GetIsActivedState(PayType type) = 0;
    virtual std::string GetGiftTitle(PayType type) = 0;
    virtual std::string GetContent(PayType type) = 0;
    // Nothing when the offer is not active.
    virtual std::optional<std::vector<int>> GetLevelsArrayToShow(PayType type) = 0;

    // The configuration the tables ask; nothing until the gift document installs itself.
    static void Install(IGiftConfig* config);
    static IGiftConfig* Installed();
};
