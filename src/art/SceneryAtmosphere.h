// Puts a scenery's sky, light and fog into RenderSettings while the scenery is in the world, and
// puts the defaults back when it goes.
#pragma once

#include "art/SceneryStyle.h"
#include "engine/Component.h"

class SceneryAtmosphere : public engine::Component {
public:
    explicit SceneryAtmosphere(SceneryStyle sceneryStyle) : style(std::move(sceneryStyle)) {}

    SceneryStyle style;

    // Writes the style's sky, light and fog into RenderSettings.
    static void Apply(const SceneryStyle& style);

    void OnEnable() override;
    void OnDisable() override;
};
