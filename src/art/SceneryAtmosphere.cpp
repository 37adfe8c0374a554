/*
 * Copies a style into the shared RenderSettings on enable and resets them on disable.
 */
#include "art/SceneryAtmosphere.h"

#include "engine/render/RenderSettings.h"

void SceneryAtmosphere::Apply(const SceneryStyle& style) {
    engine::RenderSettings::skyColor = style.sky;
    engine::RenderSettings::horizonColor = style.horizon;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = style.fog;
    engine::RenderSettings::fogStart = style.fogStart;
    engine::RenderSettings::fogEnd = style.fogEnd;
    engine::RenderSettings::sunColor = style.sunColor;
    engine::RenderSettings::ambientColor = style.ambient;
}

void SceneryAtmosphere::OnEnable() { Apply(style); }

// The settings are global, so the old scenery must go before the next is enabled, or this would
// wipe the new values.
void SceneryAtmosphere::OnDisable() { engine::RenderSettings::Reset(); }
