// The steps of the interface tutorial; each name is a key of the save document's "UIGuide" section.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

// Numbers the tutorial steps and, through the EnumNames specialization below, ties each number to
// its text for the enum helpers. Values run from 1 to 14 without gaps, so a zero-initialized
// UIGuideType matches no step. A new step needs an enumerator, a table entry and a larger array
// size.
enum class UIGuideType : int {
    LevelInfoGuide = 1,
    MainInterfaceUpgradeGuide = 2,
    MainInterfaceStartGameGuide = 3,
    CharaterDetailGuide = 4,
    GameRebornGuide = 5,
    GameEndingScoreNextGuide = 6,
    GameEndingScoreCloseGuide = 7,
    GamePlayerUILeftGuide = 8,
    GamePlayerUIRightGuide = 9,
    GamePlayerUIUseCurPropGuide = 10,
    GamePlayerUIUseFlyBmobGuide = 11,
    GamePlayerUIUseSpeedupGuide = 12,
    GamePlayerUIShowTextGuide = 13,
    LeftRoleGuide = 14,
};

// The texts repeat the enumerators letter for letter, including "Charater" and "Bmob". Since they
// serve as save keys, respelling one would cut the step off from what existing saves hold under
// the old key.
template <>
struct EnumNames<UIGuideType> {
    static constexpr std::string_view kTypeName = "UIGuideType";
    // The size is written out by hand: an extra entry does not compile, but a missing one does,
    // leaving a blank entry at the end.
    static constexpr std::array<EnumEntry<UIGuideType>, 14> kEntries{{
        {UIGuideType::LevelInfoGuide, "LevelInfoGuide"},
        {UIGuideType::MainInterfaceUpgradeGuide, "MainInterfaceUpgradeGuide"},
        {UIGuideType::MainInterfaceStartGameGuide, "MainInterfaceStartGameGuide"},
        {UIGuideType::CharaterDetailGuide, "CharaterDetailGuide"},
        {UIGuideType::GameRebornGuide, "GameRebornGuide"},
        {UIGuideType::GameEndingScoreNextGuide, "GameEndingScoreNextGuide"},
        {UIGuideType::GameEndingScoreCloseGuide, "GameEndingScoreCloseGuide"},
        {UIGuideType::GamePlayerUILeftGuide, "GamePlayerUILeftGuide"},
        {UIGuideType::GamePlayerUIRightGuide, "GamePlayerUIRightGuide"},
        {UIGuideType::GamePlayerUIUseCurPropGuide, "GamePlayerUIUseCurPropGuide"},
        {UIGuideType::GamePlayerUIUseFlyBmobGuide, "GamePlayerUIUseFlyBmobGuide"},
        {UIGuideType::GamePlayerUIUseSpeedupGuide, "GamePlayerUIUseSpeedupGuide"},
        {UIGuideType::GamePlayerUIShowTextGuide, "GamePlayerUIShowTextGuide"},
        {UIGuideType::LeftRoleGuide, "LeftRoleGuide"},
    }};
};
