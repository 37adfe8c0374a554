// The numbers of the lucky-numbers activity.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// Table cells refer to these by name, through the entries below.
enum class LuckyNumbersType : int {
    One = 0,
    Six = 1,
    Eight = 2,
    OneSixEight = 3,
};

// Links each enumerator to its text. A new enumerator needs an entry here and a larger array size.
template <>
struct EnumNames<LuckyNumbersType> {
    static constexpr std::string_view kTypeName = "LuckyNumbersType";
    static constexpr std::array<EnumEntry<LuckyNumbersType>, 4> kEntries{{
        {LuckyNumbersType::One, "One"},
        {LuckyNumbersType::Six, "Six"},
        {LuckyNumbersType::Eight, "Eight"},
        {LuckyNumbersType::OneSixEight, "OneSixEight"},
    }};
};
