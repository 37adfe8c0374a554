// Named templates ("prefabs"): factories that build an object tree. Resource templates use their
// resource path as the name ("Road/Road_1", "Environment/Meadow").
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    // Builds the tree and returns its root; the root's name is the factory's choice.
    using Factory = std::function<GameObject*()>;

    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    static void Unregister(std::string_view name);

    // Builds a new instance; its components wake once the whole tree is built and placed under
    // parent (local placement kept). An unknown name logs one line and yields nothing.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
};

}  // namespace engine
