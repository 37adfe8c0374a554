// Runs the game binary as a child process and collects its exit code and output, so whole-game
// tests see exactly what a person at the command line sees.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace e2e {

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// `environment` goes in front of the command, as in "NAME=value".
inline ProcessResult RunRacer(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " + std::string(RACER_BINARY) + " " + arguments + " 2>&1";
    ProcessResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A run that opens the window. The GL driver keeps its own allocations past exit and is unloaded
// before the leak checker of a sanitizer build can name them, so such a child is not leak-checked;
// the game's side of a windowed race is, in-process, by the race-on-screen tests.
inline ProcessResult RunWindowedRacer(const std::string& arguments) {
    return RunRacer(arguments, "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
}

}  // namespace e2e
