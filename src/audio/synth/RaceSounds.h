// The sounds of the race: the coin chime, pickups, items and weapons, crashes, the drift loop,
// stuns and the last lap.
#pragma once

#include "audio/synth/SynthBuffer.h"

class RaceSounds {
public:
    static constexpr int kChimeSteps = 15;
    static constexpr float kChimeSeconds = 0.25f;
    static constexpr float kDriftLoopSeconds = 1.2f;

    // Step 0 .. 14 of the rising coin chime: two octaves of the major scale from C5.
    static SynthBuffer CoinChime(int step);
    static SynthBuffer BigCoin();
    static SynthBuffer ItemBox();
    static SynthBuffer Bang();
    static SynthBuffer Shield();
    static SynthBuffer ShieldBroken();
    static SynthBuffer Bomb();
    static SynthBuffer Shooting();
    static SynthBuffer MissileExplode();
    static SynthBuffer SpeedUp();
    static SynthBuffer CuttleFish();
    static SynthBuffer FireBall();
    static SynthBuffer Mushroom();
    static SynthBuffer BananaSlip();
    static SynthBuffer ShellShoot();
    static SynthBuffer ShellHit();
    static SynthBuffer ShapeShift();
    static SynthBuffer CarCrash();
    static SynthBuffer CarCrashFly();
    static SynthBuffer Lightning();
    // A seamless loop of soft tyre squeal.
    static SynthBuffer Drifting();
    static SynthBuffer Stun();
    static SynthBuffer LastLap();
};
