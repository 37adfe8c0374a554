/*
 * Moves the bolt straight up in local space, keeping x and z, and recycles it once the move ends.
 */
#include "items/LightingBehaviour.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"

void LightingBehaviour::Show() {
    engine::Transform& self = transform();
    glm::vec3 top = self.localPosition();
    top.y = kRiseHeight;
    engine::DOLocalMove(self, top, kRiseSeconds).SetEase(engine::Ease::Linear).OnComplete([this] { Recycle(); });
}
