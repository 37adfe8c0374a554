// The five robot forms ("Mecha_Orrin" ... "Mecha_Ellin", the MechaPrefabName column of
// Data/ModelData): a big friendly robot in its hero's colours that the car turns into, with a
// glowing visor, a chest badge and the hero's own extra (Orrin's wing, Belto's spanner arm,
// Cassar's shield and plume, Dumo's huge fists, Ellin's wings). It stands on y = 0 facing +z.
// Joints, moved by the robot's animator (RobotAnimation):
//   "RobotHips" (the whole upper body and the legs), "RobotChest", "RobotHead",
//   "RobotArmL", "RobotArmR", "RobotLegL", "RobotLegR".
// The root carries the Animator and the race's MechaAnimatorManager.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

class RobotArt {
public:
    static constexpr const char* kHips = "RobotHips";
    static constexpr const char* kChest = "RobotChest";
    static constexpr const char* kHead = "RobotHead";
    static constexpr const char* kArmLeft = "RobotArmL";
    static constexpr const char* kArmRight = "RobotArmR";
    static constexpr const char* kLegLeft = "RobotLegL";
    static constexpr const char* kLegRight = "RobotLegR";

    static engine::GameObject* Build(int type, const std::string& modelName);
};
