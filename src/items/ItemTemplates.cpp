/*
 * Registers builder functions for the road items, traffic cars, weapons, particles and drop items.
 * Register fills the template registry by name; a builder creates a root, adds its components and
 * colliders, and hangs the art below it. The name lists and prewarm counts refer to the same
 * templates by string, so a new or renamed template must be changed in both places. Art is looked
 * up when a builder runs, particles when Register runs.
 */
#include "items/ItemTemplates.h"

#include "data/EnumTable.h"
#include "data/PropType.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "items/BananaBehaviour.h"
#include "items/CoinProp.h"
#include "items/ColorEggProp.h"
#include "items/CommonProp.h"
#include "items/DropCoinItem.h"
#include "items/FireBallBehaviour.h"
#include "items/FlyBmobBehaviour.h"
#include "items/GlovesBehaviour.h"
#include "items/GuideItem.h"
#include "items/ItemBase.h"
#include "items/LiBaoProp.h"
#include "items/LightingBehaviour.h"
#include "items/MineBehaviour.h"
#include "items/MissileBehaviour.h"
#include "items/MushroomBehaviour.h"
#include "items/NormalCarItem.h"
#include "items/RandomProp.h"
#include "items/ShowLabel.h"
#include "items/SpeedUpProp.h"
#include "items/TurtleShellBehaviour.h"
#include "race/CarBody.h"
#include "race/CarMove.h"
#include "race/GroupCar.h"
#include "race/NormalCarControl.h"

#include <cmath>
#include <functional>

namespace {

// Coins and traffic cars pay the AddCoin of this row of Data/PropConfigData.
constexpr int kCoinRow = static_cast<int>(PropType::SpeedUp);

// These serve as registry keys, as entries of ItemPoolNames and as the art's name under "Visual/".
constexpr const char* kCoin = "CoinProp";
constexpr const char* kBigCoin = "BigCoin";
constexpr const char* kBox = "PropBox";
constexpr const char* kStrip = "SpeedStrip";
constexpr const char* kGiftPack = "GiftPack";
constexpr const char* kColorEgg = "ColorEgg";
constexpr const char* kGuide = "GuideItem";

// The visual part of a template, when the art has one of that name.
engine::Transform* AddModel(engine::GameObject& owner, const std::string& visualName) {
    // The holder is created even when no art is registered, so callers can always place it or find
    // it by the name "Model"; the object then works but shows nothing.
    engine::GameObject* model = engine::GameObject::Create("Model", &owner.transform());
    const std::string visual = "Visual/" + visualName;
    if (engine::Templates::Has(visual)) {
        engine::Templates::Instantiate(visual, &model->transform());
    }
    return &model->transform();
}

// The part name picks the art: part "LeftGlove" of "GlovesBehaviour" looks for
// "Visual/GlovesBehaviour/LeftGlove".
engine::GameObject* AddPart(engine::GameObject& owner, const std::string& templateName, const char* part,
                            const glm::vec3& localPosition) {
    engine::GameObject* child = engine::GameObject::Create(part, &owner.transform());
    child->transform().SetLocalPosition(localPosition);
    AddModel(*child, templateName + "/" + part);
    return child;
}

// The child trigger a car (or the magnet's zone) touches.
void AddItemTrigger(engine::GameObject& item, const glm::vec3& size, const glm::vec3& centre) {
    engine::GameObject* trigger = engine::GameObject::Create("Trigger", &item.transform());
    // The tag sits on this child, not on the root, so a trigger handler has to go to the parent to
    // find the item, as MagnetCheck does.
    trigger->SetTag(ItemBase::kItemTag);
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = centre;
}

// A weapon riding on its car needs a body of its own, or its contacts would count as the car's.
void AddOwnBody(engine::GameObject& weapon) {
    auto* body = weapon.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

void AddSphereTrigger(engine::GameObject& weapon, float radius, const glm::vec3& centre) {
    auto* sphere = weapon.AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    sphere->center = centre;
}

// Returns the component and hands the root back through the reference, because a builder must
// return the root but still sets fields on the component. The name is used for the object and for
// its art.
template <typename Item>
Item* MakeItem(engine::GameObject*& root, const std::string& name, const glm::vec3& triggerSize,
               const glm::vec3& triggerCentre) {
    root = engine::GameObject::Create(name);
    auto* item = root->AddComponent<Item>();
    AddItemTrigger(*root, triggerSize, triggerCentre);
    AddModel(*root, name);
    return item;
}

void RegisterRoadItems() {
    engine::Templates::Register(kCoin, [] {
        engine::GameObject* root = nullptr;
        // The centre height is half the trigger's height, so the box starts at the item's origin
        // instead of reaching below it: size 2 with centre 1 covers heights 0 to 2. The other road
        // items follow the same rule.
        auto* coin = MakeItem<CoinProp>(root, kCoin, glm::vec3(2.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        coin->id = kCoinRow;
        coin->coinType = CoinProp::CoinType::Small;
        return root;
    });
    engine::Templates::Register(kBigCoin, [] {
        engine::GameObject* root = nullptr;
        auto* coin = MakeItem<CoinProp>(root, kBigCoin, glm::vec3(2.6f), glm::vec3(0.0f, 1.3f, 0.0f));
        coin->id = kCoinRow;
        coin->coinType = CoinProp::CoinType::Big;
        return root;
    });
    // Boxes stand 6 apart across the road; with the car's width their reach meets.
    engine::Templates::Register(kBox, [] {
        engine::GameObject* root = nullptr;
        // Each trigger is 4 wide, so boxes at 0 and 6 cover -2 to 2 and 4 to 8; the car's width
        // has to bridge the 2 left between them.
        MakeItem<RandomProp>(root, kBox, glm::vec3(4.0f, 3.0f, 3.0f), glm::vec3(0.0f, 1.5f, 0.0f));
        return root;
    });
    engine::Templates::Register(kStrip, [] {
        engine::GameObject* root = nullptr;
        auto* strip = MakeItem<SpeedUpProp>(root, kStrip, glm::vec3(6.0f, 1.0f, 4.0f), glm::vec3(0.0f, 0.5f, 0.0f));
        strip->id = static_cast<int>(PropType::SpeedAdd);
        return root;
    });
    engine::Templates::Register(kGiftPack, [] {
        engine::GameObject* root = nullptr;
        auto* gift = MakeItem<LiBaoProp>(root, kGiftPack, glm::vec3(3.0f), glm::vec3(0.0f, 1.5f, 0.0f));
        // MakeItem has already added the "Model" child, so the lookup finds it. LiBaoProp::Init
        // spins the transforms in this list; the holder turns and not the root, so the trigger
        // stays still.
        gift->modelArray.push_back(root->transform().Find("Model"));
        return root;
    });
    engine::Templates::Register(kColorEgg, [] {
        engine::GameObject* root = nullptr;
        MakeItem<ColorEggProp>(root, kColorEgg, glm::vec3(2.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        return root;
    });
    // The marker reaches across the whole road, so the player cannot miss it.
    engine::Templates::Register(kGuide, [] {
        engine::GameObject* root = nullptr;
        MakeItem<GuideItem>(root, kGuide, glm::vec3(40.0f, 4.0f, 2.0f), glm::vec3(0.0f, 2.0f, 0.0f));
        return root;
    });
    // One template for each entry of the PropType name table, so a kind added to that table gets
    // its template here and its place in ItemPoolNames without further edits.
    for (const auto& entry : EnumNames<PropType>::kEntries) {
        const int kind = static_cast<int>(entry.value);
        const std::string name = ItemTemplates::CommonPropName(kind);
        // Name and kind are captured by value because the builder outlives this loop pass.
        engine::Templates::Register(name, [name, kind] {
            engine::GameObject* root = nullptr;
            auto* item = MakeItem<CommonProp>(root, name, glm::vec3(3.0f), glm::vec3(0.0f, 1.5f, 0.0f));
            item->id = kind;
            return root;
        });
    }
}

// No "Trigger" child is added here: the item component sits on the car itself, beside CarMove and
// NormalCarControl.
void RegisterTrafficCars() {
    for (const char* name : GroupCar::kTrafficTemplates) {
        const std::string carName = name;
        engine::Templates::Register(carName, [carName] {
            engine::GameObject* car = engine::GameObject::Create(carName);
            CarBody::AddTo(*car);
            auto* move = car->AddComponent<CarMove>();
            move->carType = CarMove::CarType::NormalCar;
            car->AddComponent<NormalCarControl>();
            auto* item = car->AddComponent<NormalCarItem>();
            item->id = kCoinRow;
            // The model sits where the car's box is, behind the car's origin.
            AddModel(*car, carName)->SetLocalPosition(glm::vec3(0.0f, 0.0f, CarBody::kBoxCenter.z));
            return car;
        });
    }
}

// Unlike MakeItem this adds neither trigger nor art, since the weapons differ in both; each
// builder below adds its own.
template <typename Weapon>
Weapon* MakeWeapon(engine::GameObject*& root, const char* name) {
    root = engine::GameObject::Create(name);
    auto* weapon = root->AddComponent<Weapon>();
    return weapon;
}

void RegisterWeapons() {
    engine::Templates::Register("BananaPeelBehaviour", [] {
        engine::GameObject* root = nullptr;
        MakeWeapon<BananaBehaviour>(root, "BananaPeelBehaviour");
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = glm::vec3(2.0f, 1.0f, 2.0f);
        box->center = glm::vec3(0.0f, 0.5f, 0.0f);
        AddModel(*root, "BananaPeelBehaviour");
        return root;
    });
    engine::Templates::Register("FireBallBehaviour", [] {
        engine::GameObject* root = nullptr;
        auto* fireBall = MakeWeapon<FireBallBehaviour>(root, "FireBallBehaviour");
        AddSphereTrigger(*root, 3.0f, glm::vec3(0.0f, 1.0f, 0.0f));
        AddOwnBody(*root);
        AddModel(*root, "FireBallBehaviour");
        for (int i = 0; i < 3; ++i) {
            // Three fires stand evenly on a circle of radius 2.4 around the root: 0, 120 and 240
            // degrees give about (2.4, 0), (-1.2, 2.08) and (-1.2, -2.08) in x and z.
            const float angle = glm::radians(120.0f * static_cast<float>(i));
            const glm::vec3 at(2.4f * std::cos(angle), 1.0f, 2.4f * std::sin(angle));
            engine::GameObject* fire = AddPart(*root, "FireBallBehaviour", "Fire", at);
            // Renamed only after AddPart has looked up the art, so all three share
            // "Visual/FireBallBehaviour/Fire" yet have distinct object names, Fire0 to Fire2.
            fire->SetName("Fire" + std::to_string(i));
            fireBall->fireTransList.push_back(&fire->transform());
        }
        return root;
    });
    engine::Templates::Register("GlovesBehaviour", [] {
        engine::GameObject* root = nullptr;
        auto* gloves = MakeWeapon<GlovesBehaviour>(root, "GlovesBehaviour");
        AddSphereTrigger(*root, 3.5f, glm::vec3(0.0f, 1.0f, 0.0f));
        AddOwnBody(*root);
        AddModel(*root, "GlovesBehaviour");
        gloves->leftGloveAnim = AddPart(*root, "GlovesBehaviour", "LeftGlove", glm::vec3(-1.6f, 1.0f, 1.0f));
        gloves->rightGloveAnim = AddPart(*root, "GlovesBehaviour", "RightGlove", glm::vec3(1.6f, 1.0f, 1.0f));
        return root;
    });
    engine::Templates::Register("MushroomBehaviour", [] {
        engine::GameObject* root = nullptr;
        MakeWeapon<MushroomBehaviour>(root, "MushroomBehaviour");
        // The trigger is centred on the car's box along z, because that box does not sit on the
        // car's origin.
        AddSphereTrigger(*root, 2.4f, glm::vec3(0.0f, 1.0f, CarBody::kBoxCenter.z));
        AddOwnBody(*root);
        AddModel(*root, "MushroomBehaviour");
        return root;
    });
    engine::Templates::Register("LightingBehaviour", [] {
        engine::GameObject* root = nullptr;
        MakeWeapon<LightingBehaviour>(root, "LightingBehaviour");
        AddModel(*root, "LightingBehaviour");
        return root;
    });
    engine::Templates::Register("FlyBombBehaviour", [] {
        engine::GameObject* root = nullptr;
        // The template name is spelled differently from the class. ItemPoolNames and PrewarmCounts
        // go by the template name, so those strings must stay equal to this one.
        MakeWeapon<FlyBmobBehaviour>(root, "FlyBombBehaviour");
        AddModel(*root, "FlyBombBehaviour");
        return root;
    });
    engine::Templates::Register("MineBehaviour", [] {
        engine::GameObject* root = nullptr;
        // It needs no collider, since MineBehaviour::Explode searches for the cars around the
        // blast itself.
        MakeWeapon<MineBehaviour>(root, "MineBehaviour");
        AddModel(*root, "MineBehaviour");
        return root;
    });
    engine::Templates::Register("MissileBehaviour", [] {
        engine::GameObject* root = nullptr;
        MakeWeapon<MissileBehaviour>(root, "MissileBehaviour");
        AddSphereTrigger(*root, 1.0f, glm::vec3(0.0f, 0.8f, 0.0f));
        AddModel(*root, "MissileBehaviour");
        return root;
    });
    // Both shells share one component and differ in shellType and art. The loop values are copied
    // into locals for the builder to capture.
    for (const auto& [name, type] : {std::pair{"GreenTurtleShellBehaviour", TurtleShellBehaviour::ShellType::Green},
                                     std::pair{"RedTurtleShellBehaviour", TurtleShellBehaviour::ShellType::Red}}) {
        const std::string shellName = name;
        const TurtleShellBehaviour::ShellType shellType = type;
        engine::Templates::Register(shellName, [shellName, shellType] {
            engine::GameObject* root = engine::GameObject::Create(shellName);
            auto* shell = root->AddComponent<TurtleShellBehaviour>();
            shell->shellType = shellType;
            AddSphereTrigger(*root, 1.2f, glm::vec3(0.0f, 0.6f, 0.0f));
            // The art hangs under its own "Shell" child, so shellTrans can turn without turning
            // the root and its trigger. AddModel is called directly, so the art's name is
            // "Visual/" plus the template name, with no "/Shell" part.
            engine::GameObject* spinner = engine::GameObject::Create("Shell", &root->transform());
            AddModel(*spinner, shellName);
            shell->shellTrans = &spinner->transform();
            return root;
        });
    }
}

void RegisterParticles() {
    for (const std::string& name : ItemTemplates::ParticleNames()) {
        // Real effects have to be registered before this runs to be kept. On a second Register the
        // empty objects made here count as registered too and are skipped.
        if (engine::Templates::Has(name)) {
            continue;
        }
        // An empty object keeps this name valid when there is no effect art.
        engine::Templates::Register(name, [name] { return engine::GameObject::Create(name); });
    }
}

void RegisterDropItems() {
    engine::Templates::Register("DropCoinItem", [] {
        engine::GameObject* root = engine::GameObject::Create("DropCoinItem");
        auto* coin = root->AddComponent<DropCoinItem>();
        coin->coutText = engine::GameObject::Create("Text", &root->transform());
        return root;
    });
    engine::Templates::Register("ShowLabel", [] {
        engine::GameObject* root = engine::GameObject::Create("ShowLabel");
        root->AddComponent<ShowLabel>();
        return root;
    });
}

}  // namespace

// Used both for registering and for listing, so the two agree on the key. A value without a name
// in the table falls back to its number: an unnamed 99 gives "CommonProp99".
std::string ItemTemplates::CommonPropName(int propType) {
    const std::string_view name = EnumTable::Name(static_cast<PropType>(propType));
    return "CommonProp" + (name.empty() ? std::to_string(propType) : std::string(name));
}

// Built once on the first call and kept for the program's life, so the returned reference stays
// valid. Each name listed must have a template registered by RegisterRoadItems,
// RegisterTrafficCars or RegisterWeapons.
const std::vector<std::string>& ItemTemplates::ItemPoolNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list{kCoin, kBigCoin, kBox, kStrip, kGiftPack, kColorEgg, kGuide};
        for (const auto& entry : EnumNames<PropType>::kEntries) {
            list.push_back(CommonPropName(static_cast<int>(entry.value)));
        }
        for (const char* car : GroupCar::kTrafficTemplates) {
            list.emplace_back(car);
        }
        for (const char* weapon :
             {"BananaPeelBehaviour", "FireBallBehaviour", "GlovesBehaviour", "FlyBombBehaviour", "LightingBehaviour",
              "MineBehaviour", "MissileBehaviour", "MushroomBehaviour", "GreenTurtleShellBehaviour",
              "RedTurtleShellBehaviour"}) {
            list.emplace_back(weapon);
        }
        return list;
    }();
    return names;
}

const std::vector<std::string>& ItemTemplates::ParticleNames() {
    // RegisterParticles makes fallbacks for the names here; a new effect has to join this list to
    // get one.
    static const std::vector<std::string> names{"FX_jinbi01_hg", "explosion", "FX_baozha02_hg", "FX_daodan02_hg"};
    return names;
}

const std::vector<std::string>& ItemTemplates::DropItemNames() {
    static const std::vector<std::string> names{"DropCoinItem", "ShowLabel"};
    return names;
}

// The entries keep plain pointers, so their names must last as long as the program; string
// literals do.
const std::vector<ItemTemplates::Prewarm>& ItemTemplates::PrewarmCounts() {
    static const std::vector<Prewarm> counts = [] {
        std::vector<Prewarm> list{
            {"ItemPool", "BananaPeelBehaviour", 8},      {"ItemPool", "FireBallBehaviour", 5},
            {"ItemPool", "GlovesBehaviour", 5},          {"ItemPool", "FlyBombBehaviour", 12},
            {"ItemPool", "LightingBehaviour", 3},        {"ItemPool", "MineBehaviour", 5},
            {"ItemPool", "MissileBehaviour", 5},         {"ItemPool", "MushroomBehaviour", 5},
            {"ItemPool", "GreenTurtleShellBehaviour", 5}, {"ItemPool", "RedTurtleShellBehaviour", 9},
            {"SceneParticlePool", "FX_jinbi01_hg", 12},  {"SceneParticlePool", "explosion", 8},
            {"SceneParticlePool", "FX_baozha02_hg", 10}, {"SceneParticlePool", "FX_daodan02_hg", 5},
            {"DropItemPool", "DropCoinItem", 12},        {"DropItemPool", "ShowLabel", 3},
        };
        for (const char* car : GroupCar::kTrafficTemplates) {
            list.push_back({"ItemPool", car, 3});
        }
        return list;
    }();
    return counts;
}

// The groups do not depend on each other, so their order is free; only the particle step looks at
// what is already registered.
void ItemTemplates::Register() {
    RegisterRoadItems();
    RegisterTrafficCars();
    RegisterWeapons();
    RegisterParticles();
    RegisterDropItems();
}
