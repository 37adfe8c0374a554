// The list of templates the item pool's object offers, for tools that want a fresh copy of one by
// name (the traffic-group layout tool) rather than a pooled one.
#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

class ItemPrefabsCollection : public engine::Component {
public:
    std::vector<std::string> prefabNames;

    // A new copy of the template of exactly that name, or nothing when the list has no such name.
    engine::Transform* getItemTransformByName(std::string_view name) const;
};
