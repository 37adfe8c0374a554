// Stands in for the loading page inside the race scene until the real page exists: once the race's
// managers and screens report ready (checked at once and then every 0.2 s) it hands over to the
// race controller, and it reloads a scene when the race asks for one.
#pragma once

#include "engine/Component.h"

class RaceLoadingStandIn : public engine::Component {
public:
    static RaceLoadingStandIn* Instance;
    static constexpr float kCheckEverySeconds = 0.2f;

    bool handedOver = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loads the scene GlobalConst::SceneName names.
    void LoadScene();

private:
    engine::Routine WaitUntilReady();
    void LoadGameSceneComplete();
};
