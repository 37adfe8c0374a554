// What the race asks of its screens and on-screen banners: opening the race modules (start
// countdown, finish hint, rank list, revival offer, end screen), the finish hint's callback, the
// level's rank mission, the warning of a car behind, the lap and elimination banners and the item
// buttons' covers after a revival. The race scene's interface manager implements it and registers
// itself as Instance while it lives; with none registered the race runs without screens.
#pragma once

#include "data/UISceneModuleType.h"

#include <functional>

class RaceScreens {
public:
    enum class HintType : int { RoleRelay = 0, DeadFly = 1, Win = 2, Fail = 3 };

    static RaceScreens* Instance;

    virtual ~RaceScreens() = default;

    // Builds the race modules; the implementer sets GlobalConst::IsUIReady when they exist.
    virtual void Init() = 0;
    virtual void ShowModule(UISceneModuleType type) = 0;
    virtual void HideModule(UISceneModuleType type) = 0;
    // Interface input goes only to this layer (0: nothing receives touches).
    virtual void SetEventLayer(int layer) = 0;

    // Prepares the finish hint; callback runs when the hint hides.
    virtual void InitFinishHint(HintType type, std::function<void()> callback) = 0;

    // The rank the level's rank mission asks for; 5 when the level has none.
    virtual int GetMissionMinRank() const = 0;
    // Judges the missions that are decided at the end of the player's race.
    virtual void CheckMission() = 0;

    virtual void ShowOpponentTips(int carId, float xPercent, float distance) = 0;
    virtual void HideOpponentTips() = 0;
    // The lap banner and the elimination banner over the road.
    virtual void ShowCircleCount(int lap) = 0;
    virtual void ShowWeedOut(int carId) = 0;
    // The shield, speed-up and fly-bomb buttons start their cooling cover (after a revival).
    virtual void ShowItemCovers() = 0;
};
