// Hands the lucky wheel's prizes to the player's save document. Event reports go to the sink the
// platform layer sets; until it does, they are written to the log.
#pragma once

#include "data/IItemGrant.h"

#include <functional>

class ItemGrantAdapter final : public IItemGrant {
public:
    using EventSink = std::function<void(int eventType, const std::vector<std::string>& pairs)>;

    void AddItemNum(ItemType type, int count) override;
    void AddHuaFeiAmount(float amount) override;
    int GetSelectedLevel() override;
    void SendEvent(int eventType, const std::vector<std::string>& pairs) override;

    static void SetEventSink(EventSink sink);
};
