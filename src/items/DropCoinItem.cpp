/*
 * Flies one pooled coin in two legs and gives it back through DropItemManage when the sequence
 * ends. The first target is worked out from the coin's present local position, so the coin has to
 * be placed before Fly is called.
 */
#include "items/DropCoinItem.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "items/DropItemManage.h"

namespace {
// Where the coin counter sits on the design screen.
constexpr glm::vec3 kCounterPosition{186.0f, 213.0f, 0.0f};
}  // namespace

void DropCoinItem::Fly() {
    if (coutText != nullptr) {
        coutText->SetActive(false);
    }
    engine::Transform& self = transform();
    const float u1 = engine::Random::Value();
    const float u2 = engine::Random::Value();
    // Each offset lies between 40 and 80 units: u1 = 0.5 sends the coin 60 to the right.
    const glm::vec3 out = self.localPosition() + glm::vec3(40.0f + 40.0f * u1, 40.0f + 40.0f * u2, 0.0f);
    engine::GameObject* object = &gameObject();
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMove(self, out, kLegSeconds).SetEase(engine::Ease::OutExpo))
        .Append(engine::DOLocalMove(self, kCounterPosition, kLegSeconds))
        .SetLink(object->lifeToken())
        .OnComplete([object] {
            // Hidden before the manager is checked, so the coin disappears even when there is no
            // manager to pool it.
            object->SetActive(false);
            if (DropItemManage::Instance != nullptr) {
                DropItemManage::Instance->Recycle(object);
            }
        });
}
