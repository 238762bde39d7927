// Launcher: turns the parsed options into a running game: data folder, seed, preferences,
// assets, scenes, the platform and the frame loop.
#pragma once

#include "app/cli/LaunchOptions.h"

namespace app {

class Launcher {
public:
    // Runs the game until it quits; returns the process exit code.
    static int Run(const LaunchOptions& options, const char* argv0);
};

}  // namespace app
