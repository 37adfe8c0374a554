/*
 * Builds one table of scenery looks, keyed by name, and answers lookups from it. MakeStyles fills
 * a fresh SceneryStyle per scenery, so whatever a block leaves unset keeps the default from the
 * struct. Styles holds the finished table in a function-local static, built on the first call and
 * never changed afterwards. ForName and Names both read through it, so a new block added to
 * MakeStyles shows up in both without further edits.
 */
#include "art/SceneryStyle.h"

#include "art/ArtColor.h"

#include <map>

namespace {

// Drops the alpha, because the sky, horizon, fog and light colours are vec3 while the ground, hill
// top and sea colours are vec4.
glm::vec3 Rgb(uint32_t hex) { return glm::vec3(ArtColor::Hex(hex)); }

// The std::less<> comparator lets find take a string_view directly; with the default comparator
// ForName would have to build a std::string for each lookup.
std::map<std::string, SceneryStyle, std::less<>> MakeStyles() {
    std::map<std::string, SceneryStyle, std::less<>> styles;
    {
        SceneryStyle s;
        s.name = "Meadow";
        s.sky = Rgb(0x3D8BFF);
        s.horizon = Rgb(0xBFE3FF);
        s.fog = Rgb(0xC4E6FF);
        s.groundNear = ArtColor::Hex(0x7FD64E);
        s.groundFar = ArtColor::Hex(0x5FBF3C);
        s.groundPatch = ArtColor::Hex(0xA5E36A);
        s.hillTop = ArtColor::Hex(0xB7E870);
        s.hillTopHeight = 14.0f;
        s.hillHeight = 22.0f;
        // Weights are relative and need not add up to 1. Here they total 11.05, so RoundTree's
        // share is 4 / 11.05, about 36%, and Windmill's 0.25 / 11.05, about 2%. Adding an entry
        // lowers the share of the others.
        s.nearProps = {{PropKind::RoundTree, 4.0f}, {PropKind::FlowerPatch, 3.0f}, {PropKind::Bush, 2.0f},
                       {PropKind::Cottage, 1.2f},   {PropKind::Rock, 0.6f},        {PropKind::Windmill, 0.25f}};
        s.midProps = {{PropKind::RoundTree, 4.0f}, {PropKind::PineTree, 1.0f}, {PropKind::Cottage, 0.8f},
                      {PropKind::Windmill, 0.3f}, {PropKind::Bush, 1.0f}};
        s.farProps = {{PropKind::Mountain, 1.0f}, {PropKind::RoundTree, 2.0f}};
        // The key is taken from s.name, so key and name cannot differ. emplace keeps an existing
        // entry, so a second block with the same name would be dropped silently.
        styles.emplace(s.name, s);
    }
    {
        SceneryStyle s;
        s.name = "Beach";
        s.sky = Rgb(0x28A8FF);
        s.horizon = Rgb(0xC8F2FF);
        s.fog = Rgb(0xCFF4FF);
        s.sunColor = Rgb(0x8A8476);
        s.groundNear = ArtColor::Hex(0xF7DC8E);
        s.groundFar = ArtColor::Hex(0xEFCB78);
        s.groundPatch = ArtColor::Hex(0xFFE9A8);
        s.hillTop = ArtColor::Hex(0x8ED65A);
        s.hillTopHeight = 3.0f;
        s.hillHeight = 14.0f;
        // Only this scenery turns the sea on; the others keep the default false.
        s.sea = true;
        s.seaColor = ArtColor::Hex(0x12B8E0, 0.9f);
        s.nearProps = {{PropKind::PalmTree, 4.0f}, {PropKind::Umbrella, 2.0f}, {PropKind::BeachHut, 1.2f},
                       {PropKind::Rock, 1.0f},     {PropKind::Bush, 0.8f}};
        s.midProps = {{PropKind::PalmTree, 3.0f}, {PropKind::Rock, 1.0f}, {PropKind::BeachHut, 0.6f}};
        s.farProps = {{PropKind::Rock, 1.0f}, {PropKind::PalmTree, 1.0f}};
        styles.emplace(s.name, s);
    }
    {
        SceneryStyle s;
        s.name = "Snow";
        s.sky = Rgb(0x6FA8F5);
        s.horizon = Rgb(0xE4F0FF);
        s.fog = Rgb(0xE8F2FF);
        // Fog starts and ends nearer than the default 160 to 620.
        s.fogStart = 140.0f;
        s.fogEnd = 560.0f;
        s.sunColor = Rgb(0x7A808E);
        s.ambient = Rgb(0xB4BED6);
        s.groundNear = ArtColor::Hex(0xF2F7FF);
        s.groundFar = ArtColor::Hex(0xDCE8FA);
        s.groundPatch = ArtColor::Hex(0xC8DBF5);
        s.hillTop = ArtColor::Hex(0xFFFFFF);
        s.hillTopHeight = 10.0f;
        s.hillHeight = 26.0f;
        s.nearProps = {{PropKind::SnowPine, 5.0f}, {PropKind::Snowman, 1.2f}, {PropKind::Igloo, 0.8f},
                       {PropKind::Rock, 0.8f},     {PropKind::Cottage, 0.8f}};
        s.midProps = {{PropKind::SnowPine, 5.0f}, {PropKind::Cottage, 0.5f}, {PropKind::Rock, 0.5f}};
        s.farProps = {{PropKind::Mountain, 1.5f}, {PropKind::SnowPine, 2.0f}};
        styles.emplace(s.name, s);
    }
    {
        SceneryStyle s;
        s.name = "Desert";
        s.sky = Rgb(0x4AA0F0);
        s.horizon = Rgb(0xFFE2B8);
        s.fog = Rgb(0xFFE0B5);
        s.sunColor = Rgb(0x8A7A68);
        s.ambient = Rgb(0xBCAC9E);
        s.groundNear = ArtColor::Hex(0xF5BF6A);
        s.groundFar = ArtColor::Hex(0xE8A552);
        s.groundPatch = ArtColor::Hex(0xFFD38A);
        s.hillTop = ArtColor::Hex(0xE08A48);
        s.hillTopHeight = 12.0f;
        s.hillHeight = 16.0f;
        s.nearProps = {{PropKind::Cactus, 4.0f}, {PropKind::Rock, 2.0f}, {PropKind::Bush, 0.8f}, {PropKind::Mesa, 0.3f}};
        s.midProps = {{PropKind::Cactus, 2.0f}, {PropKind::Mesa, 1.0f}, {PropKind::Rock, 1.5f}};
        s.farProps = {{PropKind::Mesa, 2.0f}, {PropKind::Mountain, 0.5f}};
        styles.emplace(s.name, s);
    }
    {
        SceneryStyle s;
        s.name = "Forest";
        s.sky = Rgb(0x48A0E8);
        s.horizon = Rgb(0xCDEFD9);
        s.fog = Rgb(0xC6EAD4);
        s.fogStart = 130.0f;
        s.fogEnd = 520.0f;
        s.groundNear = ArtColor::Hex(0x5CBF45);
        s.groundFar = ArtColor::Hex(0x3F9A3A);
        s.groundPatch = ArtColor::Hex(0x7AD055);
        s.hillTop = ArtColor::Hex(0x4FAE3E);
        s.hillHeight = 24.0f;
        // Density and weights work together: the near weights total 11.1, so 7 props per 100 units
        // give about 7 * 4 / 11.1 = 2.5 pines.
        s.nearPer100 = 7.0f;
        s.midPer100 = 5.0f;
        s.nearProps = {{PropKind::PineTree, 4.0f}, {PropKind::RoundTree, 3.0f}, {PropKind::Toadstool, 1.2f},
                       {PropKind::Log, 0.8f},      {PropKind::Bush, 1.5f},      {PropKind::Rock, 0.6f}};
        s.midProps = {{PropKind::PineTree, 5.0f}, {PropKind::RoundTree, 3.0f}, {PropKind::Toadstool, 0.4f}};
        s.farProps = {{PropKind::PineTree, 3.0f}, {PropKind::Mountain, 0.6f}};
        styles.emplace(s.name, s);
    }
    {
        SceneryStyle s;
        s.name = "City";
        s.sky = Rgb(0x5AA6F0);
        s.horizon = Rgb(0xDCE9F5);
        s.fog = Rgb(0xDDE8F2);
        s.groundNear = ArtColor::Hex(0x8ED46A);
        s.groundFar = ArtColor::Hex(0x9CC98A);
        s.groundPatch = ArtColor::Hex(0xB5BDC8);
        s.hillTop = ArtColor::Hex(0x9CC98A);
        s.hillHeight = 4.0f;
        s.nearPer100 = 6.0f;
        s.midPer100 = 4.5f;
        s.nearProps = {{PropKind::Building, 4.0f}, {PropKind::StreetLamp, 2.0f}, {PropKind::RoundTree, 1.5f},
                       {PropKind::Bush, 1.0f}};
        s.midProps = {{PropKind::Building, 5.0f}, {PropKind::RoundTree, 1.0f}};
        // As the only choice, Building has the whole share whatever its positive weight; the
        // number of far props comes from farPer100.
        s.farProps = {{PropKind::Building, 3.0f}};
        styles.emplace(s.name, s);
    }
    return styles;
}

// Building on first use makes the table ready even for callers running during static
// initialisation, and references into it stay valid because nothing modifies it later.
const std::map<std::string, SceneryStyle, std::less<>>& Styles() {
    static const auto styles = MakeStyles();
    return styles;
}

}  // namespace

// Matching is exact and case-sensitive, so "beach" gets the fallback. The fallback is dereferenced
// unchecked, so the "Meadow" entry must stay in MakeStyles under that spelling.
const SceneryStyle& SceneryStyle::ForName(std::string_view name) {
    const auto& styles = Styles();
    const auto found = styles.find(name);
    return found != styles.end() ? found->second : styles.find("Meadow")->second;
}

const std::vector<std::string>& SceneryStyle::Names() {
    // Filled once, in the map's sorted order rather than the order of the blocks: Beach, City,
    // Desert, Forest, Meadow, Snow.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, style] : Styles()) {
            list.push_back(name);
        }
        return list;
    }();
    return names;
}
