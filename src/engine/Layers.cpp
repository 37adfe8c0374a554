/*
 * Holds one process-wide table of layer names, indexed by layer number and scanned for lookups by
 * name. Indexes outside 0 to 31 are ignored by Define and give an empty name.
 */
#include "engine/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> initial;
        initial[0] = "Default";
        initial[1] = "TransparentFX";
        initial[2] = "Ignore Raycast";
        initial[4] = "Water";
        initial[5] = "UI";
        return initial;
    }();
    return names;
}
}  // namespace

void Layers::Define(int index, std::string name) {
    if (index >= 0 && index < kCount) {
        Names()[static_cast<size_t>(index)] = std::move(name);
    }
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, initially layer 3.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string empty;
    return index >= 0 && index < kCount ? Names()[static_cast<size_t>(index)] : empty;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const auto name : names) {
        // An unknown name gives -1, for which Bit returns 0, so it adds nothing. "Default" and
        // "UI" together give 1 | 32 = 33.
        mask |= Bit(NameToLayer(name));
    }
    return mask;
}

}  // namespace engine
