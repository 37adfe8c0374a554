// File helpers the game's saving relies on. WriteTextAtomic never leaves a torn file: it writes a
// temporary file in the same folder, syncs it, renames it over the target and syncs the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileSystem {
public:
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // Returns false (and logs why) when the file could not be written; the old file is then intact.
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
};

}  // namespace engine
