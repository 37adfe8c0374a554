/*
 * Forwards grants to the PlayerData singleton and event reports to a replaceable sink.
 */
#include "data/ItemGrantAdapter.h"

#include "data/PlayerData.h"
#include "engine/Log.h"

#include <fmt/ranges.h>

namespace {
// Shared by all adapters and empty at first. Setting an empty function later brings the log
// fallback in SendEvent back.
ItemGrantAdapter::EventSink g_sink;
}

void ItemGrantAdapter::AddItemNum(ItemType type, int count) { PlayerData::Instance().AddItemNum(type, count); }
void ItemGrantAdapter::AddHuaFeiAmount(float amount) { PlayerData::Instance().AddHuaFeiAmount(amount); }
int ItemGrantAdapter::GetSelectedLevel() { return PlayerData::Instance().GetSelectedLevel(); }

void ItemGrantAdapter::SendEvent(int eventType, const std::vector<std::string>& pairs) {
    if (g_sink) {
        g_sink(eventType, pairs);
        return;
    }
    engine::Log::Info("Event report {}: {}", eventType, fmt::join(pairs, ", "));
}

void ItemGrantAdapter::SetEventSink(EventSink sink) { g_sink = std::move(sink); }
