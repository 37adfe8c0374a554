/*
 * Builds the screen modules under one root object and routes show and hide requests to them for
 * callers that reach it through the shared RaceScreens::Instance. Create fills the module
 * pointers, Init loads the rank mission, and ShowModule records a request before passing it to its
 * module. Module pointers are checked before use, so a manager added without Create still records
 * requests and answers with defaults.
 */
#include "race/RaceScreensStandIn.h"

#include "engine/GameObject.h"
#include "race/EndScreenStandIn.h"
#include "race/FinishHintStandIn.h"
#include "race/GlobalConst.h"
#include "race/RankListStandIn.h"
#include "race/RankMissionStandIn.h"
#include "race/RevivalOfferStandIn.h"
#include "race/StartCountdownStandIn.h"

#include <utility>

namespace {

template <typename T>
T* AddModule(engine::Transform& parent, const char* name) {
    return engine::GameObject::Create(name, &parent)->AddComponent<T>();
}

}  // namespace

RaceScreensStandIn* RaceScreensStandIn::Create() {
    engine::GameObject* root = engine::GameObject::Create("RaceScreens");
    auto* screens = root->AddComponent<RaceScreensStandIn>();
    engine::Transform& parent = root->transform();
    screens->countdown = AddModule<StartCountdownStandIn>(parent, "GameSkill");
    screens->finishHint = AddModule<FinishHintStandIn>(parent, "HintInGame");
    screens->rankList = AddModule<RankListStandIn>(parent, "GameRank");
    screens->revivalOffer = AddModule<RevivalOfferStandIn>(parent, "GameReborn");
    screens->endScreen = AddModule<EndScreenStandIn>(parent, "GameEndingScore");
    screens->rankMission = AddModule<RankMissionStandIn>(parent, "MissionBoard");
    return screens;
}

void RaceScreensStandIn::Awake() { RaceScreens::Instance = this; }

// Clears the shared pointer only while it still names this object, so destroying an old manager
// does not unregister one that has since taken over.
void RaceScreensStandIn::OnDestroy() {
    if (RaceScreens::Instance == this) {
        RaceScreens::Instance = nullptr;
    }
}

void RaceScreensStandIn::Init() {
    curBoxType = UISceneModuleType::GamePlayerUI;
    // The mission is read before IsUIReady is set, so code that waits for the flag finds minRank
    // already filled for the selected level.
    if (rankMission != nullptr) {
        rankMission->InitMission();
    }
    GlobalConst::IsUIReady = true;
}

void RaceScreensStandIn::ShowModule(UISceneModuleType type) {
    curBoxType = type;
    // Recorded ahead of the switch, so repeated requests and types without a module here, which
    // fall to default, also appear in the list.
    shownModules.push_back(type);
    switch (type) {
        case UISceneModuleType::GameSkill:
            if (countdown != nullptr) {
                countdown->Show();
            }
            break;
        case UISceneModuleType::HintInGame:
            if (finishHint != nullptr) {
                finishHint->Show();
            }
            break;
        case UISceneModuleType::GameRank:
            if (rankList != nullptr) {
                rankList->Show();
            }
            break;
        case UISceneModuleType::GameReborn:
            if (revivalOffer != nullptr) {
                revivalOffer->Show();
            }
            break;
        case UISceneModuleType::GameEndingScore:
            if (endScreen != nullptr) {
                endScreen->Show();
            }
            break;
        default:
            break;
    }
}

// Resets curBoxType whatever the type and does not touch the module: the rank list and the revival
// offer clear their own isShowing before they call this.
void RaceScreensStandIn::HideModule(UISceneModuleType /*type*/) { curBoxType = UISceneModuleType::GamePlayerUI; }

void RaceScreensStandIn::InitFinishHint(HintType type, std::function<void()> callback) {
    if (finishHint != nullptr) {
        finishHint->InitData(type, std::move(callback));
    }
}

// Without a mission module the answer is 5, the same value RankMissionStandIn starts from.
int RaceScreensStandIn::GetMissionMinRank() const { return rankMission != nullptr ? rankMission->minRank : 5; }

void RaceScreensStandIn::ShowOpponentTips(int carId, float xPercent, float distance) {
    opponentTipShown = true;
    opponentTipCarId = carId;
    opponentTipX = xPercent;
    opponentTipDistance = distance;
}
