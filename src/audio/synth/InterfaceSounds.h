// The sounds of the menus and result screens: clicks, rewards, stars, win and lose, upgrades,
// countdowns and offers.
#pragma once

#include "audio/synth/SynthBuffer.h"

class InterfaceSounds {
public:
    static SynthBuffer ButtonClick();
    static SynthBuffer CloseClick();
    static SynthBuffer CashMachine();
    static SynthBuffer CoinCollision();
    static SynthBuffer Lose();
    static SynthBuffer Star();
    static SynthBuffer WinCheer();
    static SynthBuffer Win();
    static SynthBuffer UpgradeScreen();
    static SynthBuffer UpgradeMidLevel();
    static SynthBuffer UpgradeMaxLevel();
    static SynthBuffer CountDown();
    static SynthBuffer StartGo();
    static SynthBuffer CompleteLevel();
    static SynthBuffer FuelOut();
    static SynthBuffer CommonGift();
};
