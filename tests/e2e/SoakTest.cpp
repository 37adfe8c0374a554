// A soak of many seeded races in one process, across every shipped level and the endless mode,
// with items and weapons in play: each race reaches its end screen, and the memory the game holds
// between races stays flat once every level has been raced once. It runs only when
// RACER_SOAK_RACES gives the number of races (`make soak` runs 200 in the sanitizer build), as it
// takes minutes.
#include "app/GameApp.h"
#include "app/HeadlessRace.h"
#include "data/GameLevelData.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RACER_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RACER_SOAK_ASAN 1
#endif

#ifdef RACER_SOAK_ASAN
// The address sanitizer's own count of live heap bytes (its allocator replaces malloc's).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on its heap now.
size_t HeapInUse() {
#ifdef RACER_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(Soak, ManySeededRacesOverEveryLevelEndAndKeepMemoryFlat) {
    const char* requested = std::getenv("RACER_SOAK_RACES");
    if (requested == nullptr) {
        GTEST_SKIP() << "set RACER_SOAK_RACES to the number of races (make soak)";
    }
    const int races = std::max(std::atoi(requested), 1);
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("racer-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    GameApp::RegisterScenes();
    ConfigureRaceScene(true);
    const int levels = GameLevelData::Instance().GetDataRow();
    // Every level and an endless run once before the memory is measured.
    const int warmUp = std::min(races, levels + levels / 10 + 1);
    size_t warmUpPeak = 0;
    size_t laterPeak = 0;
    for (int race = 0; race < races; ++race) {
        const int level = race % levels + 1;
        const bool endless = race % 10 == 9;
        PlayerData& player = PlayerData::Instance();
        player.SetSelectedModel(101);
        player.SetSelectedLevel(level);
        player.SetGameMode(endless ? "WuJin" : "Level");
        engine::Random::Seed(static_cast<uint64_t>(race) + 1);
        {
            engine::Engine engine;
            const long long frameCap = 30LL * 60 * 30;
            ASSERT_TRUE(RunRaceToEndScreen(engine, frameCap))
                << "race " << race << ": level " << level << (endless ? " endless" : "");
            const std::string line = HeadlessRaceResult(endless);
            ASSERT_NE(line.find("\"itemsUsed\""), std::string::npos) << line;
        }
        const size_t held = HeapInUse();
        (race < warmUp ? warmUpPeak : laterPeak) = std::max(race < warmUp ? warmUpPeak : laterPeak, held);
    }
    std::filesystem::remove_all(folder);
    if (races > warmUp) {
        // Flat: the later races hold no more than the first round did, give or take a little.
        EXPECT_LE(laterPeak, warmUpPeak + warmUpPeak / 20 + (1u << 20))
            << "held " << warmUpPeak << " bytes after the first round, up to " << laterPeak << " after " << races
            << " races";
    }
    RecordProperty("HeapAfterFirstRound", std::to_string(warmUpPeak));
    RecordProperty("HeapPeakLater", std::to_string(laterPeak));
    std::printf("heap held between races: %zu bytes after the first %d races, at most %zu after %d\n", warmUpPeak,
                warmUp, laterPeak, races);
}

}  // namespace
