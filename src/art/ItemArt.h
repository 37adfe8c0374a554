// The looks of the things lying on the road. Each builder puts the look under parent as a child
// "Model" (returned) standing on the parent's origin, so the item code can compose its templates
// ("CoinProp", "PropBox", "SpeedStrip", "GuideItem" …) from its own colliders and logic plus
// these. Items that should catch the eye turn and bob by themselves (a Spinner on "Model").
#pragma once

namespace engine {
class GameObject;
}

class ItemArt {
public:
    // A gold coin with a star, turning.
    static engine::GameObject* BuildCoin(engine::GameObject& parent);
    // A big gold coin with a red gem.
    static engine::GameObject* BuildBigCoin(engine::GameObject& parent);
    // A see-through rainbow box with a question mark inside, turning and bobbing.
    static engine::GameObject* BuildItemBox(engine::GameObject& parent);
    // A blue pad with yellow arrows lying on the road, 7 wide and 9 long.
    static engine::GameObject* BuildSpeedStrip(engine::GameObject& parent);
    // A pink present with a yellow bow.
    static engine::GameObject* BuildGiftPack(engine::GameObject& parent);
    // A striped, spotted colour egg.
    static engine::GameObject* BuildColorEgg(engine::GameObject& parent);
    // The tutorial marker: a rainbow gate across the whole road (offsets -21 … 21) with a
    // glowing line on the asphalt.
    static engine::GameObject* BuildGuideMarker(engine::GameObject& parent);
};
