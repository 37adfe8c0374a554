// A private data folder for a fuzz run, with the shipped assets as resources and the log off.
#pragma once

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

#include <unistd.h>

#include <filesystem>
#include <string>

class FuzzDataFolder {
public:
    static const std::filesystem::path& Path() {
        static const std::filesystem::path folder = [] {
            auto path = std::filesystem::temp_directory_path() / ("racer-fuzz-" + std::to_string(::getpid()));
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
            engine::DataFolder::Set(path);
            engine::Resources::SetRoot(RACER_ASSETS_DIR);
            engine::Log::SetEnabled(false);
            engine::Settings::Reload();
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                                ("racer-fuzz-" + std::to_string(::getpid())),
                                            ignored);
            });
            return path;
        }();
        return folder;
    }

    // Removes every file of the previous input, keeping the settings (and so the device key).
    static void Clear() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(Path(), ignored)) {
            if (entry.path().filename() != engine::Settings::kFileName) {
                std::filesystem::remove(entry.path(), ignored);
            }
        }
    }
};
