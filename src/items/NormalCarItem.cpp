/*
 * Puts a traffic car on the road and sets it driving, and later pays the coins that Init looked up
 * by its id.
 */
#include "items/NormalCarItem.h"

#include "data/PropConfigData.h"
#include "engine/GameObject.h"
#include "items/DropItemManage.h"
#include "race/CarMove.h"
#include "race/GameData.h"

void NormalCarItem::Init() {
    ItemBase::Init();
    if (carMove == nullptr) {
        carMove = gameObject().GetComponent<CarMove>();
    }
    if (id != 0) {
        addCoin = PropConfigData::Instance().GetAddCoin(id);
    }
}

void NormalCarItem::InitNormalCarPos(float moveLen, float xOffset) {
    if (carMove == nullptr) {
        carMove = gameObject().GetComponent<CarMove>();
    }
    if (carMove != nullptr) {
        // Start distance and lane have to be in place before StartRun sets the car going.
        carMove->startPosLen = moveLen;
        carMove->xOffset = xOffset;
        carMove->StartRun();
    }
    gameObject().SetActive(true);
}

void NormalCarItem::AddCoinByID() {
    if (GameData* data = GameData::Instance) {
        // With addCoin 5 and a multiplier of 2 the total grows by 10, while DropCoin below still
        // receives 5.
        data->SetCurCoin(data->curCoin() + data->curMulti * addCoin);
    }
    if (DropItemManage::Instance != nullptr) {
        DropItemManage::Instance->DropCoin(transform().position(), addCoin);
    }
}
