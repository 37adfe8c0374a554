/*
 * Copies a template by name, checking the list first, so a template that exists but is not listed
 * still gives null.
 */
#include "items/ItemPrefabsCollection.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"

#include <algorithm>

engine::Transform* ItemPrefabsCollection::getItemTransformByName(std::string_view name) const {
    if (std::find(prefabNames.begin(), prefabNames.end(), name) == prefabNames.end()) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(name);
    return copy != nullptr ? &copy->transform() : nullptr;
}
