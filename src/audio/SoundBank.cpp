/*
 * Makes the game's clips from a list of recipes and hands them to an audio toolkit. Each recipe
 * pairs an id with a function that synthesises the sound; Generate() runs these functions, softens
 * and levels the results and turns them into clips. Items() does this once and keeps the result,
 * so loading the bank into another toolkit costs no new synthesis. The ids come from AudioManger's
 * name table, which is what ties a play request to its clip.
 */
#include "audio/SoundBank.h"

#include "audio/AudioManger.h"
#include "audio/synth/HeroSounds.h"
#include "audio/synth/InterfaceSounds.h"
#include "audio/synth/MusicComposer.h"
#include "audio/synth/RaceSounds.h"
#include "engine/audio/AudioSystem.h"

#include <functional>

namespace {
using Sound = AudioManger::SoundName;
using Music = AudioManger::MusicName;

// Describes a sound without making it: the synthesis runs only when make is called. The category
// is just a view, so it must point to text that outlives the recipe, as the toolkit's constants
// do.
struct Recipe {
    std::string id;
    std::string_view category;
    bool loop;
    float loudness;
    std::function<SynthBuffer()> make;
};

// Taking the id from NameOf keeps it equal to the one AudioManger::PlaySound looks up for the same
// enum value.
Recipe SoundRecipe(Sound sound, float loudness, std::function<SynthBuffer()> make, bool loop = false) {
    return {std::string(AudioManger::NameOf(sound)), engine::AudioSystem::kSoundCategory, loop, loudness,
            std::move(make)};
}

Recipe MusicRecipe(Music music, std::function<SynthBuffer()> make) {
    return {std::string(AudioManger::NameOf(music)), engine::AudioSystem::kMusicCategory, true,
            SoundBank::kMusicLoudness, std::move(make)};
}

// Not every SoundName has a recipe; Jump, for example, has none, and Get is covered by the
// numbered chime steps. The order counts at the end of the list, because IsLoadedInto looks at the
// last item.
std::vector<Recipe> Recipes() {
    constexpr float kClick = SoundBank::kClickLoudness;
    constexpr float kEffect = SoundBank::kEffectLoudness;
    std::vector<Recipe> recipes{
        SoundRecipe(Sound::ButtonClick, kClick, InterfaceSounds::ButtonClick),
        SoundRecipe(Sound::CloseBtClick, kClick, InterfaceSounds::CloseClick),
        SoundRecipe(Sound::VorlaxKuizeng, kEffect, HeroSounds::Surprise),
        SoundRecipe(Sound::VorlaxXiongdi, kEffect, HeroSounds::Family),
        SoundRecipe(Sound::VorlaxDeath, kEffect, HeroSounds::UhOh),
        SoundRecipe(Sound::UpgredeUi, kEffect, InterfaceSounds::UpgradeScreen),
        SoundRecipe(Sound::UpgredeMidLevel, kEffect, InterfaceSounds::UpgradeMidLevel),
        SoundRecipe(Sound::UpgredeMaxLevel, kEffect, InterfaceSounds::UpgradeMaxLevel),
        SoundRecipe(Sound::CashMachine, kEffect, InterfaceSounds::CashMachine),
        SoundRecipe(Sound::CoinCollision, kClick, InterfaceSounds::CoinCollision),
        SoundRecipe(Sound::Lose, kEffect, InterfaceSounds::Lose),
        SoundRecipe(Sound::Star, kEffect, InterfaceSounds::Star),
        SoundRecipe(Sound::WinCheer, kEffect, InterfaceSounds::WinCheer),
        SoundRecipe(Sound::Win, kEffect, InterfaceSounds::Win),
        SoundRecipe(Sound::GetCoin, SoundBank::kChimeLoudness, RaceSounds::BigCoin),
        SoundRecipe(Sound::GetScore, kEffect, RaceSounds::ItemBox),
        SoundRecipe(Sound::Bang, kEffect, RaceSounds::Bang),
        SoundRecipe(Sound::Shield, kEffect, RaceSounds::Shield),
        SoundRecipe(Sound::ShieldBroken, kEffect, RaceSounds::ShieldBroken),
        SoundRecipe(Sound::CompleteLevel, kEffect, InterfaceSounds::CompleteLevel),
        SoundRecipe(Sound::CountDown, kEffect, InterfaceSounds::CountDown),
        SoundRecipe(Sound::StartGo, kEffect, InterfaceSounds::StartGo),
        SoundRecipe(Sound::Bomb, kEffect, RaceSounds::Bomb),
        SoundRecipe(Sound::Fuelout, kEffect, InterfaceSounds::FuelOut),
        SoundRecipe(Sound::Shooting, kEffect, RaceSounds::Shooting),
        SoundRecipe(Sound::MissileExplode, kEffect, RaceSounds::MissileExplode),
        SoundRecipe(Sound::SpeedUp, kEffect, RaceSounds::SpeedUp),
        SoundRecipe(Sound::CuttleFish, kEffect, RaceSounds::CuttleFish),
        SoundRecipe(Sound::FireBall, kEffect, RaceSounds::FireBall),
        SoundRecipe(Sound::Mushroom, kEffect, RaceSounds::Mushroom),
        SoundRecipe(Sound::BananaSlip, kEffect, RaceSounds::BananaSlip),
        SoundRecipe(Sound::ShellShoot, kEffect, RaceSounds::ShellShoot),
        SoundRecipe(Sound::ShellHit, kEffect, RaceSounds::ShellHit),
        SoundRecipe(Sound::ShapeShift, kEffect, RaceSounds::ShapeShift),
        SoundRecipe(Sound::CarCrash, kEffect, RaceSounds::CarCrash),
        SoundRecipe(Sound::CarCrashFly, kEffect, RaceSounds::CarCrashFly),
        SoundRecipe(Sound::Lighting, kEffect, RaceSounds::Lightning),
        SoundRecipe(Sound::Drifting, SoundBank::kLoopLoudness, RaceSounds::Drifting, true),
        SoundRecipe(Sound::Stun, kEffect, RaceSounds::Stun),
        SoundRecipe(Sound::LastLap, kEffect, RaceSounds::LastLap),
        SoundRecipe(Sound::CommonGift, kEffect, InterfaceSounds::CommonGift),
    };
    // The heroes in character-table order: voice, show-off voice and robot change sound.
    for (int hero = 0; hero < HeroSounds::kHeroCount; ++hero) {
        // The lambdas below keep a reference to this hero and run after the function has returned,
        // so HeroAt must give out an object that lives on.
        const HeroSounds::Hero& who = HeroSounds::HeroAt(hero);
        // The enum value is the first hero's value plus the hero's index. Index 2 gives 2 + 2 = 4,
        // VorlaxCassar, then 7 + 2 = 9, VorlaxCassarShow, and 55 + 2 = 57, ChangeRasko. The three
        // runs in SoundName must therefore stay unbroken and in the same hero order, and each has
        // room for five heroes.
        recipes.push_back(SoundRecipe(static_cast<Sound>(static_cast<int>(Sound::VorlaxOrrin) + hero), kEffect,
                                      [&who] { return HeroSounds::Cheer(who); }));
        recipes.push_back(SoundRecipe(static_cast<Sound>(static_cast<int>(Sound::VorlaxOrrinShow) + hero), kEffect,
                                      [&who] { return HeroSounds::Show(who); }));
        recipes.push_back(SoundRecipe(static_cast<Sound>(static_cast<int>(Sound::ChangePello) + hero), kEffect,
                                      [hero] { return HeroSounds::Change(hero); }));
    }
    // The highest step made here has to reach AudioManger::coinSoundQuantity, or the top of a long
    // coin run would ask for an id that has no clip. The step is captured by value because the
    // loop variable is gone when the recipe runs.
    for (int step = 0; step < RaceSounds::kChimeSteps; ++step) {
        recipes.push_back({SoundBank::ChimeId(step), engine::AudioSystem::kSoundCategory, false,
                           SoundBank::kChimeLoudness, [step] { return RaceSounds::CoinChime(step); }});
    }
    recipes.push_back(MusicRecipe(Music::UIBackground, MusicComposer::MenuTheme));
    recipes.push_back(MusicRecipe(Music::GameBackground, MusicComposer::RaceTheme));
    return recipes;
}
}  // namespace

std::string SoundBank::ChimeId(int step) { return "Get" + std::to_string(step); }

// Runs the whole synthesis on each call; Items() is the way to get the kept copy.
std::vector<engine::AudioItem> SoundBank::Generate() {
    std::vector<engine::AudioItem> items;
    for (Recipe& recipe : Recipes()) {
        SynthBuffer buffer = recipe.make();
        // Softening comes before levelling because the filter takes away some of the loudness; in
        // the other order the clip would end up quieter than its target.
        buffer.Soften(kSoftenHz, recipe.loop);
        buffer.Level(recipe.loudness, kMaxPeak);
        // The id can be moved out because the recipe list is a temporary that is dropped after the
        // loop.
        items.push_back({std::move(recipe.id), std::string(recipe.category), buffer.ToClip(), recipe.loop});
    }
    return items;
}

// The local static is filled on the first call, which therefore bears the full cost of the
// synthesis. Later calls return the same vector, so the reference stays valid for the rest of the
// run.
const std::vector<engine::AudioItem>& SoundBank::Items() {
    static const std::vector<engine::AudioItem> items = Generate();
    return items;
}

void SoundBank::LoadInto(engine::AudioSystem& audio) {
    for (const engine::AudioItem& item : Items()) {
        audio.AddItem(item);
    }
}

// Tests only the last item, the race music. LoadInto adds the items in order, so when the last one
// is present the earlier ones have been added too. Asking this question also makes the bank if it
// does not exist yet.
bool SoundBank::IsLoadedInto(const engine::AudioSystem& audio) {
    const std::vector<engine::AudioItem>& items = Items();
    return !items.empty() && audio.FindItem(items.back().id) != nullptr;
}
