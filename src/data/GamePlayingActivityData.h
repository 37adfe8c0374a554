// Score prizes of the playing activity.
#pragma once

#include "data/IData.h"

#include <string>

// The constructor is private, so code reaches the table through Instance(); unlike GameLevelData
// it adds no refresh method of its own.
class GamePlayingActivityData : public IData {
public:
    static constexpr std::string_view kResource = "Data/GamePlayingActivityData";

    static GamePlayingActivityData& Instance();

    int GetAwardType(int id) const;
    int GetAwardCount(int id) const;
    int GetScore(int id) const;

private:
    GamePlayingActivityData();
};
