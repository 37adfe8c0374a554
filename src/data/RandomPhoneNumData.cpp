/*
 * Serves cells as text, leaving the choice of column to the caller; the table loads when Instance
 * is first called.
 */
#include "data/RandomPhoneNumData.h"

RandomPhoneNumData& RandomPhoneNumData::Instance() {
    static RandomPhoneNumData instance;
    return instance;
}

RandomPhoneNumData::RandomPhoneNumData() { InitData(std::string(kResource)); }

const std::string& RandomPhoneNumData::GetText(std::string_view column, int id) const {
    return ReadText(column, id);
}
