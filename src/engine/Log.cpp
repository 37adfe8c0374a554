/*
 * Sends each line to the sink if one is set, otherwise to standard error when logging is on. All
 * LogCapture objects share one sink, which stores a line only in the newest living capture.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool g_enabled = false;
Log::Sink g_sink;
std::vector<LogCapture*> g_captures;
}  // namespace

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
bool Log::HasSink() { return static_cast<bool>(g_sink); }

void Log::Write(std::string_view line) {
    if (g_sink) {
        g_sink(line);
        return;
    }
    if (g_enabled) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

LogCapture::LogCapture() {
    g_captures.push_back(this);
    Log::SetSink([](std::string_view line) {
        if (!g_captures.empty()) {
            g_captures.back()->lines_.emplace_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    std::erase(g_captures, this);
    // While other captures live the sink stays, and the newest of them receives the lines.
    if (g_captures.empty()) {
        Log::SetSink({});
    }
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
