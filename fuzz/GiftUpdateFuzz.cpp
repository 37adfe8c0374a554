// Any bytes as a gift configuration update handed in by the platform: validation and the merge
// never crash, write nothing outside the data folder, and leave a configuration that reads.
#include "FuzzDataFolder.h"

#include "data/PayJsonData.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDataFolder::Path();
    FuzzDataFolder::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PayJsonData::ResetInstance();
    PayJsonData& pay = PayJsonData::Instance();
    const bool valid = pay.IsValidJsonData(text);
    const bool written = pay.UpdateJsonData(text);
    if (written && !valid) {
        std::abort();
    }
    pay.RefreshJsonData();
    for (const auto& entry : EnumTable::Entries<PayType>()) {
        pay.GetIsActivedState(entry.value);
        pay.GetContent(entry.value);
        pay.GetGiftItemsCountsArr(entry.value);
        pay.GetLevelsArrayToShow(entry.value);
        pay.GetParameterA(entry.value);
        pay.GetSignInDaysToShow(entry.value);
        pay.GetPropsCostCount(entry.value);
    }
    pay.GetFreeRebornTimes();
    return 0;
}
