/*
 * Connects template names to the functions that build their models. Names for roads, scenery and
 * characters are gathered from the data tables, while items, weapons, pickups and traffic cars
 * come from the map in Looks. Registering stores only closures; a model is built when its template
 * is used. TemplateNames and UnregisterTemplates gather the names again, so the tables must give
 * the same names as at registration for everything to be removed.
 */
#include "art/GameArt.h"

#include "art/DistanceDetail.h"
#include "art/HeroCarArt.h"
#include "art/ItemArt.h"
#include "art/ParticleArt.h"
#include "art/PickupArt.h"
#include "art/RoadArt.h"
#include "art/RoadShape.h"
#include "art/RobotArt.h"
#include "art/SceneryArt.h"
#include "art/SceneryStyle.h"
#include "art/TrafficCarArt.h"
#include "art/WeaponArt.h"
#include "data/GameLevelData.h"
#include "data/ModelData.h"
#include "data/PlayerData.h"
#include "data/PropType.h"
#include "data/WuJingScenepathData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "race/RoadPathManager.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>

namespace {

// Gives 0 for text that is empty, does not start with a number or does not fit an int, because
// from_chars then leaves value alone. Trailing text is ignored, so "12a" gives 12. Callers skip
// results of 0 where a real row is needed.
int ToInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Road model name → road table row, from every level and endless-mode variant.
std::map<std::string, int> RoadRows() {
    // emplace keeps the first row found for a model, so a level's road row wins over an
    // endless-mode row with the same model name.
    std::map<std::string, int> rows;
    const GameLevelData& levels = GameLevelData::Instance();
    for (const std::string& rowId : levels.GetRowIds()) {
        const int level = ToInt(rowId);
        const std::string& model = levels.GetRoadModelName(level);
        const int path = ToInt(levels.GetRoadPointID(level));
        if (!model.empty() && path > 0) {
            rows.emplace(model, path);
        }
    }
    const WuJingScenepathData& endless = WuJingScenepathData::Instance();
    for (const std::string& rowId : endless.GetRowIds()) {
        const int id = ToInt(rowId);
        const std::string& model = endless.GetPathModelName(id);
        const int path = endless.GetPathID(id);
        if (!model.empty() && path > 0) {
            rows.emplace(model, path);
        }
    }
    return rows;
}

// The set drops repeats, so a scene used by several levels and by endless mode is registered once.
std::set<std::string> SceneryNames() {
    std::set<std::string> names(SceneryStyle::Names().begin(), SceneryStyle::Names().end());
    const GameLevelData& levels = GameLevelData::Instance();
    for (const std::string& rowId : levels.GetRowIds()) {
        if (const std::string& scene = levels.GetSceneType(ToInt(rowId)); !scene.empty()) {
            names.insert(scene);
        }
    }
    const WuJingScenepathData& endless = WuJingScenepathData::Instance();
    for (const std::string& rowId : endless.GetRowIds()) {
        if (const std::string& scene = endless.GetSceneName(ToInt(rowId)); !scene.empty()) {
            names.insert(scene);
        }
    }
    return names;
}

// Car and robot template name → character type.
std::map<std::string, std::pair<int, bool>> CharacterTemplates() {
    std::map<std::string, std::pair<int, bool>> templates;
    const ModelData& models = ModelData::Instance();
    for (const std::string& rowId : models.GetRowIds()) {
        const int id = ToInt(rowId);
        if (id <= 0) {
            continue;
        }
        // The type is the id without its last two digits: 203 gives 2, and ids below 100 give 0.
        // Rows that share a template name keep the first entry.
        const int type = id / 100;
        if (const std::string& car = models.GetPrefabName(id); !car.empty()) {
            templates.emplace(car, std::make_pair(type, false));
        }
        // The flag marks a robot. Within a row the car goes in first, so if both carried the same
        // name the car would keep it.
        if (const std::string& robot = models.GetMechaPrefabName(id); !robot.empty()) {
            templates.emplace(robot, std::make_pair(type, true));
        }
    }
    return templates;
}

// Reads the road when the scenery is built, not when it is registered, so the path manager must
// already hold its smoothed points for the scenery to follow the race road.
engine::GameObject* BuildScenery(const std::string& name) {
    const RoadPathManager* manager = RoadPathManager::Instance;
    if (manager == nullptr || manager->smoothPointList.size() < 2) {
        // No race road (a menu or a test): scenery round the origin.
        return SceneryArt::Build(name, RoadShape(), SceneryArt::SeedFor(name, 0, 0));
    }
    // Endless-mode runs have no level; their road variant picks the seed instead.
    const int level = PlayerData::Instance().IsWuJinGameMode() ? 1000 + manager->wujinPathId : manager->curLevel;
    // The seed depends only on the scene name, path and level number. Endless variants start at
    // 1000, so variant 3 counts as level 1003 and stays apart from levels numbered below 1000.
    return SceneryArt::Build(name, RoadShape::FromSmoothed(manager->smoothPointList),
                             SceneryArt::SeedFor(name, manager->pathId, level));
}

using Look = std::function<void(engine::GameObject&)>;

// Compares with DistanceDetail's default of 260.
constexpr float kTrafficHideFrom = 380.0f;

// Built on first use and then kept. The transparent std::less<> lets BuildLook search with a
// string_view without making a string, and the map's order is also the order of LookNames.
const std::map<std::string, Look, std::less<>>& Looks() {
    static const std::map<std::string, Look, std::less<>> looks = [] {
        std::map<std::string, Look, std::less<>> map = {
            {"CoinProp", [](engine::GameObject& p) { ItemArt::BuildCoin(p); }},
            {"BigCoin", [](engine::GameObject& p) { ItemArt::BuildBigCoin(p); }},
            {"BigCoinProp", [](engine::GameObject& p) { ItemArt::BuildBigCoin(p); }},
            {"PropBox", [](engine::GameObject& p) { ItemArt::BuildItemBox(p); }},
            {"SpeedStrip", [](engine::GameObject& p) { ItemArt::BuildSpeedStrip(p); }},
            {"GiftPack", [](engine::GameObject& p) { ItemArt::BuildGiftPack(p); }},
            {"ColorEgg", [](engine::GameObject& p) { ItemArt::BuildColorEgg(p); }},
            {"GuideItem", [](engine::GameObject& p) { ItemArt::BuildGuideMarker(p); }},
            {"MissileBehaviour", [](engine::GameObject& p) { WeaponArt::BuildMissile(p); }},
            {"GreenTurtleShellBehaviour", [](engine::GameObject& p) { WeaponArt::BuildShell(p, false); }},
            {"RedTurtleShellBehaviour", [](engine::GameObject& p) { WeaponArt::BuildShell(p, true); }},
            {"BananaPeelBehaviour", [](engine::GameObject& p) { WeaponArt::BuildBananaPeel(p); }},
            {"MineBehaviour", [](engine::GameObject& p) { WeaponArt::BuildMine(p); }},
            {"FlyBombBehaviour", [](engine::GameObject& p) { WeaponArt::BuildFlyBomb(p); }},
            {"FireBallBehaviour", [](engine::GameObject& p) { WeaponArt::BuildFireBall(p); }},
            {"GlovesBehaviour", [](engine::GameObject& p) { WeaponArt::BuildGloves(p); }},
            {"LightingBehaviour", [](engine::GameObject& p) { WeaponArt::BuildLightning(p); }},
            {"MushroomBehaviour", [](engine::GameObject& p) { WeaponArt::BuildMushroom(p); }},
            {"CuttleFishBehaviour", [](engine::GameObject& p) { WeaponArt::BuildCuttleFish(p); }},
        };
        for (const char* name : TrafficCarArt::kNames) {
            // The name pointer is captured by value because the closure outlives the loop
            // variable.
            map.emplace(name, [name](engine::GameObject& p) { TrafficCarArt::Build(p, name); });
        }
        for (const auto& entry : EnumNames<PropType>::kEntries) {
            const int kind = static_cast<int>(entry.value);
            // The keys come from the enum's name table, so a new entry there gets a look without a
            // change here; PickupArt receives its number as the kind.
            map.emplace("CommonProp" + std::string(entry.name), [kind](engine::GameObject& p) { PickupArt::Build(p, kind); });
        }
        return map;
    }();
    return looks;
}

}  // namespace

void GameArt::RegisterTemplates() {
    for (const auto& [model, path] : RoadRows()) {
        // The captures are copies because the map being looped over is a temporary that is gone
        // after the loop, long before the template may be used.
        engine::Templates::Register("Road/" + model, [model = model, path = path] {
            // Every closure made by this loop shares this one static map, so road models on the
            // same table row share a shape. A row is read when first needed and later changes to
            // it are not picked up.
            static std::map<int, RoadShape> shapes;
            auto found = shapes.find(path);
            if (found == shapes.end()) {
                found = shapes.emplace(path, RoadShape::FromTable(path)).first;
            }
            // An empty shape is cached too, so the message appears at each build of such a road.
            // The build still goes ahead with the empty shape.
            if (found->second.empty()) {
                engine::Log::Info("Road model '{}' uses Data/RoadData row {}, which has no loop; give it two or more points",
                                  model, path);
            }
            return RoadArt::Build(model, found->second);
        });
    }
    for (const std::string& scene : SceneryNames()) {
        engine::Templates::Register("Environment/" + scene, [scene] { return BuildScenery(scene); });
    }
    // These names are registered without a prefix, exactly as the model table gives them.
    for (const auto& [name, character] : CharacterTemplates()) {
        const int type = character.first;
        if (character.second) {
            engine::Templates::Register(name, [name = name, type] { return RobotArt::Build(type, name); });
        } else {
            engine::Templates::Register(name, [name = name, type] { return HeroCarArt::Build(type, name); });
        }
    }
    ParticleArt::RegisterTemplates();
    RegisterVisuals();
}

void GameArt::RegisterVisuals() {
    for (const auto& [name, look] : Looks()) {
        // The carried weapons' parts have looks of their own; their roots show only those.
        if (name == "FireBallBehaviour" || name == "GlovesBehaviour") {
            continue;
        }
        engine::Templates::Register(std::string(kVisualPrefix) + name, [name = name, look = look] {
            engine::GameObject* root = engine::GameObject::Create(name + "Look");
            // The look is built before DistanceDetail::On is called. If the builder has already
            // added the component, with plain meshes for some parts, On returns that one and the
            // settings are kept.
            look(*root);
            // Far down the road the look is not drawn; traffic cars, being big, show further.
            DistanceDetail& detail = DistanceDetail::On(*root);
            // Searching with rfind from position 0 can only match at the start, so this is a
            // prefix test. A traffic car whose name began differently would keep the default
            // hiding distance.
            if (name.rfind("Normal", 0) == 0) {
                detail.hideFrom = kTrafficHideFrom;
            }
            return root;
        });
    }
    // The weapon parts use the weapon's name, a slash and the part's name, and get no
    // DistanceDetail here.
    engine::Templates::Register(std::string(kVisualPrefix) + "FireBallBehaviour/Fire", [] {
        engine::GameObject* root = engine::GameObject::Create("FireLook");
        WeaponArt::BuildFireBallPart(*root);
        return root;
    });
    for (const bool left : {true, false}) {
        engine::Templates::Register(std::string(kVisualPrefix) + "GlovesBehaviour/" + (left ? "LeftGlove" : "RightGlove"),
                                    [left] {
                                        engine::GameObject* root = engine::GameObject::Create("GloveLook");
                                        WeaponArt::BuildGlove(*root, left);
                                        return root;
                                    });
    }
}

// Has to cover everything RegisterTemplates adds. The three weapon parts are in neither name list,
// so they are spelled out here; a part added in RegisterVisuals must be added here too.
void GameArt::UnregisterTemplates() {
    for (const std::string& name : TemplateNames()) {
        engine::Templates::Unregister(name);
    }
    for (const std::string& name : LookNames()) {
        engine::Templates::Unregister(std::string(kVisualPrefix) + name);
    }
    for (const char* part : {"FireBallBehaviour/Fire", "GlovesBehaviour/LeftGlove", "GlovesBehaviour/RightGlove"}) {
        engine::Templates::Unregister(std::string(kVisualPrefix) + part);
    }
}

// Follows the loops of RegisterTemplates with the same prefixes, so a new group of templates
// belongs in both. The visuals are not included; LookNames lists those, without their prefix.
std::vector<std::string> GameArt::TemplateNames() {
    std::vector<std::string> names;
    for (const auto& [model, path] : RoadRows()) {
        names.push_back("Road/" + model);
    }
    for (const std::string& scene : SceneryNames()) {
        names.push_back("Environment/" + scene);
    }
    for (const auto& [name, character] : CharacterTemplates()) {
        names.push_back(name);
    }
    for (const std::string& name : ParticleArt::Names()) {
        names.push_back(name);
    }
    return names;
}

// Builds straight onto the given object and adds no DistanceDetail of its own. Names are taken
// without the visual prefix, and the two carried weapons skipped by RegisterVisuals do work here.
// An unknown name returns false and leaves the parent untouched.
bool GameArt::BuildLook(std::string_view templateName, engine::GameObject& parent) {
    const auto& looks = Looks();
    const auto found = looks.find(templateName);
    if (found == looks.end()) {
        return false;
    }
    found->second(parent);
    return true;
}

// The list is made once, which is enough because Looks never changes after it is built, and the
// returned reference stays valid while the program runs.
const std::vector<std::string>& GameArt::LookNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, look] : Looks()) {
            list.push_back(name);
        }
        return list;
    }();
    return names;
}
