// Prizes of the red-paper activity for clearing levels.
#pragma once

#include "data/IData.h"

#include <optional>
#include <string>
#include <vector>

class ClearanceRedPaperData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ClearanceRedPaperData";

    static ClearanceRedPaperData& Instance();

    const std::string& GetTargetLevel(int id) const;
    // RewardData ids.
    std::optional<std::vector<int>> GetAwardType(int id) const;
    // The count of each reward, same order.
    std::optional<std::vector<int>> GetAwardCount(int id) const;

private:
    ClearanceRedPaperData();
};
