// Drives the player's car from the keyboard until the race screen exists, through the operations
// the race screen's buttons call: left and right arrows hold the steering buttons, space presses
// the held-item button, up and down press the speed-up and fly-bomb buttons (each spends one owned
// item, or jewels, and cools down for the item's duration), escape leaves the game. Once the end
// screen is reached, space or enter races the level again.
#pragma once

#include "data/ItemType.h"
#include "data/PropType.h"
#include "engine/Component.h"

class CarMove;
class PropControl;

class KeyboardDriving : public engine::Component {
public:
    // One of the race screen's item buttons.
    struct ItemButton {
        ItemType SkillType = ItemType::SpeedUp;
        PropType kind = PropType::SpeedUp;
        // The effect's duration, which is also the button's cooling time.
        float skillTime = 0.0f;
        float coolTime = 0.0f;
        bool coolFlag = false;
    };

    CarMove* carMove = nullptr;
    PropControl* propCon = nullptr;
    // A steering button is held.
    bool isLeft = false;
    bool isRight = false;
    ItemButton speedUpButton;
    ItemButton flyBombButton;

    void Start() override;
    void Update() override;

    // The race screen's button handlers.
    void LeftDown();
    void LeftUp();
    void RightDown();
    void RightUp();
    void UsePropOnClick();
    void UseSpeedUpProp() { UseItemButton(speedUpButton); }
    void UseFlyBmobProp() { UseItemButton(flyBombButton); }

private:
    void ReadKeys();
    void CoolDown(ItemButton& button, float seconds) const;
    void UseItemButton(ItemButton& button);
    bool RaceEnded() const;
};
