// Hashes of the driver animation states the game asks about, made once from the state names with
// the animator's string hash.
#pragma once

class AnimatorNameDefine {
public:
    static const int RunState;
    static const int Attack1State;
    static const int Attack2State;
    static const int Attack3State;
    static const int SpeedUpBackState;
    static const int ChuChangkState;
};
