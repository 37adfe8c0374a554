// Persistent key-value settings (ints, floats, texts) kept in one file in the data folder. Every
// change is written at once, atomically, so a setting survives a crash right after it is set.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Forgets what was read so the next access reads the file in the current data folder again.
    static void Reload();

private:
    using Value = std::variant<int, float, std::string>;
    static std::map<std::string, Value, std::less<>>& Values();
    static void Store();
};

}  // namespace engine
