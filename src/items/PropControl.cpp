/*
 * Runs what items do to one car: holding one, using it, and being hit by those of others. GetProp
 * fills a single slot; UseCurProp empties it and dispatches to a Start method. Timed effects such
 * as the shield share a pattern: Start writes the remaining time into a field and, unless the
 * effect already runs, starts a named coroutine that raises a flag, counts the field down and
 * undoes the effect. Those flags are the shared state: they decide which effects may start and
 * whether CheckHit lets a hit through. Weapons get this car as their owner before they are
 * launched.
 */
#include "items/PropControl.h"

#include "data/IDTool.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "items/BananaBehaviour.h"
#include "items/CreatePropManager.h"
#include "items/FireBallBehaviour.h"
#include "items/FlyBmobBehaviour.h"
#include "items/GlovesBehaviour.h"
#include "items/ItemAudio.h"
#include "items/ItemBase.h"
#include "items/ItemReports.h"
#include "items/ItemScreens.h"
#include "items/LightingBehaviour.h"
#include "items/MineBehaviour.h"
#include "items/MissileBehaviour.h"
#include "items/MushroomBehaviour.h"
#include "items/TurtleShellBehaviour.h"
#include "race/AnimatorManager.h"
#include "race/CameraEffect.h"
#include "race/CarCameraFollow.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/GameData.h"
#include "race/MechaAnimatorManager.h"
#include "race/RaceAudio.h"
#include "race/RoadPathManager.h"

#include <string>

namespace {

GameData* Data() { return GameData::Instance; }

bool IsPaused() { return GameData::Instance != nullptr && GameData::Instance->IsPause(); }

// Takes a pointer to a member, so a caller names the field and the null check stays in one place.
// Without race data the result is 0, and an effect timed by CountDown then ends after its first
// frame.
float Duration(float GameData::*field) { return GameData::Instance != nullptr ? GameData::Instance->*field : 0.0f; }

CarCameraFollow* Camera() { return CarCameraFollow::Instance; }

// The player's camera streaks while the car speeds.
void SetSpeedBlur(bool on) {
    if (CameraEffect::Instance != nullptr) {
        if (on) {
            CameraEffect::Instance->StartEffect();
        } else {
            CameraEffect::Instance->StopEffect();
        }
    }
}

void ShowHitTip(PropType kind) {
    if (ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->ShowHit(kind);
    }
}

}  // namespace

void PropControl::Init() {
    PropControlBase::Init();
    carParticleControl = gameObject().GetComponent<CarParticleControl>();
    // A pool that is not there yet is no error: the methods that spawn something ask for it again
    // when this pointer is still null.
    if (itemPool == nullptr) {
        itemPool = engine::Pool::Get("ItemPool");
    }
    // Only the player's car carries the zone (the roster marks the player after Init).
    if (magnetCheckGO == nullptr) {
        // A car without the zone keeps a null pointer here; MagnetRoutine then still runs its
        // flag, particle and timer, just without switching a zone.
        if (engine::Transform* zone = transform().Find("MagnetCheck")) {
            magnetCheckGO = &zone->gameObject();
        }
    }
}

// Asked before an effect's coroutine is started. An effect that is refused here never raises its
// flag, so nothing is left waiting for a countdown that would not run.
bool PropControl::CanRun() const { return isActiveAndEnabled(); }

void PropControl::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(ItemBase::kItemTag)) {
        return;
    }
    // The tagged collider sits on a child and the ItemBase on its parent, so the lookup goes one
    // level up. A tagged collider with no parent, or with a parent that is not an item, is
    // ignored.
    engine::Transform* holder = other.transform().parent();
    ItemBase* touched = holder != nullptr ? holder->gameObject().GetComponent<ItemBase>() : nullptr;
    if (touched == nullptr) {
        return;
    }
    item = touched;
    touched->GetItem(this);
}

void PropControl::PlayCarParticle(CarParticleType type, bool autoStop, float waitTime) {
    if (carParticleControl != nullptr) {
        carParticleControl->PlayParticle(type, autoStop, waitTime);
    }
}

void PropControl::StopCarParticle(CarParticleType type) {
    if (carParticleControl != nullptr) {
        carParticleControl->StopParticle(type);
    }
}

// Takes the address of a member, not a value, so that a Start method can refill the time while the
// countdown runs. With 2 seconds left of a 5 second shield, a second shield sets the field back to
// 5; it does not add up to 7. The pointer must stay valid across frames, so pass a field and not a
// local. The first frame passes before the first test.
engine::Routine PropControl::CountDown(float* seconds) {
    while (true) {
        co_await engine::NextFrame();
        if (!IsPaused()) {
            *seconds -= engine::Time::deltaTime();
        }
        if (*seconds <= 0.0f) {
            co_return;
        }
    }
}

// Returns without waiting a frame when the race is not paused. The volleys call it before their
// gap, so that a shot due during a pause is held back.
engine::Routine PropControl::WaitWhilePaused() {
    while (IsPaused()) {
        co_await engine::NextFrame();
    }
}

// ----- Holding and using ---------------------------------------------------------------------

void PropControl::GetProp(int propId) {
    // There is one slot, so a new item replaces a held one that was not used.
    curHavePropId = propId;
    ++pickedUpCount;
    if (isPlayer) {
        if (ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->SetPropIcon(PropConfigData::Instance().GetIconName(propId));
        }
    } else if (CanRun()) {
        // Restarting drops a wait still running for the previous item, so the delay counts from
        // the latest pick-up and the slot is not used twice.
        RestartCoroutine("AutoUse", AutoUse());
    }
}

// Waits out a pause, then the robot form, and only then draws its thinking time. The item is read
// from the slot at the very end, so what gets used is what is held at that moment; an empty slot
// makes the call do nothing.
engine::Routine PropControl::AutoUse() {
    while (IsPaused()) {
        co_await engine::NextFrame();
    }
    while (isShapeShift) {
        co_await engine::NextFrame();
    }
    const float think = engine::Random::Range(0.5f, 2.5f);
    co_await engine::Wait(think);
    UseCurProp();
}

void PropControl::UseCurProp() {
    if (curHavePropId == 0) {
        return;
    }
    const int held = curHavePropId;
    // Emptied before the effect starts, so that an item handed over during the use stays in the
    // slot instead of being wiped afterwards.
    curHavePropId = 0;
    UsePropByType(static_cast<PropType>(held));
}

// Item ids and PropType share their numbers, which is why UseCurProp can cast one to the other.
// Durations are read from the race data at the moment of use. An id that matches no case starts
// nothing but still raises the counts.
void PropControl::UsePropByType(PropType propType) {
    ++usedCount;
    switch (propType) {
        case PropType::SpeedUp:
            StartSpeedUp(Duration(&GameData::SpeedUpTime));
            break;
        case PropType::FlyBmob:
            // FlyBombVolleys counts from 1 up to but not including this number, so 3 means two
            // bombs in each volley.
            StartFlyBomb(3);
            break;
        case PropType::Shield:
            StartShield(Duration(&GameData::ShieldTime));
            break;
        case PropType::ShapeShift:
            StartShapeShift(Duration(&GameData::ShapeTime));
            break;
        case PropType::Missile:
            StartMissile(1);
            break;
        case PropType::BananaPeel:
            StartBananaPeel();
            break;
        case PropType::Mushroom:
            StartMushroom(Duration(&GameData::MushroomTime));
            break;
        case PropType::FireBall:
            StartFireBall(Duration(&GameData::FireBallTime));
            break;
        case PropType::Mine:
            StartMine();
            break;
        case PropType::Gloves:
            StartGloves();
            break;
        case PropType::CuttleFish:
            StartCuttleFish();
            break;
        case PropType::GreenTurtleShell:
            StartGreenTurtleShell();
            break;
        case PropType::RedTurtleShell:
            StartRedTurtleShell();
            break;
        case PropType::Lighting:
            StartLighting();
            break;
        case PropType::SpeedAdd:
            StartSpeedAdd(Duration(&GameData::SpeedAddTime));
            break;
    }
    // Every use by the player counts, whatever the kind.
    if (isPlayer) {
        ItemReports::CheckDailyMission(ItemReports::DailyMissionType::UseProp, 1);
        if (GameData* data = Data()) {
            data->SetItemUseCount(data->itemUseCount() + 1);
        }
    }
}

// ----- Speed-up and boost --------------------------------------------------------------------

void PropControl::StartSpeedUp(float lastTime) {
    // Written before the check, so a second speed-up only refills the running countdown. It
    // returns before the strike on the other cars and before the statistics, which therefore
    // happen once for each fresh speed-up.
    speedUpTime = lastTime;
    if (isSpeedUp) {
        return;
    }
    if (isSpeedAdd) {
        // The speed-up replaces a running boost without the boost's end steps.
        isSpeedAdd = false;
        // Left running, that routine would reach its own end in the middle of the speed-up and
        // take away the camera setting, the blur and the particles.
        StopCoroutine("SpeedAdd");
    }
    if (CanRun()) {
        RestartCoroutine("SpeedUp", SpeedUpRoutine());
    }
    // The other cars are struck directly: no shield or immunity of theirs counts.
    if (CarManager::Instance != nullptr) {
        const float stun = Duration(&GameData::SpeedUpLightingVertigoTime);
        for (CarMove* car : CarManager::Instance->carMoveList) {
            if (car != carMove) {
                car->CarLighting(stun);
            }
        }
    }
    if (isPlayer) {
        if (GameData* data = Data()) {
            data->SetSpeeedUpCount(data->speeedUpCount() + 1);
        }
    }
}

engine::Routine PropControl::SpeedUpRoutine() {
    // The flag changes before SetMaxSpeed is called, both here and at the end, so the limit is
    // worked out with the new state. Keep that order when adding steps.
    isSpeedUp = true;
    if (isPlayer) {
        if (ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->SetPropLock(true);
        }
        ItemAudio::PlaySound(ItemAudio::Sound::SpeedUp);
        if (Camera() != nullptr) {
            Camera()->SetSpeedUp(true);
        }
        SetSpeedBlur(true);
    }
    if (!isSpeedAdd) {
        PlayCarParticle(CarParticleType::SpeedUp, false, 0.0f);
    }
    if (carMove != nullptr) {
        if (carMove->animManager != nullptr) {
            carMove->animManager->SpeedUp();
        }
        // The returned limit is put straight into speed, so the car jumps to it instead of
        // accelerating. At the end of the effect the result is not assigned, and speed is left to
        // the car's movement.
        carMove->speed = carMove->SetMaxSpeed();
    }
    co_await CountDown(&speedUpTime);
    isSpeedUp = false;
    if (carMove != nullptr) {
        carMove->SetMaxSpeed();
    }
    if (isPlayer) {
        if (ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->SetPropLock(false);
        }
        if (Camera() != nullptr) {
            Camera()->SetSpeedUp(false);
        }
        SetSpeedBlur(false);
    }
    StopCarParticle(CarParticleType::SpeedUp);
    if (carMove != nullptr && carMove->animManager != nullptr) {
        carMove->animManager->SpeedUpBack();
    }
}

void PropControl::StartSpeedAdd(float lastTime) {
    // The time is written even when the boost is refused, but it matters only to a boost already
    // running, which is refilled. A speed-up or the robot form takes precedence, so no second set
    // of camera and particle steps starts beside theirs.
    speedAddTime = lastTime;
    if (isSpeedAdd || isSpeedUp || isShapeShift) {
        return;
    }
    if (CanRun()) {
        RestartCoroutine("SpeedAdd", SpeedAddRoutine());
    }
    if (isPlayer) {
        if (GameData* data = Data()) {
            data->SetSpeeedUpCount(data->speeedUpCount() + 1);
        }
    }
}

// Goes through the same steps as the speed-up, but leaves the held-item button unlocked.
// StartSpeedUp may stop it at the countdown; the steps after that point are then left to the
// speed-up's own ending.
engine::Routine PropControl::SpeedAddRoutine() {
    isSpeedAdd = true;
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::SpeedUp);
        if (Camera() != nullptr) {
            Camera()->SetSpeedUp(true);
        }
        SetSpeedBlur(true);
    }
    PlayCarParticle(CarParticleType::SpeedUp, false, 0.0f);
    if (carMove != nullptr) {
        if (carMove->animManager != nullptr) {
            carMove->animManager->SpeedUp();
        }
        carMove->speed = carMove->SetMaxSpeed();
    }
    co_await CountDown(&speedAddTime);
    isSpeedAdd = false;
    if (carMove != nullptr) {
        carMove->SetMaxSpeed();
    }
    if (isPlayer) {
        if (Camera() != nullptr) {
            Camera()->SetSpeedUp(false);
        }
        SetSpeedBlur(false);
    }
    StopCarParticle(CarParticleType::SpeedUp);
    if (carMove != nullptr && carMove->animManager != nullptr) {
        carMove->animManager->SpeedUpBack();
    }
}

// ----- Shield and magnet ---------------------------------------------------------------------

void PropControl::StartShield(float lastTime) {
    // A shield picked up while one is running refills its time; the car does not hold two, so the
    // next hit still takes the whole shield.
    shieldTime = lastTime;
    if (isShield || !CanRun()) {
        return;
    }
    RestartCoroutine("Shield", ShieldRoutine());
}

engine::Routine PropControl::ShieldRoutine() {
    isShield = true;
    PlayCarParticle(CarParticleType::Shield, false, 0.0f);
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::Shield);
    }
    // This is the end by running out of time. A shield broken by a hit does not get past this
    // point, because StopShield ends the routine.
    co_await CountDown(&shieldTime);
    isShield = false;
    StopCarParticle(CarParticleType::Shield);
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShieldBroken);
    }
}

void PropControl::StopShield() {
    // The coroutine is stopped first; otherwise it would run out later, play the broken sound
    // again and could clear the flag of a newer shield. As its closing steps are now skipped, the
    // flag, the particle and the sound are handled here by hand.
    StopCoroutine("Shield");
    isShield = false;
    StopCarParticle(CarParticleType::Shield);
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShieldBroken);
        // Only the player's own shield runs on the race screen's shield button.
        if (ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->HideShieldEffect();
        }
    }
}

void PropControl::StartMagnet(float lastTime) {
    magnetTime = lastTime;
    if (isMagnet || !CanRun()) {
        return;
    }
    RestartCoroutine("Magnet", MagnetRoutine());
}

engine::Routine PropControl::MagnetRoutine() {
    isMagnet = true;
    if (magnetCheckGO != nullptr) {
        // The zone is active only while the magnet lasts. Switching it on comes after the flag,
        // and switching it off also comes after the flag is cleared.
        magnetCheckGO->SetActive(true);
    }
    PlayCarParticle(CarParticleType::Magnet, false, 0.0f);
    co_await CountDown(&magnetTime);
    isMagnet = false;
    if (magnetCheckGO != nullptr) {
        magnetCheckGO->SetActive(false);
    }
    StopCarParticle(CarParticleType::Magnet);
}

// ----- Mushroom, fire ball, gloves -----------------------------------------------------------

void PropControl::StartMushroom(float lastTime) {
    // The robot form and the mushroom exclude each other: this method refuses while the robot form
    // is on, and StartShapeShift ends a mushroom that is running. A repeat during the effect
    // refills mushroomTime and spawns no second reach.
    mushroomTime = lastTime;
    if (isMushroom || isShapeShift || !CanRun()) {
        return;
    }
    RestartCoroutine("Mushroom", MushroomRoutine());
    if (engine::GameObject* reach = SpawnWeapon("MushroomBehaviour", &transform())) {
        // A pooled object can still carry the placement of its last use, so position and rotation
        // are set afresh. As a child of the car it then moves along with it.
        reach->transform().SetLocalPosition(glm::vec3(0.0f));
        reach->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (auto* mushroom = reach->GetComponent<MushroomBehaviour>()) {
            mushroom->Launch(lastTime);
        }
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::Mushroom);
        if (Camera() != nullptr) {
            Camera()->SetChangeBig(true);
        }
    }
}

engine::Routine PropControl::MushroomRoutine() {
    engine::Transform& car = transform();
    car.SetLocalScale(glm::vec3(1.0f));
    // The shrinking from an earlier mushroom takes 0.3 seconds and may still be going on. It is
    // killed so that it cannot work against the new growth, and the scale is put back to 1 so that
    // the growth starts from the normal size.
    engine::Tweens::KillByTarget(&car);
    isMushroom = true;
    engine::DOScale(car, 1.8f, 0.3f);
    PlayCarParticle(CarParticleType::Mushroom, true, 2.0f);
    if (carMove != nullptr) {
        carMove->speed = carMove->origMaxSpeed;
        carMove->SetMaxSpeed();
    }
    co_await CountDown(&mushroomTime);
    isMushroom = false;
    if (isPlayer && Camera() != nullptr) {
        Camera()->SetChangeBig(false);
    }
    if (carMove != nullptr) {
        carMove->SetMaxSpeed();
    }
    // The flag and the speed limit change at once, while the car takes another 0.3 seconds to
    // shrink, so size on screen and isMushroom differ for that moment.
    engine::DOScale(car, 1.0f, 0.3f);
}

// Gives the car a single object of a kind to wear. If the flag says one is worn, the child with
// that name is looked up and reused, so a repeat does not stack a second one. Otherwise, or if the
// child is not found, a new one is spawned and placed. The result is null when spawning fails or
// the object lacks the behaviour, so callers must test it.
template <typename Behaviour>
Behaviour* PropControl::WornBehaviour(const char* name, bool isWorn) {
    if (isWorn) {
        if (engine::Transform* worn = transform().Find(name)) {
            worn->gameObject().SetActive(true);
            return worn->gameObject().GetComponent<Behaviour>();
        }
    }
    engine::GameObject* spawned = SpawnWeapon(name, &transform());
    if (spawned == nullptr) {
        return nullptr;
    }
    // The name is what the lookup above finds next time, and StartShapeShift uses it as well to
    // hide what is worn. Without it a repeat would spawn a duplicate.
    spawned->SetName(name);
    engine::Transform& placed = spawned->transform();
    placed.SetLocalPosition(CarManager::Instance != nullptr ? CarManager::Instance->carBackOffset : glm::vec3(0.0f));
    placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Scale 1 is relative to the car, so something worn grows along with a car that a mushroom has
    // enlarged.
    placed.SetLocalScale(glm::vec3(1.0f));
    return spawned->GetComponent<Behaviour>();
}

void PropControl::StartFireBall(float lastTime) {
    if (!CanRun()) {
        return;
    }
    if (auto* fireBall = WornBehaviour<FireBallBehaviour>(FireBallBehaviour::kObjectName, isFireBall)) {
        // There is no countdown in this class for the fire ball or the gloves: the worn object is
        // given the time and keeps it. A repeat hands the new time to the same object.
        fireBall->Show(lastTime);
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::FireBall);
    }
}

void PropControl::StartGloves() {
    if (!CanRun()) {
        return;
    }
    if (auto* gloves = WornBehaviour<GlovesBehaviour>(GlovesBehaviour::kObjectName, isGlove)) {
        gloves->Show(Duration(&GameData::GloveTime));
    }
}

// ----- Weapons that leave the car ------------------------------------------------------------

engine::GameObject* PropControl::SpawnWeapon(const char* templateName, engine::Transform* parent) {
    // Every failure ends in a null result, without a message, so callers test it before using the
    // weapon. A null parent leaves the weapon free of the car; passing the car's transform makes
    // it travel along.
    if (itemPool == nullptr) {
        itemPool = engine::Pool::Get("ItemPool");
    }
    if (itemPool == nullptr) {
        return nullptr;
    }
    engine::GameObject* weapon = itemPool->Spawn(templateName, parent);
    if (weapon == nullptr) {
        return nullptr;
    }
    if (auto* behaviour = weapon->GetComponent<BehaviourBase>()) {
        // The owner must be known before Launch: a missile, for one, reads its opening speed from
        // the car that fired it. Callers therefore launch only after this method has returned. The
        // banana and the mine are spawned with a position instead and call Init themselves.
        behaviour->Init(this);
    }
    return weapon;
}

void PropControl::StartMissile(int missileCount) {
    if (carMove == nullptr || !CanRun()) {
        return;
    }
    std::vector<CarMove*> targets;
    if (CarManager::Instance != nullptr) {
        targets = CarManager::Instance->GetPreCarList(*carMove, missileCount);
    }
    // Makes the list exactly as long as the number of missiles. With one missile and no car ahead
    // it becomes a single null entry, and that missile flies without a target; surplus cars are
    // cut off. A negative count is treated as 0 and fires nothing.
    targets.resize(static_cast<size_t>(std::max(missileCount, 0)), nullptr);
    // Started, not restarted, so that using a second missile does not cut off a volley still being
    // fired.
    StartCoroutine("Missile", MissileVolley(std::move(targets)));
}

// The targets are taken by value because the routine outlives the call that built the list; a
// reference to the caller's local would dangle after the first wait. A target may leave the race
// before its turn, which the missile checks in flight.
engine::Routine PropControl::MissileVolley(std::vector<CarMove*> targets) {
    for (CarMove* target : targets) {
        if (engine::GameObject* fired = SpawnWeapon("MissileBehaviour", nullptr)) {
            if (auto* missile = fired->GetComponent<MissileBehaviour>()) {
                // The missile starts 5 road units ahead of the car, in its lane. The lane is
                // passed twice: once as the starting offset and once as the lane to return to when
                // there is no target.
                missile->Launch(carMove->moveLen + 5.0f, carMove->xOffset, target, carMove->xOffset);
            }
        }
        if (isPlayer) {
            ItemAudio::PlaySound(ItemAudio::Sound::Shooting);
        }
        co_await WaitWhilePaused();
        co_await engine::Wait(kVolleyGapSeconds);
    }
}

void PropControl::StartFlyBomb(int bombCount) {
    if (CanRun()) {
        StartCoroutine("FlyBomb", FlyBombVolleys(bombCount));
    }
    if (CreatePropManager::Instance != nullptr) {
        CreatePropManager::Instance->InsertGruop();
    }
}

engine::Routine PropControl::FlyBombVolleys(int bombCount) {
    for (int volley = 0; volley < kFlyBombVolleys; ++volley) {
        // The bombs get k = 1 and k = 2 for a count of 3. carMove is tested in the condition
        // because StartFlyBomb does not check it; without it a volley fires nothing but still
        // waits out its gap.
        for (int k = 1; k < bombCount && carMove != nullptr; ++k) {
            engine::GameObject* fired = SpawnWeapon("FlyBombBehaviour", nullptr);
            auto* bomb = fired != nullptr ? fired->GetComponent<FlyBmobBehaviour>() : nullptr;
            if (bomb != nullptr && RoadPathManager::Instance != nullptr) {
                const engine::Transform& car = transform();
                // Launched from 6 behind and 6 above the car, measured along the car's own axes,
                // so the start point turns with it on slopes and bends.
                const glm::vec3 from = car.position() - 6.0f * car.forward() + 6.0f * car.up();
                const float lane = engine::Random::Range(-10.0f, 10.0f);
                // For k = 1 and k = 2 the aim is 130 and 160 road units ahead of the car. The
                // distance is read anew for each bomb, so later volleys land further on as the car
                // moves.
                const float len = carMove->moveLen + 100.0f + 30.0f * static_cast<float>(k);
                bomb->Launch(from, RoadPathManager::Instance->GetPointByLen(len, lane));
            }
            ItemAudio::PlaySound(ItemAudio::Sound::Shooting);
        }
        co_await WaitWhilePaused();
        co_await engine::Wait(kVolleyGapSeconds);
    }
}

void PropControl::StartGreenTurtleShell() {
    if (carMove == nullptr) {
        return;
    }
    if (engine::GameObject* fired = SpawnWeapon("GreenTurtleShellBehaviour", nullptr)) {
        if (auto* shell = fired->GetComponent<TurtleShellBehaviour>()) {
            // The shell's speed follows the car's current limit, not its actual speed: a limit of
            // 100 gives 260, even if the car is standing still.
            shell->Launch(carMove->moveLen + 5.0f, carMove->xOffset, carMove->maxSpeed * 2.6f);
        }
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShellShoot);
    }
}

void PropControl::StartRedTurtleShell() {
    if (carMove == nullptr) {
        return;
    }
    // At x = 0 the shells take lanes -6, 0 and 6. At x = 13 they take 1, 7 and 13, and at x = -13
    // they take -13, -7 and -1, so near an edge the car's own lane is the outermost and the spread
    // opens towards the middle.
    const float x = carMove->xOffset;
    // Three lanes side by side that stay on the road.
    const float first = x < -12.0f ? x : (x > 12.0f ? x - 12.0f : x - 6.0f);
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* fired = SpawnWeapon("RedTurtleShellBehaviour", nullptr)) {
            if (auto* shell = fired->GetComponent<TurtleShellBehaviour>()) {
                shell->Launch(carMove->moveLen + 5.0f, first + 6.0f * static_cast<float>(i),
                              carMove->maxSpeed * 2.6f);
            }
        }
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShellShoot);
    }
}

void PropControl::StartBananaPeel() {
    if (itemPool == nullptr) {
        itemPool = engine::Pool::Get("ItemPool");
    }
    if (itemPool == nullptr) {
        return;
    }
    const engine::Transform& car = transform();
    // Dropped in the world with the car's position and rotation and without a parent, so it stays
    // where it was left while the car drives on.
    engine::GameObject* peel = itemPool->Spawn("BananaPeelBehaviour", car.position(), car.rotation());
    if (peel != nullptr) {
        if (auto* banana = peel->GetComponent<BananaBehaviour>()) {
            banana->Init(this);
        }
    }
}

void PropControl::StartMine() {
    if (itemPool == nullptr) {
        itemPool = engine::Pool::Get("ItemPool");
    }
    if (itemPool == nullptr || carMove == nullptr) {
        return;
    }
    const engine::Transform& car = transform();
    engine::GameObject* thrown = itemPool->Spawn("MineBehaviour", car.position(), car.rotation());
    if (thrown != nullptr) {
        if (auto* mine = thrown->GetComponent<MineBehaviour>()) {
            mine->Init(this);
            // The car itself is passed along with its present distance and lane, because the mine
            // keeps following its progress while in the air.
            mine->Launch(carMove->moveLen, carMove->xOffset, carMove);
        }
    }
}

std::vector<PropControl*> PropControl::Rivals() const {
    std::vector<PropControl*> rivals;
    if (CarManager::Instance == nullptr) {
        return rivals;
    }
    // The list holds base pointers, so the cast drops null entries and other kinds of control.
    // This car and cars that are inactive, such as those out of the race, are left out too.
    for (PropControlBase* other : CarManager::Instance->propConList) {
        auto* rival = dynamic_cast<PropControl*>(other);
        if (rival != nullptr && rival != this && rival->gameObject().activeInHierarchy()) {
            rivals.push_back(rival);
        }
    }
    return rivals;
}

void PropControl::StartLighting() {
    if (!CanRun()) {
        return;
    }
    if (engine::GameObject* bolt = SpawnWeapon("LightingBehaviour", &transform())) {
        // The bolt shown here is only attached to the car that uses the item; the hits on the
        // others come from the separate routine started below.
        bolt->transform().SetLocalPosition(CarManager::Instance != nullptr ? CarManager::Instance->carBackOffset
                                                                           : glm::vec3(0.0f));
        if (auto* lighting = bolt->GetComponent<LightingBehaviour>()) {
            lighting->Show();
        }
    }
    StartCoroutine("Lighting", LightingStrike());
}

// The camera effect comes on after 0.5 seconds and goes off after 1 second, and only then are the
// rivals hit. The list of rivals is built at that moment, so a car that dropped out during the
// wait is not struck. The camera is looked up again after each wait, as it may be gone by then.
engine::Routine PropControl::LightingStrike() {
    co_await engine::Wait(0.5f);
    if (Camera() != nullptr) {
        Camera()->SetLightingEffect(true);
    }
    co_await engine::Wait(0.5f);
    if (Camera() != nullptr) {
        Camera()->SetLightingEffect(false);
    }
    for (PropControl* rival : Rivals()) {
        // Only a hit that took effect is counted; one stopped by a shield or immunity returns
        // false.
        if (rival->LightingHit()) {
            ++hitGivenCount;
        }
    }
    if (isPlayer) {
        ShowHitTip(PropType::Lighting);
    }
}

void PropControl::StartCuttleFish() {
    if (carMove == nullptr || CarManager::Instance == nullptr) {
        return;
    }
    CarMove* nearest = CarManager::Instance->GetNearestCar(*carMove);
    auto* rival = nearest != nullptr ? nearest->gameObject().GetComponent<PropControl>() : nullptr;
    // A single car is struck, the nearest one. If it is immune or shielded the item is spent
    // without passing on to the next car.
    if (rival != nullptr && rival->CuttleFishHit()) {
        ++hitGivenCount;
    }
    if (isPlayer) {
        ShowHitTip(PropType::CuttleFish);
    }
}

// ----- Robot form ----------------------------------------------------------------------------

void PropControl::StartShapeShift(float lastTime) {
    shapeShftTime = lastTime;
    if (isShapeShift || !CanRun()) {
        return;
    }
    if (isMushroom) {
        // Stopping the routine skips its closing steps, so the scale and the flag are put back by
        // hand. The robot form sets speed and limit itself further down.
        StopCoroutine("Mushroom");
        transform().SetLocalScale(glm::vec3(1.0f));
        isMushroom = false;
    }
    if (isGlove) {
        if (engine::Transform* worn = transform().Find(GlovesBehaviour::kObjectName)) {
            if (auto* gloves = worn->gameObject().GetComponent<GlovesBehaviour>()) {
                gloves->Hide();
            }
        }
    }
    if (isFireBall) {
        if (engine::Transform* worn = transform().Find(FireBallBehaviour::kObjectName)) {
            if (auto* fireBall = worn->gameObject().GetComponent<FireBallBehaviour>()) {
                fireBall->Hide();
            }
        }
    }
    if (shapeShiftTrans != nullptr) {
        // The robot's object is switched on before its animator is set up and opened. ChangeBack
        // reverses the exchange of the two models.
        shapeShiftTrans->gameObject().SetActive(true);
    }
    if (carTrans != nullptr) {
        carTrans->gameObject().SetActive(false);
    }
    if (carMove != nullptr && carMove->mechaAnimManager != nullptr) {
        carMove->mechaAnimManager->Init();
        carMove->mechaAnimManager->Open();
    }
    // Raised after the mushroom, gloves and fire ball are ended and before SetMaxSpeed, so the
    // limit is worked out for the robot form. From here on CheckHit treats the car as immune.
    isShapeShift = true;
    if (carMove != nullptr) {
        carMove->speed = carMove->origMaxSpeed;
        carMove->SetMaxSpeed();
    }
    // Two routines run side by side: one adds the effects after a delay, the other counts the
    // form's time, so the delay does not lengthen the form.
    RestartCoroutine("ShapeShiftEffect", ShapeShiftEffect());
    RestartCoroutine("ShapeShiftReturn", ShapeShiftReturn());
    if (isPlayer) {
        // The chosen character comes from the race data; without that the car's own id is used,
        // and 0 if there is no movement component either.
        const int character = Data() != nullptr ? Data()->selectedModelId : (carMove != nullptr ? carMove->carId : 0);
        ItemAudio::PlaySoundByName(ModelData::Instance().GetChangeSound(character));
        if (ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->SetPropLock(true);
        }
        RaceAudio::StopDriftSound(RaceAudio::Sound::Drifting);
        if (CreatePropManager::Instance != nullptr) {
            CreatePropManager::Instance->InsertGruop();
        }
    }
}

engine::Routine PropControl::ShapeShiftEffect() {
    co_await engine::Wait(0.8f);
    PlayCarParticle(CarParticleType::ShapeSpeedUp, false, 0.0f);
    PlayCarParticle(CarParticleType::AttackExplode, true, 2.0f);
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShapeShift);
        if (Camera() != nullptr) {
            Camera()->SetChangeBig(true);
            Camera()->ActiveShake(0.5f, 1.0f);
        }
    }
}

engine::Routine PropControl::ShapeShiftReturn() {
    co_await CountDown(&shapeShftTime);
    ChangeToCar();
}

// Despite its name this does not end the robot form: it plays the closing attack and leaves the
// exchange of models to ChangeBack.
void PropControl::ChangeToCar() {
    const int type = carMove != nullptr ? IDTool::GetModelType(carMove->carId) : 0;
    if (type == 1 || type == 4 || type == 5) {
        PlayCarParticle(CarParticleType::Attack, true, 3.0f);
    } else if (type == 3) {
        PlayCarParticle(CarParticleType::AttackTarvo, true, 3.0f);
    }
    if (carMove != nullptr && carMove->mechaAnimManager != nullptr) {
        carMove->mechaAnimManager->Attack();
    }
    // Types 1, 3 and 4 wait 1.8 seconds. Type 5 shares its particle with 1 and 4 but waits 1.0, as
    // do the types without an attack particle.
    const bool longAttack = type == 1 || type == 3 || type == 4;
    if (CanRun()) {
        RestartCoroutine("ChangeBack", ChangeBack(longAttack ? 1.8f : 1.0f));
    }
}

engine::Routine PropControl::ChangeBack(float waitSeconds) {
    // Still transformed, and so still immune, while the robot strikes its last blow.
    co_await engine::Wait(waitSeconds);
    StopCarParticle(CarParticleType::ShapeSpeedUp);
    PlayCarParticle(CarParticleType::AttackExplode, true, 2.0f);
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShapeShift);
        if (ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->SetPropLock(false);
        }
        if (Camera() != nullptr) {
            Camera()->SetChangeBig(false);
            Camera()->ActiveShake(0.5f, 1.0f);
        }
    }
    // Cleared before SetMaxSpeed below, so that the limit is worked out for the car again. Until
    // this line the car could neither be hit nor start a boost or a mushroom.
    isShapeShift = false;
    if (shapeShiftTrans != nullptr) {
        shapeShiftTrans->gameObject().SetActive(false);
    }
    if (carTrans != nullptr) {
        carTrans->gameObject().SetActive(true);
    }
    if (carMove != nullptr) {
        if (carMove->animManager != nullptr) {
            carMove->animManager->Setting();
        }
        carMove->SetMaxSpeed();
    }
}

// ----- Hits ----------------------------------------------------------------------------------

PropControl::HitRule PropControl::CheckHit(bool blockedByInvincible) {
    // Immunity is tested before the shield, so a shielded car in a speed-up keeps its shield. A
    // shield absorbs exactly one hit and is then gone. hitTakenCount rises only when neither
    // applies, so call this once for each hit, as it changes state.
    if (isSpeedUp || isShapeShift || (blockedByInvincible && isInvincible)) {
        return HitRule::Immune;
    }
    if (isShield) {
        StopShield();
        return HitRule::ShieldTaken;
    }
    ++hitTakenCount;
    return HitRule::TakesEffect;
}

void PropControl::CountBeHit(PropType kind, bool showTip) {
    // Only the player's car feeds the race statistics and the on-screen tip; for the others
    // hitTakenCount in CheckHit is the record.
    if (!isPlayer) {
        return;
    }
    if (GameData* data = Data()) {
        data->SetBeHitCount(data->beHitCount() + 1);
    }
    if (showTip && ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->ShowBeHit(kind);
    }
}

// Shows the order that the damaging hits share: ask CheckHit, affect the car, play the player's
// sound, count the hit, then start the invincible time. The result tells the weapon whether it
// took effect, and false leaves the car as it was apart from a shield that may have been spent.
bool PropControl::MissileHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->CarExplode();
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::Bomb);
    }
    CountBeHit(PropType::Missile, true);
    StartInvincible();
    return true;
}

bool PropControl::FlyBombHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->CarExplode();
    }
    CountBeHit(PropType::FlyBmob, true);
    StartInvincible();
    return true;
}

bool PropControl::MineHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    engine::Log::Info("MineHit");
    if (carMove != nullptr) {
        carMove->CarExplode();
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::Bomb);
    }
    CountBeHit(PropType::Mine, true);
    StartInvincible();
    return true;
}

bool PropControl::TurtleShellHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->CarExplode();
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::ShellHit);
    }
    // With showTip false the kind goes unused, so the green shell's name here has no effect on
    // hits by red ones.
    CountBeHit(PropType::GreenTurtleShell, false);
    StartInvincible();
    return true;
}

bool PropControl::SlipHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->CarSlip();
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::BananaSlip);
    }
    CountBeHit(PropType::BananaPeel, true);
    StartInvincible();
    return true;
}

bool PropControl::MushroomHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        // The stun has its own duration in the race data, apart from how long the mushroom itself
        // lasts.
        carMove->CarVertigo(Duration(&GameData::MushroomVertigoTime));
    }
    CountBeHit(PropType::Mushroom, true);
    StartInvincible();
    return true;
}

bool PropControl::GlovesHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->CarVertigo(Duration(&GameData::GlovesVertigoTime));
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::Bang);
    }
    CountBeHit(PropType::Gloves, true);
    StartInvincible();
    return true;
}

// The Lighting item comes through CheckHit, so a shield or immunity counts. The strike that goes
// with a speed-up calls CarLighting on the cars directly and does not pass here.
bool PropControl::LightingHit() {
    if (CheckHit(true) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->CarLighting(Duration(&GameData::LightingVertigoTime));
    }
    if (isPlayer) {
        ItemAudio::PlaySound(ItemAudio::Sound::Lighting);
    }
    CountBeHit(PropType::Lighting, true);
    StartInvincible();
    return true;
}

bool PropControl::FireBallHit() {
    // False means that the invincible time after another hit does not protect against this one,
    // and none is started afterwards. Repeated hits therefore add up: a speed of 80 falls to 40
    // and then to 20.
    if (CheckHit(false) != HitRule::TakesEffect) {
        return false;
    }
    if (carMove != nullptr) {
        carMove->speed *= 0.5f;
    }
    CountBeHit(PropType::FireBall, true);
    return true;
}

bool PropControl::CuttleFishHit() {
    if (CheckHit(false) != HitRule::TakesEffect) {
        return false;
    }
    engine::Log::Info("CuttleFishHit");
    if (isPlayer) {
        if (CanRun()) {
            // A second hit restarts the routine, which sets the full ink time again instead of
            // adding to what is left.
            RestartCoroutine("Ink", InkRoutine());
        }
        ItemAudio::PlaySound(ItemAudio::Sound::CuttleFish);
    } else if (carMove != nullptr) {
        // Ink covers the player's screen; the other cars have none to cover, so they lose half
        // their speed instead.
        carMove->speed *= 0.5f;
    }
    CountBeHit(PropType::CuttleFish, true);
    return true;
}

engine::Routine PropControl::InkRoutine() {
    if (ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->SetInkShown(true);
    }
    cuttleFishTime = Duration(&GameData::CuttleFishTime);
    co_await CountDown(&cuttleFishTime);
    if (ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->SetInkShown(false);
    }
}

// ----- Invincibility and blink ---------------------------------------------------------------

void PropControl::StartInvincible() {
    if (!gameObject().activeInHierarchy() || !enabled()) {
        return;
    }
    // Each new call refills the time and restarts the routine, so protection counts from the
    // latest hit that took effect.
    invincibleTime = kInvincibleSeconds;
    RestartCoroutine("Invincible", InvincibleRoutine());
}

engine::Routine PropControl::InvincibleRoutine() {
    isInvincible = true;
    // The protection is already on during this delay, and the countdown begins only after it, so
    // the car is protected for the delay and kInvincibleSeconds together.
    co_await engine::Wait(kInvincibleBlinkDelay);
    if (!blinkMaterialsFound_) {
        FindBlinkMaterials();
    }
    colorA = 1.0f;
    const std::string modelName = carMove != nullptr ? ModelData::Instance().GetPrefabName(carMove->carId) : "";
    const std::string blinkId = modelName + "ChangeColorId";
    // A blink still running from an earlier hit under this id is ended before a new one starts, so
    // that the two do not write different alphas to the same materials.
    engine::Tweens::KillById(blinkId);
    // Alpha runs from 1 to 0 and back, each way taking 0.3 seconds. Six passes last 1.8 seconds,
    // and because the number is even the last one ends at 1, leaving the car fully opaque. The
    // lambdas hold this, so the tween is linked to the object's life token.
    engine::Tweens::To([this] { return colorA; },
                       [this](float alpha) {
                           colorA = alpha;
                           SetBlinkAlpha(alpha);
                       },
                       0.0f, 0.3f)
        .SetLoops(6, engine::LoopType::Yoyo)
        .SetId(blinkId)
        .SetLink(lifeToken());
    co_await CountDown(&invincibleTime);
    isInvincible = false;
}

void PropControl::FindBlinkMaterials() {
    // Set before the search, so that it runs once even if it finds nothing. Running it again would
    // also append the same materials to the lists a second time.
    blinkMaterialsFound_ = true;
    if (carTrans == nullptr || carMove == nullptr) {
        return;
    }
    const std::string& name = ModelData::Instance().GetPrefabName(carMove->carId);
    // carTrans may be the model itself or hold it somewhere below, so its own name is compared
    // before the deep search.
    engine::Transform* model = carTrans->gameObject().name() == name ? carTrans : carTrans->FindDeep(name);
    if (model == nullptr) {
        return;
    }
    if (model->childCount() > 0) {
        // The skin is expected on the model's first child. If there is no renderer, skinMaterial
        // stays null and SetBlinkAlpha passes over it.
        if (auto* skin = model->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>()) {
            skinMaterial = &skin->material();
        }
    }
    cheTran = model->FindDeep(name + "che");
    if (cheTran == nullptr) {
        return;
    }
    carMeshRenderer = cheTran->gameObject().GetComponent<engine::MeshRenderer>();
    // The renderer may sit on the node itself or on its first child; the child is tried only when
    // the node has none.
    if (carMeshRenderer == nullptr && cheTran->childCount() > 0) {
        carMeshRenderer = cheTran->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    }
    if (carMeshRenderer != nullptr) {
        carMaterials.push_back(&carMeshRenderer->material());
    }
    // Only direct children with this text in their name are taken, and their materials go into a
    // list of their own beside the body's.
    for (engine::Transform* part : cheTran->children()) {
        if (part->gameObject().name().find("lun") == std::string::npos) {
            continue;
        }
        if (auto* wheel = part->gameObject().GetComponent<engine::MeshRenderer>()) {
            lunMaterialList.push_back(&wheel->material());
        }
    }
}

void PropControl::SetBlinkAlpha(float alpha) {
    // The colour is overwritten with white at the given alpha, not blended with what was there, so
    // any tint set on these materials is lost with the first blink.
    const glm::vec4 colour(1.0f, 1.0f, 1.0f, alpha);
    if (skinMaterial != nullptr) {
        skinMaterial->SetColor(engine::Material::kColor, colour);
    }
    // Parts that were not found are missing from the lists, so an incomplete model blinks only in
    // the parts it has.
    for (engine::Material* material : carMaterials) {
        material->SetColor(engine::Material::kColor, colour);
    }
    for (engine::Material* material : lunMaterialList) {
        material->SetColor(engine::Material::kColor, colour);
    }
}
