// The five hero cars ("Car_Orrin" ... "Car_Ellin", the PrefabName column of Data/ModelData), each
// with its driver and four wheels, one distinct shape and colour per character type:
//   Orrin  a red racer with a big rear wing       Belto  an orange buggy with a roll cage
//   Cassar a blue armoured car with a shield      Dumo   a green monster truck on huge wheels
//   Ellin  a purple jet wedge with wings
// Parts, as the race finds them: the driver is the model's first child ("Driver", see DriverArt);
// the body is named after the model plus "che" ("Car_Orrinche"); the wheels are children of the
// body whose names contain "lun" ("lun_fl", "lun_fr", "lun_bl", "lun_br"), each spun by a
// PlayerWheelsRotation. The model stands on y = 0 with its middle at the origin and its nose
// along +z, so it fits the car's collision box when placed at CarManager::carBackOffset. The
// root carries the driver's Animator (DriverAnimation) and the race's AnimatorManager.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

class HeroCarArt {
public:
    static constexpr const char* kBodySuffix = "che";
    static constexpr const char* kWheelNames[4] = {"lun_fl", "lun_fr", "lun_bl", "lun_br"};

    // type 1..5; the root is named modelName.
    static engine::GameObject* Build(int type, const std::string& modelName);
};
