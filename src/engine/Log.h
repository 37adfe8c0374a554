// The game's log: plain text lines, switched on for development runs (--log) and off on devices.
// Tests can install a sink to read what was written.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces where lines go (standard error by default). A sink sees every line, even when the
    // log is switched off, so tests can check messages without printing them. Pass {} to reset.
    static void SetSink(Sink sink);

    static void Write(std::string_view line);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled() || HasSink()) {
            Write(fmt::format(format, std::forward<Args>(args)...));
        }
    }

private:
    static bool HasSink();
};

// Collects log lines for the lifetime of the object; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
