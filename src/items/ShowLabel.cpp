/*
 * Show runs a single tween sequence of 0.4 + 0.8 + 0.4 = 1.6 seconds, whose completion hides the
 * label and recycles it.
 */
#include "items/ShowLabel.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "items/DropItemManage.h"

void ShowLabel::Show(const std::string& text) {
    gameObject().SetActive(true);
    coutText = text;
    engine::Transform& self = transform();
    // A reused label was left at x = 600 by its last run.
    self.SetLocalPosition(glm::vec3(-600.0f, 0.0f, 0.0f));
    engine::GameObject* object = &gameObject();
    // The link ties the sequence to the label's life, as OnComplete uses a raw pointer.
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMove(self, glm::vec3(0.0f), kSlideSeconds).SetEase(engine::Ease::OutBounce))
        .AppendInterval(kStaySeconds)
        .Append(engine::DOLocalMove(self, glm::vec3(600.0f, 0.0f, 0.0f), kSlideSeconds)
                    .SetEase(engine::Ease::InBounce))
        .SetLink(object->lifeToken())
        .OnComplete([object] {
            object->SetActive(false);
            if (DropItemManage::Instance != nullptr) {
                DropItemManage::Instance->Recycle(object);
            }
        });
}
