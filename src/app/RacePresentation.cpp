/*
 * Adds to an already built race scene what a screen and a player at the keyboard need. Dress
 * stocks the effect pool, then finds the camera and the player's car by name and passes over
 * either one that is absent. It reads the shared options as it runs, so they must be set before it
 * is called.
 */
#include "app/RacePresentation.h"

#include "app/KeyboardDriving.h"
#include "art/ScreenEffectArt.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "race/CameraEffect.h"
#include "race/CameraMotionBlurEffects.h"
#include "race/CarCameraFollow.h"
#include "race/CarParticleControl.h"

namespace {

constexpr const char* kMainCameraTag = "MainCamera";
constexpr int kEffectsBuiltAhead = 2;

void DressCamera(engine::GameObject& holder) {
    holder.SetTag(kMainCameraTag);
    auto* lens = holder.AddComponent<engine::Camera>();
    lens->fieldOfView = 60.0f;
    lens->nearClipPlane = 0.3f;
    holder.AddComponent<CameraEffect>();
    holder.AddComponent<CameraMotionBlurEffects>();
    // The two screen effects are built on the holder's transform, and only when it already carries
    // the follow component that keeps them.
    if (auto* follow = holder.GetComponent<CarCameraFollow>()) {
        follow->SpeedUpEffectGO = ScreenEffectArt::BuildSpeedLines(holder.transform());
        follow->LightingEffectGO = ScreenEffectArt::BuildLightningFlash(holder.transform());
    }
}

}  // namespace

RacePresentation::Options& RacePresentation::options() {
    // One instance serves the whole program, so a setting holds for later races until it is
    // changed.
    static Options current;
    return current;
}

// Run this once per built scene, because each call adds the components again.
void RacePresentation::Dress() {
    engine::Pool* effects = engine::Pool::Create(CarParticleControl::kPoolName);
    // Built while the race loads rather than the first time a car needs one; a couple of each
    // cover what several cars play at once. Nothing is built where no effect templates exist.
    for (int type = 0; type < kCarParticleTypeCount; ++type) {
        const char* name = CarParticleControl::TemplateFor(static_cast<CarParticleType>(type));
        if (engine::Templates::Has(name)) {
            effects->Prewarm(name, kEffectsBuiltAhead);
        }
    }
    if (engine::GameObject* camera = engine::GameObject::Find("MainCamera")) {
        DressCamera(*camera);
    }
    if (options().keyboard) {
        if (engine::GameObject* player = engine::GameObject::Find("Car/PlayerCar")) {
            player->AddComponent<KeyboardDriving>();
        }
    }
}
