// Entry point of the game: parses the command line and hands over to the launcher.
#include <cstdio>

#include "app/cli/LaunchOptions.h"
#include "app/cli/OptionParser.h"
#include "app/launch/Launcher.h"

int main(int argc, char** argv) {
    app::LaunchOptions options;
    app::OptionParser parser("tripletile");
    options.Register(parser);
    if (!parser.Parse(argc, argv)) {
        std::fprintf(stderr, "tripletile: %s\n\n%s", parser.Error().c_str(),
                     parser.Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", parser.Usage().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("tripletile %s\n", TT_VERSION);
        return 0;
    }
    return app::Launcher::Run(options, argc > 0 ? argv[0] : nullptr);
}
