// Stands in for the race scene's interface manager until the race screens exist: opens the
// stand-in modules the race flow needs (start countdown, finish hint, rank list, revival offer,
// end screen), answers the rank mission, and keeps what the race screen and the banners were asked
// to show so tests and the headless report can read it.
#pragma once

#include "engine/Component.h"
#include "race/RaceScreens.h"

#include <vector>

class EndScreenStandIn;
class FinishHintStandIn;
class RankListStandIn;
class RankMissionStandIn;
class RevivalOfferStandIn;
class StartCountdownStandIn;

class RaceScreensStandIn : public engine::Component, public RaceScreens {
public:
    // Builds the stand-in modules as children of a new object and returns their manager.
    static RaceScreensStandIn* Create();

    StartCountdownStandIn* countdown = nullptr;
    FinishHintStandIn* finishHint = nullptr;
    RankListStandIn* rankList = nullptr;
    RevivalOfferStandIn* revivalOffer = nullptr;
    EndScreenStandIn* endScreen = nullptr;
    RankMissionStandIn* rankMission = nullptr;

    UISceneModuleType curBoxType = UISceneModuleType::GamePlayerUI;
    int eventLayer = -1;
    std::vector<UISceneModuleType> shownModules;
    bool opponentTipShown = false;
    int opponentTipCarId = 0;
    float opponentTipX = 0.0f;
    float opponentTipDistance = 0.0f;
    std::vector<int> lapBanners;
    std::vector<int> weedOutBanners;
    int itemCoverShows = 0;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void ShowModule(UISceneModuleType type) override;
    void HideModule(UISceneModuleType type) override;
    void SetEventLayer(int layer) override { eventLayer = layer; }
    void InitFinishHint(HintType type, std::function<void()> callback) override;
    int GetMissionMinRank() const override;
    void CheckMission() override {}
    void ShowOpponentTips(int carId, float xPercent, float distance) override;
    void HideOpponentTips() override { opponentTipShown = false; }
    void ShowCircleCount(int lap) override { lapBanners.push_back(lap); }
    void ShowWeedOut(int carId) override { weedOutBanners.push_back(carId); }
    void ShowItemCovers() override { ++itemCoverShows; }
};
