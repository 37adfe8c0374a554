// A gift pack on the road. Only the player's car opens it: the race pauses and the in-race gift
// offer opens (the free one where the level has it, else the paid one); taking the offer fires a
// free fly-bomb volley. It lies on the road only in level races whose gift offer may show, and
// only the first gift pack of a race is shown.
#pragma once

#include "items/PropsBase.h"

#include <vector>

namespace engine {
class Transform;
}

class LiBaoProp : public PropsBase {
public:
    static constexpr float kSpinSeconds = 2.0f;

    // A gift pack is shown in this race already; cleared when a race starts.
    static inline bool isShow = false;

    // The models that spin.
    std::vector<engine::Transform*> modelArray;

    void GetItem(PropControl* propCon) override;
    void Init() override;
};
