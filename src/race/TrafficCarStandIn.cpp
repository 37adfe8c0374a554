#include "race/TrafficCarStandIn.h"

#include "data/PropConfigData.h"
#include "engine/GameObject.h"
#include "race/CarMove.h"
#include "race/GameData.h"

void TrafficCarStandIn::Awake() {
    carMove = gameObject().GetComponent<CarMove>();
    // An id of 0 means no reward, so the table is not asked.
    addCoin = id != 0 ? PropConfigData::Instance().GetAddCoin(id) : 0;
}

void TrafficCarStandIn::InitNormalCarPos(float moveLen, float xOffset) {
    if (carMove == nullptr) {
        return;
    }
    // The distance and offset are set before StartRun, so the run begins with this placement and
    // not with the one left from an earlier use.
    carMove->startPosLen = moveLen;
    carMove->xOffset = xOffset;
    carMove->StartRun();
    gameObject().SetActive(true);
}

void TrafficCarStandIn::AddCoinByID() {
    if (GameData::Instance != nullptr) {
        // With 100 coins, a multiplier of 2 and addCoin 5, the new total is 110.
        GameData::Instance->SetCurCoin(GameData::Instance->curCoin() + GameData::Instance->curMulti * addCoin);
    }
}
