// The writable data folder of the game: where the save document, the settings and the developer's
// local tables live. Set from --data-dir on desktop, else a per-user folder.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
public:
    static void Set(std::filesystem::path folder);
    // The folder, created on first use.
    static const std::filesystem::path& Path();
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
};

}  // namespace engine
