// Prizes of the lucky-numbers activity.
#pragma once

#include "data/IData.h"
#include "data/LuckyNumbersType.h"

#include <string>

// The private constructor leaves Instance as the way to get the table; every getter takes a row id
// and looks its cell up again.
class LuckyNumbersData : public IData {
public:
    static constexpr std::string_view kResource = "Data/LuckyNumbersData";

    static LuckyNumbersData& Instance();

    int GetAwardType(int id) const;
    int GetAwardCount(int id) const;
    const std::string& GetDesc(int id) const;
    LuckyNumbersType GetLuckyNumbersType(int id) const;

private:
    LuckyNumbersData();
};
