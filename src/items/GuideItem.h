// A tutorial marker across the road in the first two races. When the player's car reaches it in a
// level race, a lesson may pause the race and open its tutorial step: in the first race steering
// left, steering right and using the held item; in the second, firing fly bombs and speeding up
// (each only when the player owns such an item). The marker then disappears.
#pragma once

#include "data/EnumTable.h"
#include "items/ItemBase.h"

#include <array>

enum class GameGuideStep : int { Left = 0, Right = 1, UseCurProp = 2, UseFlyBmob = 3, UseSpeedup = 4 };

template <>
struct EnumNames<GameGuideStep> {
    static constexpr std::string_view kTypeName = "GameGuideStep";
    static constexpr std::array<EnumEntry<GameGuideStep>, 5> kEntries{{
        {GameGuideStep::Left, "Left"},
        {GameGuideStep::Right, "Right"},
        {GameGuideStep::UseCurProp, "UseCurProp"},
        {GameGuideStep::UseFlyBmob, "UseFlyBmob"},
        {GameGuideStep::UseSpeedup, "UseSpeedup"},
    }};
};

class GuideItem : public ItemBase {
public:
    GameGuideStep curStep = GameGuideStep::Left;

    void GetItem(PropControl* propCon) override;

    // The tutorial step this marker opens at a challenge level, or 0 for none.
    static int GuideFor(GameGuideStep step, int challengeLevel);
};
