/*
 * GetItem hides the box's contents, hands a kind to the car and starts Refill, which shows them
 * again; Init shows them at once and cancels a pending refill.
 */
#include "items/RandomProp.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/DropItemManage.h"
#include "items/ItemAudio.h"
#include "items/PropControl.h"
#include "race/CarParticleControl.h"
#include "race/GameData.h"

void RandomProp::SetContentsShown(bool shown) {
    // Only the children are switched: the box object itself stays active and can run Refill.
    for (engine::Transform* child : transform().children()) {
        child->gameObject().SetActive(shown);
    }
}

void RandomProp::GetItem(PropControl* propCon) {
    // A finished magnet pull arrives here without a car and must leave the contents shown.
    if (propCon == nullptr) {
        return;
    }
    SetContentsShown(false);
    id = propId != 0 ? propId : DropItemManage::GetRandomPropId(propCon->isPlayer);
    propCon->GetProp(id);
    carParticleCon = propCon->carParticleControl;
    if (carParticleCon != nullptr) {
        carParticleCon->PlayParticle(CarParticleType::RandomProp, true, 2.0f);
    }
    if (propCon->isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::GetScore);
    }
    if (isActiveAndEnabled()) {
        RestartCoroutine("Refill", Refill());
    }
}

engine::Routine RandomProp::Refill() {
    float waited = 0.0f;
    while (waited < kRefillSeconds) {
        co_await engine::NextFrame();
        // Paused frames add nothing: 1 s waited before a pause leaves 2 s after it.
        if (GameData::Instance == nullptr || !GameData::Instance->IsPause()) {
            waited += engine::Time::deltaTime();
        }
    }
    SetContentsShown(true);
}

void RandomProp::Init() {
    PropsBase::Init();
    SetContentsShown(true);
    StopCoroutine("Refill");
}
