// A coin flying over the race screen from where it was taken on the road to the coin counter:
// out to a random point up and to the right, then to the counter, then back to its pool. Its
// count text is hidden while it flies.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

class DropCoinItem : public engine::Component {
public:
    static constexpr float kLegSeconds = 0.6f;

    engine::GameObject* coutText = nullptr;

    void Fly();
};
