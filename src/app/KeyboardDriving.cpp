/*
 * Turns key presses into steering flags and item uses on the car this component sits on. Each
 * Update reads the keys, copies the held direction into CarMove, then runs down the cooling times
 * of the two item buttons. Steering goes through the Down and Up handlers, where pressing one
 * direction clears the other and the matching animation is started. The item buttons take their
 * cost from PlayerData before PropControl applies the effect.
 */
#include "app/KeyboardDriving.h"

#include "audio/AudioManger.h"
#include "data/BuySkillData.h"
#include "data/PlayerData.h"
#include "data/PropConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "items/CreatePropManager.h"
#include "items/ItemScreens.h"
#include "items/ItemScreensStandIn.h"
#include "items/PropControl.h"
#include "race/AnimatorManager.h"
#include "race/CarMove.h"
#include "race/EndScreenStandIn.h"
#include "race/GameData.h"
#include "race/RaceScene.h"
#include "race/RaceScreensStandIn.h"

#include <charconv>

namespace {

using engine::Input;
using engine::Key;

bool RacePaused() { return GameData::Instance != nullptr && GameData::Instance->IsPause(); }

KeyboardDriving::ItemButton MakeButton(ItemType type, PropType kind) {
    KeyboardDriving::ItemButton button;
    button.SkillType = type;
    button.kind = kind;
    button.skillTime = PropConfigData::Instance().GetSkillTime(static_cast<int>(kind));
    return button;
}

// The whole cost text must be a number: "12" gives 12, while "", "12a" and an overflowing value
// give -1, which UseItemButton treats as not for sale.
int Price(ItemType type) {
    const std::string& text = BuySkillData::Instance().GetCost(static_cast<int>(type));
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    return error == std::errc() && end == text.data() + text.size() ? price : -1;
}

}  // namespace

void KeyboardDriving::Start() {
    carMove = gameObject().GetComponent<CarMove>();
    propCon = gameObject().GetComponent<PropControl>();
    speedUpButton = MakeButton(ItemType::SpeedUp, PropType::SpeedUp);
    flyBombButton = MakeButton(ItemType::FlyBomb, PropType::FlyBmob);
}

void KeyboardDriving::Update() {
    ReadKeys();
    if (carMove != nullptr) {
        carMove->isTurnLeft = isLeft;
        // Both flags are public, so left wins should they ever be set together from outside.
        carMove->isTurnRight = isRight && !isLeft;
    }
    // Cooling runs after the keys, so in an unpaused race a button pressed this frame already
    // loses this frame's time: 5 s with a 0.02 s step leaves 4.98 s.
    const float dt = engine::Time::deltaTime();
    CoolDown(speedUpButton, dt);
    CoolDown(flyBombButton, dt);
}

void KeyboardDriving::ReadKeys() {
    if (Input::GetKeyDown(Key::Escape)) {
        engine::Engine::Current().Quit();
        return;
    }
    // Once the end screen shows, the racing keys below are skipped, so space restarts the race
    // instead of using an item.
    if (RaceEnded()) {
        if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Enter)) {
            engine::SceneManager::LoadScene(RaceScene::kName);
        }
        return;
    }
    if (Input::GetKeyDown(Key::Left)) {
        LeftDown();
    }
    // Runs after the left check, so right wins when both arrows go down in the same frame.
    if (Input::GetKeyDown(Key::Right)) {
        RightDown();
    }
    if (Input::GetKeyUp(Key::Left)) {
        LeftUp();
        // The other arrow still held takes over again.
        if (Input::GetKey(Key::Right)) {
            RightDown();
        }
    }
    if (Input::GetKeyUp(Key::Right)) {
        RightUp();
        if (Input::GetKey(Key::Left)) {
            LeftDown();
        }
    }
    if (Input::GetKeyDown(Key::Space)) {
        UsePropOnClick();
    }
    if (Input::GetKeyDown(Key::Up)) {
        UseSpeedUpProp();
    }
    if (Input::GetKeyDown(Key::Down)) {
        UseFlyBmobProp();
    }
}

bool KeyboardDriving::RaceEnded() const {
    const auto* screens = dynamic_cast<const RaceScreensStandIn*>(RaceScreens::Instance);
    return screens != nullptr && screens->endScreen != nullptr && screens->endScreen->isShown;
}

void KeyboardDriving::LeftDown() {
    isLeft = true;
    isRight = false;
    // The half-unit margin skips the move animation near the edge: with a maxXOffset of 3 it plays
    // below 2.5. The steering flag is set either way.
    if (carMove != nullptr && carMove->xOffset < carMove->maxXOffset - 0.5f && carMove->animManager != nullptr) {
        carMove->animManager->LeftMove();
    }
}

void KeyboardDriving::RightDown() {
    isRight = true;
    isLeft = false;
    if (carMove != nullptr && carMove->xOffset > carMove->minXOffset + 0.5f && carMove->animManager != nullptr) {
        carMove->animManager->RightMove();
    }
}

void KeyboardDriving::LeftUp() {
    isLeft = false;
    if (carMove != nullptr && carMove->animManager != nullptr) {
        carMove->animManager->LeftMoveBack();
    }
}

void KeyboardDriving::RightUp() {
    isRight = false;
    if (carMove != nullptr && carMove->animManager != nullptr) {
        carMove->animManager->RightMoveBack();
    }
}

void KeyboardDriving::UsePropOnClick() {
    const auto* screen = dynamic_cast<const ItemScreensStandIn*>(ItemScreens::Instance);
    if (propCon == nullptr || (screen != nullptr && screen->isPropLock)) {
        return;
    }
    AudioManger::Instance().PlaySound(AudioManger::SoundName::ButtonClick);
    propCon->UseCurProp();
    // The icon is cleared without asking whether UseCurProp had anything to use.
    if (ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->SetPropIcon("");
    }
}

void KeyboardDriving::CoolDown(ItemButton& button, float seconds) const {
    // A pause freezes the cooling, so waiting in a paused race does not make a button ready
    // sooner.
    if (!button.coolFlag || RacePaused()) {
        return;
    }
    button.coolTime -= seconds;
    if (button.coolTime <= 0.0f) {
        button.coolFlag = false;
    }
}

void KeyboardDriving::UseItemButton(ItemButton& button) {
    if (button.coolFlag || propCon == nullptr) {
        return;
    }
    AudioManger::Instance().PlaySound(AudioManger::SoundName::ButtonClick);
    // Checked before any payment, so a press during a running speed-up clicks but costs nothing.
    if (button.kind == PropType::SpeedUp && propCon->isSpeedUp) {
        return;
    }
    PlayerData& player = PlayerData::Instance();
    if (player.GetItemNum(button.SkillType) >= 1) {
        player.ReduceItemNum(button.SkillType, 1);
    } else {
        const int price = Price(button.SkillType);
        // At a price of 10, a player with 9 jewels is refused and one with 10 is left with 0.
        if (price < 0 || player.GetItemNum(ItemType::Jewel) < price) {
            // The jewel gift offer would open here; until that screen exists the press does nothing
            // rather than pausing a race nobody could resume.
            engine::Log::Info("No {} left and too few jewels to buy one", EnumTable::Name(button.SkillType));
            return;
        }
        player.ReduceItemNum(ItemType::Jewel, price);
    }
    propCon->UsePropByType(button.kind);
    button.coolTime = button.skillTime;
    // An effect with no duration sets no flag, so its button can be pressed again at once.
    button.coolFlag = button.skillTime > 0.0f;
    if (button.kind == PropType::SpeedUp && CreatePropManager::Instance != nullptr) {
        CreatePropManager::Instance->InsertGruop();
    }
}
