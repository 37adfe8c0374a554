// A car's item handler, on the player's car and on every computer car. It holds at most one item
// picked up on the road, uses items (the player through the race screen, a computer car on its own
// after a short random delay), runs their timed effects on its own car (speed-up, boost, shield,
// magnet, mushroom, robot form, fire ball, gloves, ink), releases weapons, and takes every hit:
// a hit is ignored while the car is immune, only breaks a shield that is up, and otherwise takes
// effect and is followed by a short invincibility with a blink.
//
// Effect timers count down only while the race is not paused. Starting an effect that is running
// only sets its remaining time. Precedence: a speed-up ends a running boost; no boost starts during
// a speed-up, a boost or the robot form; no mushroom starts during a mushroom or the robot form;
// the robot form ends a mushroom and puts away gloves and fire ball; speed-up, robot form and
// invincibility make hits pass (fire ball and ink pass only the first two); a shield takes the
// first hit that does not pass.
#pragma once

#include "race/CarParticleType.h"
#include "race/PropControlBase.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class Pool;
class Transform;
}  // namespace engine

class CarParticleControl;
class ItemBase;

class PropControl : public PropControlBase {
public:
    static constexpr float kInvincibleSeconds = 2.6f;
    static constexpr float kInvincibleBlinkDelay = 0.8f;
    static constexpr int kFlyBombVolleys = 10;
    static constexpr float kVolleyGapSeconds = 0.5f;

    CarParticleControl* carParticleControl = nullptr;
    // The magnet's capture zone (the player's car only).
    engine::GameObject* magnetCheckGO = nullptr;
    engine::Pool* itemPool = nullptr;
    // The item touched last.
    ItemBase* item = nullptr;
    float speedUpTime = 0.0f;
    float speedAddTime = 0.0f;
    bool isMagnet = false;
    float magnetTime = 0.0f;
    float shieldTime = 0.0f;
    // Kept by the fire ball and the gloves while they are on the car.
    bool isFireBall = false;
    bool isGlove = false;
    float mushroomTime = 0.0f;
    float cuttleFishTime = 0.0f;
    bool isInvincible = false;
    float invincibleTime = kInvincibleSeconds;
    // Alpha of the blink.
    float colorA = 1.0f;
    // The car model's materials the blink fades, found on the first blink.
    engine::Material* skinMaterial = nullptr;
    std::vector<engine::Material*> carMaterials;
    engine::Transform* cheTran = nullptr;
    engine::MeshRenderer* carMeshRenderer = nullptr;
    std::vector<engine::Material*> lunMaterialList;
    float shapeShftTime = 0.0f;
    // Held item kind (a PropType value), 0 for none.
    int curHavePropId = 0;

    // This car's race, for the race report: items handed to it, items it used, hits its items
    // landed on rivals and took on itself, traffic cars its weapons blew away.
    int pickedUpCount = 0;
    int usedCount = 0;
    int hitGivenCount = 0;
    int hitTakenCount = 0;
    int trafficDestroyedCount = 0;

    void Init() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Holding and using.
    void GetProp(int propId);
    void UseCurProp();
    void UsePropByType(PropType propType) override;

    // Effects on the own car.
    void StartSpeedUp(float lastTime);
    void StartSpeedAdd(float lastTime);
    void StartMagnet(float lastTime);
    void StartShield(float lastTime);
    void StopShield();
    void StartFireBall(float lastTime);
    void StartGloves();
    void StartMushroom(float lastTime);
    void StartShapeShift(float lastTime);
    void ChangeToCar();
    void StartInvincible();

    // Weapons.
    void StartMissile(int missileCount);
    void StartFlyBomb(int bombCount);
    void StartGreenTurtleShell();
    void StartRedTurtleShell();
    void StartBananaPeel();
    void StartLighting();
    void StartCuttleFish();
    void StartMine();

    // Hits; each returns whether it took effect (neither passed nor taken by the shield).
    bool MissileHit();
    bool FlyBombHit();
    bool FireBallHit();
    bool MushroomHit();
    bool GlovesHit();
    bool SlipHit();
    bool LightingHit();
    bool TurtleShellHit();
    bool MineHit();
    bool CuttleFishHit();

private:
    enum class HitRule { Immune, ShieldTaken, TakesEffect };

    // Immunity, then the shield; blockedByInvincible is false for the fire ball and the ink.
    HitRule CheckHit(bool blockedByInvincible);
    // The shared end of a hit that took effect.
    void CountBeHit(PropType kind, bool playerSoundAndTip);
    // Routines need the car in the race.
    bool CanRun() const;

    engine::Routine CountDown(float* seconds);
    engine::Routine AutoUse();
    engine::Routine SpeedUpRoutine();
    engine::Routine SpeedAddRoutine();
    engine::Routine ShieldRoutine();
    engine::Routine MagnetRoutine();
    engine::Routine MushroomRoutine();
    engine::Routine MissileVolley(std::vector<CarMove*> targets);
    engine::Routine FlyBombVolleys(int bombCount);
    engine::Routine LightingStrike();
    engine::Routine InkRoutine();
    engine::Routine ShapeShiftEffect();
    engine::Routine ShapeShiftReturn();
    engine::Routine ChangeBack(float waitSeconds);
    engine::Routine InvincibleRoutine();
    engine::Routine WaitWhilePaused();

    void FindBlinkMaterials();
    void SetBlinkAlpha(float alpha);
    // A weapon from "ItemPool", fired by this car; nothing when the pool has no such template.
    engine::GameObject* SpawnWeapon(const char* templateName, engine::Transform* parent);
    // The fire ball or gloves riding on this car, or a fresh one.
    template <typename Behaviour>
    Behaviour* WornBehaviour(const char* name, bool isWorn);
    void PlayCarParticle(CarParticleType type, bool autoStop, float waitTime);
    void StopCarParticle(CarParticleType type);
    // Every other racing car that is in the race.
    std::vector<PropControl*> Rivals() const;

    bool blinkMaterialsFound_ = false;
};
