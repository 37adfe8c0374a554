// Read-only shipped resources, found by a path relative to the assets folder without extension:
// "Data/LevelData" finds assets/Data/LevelData.csv, .json or .txt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The whole text of the resource, or nothing when no file of that name exists.
    static std::optional<std::string> LoadText(std::string_view name);
    // The file the name resolves to, or nothing.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
};

}  // namespace engine
