/*
 * Reads, replaces, renames and deletes whole files in the data folder. Both writers end in
 * WriteAtomic, which fills a temporary file, syncs it and only then renames it over the target, so
 * that order must hold. Write and rename errors are logged and returned as false; a file that
 * cannot be read gives nothing.
 */
#include "data/FileTool.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kDataPathSetting = "DataPath";
bool g_crashBeforeRename = false;

// A single write may take only part of the text: if it accepts 4 of 10 bytes, the next pass starts
// at byte 4 with 6 left. A call interrupted by a signal is repeated, not counted as a failure.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A rename is a change to the folder, so the folder itself needs a sync to make it survive a power
// cut. Errors are ignored, because the file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    // Placed beside the target because rename cannot cross file systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Info("Could not write {}: {}. Check that the data folder is writable and not full.",
                          temporary.string(), std::strerror(errno));
        return false;
    }
    // Syncing before the rename matters: otherwise the new name could reach the disk ahead of its
    // content.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Closing the file may overwrite errno, and the message below needs the value from the failed
    // write or sync.
    const int savedErrno = errno;
    ::close(fd);
    std::error_code ignored;
    if (!written) {
        engine::Log::Info("Could not write {}: {}. Check that the data folder is writable and not full.",
                          temporary.string(), std::strerror(savedErrno));
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    // Leaves the temporary file behind; the next write to the same path truncates it.
    if (g_crashBeforeRename) {
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        engine::Log::Info("Could not replace {}: {}", path.string(), std::strerror(errno));
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace

std::string FileTool::RootPath() {
    std::string root = engine::DataFolder::Path().string();
    if (root.empty()) {
        engine::Log::Info("Application.persistentDataPath Is Null.");
        root = engine::Settings::GetString(kDataPathSetting);
    }
#if defined(__ANDROID__)
    // A phone may later fail to report its folder; the one it reported first is remembered.
    else if (engine::Settings::GetString(kDataPathSetting).empty()) {
        engine::Settings::SetString(kDataPathSetting, root);
    }
#endif
    if (root.empty() || root.back() != '/') {
        root += '/';
    }
    return root;
}

std::filesystem::path FileTool::FullPath(std::string_view fileName) { return engine::DataFolder::File(std::string(fileName)); }

bool FileTool::IsFileExists(std::string_view fileName) {
    // The error_code overload turns a failed lookup into false instead of an exception; a folder
    // also gives false.
    std::error_code error;
    return std::filesystem::is_regular_file(FullPath(fileName), error);
}

std::optional<std::string> FileTool::ReadFile(std::string_view fileName, bool onlyreadline) {
    std::ifstream in(FullPath(fileName), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    if (onlyreadline) {
        std::getline(in, text);
        // Only bad() counts as an error: getline on an empty file sets the fail bit, yet the
        // answer is then empty text.
        if (in.bad()) {
            return std::nullopt;
        }
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        return text;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(buffer).str();
}

bool FileTool::createORwriteFile(std::string_view fileName, std::string_view info) {
    std::string text;
    text.reserve(info.size() + 1);
    text.append(info);
    text += '\n';
    return WriteAtomic(FullPath(fileName), text);
}

bool FileTool::WriteWholeFile(std::string_view fileName, std::string_view text) {
    return WriteAtomic(FullPath(fileName), text);
}

bool FileTool::MoveFile(std::string_view fileName, std::string_view newName) {
    const std::filesystem::path source = FullPath(fileName);
    const std::filesystem::path target = FullPath(newName);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        engine::Log::Info("Could not rename {} to {}: {}", source.string(), target.string(), std::strerror(errno));
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

void FileTool::DeleteFile(std::string_view fileName) {
    std::error_code ignored;
    // Deleting a file that does not exist counts as done, and other errors are dropped too.
    std::filesystem::remove(FullPath(fileName), ignored);
}

void FileTool::SimulateCrashBeforeRename(bool crash) { g_crashBeforeRename = crash; }
