// LaunchOptions: the game's command-line options and their parsing. Add an option by adding
// a field and registering it in Register.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/cli/OptionParser.h"

namespace app {

struct LaunchOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string dataDir;  // empty: the platform's per-user folder
    std::optional<std::uint64_t> seed;
    std::int64_t frames = -1;  // run until quit
    std::string screenshot;
    bool poorBot = false;      // the bot taps carelessly (developer: the losing road)
    bool mixedBot = false;     // soaks: some levels poor, the language switched now and then
    int autoplay = 0;          // levels for the bot to play; 0: a person plays
    std::string assetsDir;     // empty: found next to the executable or in the source tree
    bool stressSaves = false;  // developer: save the record files on every frame
    bool noLogo = false;       // developer: the logo lasts one frame (start-time measuring)
    std::string demo;          // a developer demo scene to open instead of the game ("widgets")
    std::string show;  // developer: an effect to put on screen (reward, message, coins, shop)
    bool developerTools = false;  // developer: the picture record's and gold's cheat buttons
    // Sound and vibration.
    std::string captureAudio;   // write what the mixer plays to this WAV file
    int vibratorApi = 0;        // developer: simulated vibrator's API level; 0 default, -1 none
    bool logVibration = false;  // developer: log each vibration request
    // The simulated store review: the error its request (or, after "launch:", its launch)
    // answers with, by code name; empty: it works.
    std::string reviewFail;
    // Device emulation.
    int windowWidth = 540;
    int windowHeight = 960;
    int safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
    std::string language;  // a language id ("en", "ar", "jp"); empty: the system's
    // The simulated ads network.
    double adsFill = 1.0;     // share of ad loads that get an ad
    double adsLatency = 0.8;  // seconds to answer a load
    bool adsOffline = false;  // the device has no network: nothing loads
    bool adsInstant = false;  // ads answer and play to their end on the next frame
    std::string showAd;       // developer: a full-screen test ad to open over the menu
    // Measuring.
    std::string frameStats;         // developer: per-frame costs to this CSV file
    std::string memoryStats;        // developer: memory figures once a second to this CSV file
    int startLevel = 0;             // developer: the bot's first level; 0: the saved one
    std::string renderer = "auto";  // auto, gpu or software
    bool redrawFull = false;        // every frame drawn whole (no retained picture)

    void Register(OptionParser& parser);
};

}  // namespace app
