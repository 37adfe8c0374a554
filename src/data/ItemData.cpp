/*
 * Loads its table on first use and returns cells as text, leaving conversion to the caller.
 */
#include "data/ItemData.h"

ItemData& ItemData::Instance() {
    static ItemData instance;
    return instance;
}

ItemData::ItemData() { InitData(std::string(kResource)); }

void ItemData::RefreshData() { InitData(std::string(kResource)); }

const std::string& ItemData::GetText(std::string_view column, int id) const { return ReadText(column, id); }
