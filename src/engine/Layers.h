// Names of the 32 object layers, and masks built from them for ray casts and cameras.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr LayerMask kEverything = 0xFFFFFFFFu;

    // Gives a layer index a name ("ItemCar", "UI" ...); the engine names Default (0) and UI (5).
    static void Define(int index, std::string name);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int index);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static LayerMask Bit(int index) { return index >= 0 && index < kCount ? (1u << index) : 0u; }
};

}  // namespace engine
