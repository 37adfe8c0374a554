/*
 * Picks the folder for the game's data and creates it on first request. Set and Path share the two
 * globals, which have no locking.
 */
#include "engine/DataFolder.h"

#include "engine/Log.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::filesystem::path DefaultFolder() {
    // A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/racer.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "racer";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "racer";
    }
    return std::filesystem::current_path() / "racer-data";
}

std::filesystem::path g_folder;
bool g_created = false;

}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
    g_folder = std::move(folder);
    // Makes the next Path() create the new folder. Setting an empty path brings back the default.
    g_created = false;
}

const std::filesystem::path& DataFolder::Path() {
    if (g_folder.empty()) {
        g_folder = DefaultFolder();
    }
    if (!g_created) {
        // The error_code overload reports failure without throwing.
        std::error_code error;
        std::filesystem::create_directories(g_folder, error);
        if (error) {
            Log::Info("Could not create the data folder {}: {}", g_folder.string(), error.message());
        }
        // Set even after a failure, so creation is tried and logged once per Set.
        g_created = true;
    }
    return g_folder;
}

}  // namespace engine
