// Clip lengths of the driver's and the robot's animations, from Data/ModelAnimationData (columns
// Owner, StateName, Duration), so designers can retime a clip without touching code. A state the
// table does not list keeps the length the art gives it.
#pragma once

#include <string_view>

class AnimationLengths {
public:
    static float Get(std::string_view owner, std::string_view stateName, float fallbackSeconds);
};
