// The one seedable random source of the game (PCG32). Every random decision draws from it, so a
// seed makes a whole run repeatable on every platform. Integer ranges exclude the upper bound,
// float ranges include it.
#pragma once

#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextUint();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

// The game-wide source, reached as Random::Range(...) like the engines the game's design is written for.
class Random {
public:
    static RandomSource& Source();
    static void Seed(uint64_t seed) { Source().Seed(seed); }
    static int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
    static float Value() { return Source().Value(); }
};

}  // namespace engine
