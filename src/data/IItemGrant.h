// What the lucky wheel's prize table needs to hand out a prize: add items or phone credit to the
// player's save document and send the event report of the grant.
#pragma once

#include "data/ItemType.h"

#include <string>
#include <vector>

class IItemGrant {
public:
    virtual ~IItemGrant() = default;

    virtual void AddItemNum(ItemType type, int count) = 0;
    virtual void AddHuaFeiAmount(float amount) = 0;
    virtual int GetSelectedLevel() = 0;
    // eventType is the report kind's number; pairs alternate key and value texts.
    virtual void SendEvent(int eventType, const std::vector<std::string>& pairs) = 0;

    // The grant the tables use; nothing until the save document installs one.
    static void Install(IItemGrant* grant);
    static IItemGrant* Installed();
};
