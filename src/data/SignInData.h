// One row per day of the sign-in cycle, rows 1 .. n.
#pragma once

#include "data/IData.h"

#include <optional>
#include <string>
#include <vector>

class SignInData : public IData {
public:
    static constexpr std::string_view kResource = "Data/SignInData";

    static SignInData& Instance();

    // Each entry a RewardData id, or a character id and a RewardData id joined by "^".
    std::optional<std::vector<std::string>> GetRewardIdArr(int id) const;
    // The count of each entry, same order.
    std::optional<std::vector<int>> GetRewardCountArr(int id) const;

private:
    SignInData();
};
