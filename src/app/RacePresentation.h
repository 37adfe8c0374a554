// Dresses the race scene for the screen once RaceScene has built it: the chase camera gets its
// lens (tagged "MainCamera"), the radial and motion blur switches and its two screen effects; the
// pool of car effects "CarParticlePool" is made; in a game a person plays, the player's car gets
// the keyboard. The simulation reads none of it, so a headless race dressed or not runs the same.
#pragma once

class RacePresentation {
public:
    struct Options {
        // The player drives from the keyboard (a windowed game without the autopilot).
        bool keyboard = false;
    };

    // What the next builds of the race scene use.
    static Options& options();
    static void Dress();
};
