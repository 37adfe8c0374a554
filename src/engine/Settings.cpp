/*
 * Keeps typed settings in memory and mirrors them in one JSON file. Reads and writes go through
 * Values, which loads the file on first use or after its path has changed. Each setter changes the
 * map and then has Store write the whole file again.
 */
#include "engine/Settings.h"

#include "engine/DataFolder.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

// No value means not loaded yet, which differs from a loaded but empty map.
std::optional<std::map<std::string, std::variant<int, float, std::string>, std::less<>>> g_values;

std::filesystem::path g_loadedFrom;

std::filesystem::path SettingsPath() { return DataFolder::File(Settings::kFileName); }

}  // namespace

std::map<std::string, Settings::Value, std::less<>>& Settings::Values() {
    // Moving to another data folder (tests, --data-dir) reads that folder's settings.
    if (g_values && g_loadedFrom == SettingsPath()) {
        return *g_values;
    }
    // Path and empty map are set before reading, so a missing file counts as loaded and is not
    // looked for on every access.
    g_loadedFrom = SettingsPath();
    g_values.emplace();
    const auto text = FileSystem::ReadText(SettingsPath());
    if (!text) {
        return *g_values;
    }
    try {
        const auto document = nlohmann::json::parse(*text);
        const auto ints = document.value("ints", nlohmann::json::object());
        const auto floats = document.value("floats", nlohmann::json::object());
        const auto strings = document.value("strings", nlohmann::json::object());
        // A key present in several sections ends up with the last one read: floats override ints,
        // and strings override both.
        for (const auto& [key, entry] : ints.items()) {
            (*g_values)[key] = entry.get<int>();
        }
        for (const auto& [key, entry] : floats.items()) {
            (*g_values)[key] = entry.get<float>();
        }
        for (const auto& [key, entry] : strings.items()) {
            (*g_values)[key] = entry.get<std::string>();
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Info("Settings file {} is damaged ({}); starting with default settings",
                  SettingsPath().string(), error.what());
        // Drops the entries read before the error too, so a damaged file does not give a partial
        // set.
        g_values->clear();
    }
    return *g_values;
}

// The sections carry the type, so that Values restores a whole-numbered float as a float and not
// as an int.
void Settings::Store() {
    nlohmann::json document = {{"ints", nlohmann::json::object()},
                               {"floats", nlohmann::json::object()},
                               {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : Values()) {
        if (const int* i = std::get_if<int>(&value)) {
            document["ints"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            document["floats"][key] = *f;
        } else {
            // Only the string alternative is left here, so std::get finds the type it asks for.
            document["strings"][key] = std::get<std::string>(value);
        }
    }
    FileSystem::WriteTextAtomic(SettingsPath(), document.dump(1));
}

// Types are not converted: after SetFloat("x", 1.0f), GetInt("x", 5) returns 5.
int Settings::GetInt(std::string_view key, int fallback) {
    auto& values = Values();
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    auto& values = Values();
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    auto& values = Values();
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::string(fallback);
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(fallback);
}

bool Settings::HasKey(std::string_view key) { return Values().contains(key); }

// Replaces a value of another type too, so a key holds one type at a time.
void Settings::SetInt(std::string_view key, int value) {
    Values().insert_or_assign(std::string(key), value);
    Store();
}

void Settings::SetFloat(std::string_view key, float value) {
    Values().insert_or_assign(std::string(key), value);
    Store();
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Values().insert_or_assign(std::string(key), std::string(value));
    Store();
}

void Settings::DeleteKey(std::string_view key) {
    auto& values = Values();
    const auto found = values.find(key);
    // An absent key causes no file write.
    if (found != values.end()) {
        values.erase(found);
        Store();
    }
}

// The next access reads the file again. References obtained from Values are invalid after this.
void Settings::Reload() { g_values.reset(); }

}  // namespace engine
