/*
 * Finds a resource file under the root folder by name and reads its text. LoadText goes through
 * Resolve, which tries the extensions in a fixed order below the root given to SetRoot or the
 * default one.
 */
#include "engine/Resources.h"

#include "engine/FileSystem.h"

#include <array>

namespace engine {
namespace {
std::filesystem::path g_root = "assets";
}

void Resources::SetRoot(std::filesystem::path root) { g_root = std::move(root); }
const std::filesystem::path& Resources::Root() { return g_root; }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    // Order decides: with both x.csv and x.json present, x.csv wins. The empty entry comes last
    // and lets a name bring its own extension.
    static constexpr std::array<std::string_view, 4> kExtensions = {".csv", ".json", ".txt", ""};
    std::error_code error;
    for (const auto extension : kExtensions) {
        std::filesystem::path candidate = g_root / (std::string(name) + std::string(extension));
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto path = Resolve(name);
    if (!path) {
        return std::nullopt;
    }
    return FileSystem::ReadText(*path);
}

}  // namespace engine
