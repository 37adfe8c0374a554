// The race's way to the game's sound manager: the sounds and pause calls the race makes, passed on
// to whatever the app connects (the sound manager in a game run, nothing in a silent headless run,
// a recorder in tests). Sound values are the sound manager's own sound numbers.
#pragma once

#include <functional>

class RaceAudio {
public:
    enum class Sound : int {
        VorlaxDeath = 15,
        SpeedUp = 69,
        CarCrash = 77,
        CarCrashFly = 78,
        Drifting = 80,
        Stun = 81,
        LastLap = 82,
    };

    struct Output {
        std::function<void(Sound)> playSound;
        // The drift sound starts once per drift however often it is asked for, and stops on request.
        std::function<void(Sound)> playDriftSound;
        std::function<void(Sound)> stopDriftSound;
        // Music and sounds together, as the race pause wants them.
        std::function<void()> pause;
        std::function<void()> resume;
    };

    // Replaces where the race's sounds go; an empty output makes the race silent.
    static void SetOutput(Output output);

    static void PlaySound(Sound sound);
    static void PlayDriftSound(Sound sound);
    static void StopDriftSound(Sound sound);
    static void PauseMusicAndSounds();
    static void ResumeMusicAndSounds();
};
