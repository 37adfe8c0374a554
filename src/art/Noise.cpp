/*
 * Gives each whole-number grid point a hashed value and blends between the four points round a
 * position; Layered adds finer copies of the result.
 */
#include "art/Noise.h"

#include <cmath>

float Noise::Lattice(int x, int z) const {
    uint32_t h = seed_ * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    h ^= h >> 16;
    // Maps the low 24 bits to the range -1 to 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

float Noise::At(float x, float z) const {
    // Floor and not a cast, so -0.3 falls in cell -1 with a share of 0.7.
    const float fx = std::floor(x);
    const float fz = std::floor(z);
    const int ix = static_cast<int>(fx);
    const int iz = static_cast<int>(fz);
    float tx = x - fx;
    float tz = z - fz;
    // Flattens the slope at cell borders, so no creases show.
    tx = tx * tx * (3.0f - 2.0f * tx);
    tz = tz * tz * (3.0f - 2.0f * tz);
    const float a = Lattice(ix, iz);
    const float b = Lattice(ix + 1, iz);
    const float c = Lattice(ix, iz + 1);
    const float d = Lattice(ix + 1, iz + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

float Noise::Layered(float x, float z, int octaves) const {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    float scale = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // The shift per octave keeps their grid points from lining up at the origin.
        sum += weight * At(x * scale + 17.3f * static_cast<float>(i), z * scale - 9.1f * static_cast<float>(i));
        total += weight;
        weight *= 0.5f;
        scale *= 2.0f;
    }
    // With three octaves the total is 1.75. Needs at least one octave, or it is zero.
    return sum / total;
}
