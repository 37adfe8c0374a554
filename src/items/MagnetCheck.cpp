/*
 * Starts the absorb animation towards the zone's own transform for tagged items that enter it,
 * using a box resized by magnet type.
 */
#include "items/MagnetCheck.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "items/ItemBase.h"
#include "items/PropsBase.h"

void MagnetCheck::Awake() {
    if (mCollider == nullptr) {
        mCollider = gameObject().GetComponent<engine::BoxCollider>();
    }
}

void MagnetCheck::OnTriggerEnter(engine::Collider& other) {
    // The tag is on the item's "Trigger" child and PropsBase on its parent; a tagged object
    // without a parent has no item to pull.
    if (!other.CompareTag(ItemBase::kItemTag) || other.transform().parent() == nullptr) {
        return;
    }
    if (auto* absorbable = other.transform().parent()->gameObject().GetComponent<PropsBase>()) {
        absorbable->UseAbsorbAnim(transform(), 0.0f, 1.0f);
    }
}

void MagnetCheck::SetMagnetType(MagnetType type) {
    magnetType = type;
    if (mCollider != nullptr) {
        mCollider->size = type == MagnetType::Big ? glm::vec3(30.0f, 5.0f, 30.0f) : glm::vec3(20.0f, 5.0f, 20.0f);
    }
}
