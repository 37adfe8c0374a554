// The slow traffic cars the players knock out of the way, one look per template name of the
// game ("NormalCar1" … "NormalCar5", "NormalNPCCar1" … "NormalNPCCar4"): rounded toy cars with
// big friendly eyes on the windscreen, each its own shape and colour (a bubble car, a van, a
// pickup, a mini, an ice-cream van, a fire engine, a school bus, a taxi, a police car). They stand
// on y = 0 with their middle at the origin, nose along +z, about as big as a hero car. Wheels are
// named with "lun" and spin with their car.
#pragma once

#include <array>
#include <string_view>

namespace engine {
class GameObject;
}

class TrafficCarArt {
public:
    static constexpr std::array<const char*, 9> kNames{"NormalCar1",    "NormalCar2",    "NormalCar3",
                                                       "NormalCar4",    "NormalCar5",    "NormalNPCCar1",
                                                       "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4"};

    // Builds the car's look as a child "Model" of parent and returns it; an unknown name gets
    // the first look.
    static engine::GameObject* Build(engine::GameObject& parent, std::string_view templateName);
    static engine::GameObject* Build(engine::GameObject& parent, int index);
};
