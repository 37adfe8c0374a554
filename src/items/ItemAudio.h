// The item layer's way to the game's sound manager: the sounds that pick-ups, item effects and
// weapons make, passed on to whatever the app connects (the sound manager in a game run, nothing
// in a silent headless race, a recorder in tests). Sound values are the sound manager's own
// sound numbers.
#pragma once

#include <functional>
#include <string>

class ItemAudio {
public:
    enum class Sound : int {
        Get = 26,
        GetCoin = 28,
        GetScore = 29,
        Bang = 30,
        Shield = 33,
        ShieldBroken = 34,
        Bomb = 42,
        Shooting = 63,
        MissileExplode = 68,
        SpeedUp = 69,
        CuttleFish = 70,
        FireBall = 71,
        Mushroom = 72,
        BananaSlip = 73,
        ShellShoot = 74,
        ShellHit = 75,
        ShapeShift = 76,
        CarCrashFly = 78,
        Lighting = 79,
        Drifting = 80,
    };

    struct Output {
        std::function<void(Sound)> playSound;
        // A sound named in the tables (a character's transformation sound).
        std::function<void(const std::string&)> playSoundByName;
    };

    // Replaces where the items' sounds go; an empty output makes them silent.
    static void SetOutput(Output output);

    static void PlaySound(Sound sound);
    static void PlaySoundByName(const std::string& name);
};
