// The game's writable files: where the data folder is, and whole-file reads and writes inside it.
// File names are relative to RootPath.
//
// createORwriteFile never leaves a torn file: it writes a temporary file beside the target, syncs
// it, renames it over the target and syncs the folder, so a crash or a power cut at any moment
// leaves either the old file or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class FileTool {
public:
    // The writable data folder (engine::DataFolder: --data-dir, else the per-user folder), ending
    // with "/".
    static std::string RootPath();
    static std::filesystem::path FullPath(std::string_view fileName);

    static bool IsFileExists(std::string_view fileName);
    // The file's first line (without its line end) when onlyreadline, else its whole content;
    // nothing when the file cannot be read.
    static std::optional<std::string> ReadFile(std::string_view fileName, bool onlyreadline);
    // Replaces the file by exactly info followed by one line feed. False (and a log line) when it
    // could not be written; the old file is then untouched.
    static bool createORwriteFile(std::string_view fileName, std::string_view info);
    // Replaces the file by exactly text.
    static bool WriteWholeFile(std::string_view fileName, std::string_view text);

    // Renames fileName to newName, replacing newName.
    static bool MoveFile(std::string_view fileName, std::string_view newName);
    static void DeleteFile(std::string_view fileName);

    // Test hook: while set, writes stop after the temporary file is written and synced, before the
    // rename, and report failure: what a crash at that moment would leave on disk.
    static void SimulateCrashBeforeRename(bool crash);
};
