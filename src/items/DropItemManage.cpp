/*
 * Spawns the coins and labels of the race screen from one pool and picks random item kinds.
 * DropCoin and ShowText both go through SpawnUnderCanvas, which looks the scene objects up again
 * if the pool is still unset. Awake publishes the instance through which a finished coin reaches
 * Recycle. The item draw is static and uses none of this state.
 */
#include "items/DropItemManage.h"

#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/PropType.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "items/DropCoinItem.h"
#include "items/ShowLabel.h"

DropItemManage* DropItemManage::Instance = nullptr;

void DropItemManage::Awake() { Instance = this; }

void DropItemManage::Start() { FindSceneObjects(); }

void DropItemManage::OnDestroy() {
    // Only the current instance clears the pointer, so destroying an older one after a newer has
    // woken leaves the newer in place.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Fills only the pointers that are still unset, so it can run more than once and keeps whatever
// was assigned beforehand.
void DropItemManage::FindSceneObjects() {
    if (dropItemPool == nullptr) {
        dropItemPool = engine::Pool::Get("DropItemPool");
    }
    if (uiCanva == nullptr) {
        uiCanva = engine::GameObject::Find("UICanvas");
    }
    const auto cameraOf = [](const char* name) -> engine::Camera* {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<engine::Camera>() : nullptr;
    };
    if (uiCamera == nullptr) {
        uiCamera = cameraOf("UICamera");
    }
    if (mainCamera == nullptr) {
        mainCamera = cameraOf("MainCamera");
    }
}

engine::GameObject* DropItemManage::SpawnUnderCanvas(const char* templateName) {
    if (dropItemPool == nullptr) {
        FindSceneObjects();
    }
    if (dropItemPool == nullptr) {
        return nullptr;
    }
    // Without the interface canvas (a race with no screens) the feedback lives under this object.
    engine::Transform* parent = uiCanva != nullptr ? &uiCanva->transform() : &transform();
    return dropItemPool->Spawn(templateName, parent);
}

// Projects the point onto the main camera's screen, then takes that screen point into the
// interface camera's world. Depth is set to zero before and after the second step, so the result
// lies on the plane z = 0.
glm::vec3 DropItemManage::GetUIPos(const glm::vec3& worldPos) const {
    if (mainCamera == nullptr || uiCamera == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 screen = mainCamera->WorldToScreenPoint(worldPos);
    glm::vec3 onInterface = uiCamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
    onInterface.z = 0.0f;
    return onInterface;
}

void DropItemManage::DropCoin(const glm::vec3& worldPos, int count) {
    const glm::vec3 start = GetUIPos(worldPos);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = SpawnUnderCanvas("DropCoinItem");
        // The first failed spawn ends the whole burst; coins already sent keep flying.
        if (coin == nullptr) {
            return;
        }
        // Must come before Fly, which reads this position to choose its first target.
        coin->transform().SetLocalPosition(start);
        if (auto* flight = coin->GetComponent<DropCoinItem>()) {
            flight->Fly();
        }
    }
}

void DropItemManage::ShowText(const std::string& text) {
    engine::GameObject* label = SpawnUnderCanvas("ShowLabel");
    if (label == nullptr) {
        return;
    }
    if (auto* show = label->GetComponent<ShowLabel>()) {
        show->Show(text);
    }
}

void DropItemManage::ShowWeedOut(int playerID) { ShowText("Passed " + ModelData::Instance().GetName(playerID)); }

void DropItemManage::ShowCircleCount(int count) { ShowText(std::to_string(count)); }

void DropItemManage::ShowGetColorEgg() { ShowText("Egg treasure"); }

void DropItemManage::Recycle(engine::GameObject* item) {
    if (item != nullptr && dropItemPool != nullptr) {
        dropItemPool->Despawn(item);
    }
}

// The integer range leaves out its upper bound, so the draws run from 1 to 100.
int DropItemManage::GetRandomPropId(bool isPlayer) { return PropIdForDraw(engine::Random::Range(1, 101), isPlayer); }

int DropItemManage::PropIdForDraw(int draw, bool isPlayer) {
    const PropConfigData& props = PropConfigData::Instance();
    float sum = 0.0f;
    for (int kind = kFirstRandomKind; kind <= kLastRandomKind; ++kind) {
        // Rates are fractions, scaled here to percent. With 0.25 for kind 14 and 0.5 for kind 15
        // the sums are 25 and 75, so a draw of 25 gives 14 and a draw of 26 gives 15. A kind with
        // rate 0 adds nothing and is passed over.
        sum += 100.0f * (isPlayer ? props.GetPropRate(kind) : props.GetNPCPropRate(kind));
        if (sum >= static_cast<float>(draw)) {
            return kind;
        }
    }
    // Shares that total 90 leave the draws 91 to 100 to end here.
    return static_cast<int>(PropType::ShapeShift);
}
