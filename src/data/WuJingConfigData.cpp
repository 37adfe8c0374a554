/*
 * Reads the endless mode's settings from one fixed row, splitting list cells at "|". The jewel
 * lookup pairs two such lists by position: a threshold's index selects the count.
 */
#include "data/WuJingConfigData.h"

#include "data/DataReport.h"

#include <fmt/format.h>

WuJingConfigData& WuJingConfigData::Instance() {
    static WuJingConfigData instance;
    return instance;
}

WuJingConfigData::WuJingConfigData() { InitData(std::string(kResource)); }

std::optional<std::vector<std::string>> WuJingConfigData::GetIDList() const {
    return ReadList<std::string>("IDList", kConfigRow, '|');
}

int WuJingConfigData::GetJewelCountByDistance(float distance) const {
    const auto thresholds = ReadList<int>("RewardDis", kConfigRow, '|');
    const auto counts = ReadList<int>("RewardJewelCount", kConfigRow, '|');
    const RowText row(kConfigRow);
    if (!thresholds || !counts) {
        // When both lists are unusable, only RewardDis is named.
        DataReport::Problem(Where(!thresholds ? "RewardDis" : "RewardJewelCount", row),
                            "the endless-mode jewel list is empty; write the thresholds and counts as "
                            "numbers separated by |. No jewels are given.");
        return 0;
    }
    size_t index = 0;
    // Testing before the decrement lets the unsigned i reach 0 without wrapping. For thresholds
    // 0|500|1000 and distance 700, 1000 fails and 500 matches, so index is 1; a distance of
    // exactly 500 falls to index 0.
    for (size_t i = thresholds->size(); i-- > 0;) {
        if (static_cast<float>((*thresholds)[i]) < distance) {
            index = i;
            break;
        }
    }
    // Also catches an empty count list, where even index 0 is out of range.
    if (index >= counts->size()) {
        DataReport::Problem(Where("RewardJewelCount", row),
                            fmt::format("has {} counts but RewardDis has {} thresholds; give both lists the "
                                        "same length. No jewels are given.",
                                        counts->size(), thresholds->size()));
        return 0;
    }
    return (*counts)[index];
}
