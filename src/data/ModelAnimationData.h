// Animation settings of the character models; cells are read by column name.
#pragma once

#include "data/IData.h"

#include <string>

class ModelAnimationData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ModelAnimationData";

    static ModelAnimationData& Instance();
    void RefreshData();

    // The cell of column in row id, as text.
    const std::string& GetText(std::string_view column, int id) const;

private:
    ModelAnimationData();
};
