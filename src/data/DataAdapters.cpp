#include "data/DataAdapters.h"

#include "data/GiftConfigAdapter.h"
#include "data/GiftStateSourceAdapter.h"
#include "data/ItemGrantAdapter.h"

void DataAdapters::Install() {
    // The adapters look the documents up on every call, so they stay valid for the whole run.
    static GiftConfigAdapter giftConfig;
    static GiftStateSourceAdapter giftStates;
    static ItemGrantAdapter itemGrant;
    IGiftConfig::Install(&giftConfig);
    IGiftStateSource::Install(&giftStates);
    IItemGrant::Install(&itemGrant);
}
