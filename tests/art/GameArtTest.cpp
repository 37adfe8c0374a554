// Every template the tables name is registered and builds, with no window and no GL: roads,
// sceneries, hero cars and robots, effects; and every item, weapon and traffic car has a look.
#include "art/GameArt.h"
#include "art/MeshCache.h"
#include "art/ParticleArt.h"
#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/ModelData.h"
#include "data/WuJingScenepathData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

namespace {

// Gathers names from the data tables and from fixed lists, builds each one, and judges the result
// by its triangle count or its particle system. The fixture sets the asset root, clears the mesh
// cache and registers the templates before every test, so no test leans on what another one built.
// Row ids come out of the tables as text and are turned into the integers the table getters take.
// Building goes through the template registry in two tests and straight through GameArt::BuildLook
// in the other.
int ToInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The names the shipped tables and the race's effect list spawn.
std::set<std::string> NamesTheGameSpawns() {
    // A set, because many rows can share a road or scenery and each name needs building only once.
    std::set<std::string> names;
    for (const std::string& row : GameLevelData::Instance().GetRowIds()) {
        const int level = ToInt(row);
        names.insert("Road/" + GameLevelData::Instance().GetRoadModelName(level));
        names.insert("Environment/" + GameLevelData::Instance().GetSceneType(level));
    }
    // This second table's names get the same two prefixes, so a road or scenery found in both
    // tables collapses into one entry.
    for (const std::string& row : WuJingScenepathData::Instance().GetRowIds()) {
        const int id = ToInt(row);
        names.insert("Road/" + WuJingScenepathData::Instance().GetPathModelName(id));
        names.insert("Environment/" + WuJingScenepathData::Instance().GetSceneName(id));
    }
    for (const std::string& row : ModelData::Instance().GetRowIds()) {
        // Car and robot names go in as the table gives them, with no folder prefix.
        names.insert(ModelData::Instance().GetPrefabName(ToInt(row)));
        names.insert(ModelData::Instance().GetMechaPrefabName(ToInt(row)));
    }
    // None of the tables read above supplies these, so an effect is covered here only once it is
    // added to this list by hand.
    for (const char* effect : {"FX_wudijiasu01_hg", "FX_hudun02", "FX_citie01_hg", "FX_shandian01_hg", "FX_xuanyun01_hg",
                               "FX_bianda01_hg", "FX_pellojiasu01_hg", "FX_chidaoju01_hg", "FX_pellogongji_hg",
                               "FX_tarvobianshen01", "FX_baozha01_hg", "FX_taihen01", "FX_huohua02", "FX_jinbi01_hg",
                               "explosion", "FX_baozha02_hg", "FX_daodan02_hg"}) {
        names.insert(effect);
    }
    return names;
}

class GameArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        // Meshes shared with models other tests drew; these must be built here, with no GL.
        MeshCache::Clear();
        GameArt::RegisterTemplates();
    }
    // Built before SetUp and destroyed after TearDown, so objects are created with an engine
    // alive, and each test has its own.
    engine::Engine engine_;
};

// Counts what an object tree draws, and checks nothing was sent to a GPU.
int DrawnTriangles(engine::GameObject& root) {
    int triangles = 0;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // A renderer without a mesh, or one switched off, adds nothing, so a model that is present
        // but hidden fails the callers' minimum counts.
        if (renderer->mesh && renderer->enabled()) {
            // EXPECT rather than ASSERT, since a fatal assertion needs a void function and this
            // one returns the count.
            EXPECT_FALSE(renderer->mesh->isUploaded()) << root.name();
            triangles += renderer->mesh->triangleCount();
        }
    }
    return triangles;
}

TEST_F(GameArtTest, EveryTemplateTheGameSpawnsIsRegisteredAndBuildsWithoutAWindow) {
    const std::set<std::string> names = NamesTheGameSpawns();
    // Guards against tables that came back empty: the effect list alone gives 17 names, which is
    // below 30 and stops the test here.
    ASSERT_GT(names.size(), 30u) << "the tables did not load from " << RACER_ASSETS_DIR;
    const std::vector<std::string> registered = GameArt::TemplateNames();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(registered.begin(), registered.end(), name), registered.end());
        // Fatal, unlike the check above, because the next step instantiates this name.
        ASSERT_TRUE(engine::Templates::Has(name));
        engine::GameObject* built = engine::Templates::Instantiate(name);
        ASSERT_NE(built, nullptr);
        // rfind with position 0 is a starts-with test: "FX_hudun02" gives 0, a "Road/" name gives
        // npos. "explosion" has no prefix and is named apart.
        const bool effect = name.rfind("FX_", 0) == 0 || name == "explosion";
        if (effect) {
            EXPECT_NE(built->GetComponent<engine::ParticleSystem>(), nullptr) << "the game plays the root's system";
        } else {
            EXPECT_GT(DrawnTriangles(*built), 100);
        }
        engine::Destroy(built);
        // A tick of zero seconds lets the engine act on the destroy without moving game time,
        // before the next model is built.
        engine_.Tick(0.0f);
    }
}

TEST_F(GameArtTest, EveryItemWeaponAndTrafficTemplateHasALook) {
    std::set<std::string> names = {"BananaPeelBehaviour", "FireBallBehaviour", "GlovesBehaviour",  "FlyBombBehaviour",
                                   "LightingBehaviour",   "MineBehaviour",     "MissileBehaviour", "MushroomBehaviour",
                                   "GreenTurtleShellBehaviour", "RedTurtleShellBehaviour", "NormalNPCCar1",
                                   "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4", "GiftPack", "ColorEgg", "BigCoinProp", "CommonPropShield", "CommonPropSpeedUp"};
    // Every template the item groups lay on the road.
    for (const std::string& row : ItemGroupData::Instance().GetRowIds()) {
        const auto entries = ItemGroupData::Instance().GetContentList(ToInt(row));
        for (const auto& entry : entries) {
            names.insert(entry.prefabName);
        }
    }
    // None of these four is in the fixed list above, so finding them proves that the item groups
    // were really read.
    ASSERT_TRUE(names.count("CoinProp") && names.count("PropBox") && names.count("SpeedStrip") && names.count("GuideItem"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::GameObject* holder = engine::GameObject::Create(name);
        // BuildLook adds the look to an object the caller already owns and reports whether it knew
        // the name.
        ASSERT_TRUE(GameArt::BuildLook(name, *holder));
        EXPECT_GT(DrawnTriangles(*holder), 20);
    }
    engine::GameObject* holder = engine::GameObject::Create("Unknown");
    EXPECT_FALSE(GameArt::BuildLook("NoSuchThing", *holder));
    // An unknown name must leave the holder as it was, with no half-built children.
    EXPECT_EQ(holder->transform().childCount(), 0);
}

TEST_F(GameArtTest, TheItemCodeFindsEveryLookAsAVisualTemplate) {
    // These parts have a further path level below the weapon's name, so the loop over LookNames
    // cannot produce them.
    std::vector<std::string> visuals = {"Visual/FireBallBehaviour/Fire", "Visual/GlovesBehaviour/LeftGlove",
                                        "Visual/GlovesBehaviour/RightGlove"};
    for (const std::string& name : GameArt::LookNames()) {
        // The carried weapons show their parts' looks only.
        if (name != "FireBallBehaviour" && name != "GlovesBehaviour") {
            visuals.push_back("Visual/" + name);
        }
    }
    for (const std::string& name : visuals) {
        SCOPED_TRACE(name);
        engine::GameObject* model = engine::GameObject::Create("Model");
        engine::GameObject* look = engine::Templates::Instantiate(name, &model->transform());
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->transform().parent(), &model->transform());
        // Counted from the parent, so the look must really hang under it to be found.
        EXPECT_GT(DrawnTriangles(*model), 20);
    }
}

}  // namespace
