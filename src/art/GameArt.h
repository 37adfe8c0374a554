// Puts the game's generated art where the game finds it. RegisterTemplates registers, with
// engine::Templates, the purely visual templates under the names the game spawns:
//   "Road/<RoadModelName>"  for every road a level or the endless mode uses (Data/GameLevelData,
//                           Data/WuJingScenepathData), built along that road's table row;
//   "Environment/<name>"    for every scenery name (the tables' SceneType and SceneName, and the
//                           six known ones), built round the road the live RoadPathManager drives,
//                           with a seed from the level;
//   every PrefabName and MechaPrefabName of Data/ModelData (the hero cars and robots that the
//                           "CharactersPool" spawns);
//   the particle effects (ParticleArt);
//   "Visual/<name>" for every item, weapon and traffic template ("Visual/CoinProp",
//                           "Visual/NormalCar3", "Visual/MissileBehaviour", "Visual/CommonPropShield" …)
//                           and "Visual/FireBallBehaviour/Fire", "Visual/GlovesBehaviour/LeftGlove"
//                           and ".../RightGlove" for the carried weapons' moving parts: the item code
//                           builds its templates from its own components and these looks.
// Templates already registered under those names are replaced. BuildLook builds the same looks
// straight under a parent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class GameArt {
public:
    static constexpr const char* kVisualPrefix = "Visual/";

    static void RegisterTemplates();
    // Only the "Visual/..." looks of items, weapons and traffic cars.
    static void RegisterVisuals();
    // Takes every template RegisterTemplates registered away again (tests and benchmarks that race
    // with the art and then without it).
    static void UnregisterTemplates();
    // The template names RegisterTemplates registers, for checks.
    static std::vector<std::string> TemplateNames();

    // Builds the look of an item, weapon or traffic template ("CoinProp", "PropBox", "SpeedStrip",
    // "GuideItem", "BigCoin", "GiftPack", "ColorEgg", "CommonProp<Kind>", "NormalCar1" …,
    // "MissileBehaviour", "GreenTurtleShellBehaviour" …) under parent; false for a name without one.
    static bool BuildLook(std::string_view templateName, engine::GameObject& parent);
    static const std::vector<std::string>& LookNames();
};
