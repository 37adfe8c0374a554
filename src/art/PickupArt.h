// The look of a road item that gives one item kind (the item code's "CommonProp<Kind>"
// templates): a bright bubble in the kind's colour with a little copy of what it gives inside,
// turning and bobbing, so a child sees at a glance what it will get.
#pragma once

namespace engine {
class GameObject;
}

class PickupArt {
public:
    // propType: the item kind value (11 speed-up … 25 speed boost); others get a plain star.
    static engine::GameObject* Build(engine::GameObject& parent, int propType);
};
