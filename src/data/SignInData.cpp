/*
 * Reads a day's rewards as two parallel lists split at "|": entry i of the counts belongs to entry
 * i of the ids.
 */
#include "data/SignInData.h"

SignInData& SignInData::Instance() {
    static SignInData instance;
    return instance;
}

SignInData::SignInData() { InitData(std::string(kResource)); }

std::optional<std::vector<std::string>> SignInData::GetRewardIdArr(int id) const {
    return ReadList<std::string>("RewardId", id, '|');
}

std::optional<std::vector<int>> SignInData::GetRewardCountArr(int id) const {
    return ReadList<int>("RewardCount", id, '|');
}
