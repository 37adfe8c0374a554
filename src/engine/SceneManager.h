// Scenes are built by code: a scene name maps to a function that creates its objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The progress of a scene switch, polled by the loading page.
struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static const Builder* Find(std::string_view name);

    // Switches the running engine to the scene; unknown names log a line and return nothing.
    static std::shared_ptr<SceneLoad> LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
};

}  // namespace engine
