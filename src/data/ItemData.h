// Per-item settings of the development tools; no fixed columns, cells are read by column name.
#pragma once

#include "data/IData.h"

#include <string>

class ItemData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ItemData";

    static ItemData& Instance();
    void RefreshData();

    // The cell of column in row id, as text.
    const std::string& GetText(std::string_view column, int id) const;

private:
    ItemData();
};
