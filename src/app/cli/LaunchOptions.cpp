#include "app/cli/LaunchOptions.h"

namespace app {

void LaunchOptions::Register(OptionParser& parser) {
    parser.AddFlag("--help", "show this help and exit", [this] { help = true; });
    parser.AddFlag("--version", "show the version and exit", [this] { version = true; });
    parser.AddValue("--data-dir", "DIR", "where saves and preferences live",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        dataDir = v;
                        return "";
                    });
    parser.AddFlag("--headless", "no window and no audio; 1/60 s virtual frames",
                   [this] { headless = true; });
    parser.AddValue("--seed", "N", "fixed random seed",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseInteger(v);
                        if (!n || *n < 0) return "expected a whole number >= 0";
                        seed = static_cast<std::uint64_t>(*n);
                        return "";
                    });
    parser.AddValue("--frames", "N", "run N frames, then quit cleanly",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseInteger(v);
                        if (!n || *n <= 0) return "expected a whole number > 0";
                        frames = *n;
                        return "";
                    });
    parser.AddValue("--screenshot", "FILE", "write a PNG of the last frame on quit",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        screenshot = v;
                        return "";
                    });
    parser.AddFlag("--stress-saves", "developer: save the record files on every frame",
                   [this] { stressSaves = true; });
    parser.AddValue("--assets", "DIR", "read the game's assets from DIR",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        assetsDir = v;
                        return "";
                    });
}

}  // namespace app
