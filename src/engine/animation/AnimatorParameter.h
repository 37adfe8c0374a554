// A named value of an animator controller that transitions test: a number, a whole number, a
// switch, or a trigger (a switch that turns itself off when a transition uses it).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // Bools and triggers store 0 or 1, integers their value.
    float defaultValue = 0.0f;
};

}  // namespace engine
