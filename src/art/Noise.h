// Smooth value noise from a seed, for rolling ground and scattered colour: the same seed gives
// the same hills on every machine.
#pragma once

#include <cstdint>

class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    // In [-1, 1], changing over about one unit of x and z.
    float At(float x, float z) const;
    // Several octaves added, each half the size and strength of the one before; in about [-1, 1].
    float Layered(float x, float z, int octaves = 3) const;

private:
    float Lattice(int x, int z) const;
    uint32_t seed_;
};
