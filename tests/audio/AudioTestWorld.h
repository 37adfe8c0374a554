// A headless audio toolkit driven by a running engine, with a fresh save document in a folder of
// its own, so each test starts with the shipped defaults (sound and music on, volumes 1).
#pragma once

#include "audio/AudioManger.h"
#include "data/DesCode.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class AudioTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("racer-audio-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        engine::Settings::Reload();
        DesCode::ForgetOffset();
        PlayerData::ResetInstance();
        // Loaded now, so its first-start log lines do not mix with what a test captures.
        PlayerData::Instance();
        engine_.AddSystem(audio_);
    }

    void TearDown() override {
        PlayerData::ResetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    AudioManger& Manager() { return AudioManger::Instance(); }
    engine::AudioSystem& Audio() { return audio_; }

    void Frame(float seconds = 0.1f) { engine_.Tick(seconds); }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    // The ids of the copies that action started.
    template <typename Action>
    std::vector<std::string> Started(Action action) {
        std::set<int> before;
        for (const engine::AudioVoice& voice : audio_.PlayingVoices()) {
            before.insert(voice.handle);
        }
        action();
        std::vector<std::string> started;
        for (const engine::AudioVoice& voice : audio_.PlayingVoices()) {
            if (!before.contains(voice.handle)) {
                started.push_back(voice.id);
            }
        }
        return started;
    }

    // One small coin per frame, frames secondsApart long; the chime id each coin started.
    std::vector<std::string> Coins(int count, float secondsApart) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            Frame(secondsApart);
            const auto started = Started([&] { Manager().PlaySound(AudioManger::SoundName::Get); });
            ids.push_back(started.size() == 1 ? started.front() : "(" + std::to_string(started.size()) + " sounds)");
        }
        return ids;
    }

    std::filesystem::path folder_;
    // Declared before the engine, so it outlives its registration.
    engine::AudioSystem audio_{engine::AudioMode::Headless};
    engine::Engine engine_;
};
