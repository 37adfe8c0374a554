/*
 * Parses the command line, then either leaves with its exit code or runs the game.
 */
#include "app/GameApp.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        return *parsed.exitCode;
    }
    return GameApp::Run(parsed.options);
}
