// What the items ask of the race's screens: the held item's icon and the lock over its button,
// the ink overlay, the end of the shield button's running effect, the tip banner of hits given
// and taken, the in-race gift offer and the tutorial overlay. The race scene's interface manager
// implements it and registers itself as Instance while it lives; with none registered the items
// work without screens.
#pragma once

#include "data/PayType.h"
#include "data/PropType.h"

#include <functional>
#include <string>

class ItemScreens {
public:
    static ItemScreens* Instance;

    virtual ~ItemScreens() = default;

    // Shows the held item's icon on the held-item button; an empty name clears it.
    virtual void SetPropIcon(const std::string& iconName) = 0;
    virtual void SetPropLock(bool lockFlag) = 0;
    // The cuttlefish ink over the race screen.
    virtual void SetInkShown(bool shown) = 0;
    // The shield button's running effect ends early (the shield broke).
    virtual void HideShieldEffect() = 0;
    // The tip banner: the player's weapon hit a rival, or the player was hit.
    virtual void ShowHit(PropType propType) = 0;
    virtual void ShowBeHit(PropType propType) = 0;
    // The in-race gift offer; handler runs after the offer was taken. The race is paused by the
    // caller and resumes when the offer hides.
    virtual void ShowLevelGift(PayType payType, std::function<void()> handler, bool showCountDown) = 0;
    // A tutorial step and its speech bubble; the race is paused by the caller and resumes when the
    // step closes.
    virtual void ShowGuide(int guideId) = 0;
    virtual void ShowBubbleTipByID(int tipId) = 0;
};
