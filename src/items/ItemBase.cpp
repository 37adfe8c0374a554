/*
 * Gives road items their default behaviour: Init shows the item and finds its pool, TakeItem hides
 * it, and the other hooks do nothing unless overridden.
 */
#include "items/ItemBase.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"

void ItemBase::GetItem(PropControl* /*propCon*/) {}

void ItemBase::Init() {
    gameObject().SetActive(true);
    if (pool == nullptr) {
        pool = engine::Pool::Get("ItemPool");
    }
}

void ItemBase::UseAbsorbAnim(engine::Transform& /*target*/, float /*delay*/, float /*offsetZ*/) {}

void ItemBase::TakeItem() {
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}
