/*
 * Passes each gift question on to the PayJsonData singleton and returns its answer unchanged. The
 * adapter keeps no state, so nothing here needs refreshing.
 */
#include "data/GiftConfigAdapter.h"

#include "data/PayJsonData.h"

bool GiftConfigAdapter::GetIsActivedState(PayType type) { return PayJsonData::Instance().GetIsActivedState(type); }
std::string GiftConfigAdapter::GetGiftTitle(PayType type) { return PayJsonData::Instance().GetGiftTitle(type); }
std::string GiftConfigAdapter::GetContent(PayType type) { return PayJsonData::Instance().GetContent(type); }
std::optional<std::vector<int>> GiftConfigAdapter::GetLevelsArrayToShow(PayType type) {
    return PayJsonData::Instance().GetLevelsArrayToShow(type);
}
