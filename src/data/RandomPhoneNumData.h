// Phone numbers for the phone-credit prize activity; cells are read by column name.
#pragma once

#include "data/IData.h"

#include <string>

class RandomPhoneNumData : public IData {
public:
    static constexpr std::string_view kResource = "Data/RandomPhoneNumData/PhoneNumData";

    static RandomPhoneNumData& Instance();

    // The cell of column in row id, as text.
    const std::string& GetText(std::string_view column, int id) const;

private:
    RandomPhoneNumData();
};
