// Stands in for the race screen's item parts, the tip banner, the in-race gift offer and the
// tutorial overlay until those screens exist. It keeps what it was asked to show, so tests and the
// headless report can read it. Nobody is there to press the gift offer or a tutorial step in a
// headless race, so each closes itself after a moment and the race resumes; the gift offer is
// declined unless it was told to accept a number of offers (tests do).
#pragma once

#include "engine/Component.h"
#include "items/ItemScreens.h"

#include <vector>

class ItemScreensStandIn : public engine::Component, public ItemScreens {
public:
    // Builds the stand-in on a new object.
    static ItemScreensStandIn* Create();

    float closeAfterSeconds = 1.0f;
    int giftOffersToAccept = 0;

    std::string propIcon;
    bool isPropLock = false;
    bool isInkShown = false;
    int shieldEffectHides = 0;
    std::vector<PropType> hitTips;
    std::vector<PropType> beHitTips;
    std::vector<PayType> giftOffers;
    std::vector<bool> giftCountDowns;
    int giftOffersTaken = 0;
    std::vector<int> guides;
    std::vector<int> bubbleTips;
    bool isShowingGift = false;
    bool isShowingGuide = false;

    void Awake() override;
    void OnDestroy() override;

    void SetPropIcon(const std::string& iconName) override { propIcon = iconName; }
    void SetPropLock(bool lockFlag) override { isPropLock = lockFlag; }
    void SetInkShown(bool shown) override { isInkShown = shown; }
    void HideShieldEffect() override { ++shieldEffectHides; }
    void ShowHit(PropType propType) override { hitTips.push_back(propType); }
    void ShowBeHit(PropType propType) override { beHitTips.push_back(propType); }
    void ShowLevelGift(PayType payType, std::function<void()> handler, bool showCountDown) override;
    void ShowGuide(int guideId) override;
    void ShowBubbleTipByID(int tipId) override { bubbleTips.push_back(tipId); }

private:
    engine::Routine CloseGift(std::function<void()> handler);
    engine::Routine CloseGuide();
};
