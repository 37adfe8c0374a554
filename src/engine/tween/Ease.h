// Easing curves for tweens: the standard Robert Penner set. Every curve maps 0 to 0 and 1 to 1;
// the back and elastic curves overshoot in between. The numbers are stored in interface templates
// (a panel's show easing is 27, out-back), so the order of the values must not change.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,  // the library's default curve, kDefaultEase
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when no easing is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for t in [0, 1]; t outside is clamped, so the ends are always exact.
float Evaluate(Ease ease, float t);

// The easing named as in the enum ("OutBack"); none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
