// A temporary assets folder for table tests: write CSV resources into it, point the resources at
// it, and get everything back as it was when the test ends.
#pragma once

#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                (std::string("racer-tables-") + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                 "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Data");
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_);
    }

    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    // Writes rows as a table with CR LF after every line; name is relative to the assets folder
    // without extension, for example "Data/LevelData".
    void WriteTable(std::string_view name, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) {
            text += line + "\r\n";
        }
        WriteRaw(name, text);
    }

    void WriteRaw(std::string_view name, std::string_view text) {
        const std::filesystem::path path = root_ / (std::string(name) + ".csv");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};
