/*
 * Init decides by chance whether the egg is shown, and GetItem adds it to the race's count; a null
 * car passes the rival check and takes the egg.
 */
#include "items/ColorEggProp.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "items/DropItemManage.h"
#include "items/ItemAudio.h"
#include "items/PropControl.h"
#include "race/GameData.h"

void ColorEggProp::GetItem(PropControl* propCon) {
    // The eggs are the player's prize: a rival driving over one leaves it lying.
    if (propCon != nullptr && !propCon->isPlayer) {
        return;
    }
    TakeItem();
    if (GameData::Instance != nullptr) {
        ++GameData::Instance->curEggCount;
    }
    ItemAudio::PlaySound(ItemAudio::Sound::GetCoin);
    if (DropItemManage::Instance != nullptr) {
        DropItemManage::Instance->ShowGetColorEgg();
    }
}

void ColorEggProp::Init() {
    PropsBase::Init();
    // With the activity off, no random number is drawn. At probability 0.25, a draw of 0.2 shows
    // the egg and 0.3 hides it.
    const bool shown = exchangeActivityEnabled && engine::Random::Value() <= exchangeActivityProbability;
    if (!shown) {
        gameObject().SetActive(false);
    }
}
