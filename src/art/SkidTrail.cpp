/*
 * Keeps a fixed-size history of positions and copies its filled part into the LineRenderer each
 * LateUpdate; enabling resets the count, so old points are never drawn.
 */
#include "art/SkidTrail.h"

#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"

#include <algorithm>

void SkidTrail::Awake() {
    line_ = gameObject().GetComponent<engine::LineRenderer>();
    points_.assign(static_cast<size_t>(std::max(length, 2)), glm::vec3(0.0f));
}

void SkidTrail::OnEnable() {
    filled_ = 0;
    if (line_ != nullptr) {
        line_->SetPositionCount(0);
    }
}

void SkidTrail::LateUpdate() {
    if (line_ == nullptr) {
        return;
    }
    const glm::vec3 here = transform().position() + glm::vec3(0.0f, lift, 0.0f);
    // Rotating through reverse iterators moves every point one place back: A, B, C becomes C, A,
    // B, then the oldest, C, is overwritten.
    std::rotate(points_.rbegin(), points_.rbegin() + 1, points_.rend());
    points_.front() = here;
    filled_ = std::min(filled_ + 1, static_cast<int>(points_.size()));
    if (line_->positionCount() != filled_) {
        line_->SetPositionCount(filled_);
    }
    for (int i = 0; i < filled_; ++i) {
        line_->SetPosition(i, points_[static_cast<size_t>(i)]);
    }
}
