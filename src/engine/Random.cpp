/*
 * Turns a 64-bit state into repeatable random integers and floats. Seed sets the state, and
 * NextUint advances it by one step and scrambles the old value into 32 bits; Value and both Range
 * methods draw through it. The order and number of draws therefore decide each later result.
 */
#include "engine/Random.h"

#include <algorithm>

namespace engine {

void RandomSource::Seed(uint64_t seed) {
    state_ = 0;
    // The increment has to be odd for the state to pass through all 2^64 values before it repeats.
    increment_ = (seed << 1u) | 1u;
    NextUint();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextUint();
}

uint32_t RandomSource::NextUint() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32 into 0 when rot is 0, as shifting a 32-bit value by 32 is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range consumes no draw.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw = 0;
    // For a span of 10 the limit is 4294967290, so the six highest draws are repeated.
    do {
        draw = NextUint();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float RandomSource::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextUint() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding must never carry the value past either end.
    return minInclusive <= maxInclusive ? std::clamp(value, minInclusive, maxInclusive)
                                        : std::clamp(value, maxInclusive, minInclusive);
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace engine
