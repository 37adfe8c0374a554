// A fresh writable data folder per test, with the shipped assets as resources and nothing of the
// save path (settings, offset, documents) carried over from the previous test.
#pragma once

#include "data/DesCode.h"
#include "data/FileTool.h"
#include "data/PayJsonData.h"
#include "data/PlayerData.h"
#include "data/TurnplateJsonData.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class SaveTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("racer-save-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        Restart();
    }

    void TearDown() override {
        FileTool::SimulateCrashBeforeRename(false);
        PlayerData::ResetInstance();
        PayJsonData::ResetInstance();
        TurnplateJsonData::ResetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // What the next start of the game sees: the files on disk and nothing in memory.
    static void Restart() {
        engine::Settings::Reload();
        DesCode::ForgetOffset();
        PlayerData::ResetInstance();
        PayJsonData::ResetInstance();
        TurnplateJsonData::ResetInstance();
    }

    std::filesystem::path File(const std::string& name) const { return folder_ / name; }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }

    std::filesystem::path folder_;
};
