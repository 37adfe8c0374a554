/*
 * Reads and writes whole files as raw bytes and reports failure through the return value.
 * WriteTextAtomic sends its text through WriteAll, and only a file that was fully written and
 * synced gets as far as the rename. SyncFolder runs last to make the rename itself durable; its
 * outcome does not change the result.
 */
#include "engine/FileSystem.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than offered: with 10 left and 4 taken, data moves on by 4
        // and the next round offers 6. A call interrupted by a signal is simply repeated.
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

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<std::string> FileSystem::ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit on buffer, not on in, so it yields an empty string rather
    // than nullopt.
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(buffer).str();
}

bool FileSystem::WriteTextAtomic(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Info("Could not write {}: {}", temporary.string(), std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close may overwrite errno, so the cause is saved for the log line below.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        Log::Info("Could not write {}: {}", temporary.string(), std::strerror(savedErrno));
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Info("Could not replace {}: {}", path.string(), std::strerror(errno));
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine
