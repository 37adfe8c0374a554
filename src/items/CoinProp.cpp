/*
 * Taking the coin and its sparkle happen for any car, then the method stops for rivals, so
 * payment, the flying coin and the sound are the player's alone.
 */
#include "items/CoinProp.h"

#include "data/PropConfigData.h"
#include "engine/GameObject.h"
#include "items/DropItemManage.h"
#include "items/ItemAudio.h"
#include "items/PropControl.h"
#include "items/SceneParticleController.h"
#include "race/GameData.h"

void CoinProp::GetItem(PropControl* propCon) {
    if (propCon == nullptr) {
        return;
    }
    TakeItem();
    engine::Transform& car = propCon->transform();
    if (SceneParticleController::Instance != nullptr) {
        SceneParticleController::Instance->PlayParticle("FX_jinbi01_hg", car.position() + 3.5f * car.forward(), &car,
                                                        0.0f);
    }
    if (!propCon->isPlayer) {
        return;
    }
    // An id of 0 pays nothing, yet the flying coin and sound still follow. If GetAddCoin gives 5
    // and curMulti is 2, the total rises by 10.
    if (GameData* data = GameData::Instance; data != nullptr && id != 0) {
        data->SetCurCoin(data->curCoin() + PropConfigData::Instance().GetAddCoin(id) * data->curMulti);
    }
    if (DropItemManage::Instance != nullptr) {
        DropItemManage::Instance->DropCoin(transform().position(), 1);
    }
    ItemAudio::PlaySound(coinType == CoinType::Big ? ItemAudio::Sound::GetCoin : ItemAudio::Sound::Get);
}
