// The race camera's screen effects, built as children of the camera so they stay in view: speed
// lines streaking out of the middle of the picture while the player's car speeds or drifts hard,
// and a flickering pale flash over the picture while the lightning strikes. Both are built
// switched off; the chase camera switches them.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ScreenEffectArt {
public:
    static engine::GameObject* BuildSpeedLines(engine::Transform& camera);
    static engine::GameObject* BuildLightningFlash(engine::Transform& camera);
};
