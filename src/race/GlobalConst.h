// Values shared by both scenes for the whole run: which scene to load next, which menu screen to
// show on returning, and the readiness flags the loading page waits for. The race sets and reads
// them, so they live beside the race rather than with the menus.
#pragma once

#include "data/UISceneModuleType.h"
#include "race/SceneType.h"

class GlobalConst {
public:
    // True until the first interface manager has started.
    static inline bool FirstIn = true;
    static inline SceneType SceneName = SceneType::UIScene;
    static inline UISceneModuleType ShowModuleType = UISceneModuleType::MainInterface;
    static inline bool IsSignIn = false;
    // The scene's managers are set up.
    static inline bool IsReady = false;
    // The scene's interface modules are set up.
    static inline bool IsUIReady = false;
    // Length of the interface modules' tweens, seconds.
    static constexpr float PlayTime = 0.4f;
    // Level whose first win unlocks the endless mode.
    static constexpr int UnlockWujinLevel = 8;
};
