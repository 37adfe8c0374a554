/*
 * Loads the animation table on first use; RefreshData loads the same resource again into the one
 * shared instance.
 */
#include "data/ModelAnimationData.h"

ModelAnimationData& ModelAnimationData::Instance() {
    static ModelAnimationData instance;
    return instance;
}

ModelAnimationData::ModelAnimationData() { InitData(std::string(kResource)); }

void ModelAnimationData::RefreshData() { InitData(std::string(kResource)); }

const std::string& ModelAnimationData::GetText(std::string_view column, int id) const {
    return ReadText(column, id);
}
