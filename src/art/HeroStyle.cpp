/*
 * Fills a table of five hero looks on the first lookup and hands out read-only references into it
 * from then on. MakeStyles writes types 1 to 5 into places 0 to 4, and ForType finds an entry by
 * place and not by its type field, so the two must stay in step. A field that an entry does not
 * set keeps the default from HeroStyle.
 */
#include "art/HeroStyle.h"

#include "art/ArtColor.h"

#include <algorithm>
#include <array>

namespace {

// Works on references into the local array, so each block fills its entry in place. No entry sets
// dark, so all five share the default dark colour.
std::array<HeroStyle, 5> MakeStyles() {
    std::array<HeroStyle, 5> styles;
    HeroStyle& orrin = styles[0];
    orrin.type = 1;
    orrin.name = "Orrin";
    orrin.shape = HeroShape::Racer;
    orrin.hat = HeroHat::RacingHelmet;
    orrin.body = ArtColor::Hex(0xE8262B);
    orrin.trim = ArtColor::Hex(0xFFFFFF);
    orrin.accent = ArtColor::Hex(0xFFC81E);
    orrin.skin = ArtColor::Hex(0xFFCFA6);
    orrin.hair = ArtColor::Hex(0x7A4520);
    orrin.suit = ArtColor::Hex(0x2B6DE0);
    orrin.hatColor = ArtColor::Hex(0xE8262B);
    // Orrin sets no wheelWidth, seat or driverScale and so drives with the defaults: 0.5, {0,
    // 0.55, -0.35} and 1.
    orrin.wheelRadius = 0.55f;
    orrin.width = 2.3f;
    orrin.length = 3.9f;

    HeroStyle& belto = styles[1];
    belto.type = 2;
    belto.name = "Belto";
    belto.shape = HeroShape::Buggy;
    belto.hat = HeroHat::Cap;
    belto.body = ArtColor::Hex(0xFF8A1C);
    belto.trim = ArtColor::Hex(0xFFE04A);
    belto.accent = ArtColor::Hex(0x1EC7C0);
    belto.skin = ArtColor::Hex(0xE8A878);
    belto.hair = ArtColor::Hex(0x3B2A1E);
    belto.suit = ArtColor::Hex(0x2F7BD8);
    belto.hatColor = ArtColor::Hex(0xFFE04A);
    belto.wheelRadius = 0.58f;
    belto.wheelWidth = 0.6f;
    belto.width = 2.4f;
    belto.length = 3.6f;
    belto.seat = {0.0f, 0.62f, -0.3f};

    HeroStyle& cassar = styles[2];
    cassar.type = 3;
    cassar.name = "Cassar";
    cassar.shape = HeroShape::Armoured;
    cassar.hat = HeroHat::KnightHelmet;
    cassar.body = ArtColor::Hex(0x2A62F0);
    cassar.trim = ArtColor::Hex(0xDCE4F0);
    cassar.accent = ArtColor::Hex(0xFFC52E);
    cassar.skin = ArtColor::Hex(0xFFD9B8);
    cassar.hair = ArtColor::Hex(0xF2C14E);
    cassar.suit = ArtColor::Hex(0x6C3FC8);
    cassar.hatColor = ArtColor::Hex(0xC9D3E0);
    cassar.wheelRadius = 0.6f;
    cassar.width = 2.45f;
    cassar.length = 3.9f;
    cassar.seat = {0.0f, 0.7f, -0.4f};

    HeroStyle& dumo = styles[3];
    dumo.type = 4;
    dumo.name = "Dumo";
    dumo.shape = HeroShape::Monster;
    dumo.hat = HeroHat::Beanie;
    dumo.body = ArtColor::Hex(0x46C93A);
    dumo.trim = ArtColor::Hex(0xFFD23C);
    dumo.accent = ArtColor::Hex(0xFF5A4A);
    dumo.skin = ArtColor::Hex(0xC98A5E);
    dumo.hair = ArtColor::Hex(0x5A3A22);
    dumo.suit = ArtColor::Hex(0xF2762E);
    dumo.hatColor = ArtColor::Hex(0x2E9E4C);
    // The largest wheels of the five, 1.56 across, go with the highest seat, 1.05 above the road.
    dumo.wheelRadius = 0.78f;
    dumo.wheelWidth = 0.75f;
    dumo.width = 2.5f;
    dumo.length = 3.8f;
    dumo.seat = {0.0f, 1.05f, -0.35f};
    dumo.driverScale = 1.12f;

    HeroStyle& ellin = styles[4];
    ellin.type = 5;
    ellin.name = "Ellin";
    ellin.shape = HeroShape::Wedge;
    ellin.hat = HeroHat::Pigtails;
    ellin.body = ArtColor::Hex(0xB040E8);
    ellin.trim = ArtColor::Hex(0xFF6FC2);
    ellin.accent = ArtColor::Hex(0x39E6FF);
    ellin.skin = ArtColor::Hex(0xFFD3B0);
    ellin.hair = ArtColor::Hex(0xFF5FA8);
    ellin.suit = ArtColor::Hex(0xFFFFFF);
    ellin.hatColor = ArtColor::Hex(0x39E6FF);
    ellin.wheelRadius = 0.5f;
    ellin.wheelWidth = 0.5f;
    ellin.width = 2.25f;
    ellin.length = 4.0f;
    ellin.seat = {0.0f, 0.48f, -0.45f};
    ellin.driverScale = 0.95f;
    return styles;
}

}  // namespace

// Clamps before subtracting, so the index stays within 0 to 4: type 0 becomes 1 and gives place 0,
// type 9 becomes 5 and gives place 4. The table is static, so the reference stays good after the
// call.
const HeroStyle& HeroStyle::ForType(int type) {
    static const std::array<HeroStyle, 5> styles = MakeStyles();
    return styles[static_cast<size_t>(std::clamp(type, 1, 5) - 1)];
}
