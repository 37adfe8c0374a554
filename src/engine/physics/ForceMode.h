// How a force given to a rigid body changes its motion.
#pragma once

namespace engine {

enum class ForceMode {
    // A force in newtons, spread over the next physics step (divided by mass).
    Force,
    // An acceleration over the next physics step, whatever the mass.
    Acceleration,
    // An instant push (divided by mass).
    Impulse,
    // An instant change of velocity, whatever the mass.
    VelocityChange,
};

}  // namespace engine
