/*
 * Shows a car's effects in two ways. Timed effects are taken from a pool by PlayParticle, fixed to
 * the car and given back by StopParticle, with playing_ allowing one of each kind at a time. Wheel
 * trails and sparks are built once, some time after Start, and then only switched on and off;
 * their flags remember what was asked for before they existed. Init fetches the pool, so it should
 * run before the first PlayParticle, which otherwise marks the kind as playing but may have
 * nothing to show.
 */
#include "race/CarParticleControl.h"

#include "data/IDTool.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/PlayerWheelsRotation.h"

#include <string>

namespace {

// Indexed by the value of CarParticleType, so the order must follow that enum. A missing entry
// would be left as a null pointer.
constexpr const char* kTemplates[kCarParticleTypeCount] = {
    "FX_wudijiasu01_hg", "FX_hudun02",        "FX_citie01_hg",     "FX_shandian01_hg",
    "FX_xuanyun01_hg",   "FX_bianda01_hg",    "FX_pellojiasu01_hg", "FX_chidaoju01_hg",
    "FX_pellogongji_hg", "FX_tarvobianshen01", "FX_baozha01_hg",
};

// The robot jets of the tall robots sit higher on their backs.
constexpr float kTallRobotJetHeight = 4.5f;

int IndexOf(CarParticleType particleType) { return static_cast<int>(particleType); }

// Guards every array access by kind, since a cast can produce an enum value outside the tables.
bool IsKnown(CarParticleType particleType) {
    const int index = IndexOf(particleType);
    return index >= 0 && index < kCarParticleTypeCount;
}

// Every particle system of an effect's tree, walked in place: effects start and stop often in a
// race, and this allocates nothing.
template <typename Action>
void ForEachSystem(engine::Transform& node, const Action& action) {
    if (auto* system = node.gameObject().GetComponent<engine::ParticleSystem>()) {
        action(*system);
    }
    for (engine::Transform* child : node.children()) {
        ForEachSystem(*child, action);
    }
}

void PlayAll(engine::GameObject& effect) {
    ForEachSystem(effect.transform(), [](engine::ParticleSystem& system) { system.Play(false); });
}

void StopAll(engine::GameObject& effect) {
    ForEachSystem(effect.transform(), [](engine::ParticleSystem& system) { system.Stop(false); });
}

}  // namespace

const char* CarParticleControl::TemplateFor(CarParticleType particleType) {
    return IsKnown(particleType) ? kTemplates[IndexOf(particleType)] : "";
}

void CarParticleControl::Init() {
    // Effects still playing from before go back to the pool instead of being lost on the car.
    for (int index = 0; index < kCarParticleTypeCount; ++index) {
        StopParticle(static_cast<CarParticleType>(index));
    }
    // The table and flags may be cleared only after the loop above, which needs them and the old
    // pool to hand the effects back. The wheel effects are left as they are.
    carParticlePool = engine::Pool::Get(kPoolName);
    particleTable.fill(nullptr);
    playing_.fill(false);
    carMove = gameObject().GetComponent<CarMove>();
    carId = carMove != nullptr ? carMove->carId : 0;
}

void CarParticleControl::Start() {
    FillEffectOffsets();
    // The build is tried once, so the car's model and its wheels have to be in place when the
    // delay ends.
    Invoke("BuildWheelEffects", kWheelEffectDelaySeconds, [this] { BuildWheelEffects(); });
}

void CarParticleControl::FillEffectOffsets() {
    // Entry 0 belongs to model type 1, and so on up to type 5.
    effectOfsetVec = {glm::vec3(0.0f, -0.56f, -0.28f), glm::vec3(0.0f, -0.45f, -0.2f), glm::vec3(0.0f, -0.8f, -0.4f),
                      glm::vec3(0.0f, -0.7f, -0.35f), glm::vec3(0.0f)};
}

void CarParticleControl::BuildWheelEffects() {
    if (carMove == nullptr) {
        carMove = gameObject().GetComponent<CarMove>();
    }
    // Filled lists mean the effects were already built, so a second call adds no duplicates.
    if (carMove == nullptr || carMove->carTransform == nullptr || !traceList.empty() || !sparkList.empty()) {
        return;
    }
    if (carParticlePool == nullptr) {
        carParticlePool = engine::Pool::Get(kPoolName);
    }
    carId = carMove->carId;
    const std::vector<PlayerWheelsRotation*> wheels =
        gameObject().GetComponentsInChildren<PlayerWheelsRotation>(true);
    // All or nothing: a model without exactly four wheels gets no trails or sparks.
    if (wheels.size() != 4 || carParticlePool == nullptr) {
        return;
    }
    const int type = IDTool::GetModelType(carId);
    // Type 2 takes entry 1, (0, -0.45, -0.2); a type outside 1 to 5 gets no shift.
    const glm::vec3 offset = type >= 1 && type <= static_cast<int>(effectOfsetVec.size())
                                 ? effectOfsetVec[static_cast<size_t>(type - 1)]
                                 : glm::vec3(0.0f);
    for (PlayerWheelsRotation* wheel : wheels) {
        // The effects hang under carTransform, so each wheel's world position is converted to that
        // space first and the offset is added along the car's own axes.
        const glm::vec3 at = carMove->carTransform->InverseTransformPoint(wheel->transform().position()) + offset;
        if (engine::GameObject* trace = SpawnWheelEffect(kTraceTemplate, at)) {
            traceList.push_back(trace);
        }
        if (engine::GameObject* spark = SpawnWheelEffect(kSparkTemplate, at)) {
            sparkList.push_back(spark);
        }
    }
    // A drift that began before the effects existed shows them at once.
    for (engine::GameObject* trace : traceList) {
        trace->SetActive(isShowRunEffect);
    }
    for (engine::GameObject* spark : sparkList) {
        spark->SetActive(isShowSpark);
    }
}

engine::GameObject* CarParticleControl::SpawnWheelEffect(const char* templateName, const glm::vec3& localPosition) {
    // The caller has already checked the pool and carTransform. If nothing is spawned the caller
    // skips that wheel, so the lists may hold fewer than four effects.
    engine::GameObject* effect = carParticlePool->Spawn(templateName, carMove->carTransform);
    if (effect == nullptr) {
        return nullptr;
    }
    effect->SetActive(false);
    effect->transform().SetLocalPosition(localPosition);
    effect->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return effect;
}

void CarParticleControl::PlayParticle(CarParticleType particleType, bool autoStop, float waitTime) {
    // A repeated call while the kind is playing is dropped and does not lengthen its timer.
    if (!IsKnown(particleType) || playing_[IndexOf(particleType)]) {
        return;
    }
    // Set before spawning, so a kind whose effect could not be spawned still counts as playing
    // until its timer or StopParticle clears it.
    playing_[IndexOf(particleType)] = true;
    if (autoStop && isActiveAndEnabled()) {
        // A timer left from an earlier effect of this kind must not cut the new one short.
        RestartCoroutine("StopParticle" + std::to_string(IndexOf(particleType)), StopAfter(particleType, waitTime));
    }
    engine::Transform& car = transform();
    // Spawned beside the car, under the same parent, so that copying the car's local scale gives
    // the same size. For a car scaled 1.5, setting 1.5 after attaching would apply the scale twice
    // and give 2.25.
    engine::GameObject* effect =
        carParticlePool != nullptr ? carParticlePool->Spawn(TemplateFor(particleType), car.parent()) : nullptr;
    if (effect == nullptr) {
        return;
    }
    engine::Transform& placed = effect->transform();
    // Sized like the car (a grown car gets a grown aura), then carried by it.
    placed.SetLocalScale(glm::vec3(car.localScale().x));
    placed.SetParent(&car, true);
    glm::vec3 at = CarManager::Instance != nullptr ? CarManager::Instance->carBackOffset : glm::vec3(0.0f, 0.0f, -1.8f);
    const int type = IDTool::GetModelType(carMove != nullptr ? carMove->carId : carId);
    // Raises the jets from the usual back offset: a y of 0 becomes 4.5, with x and z unchanged.
    if (particleType == CarParticleType::ShapeSpeedUp && (type == 2 || type == 5)) {
        at.y += kTallRobotJetHeight;
    }
    placed.SetLocalPosition(at);
    placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    effect->SetActive(true);
    PlayAll(*effect);
    // These two follow whichever effect was started or stopped last; the table is what
    // StopParticle relies on.
    particleTran = &placed;
    particlePS = effect->GetComponent<engine::ParticleSystem>();
    particleTable[IndexOf(particleType)] = effect;
}

engine::Routine CarParticleControl::StopAfter(CarParticleType particleType, float waitSeconds) {
    co_await engine::Wait(waitSeconds);
    StopParticle(particleType);
}

void CarParticleControl::StopParticle(CarParticleType particleType) {
    if (!IsKnown(particleType) || !playing_[IndexOf(particleType)]) {
        return;
    }
    playing_[IndexOf(particleType)] = false;
    // A reference into the table, so setting it to null at the end empties the slot; that must
    // stay after the last use of effect.
    engine::GameObject*& effect = particleTable[IndexOf(particleType)];
    if (effect == nullptr) {
        return;
    }
    StopAll(*effect);
    effect->SetActive(false);
    if (carParticlePool != nullptr) {
        carParticlePool->Despawn(effect);
    }
    particleTran = &effect->transform();
    particlePS = effect->GetComponent<engine::ParticleSystem>();
    effect = nullptr;
}

bool CarParticleControl::IsPlaying(CarParticleType particleType) const {
    return IsKnown(particleType) && playing_[IndexOf(particleType)];
}

// CarMove calls this on every step of a sharp drift, so it only sets a state and can be repeated
// freely.
void CarParticleControl::ShowSpark() {
    isShowSpark = true;
    for (engine::GameObject* spark : sparkList) {
        spark->SetActive(true);
    }
}

void CarParticleControl::HideSpark() {
    isShowSpark = false;
    for (engine::GameObject* spark : sparkList) {
        spark->SetActive(false);
    }
}

void CarParticleControl::ShowTrace() {
    isShowRunEffect = true;
    for (engine::GameObject* trace : traceList) {
        trace->SetActive(true);
    }
}

// The trails stay attached to the car for the next drift instead of going back to the pool.
void CarParticleControl::HideTrace() {
    isShowRunEffect = false;
    for (engine::GameObject* trace : traceList) {
        trace->SetActive(false);
    }
}
