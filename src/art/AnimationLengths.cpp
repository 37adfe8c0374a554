/*
 * Looks up a clip's length by scanning the table's rows in order until one matches both owner and
 * state and holds a usable duration. If none does, the caller's fallback is returned.
 */
#include "art/AnimationLengths.h"

#include "data/ModelAnimationData.h"

#include <charconv>
#include <string>

float AnimationLengths::Get(std::string_view owner, std::string_view stateName, float fallbackSeconds) {
    const ModelAnimationData& table = ModelAnimationData::Instance();
    for (const std::string& rowId : table.GetRowIds()) {
        const std::string* rowOwner = table.FindProperty("Owner", rowId);
        const std::string* rowState = table.FindProperty("StateName", rowId);
        const std::string* duration = table.FindProperty("Duration", rowId);
        if (rowOwner == nullptr || rowState == nullptr || duration == nullptr || *rowOwner != owner ||
            *rowState != stateName) {
            continue;
        }
        float seconds = 0.0f;
        const auto [end, error] = std::from_chars(duration->data(), duration->data() + duration->size(), seconds);
        // Text that is not a number, zero and negative lengths are passed over, and the scan goes
        // on, so a later row for the same state can still answer.
        if (error == std::errc() && seconds > 0.0f) {
            return seconds;
        }
    }
    return fallbackSeconds;
}
