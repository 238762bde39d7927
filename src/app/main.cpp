// Entry point of the game. A placeholder until the engine's frame loop lands.
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::printf("usage: tripletile [--help] [--version] [--headless] [--frames N]\n");
            return 0;
        }
        if (arg == "--version") {
            std::printf("tripletile %s\n", TT_VERSION);
            return 0;
        }
        if (arg == "--headless") continue;
        if ((arg == "--frames" || arg == "--data-dir") && i + 1 < argc) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "tripletile: unknown option '%s'\n", arg.c_str());
        return 2;
    }
    return 0;
}
