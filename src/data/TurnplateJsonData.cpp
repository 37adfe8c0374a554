/*
 * Loads the wheel's JSON document once at construction and answers typed questions about it. The
 * getters fetch their raw value through GetProperty and convert it, logging bad content and
 * falling back to an empty list or 0 instead of failing. GetIntervalTime also depends on the
 * player's spin count held by PlayerData.
 */
#include "data/TurnplateJsonData.h"

#include "data/ConvertTool.h"
#include "data/PlayerData.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>

namespace {

// GetProperty returns a reference, so a missing key needs an object that outlives the call.
const JsonValue kNothing;

// Converts by way of the value's text form, so whatever ParseInt accepts there counts as a whole
// number; otherwise the result is empty.
std::optional<int> IntThroughText(const JsonValue& value) {
    const std::string text = value.ToText();
    if (const auto whole = ConvertTool::ParseInt(text)) {
        return whole;
    }
    return std::nullopt;
}

}  // namespace

TurnplateJsonData::TurnplateJsonData() {
    const auto text = engine::Resources::LoadText(kResource);
    auto document = text ? JsonValue::ParseObject(*text) : std::nullopt;
    if (!document) {
        engine::Log::Info("TurnplateJsonData: the wheel configuration {} is {}; ship assets/{}.json. The wheel has no "
                          "prizes.",
                          kResource, text ? "not a JSON object" : "missing", kResource);
    }
    // A missing or malformed document becomes an empty object, so later lookups log the missing
    // key and the getters return their fallbacks.
    miniOriginalFileJsonData = document.value_or(JsonValue::Object{});
    miniJsonData = miniOriginalFileJsonData;
}

// Looks in the current values first, then in the original document, and last returns kNothing
// after logging. A value found only in the original is copied into the current map, so the next
// lookup of that key ends at the first step.
const JsonValue& TurnplateJsonData::GetProperty(std::string_view key) {
    if (const auto found = miniJsonData.find(key); found != miniJsonData.end()) {
        return found->second;
    }
    if (const auto fallback = miniOriginalFileJsonData.find(key); fallback != miniOriginalFileJsonData.end()) {
        return miniJsonData.insert_or_assign(std::string(key), fallback->second).first->second;
    }
    engine::Log::Info("TurnplateJsonData: key \"{}\" is missing; add it to assets/{}.json.", key, kResource);
    return kNothing;
}

std::vector<int> TurnplateJsonData::GetProbability(bool moneyActive) {
    const std::string_view key = moneyActive ? "MoneyProbability" : "NoMoneyProbability";
    const JsonValue& value = GetProperty(key);
    std::vector<int> weights;
    if (!value.IsArray()) {
        // A null stays silent here, since GetProperty has already logged a missing key.
        if (!value.IsNull()) {
            engine::Log::Info("TurnplateJsonData: \"{}\" holds {}, not an array of weights; fix assets/{}.json.", key,
                              JsonValue::KindName(value.GetKind()), kResource);
        }
        return weights;
    }
    for (const JsonValue& element : value.AsArray()) {
        const auto weight = IntThroughText(element);
        if (!weight) {
            engine::Log::Info("TurnplateJsonData: \"{}\" has the weight \"{}\", not a whole number; fix "
                              "assets/{}.json. It counts as 0.",
                              key, element.ToText(), kResource);
        }
        // A bad weight still takes its place as 0, which keeps later weights lined up with their
        // prizes: 10, "x", 5 gives 10, 0, 5.
        weights.push_back(weight.value_or(0));
    }
    return weights;
}

int TurnplateJsonData::GetIntervalTime() {
    const std::string text = GetProperty("IntervalTime").ToText();
    const std::vector<int> waits =
        ConvertTool::StringToAnyTypeArray<int>(text, '|', {kResource, {}, "IntervalTime"}).value_or(std::vector<int>{});
    if (waits.empty()) {
        engine::Log::Info("TurnplateJsonData: \"IntervalTime\" is empty; write the waits in seconds like 60|120|300 in "
                          "assets/{}.json. No wait is used.",
                          kResource);
        return 0;
    }
    // A negative count must be raised to 0 before the cast to size_t, where it would turn into a
    // huge index and pick the last wait.
    const int used = std::max(0, PlayerData::Instance().GetUseTurnplateTime());
    // With 60|120|300, no spins used gives 60, one gives 120, and five is capped at index 2,
    // giving 300. The empty check above keeps size() - 1 from wrapping.
    return waits[std::min(static_cast<size_t>(used), waits.size() - 1)];
}

int TurnplateJsonData::GetTotalTime() {
    const JsonValue& value = GetProperty("TotalTime");
    const auto total = IntThroughText(value);
    if (!total) {
        engine::Log::Info("TurnplateJsonData: \"TotalTime\" holds \"{}\", not a whole number; fix assets/{}.json. No "
                          "spin is allowed.",
                          value.ToText(), kResource);
    }
    // An unreadable total counts as 0.
    return total.value_or(0);
}
