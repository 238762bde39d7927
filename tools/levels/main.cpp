// tripletile-levels: `check` loads a level list and order text and reports, per order
// position, the tiles, layers, kinds and the win rates; it fails on a broken record or a
// level under its floor. `generate` writes a new level set along the difficulty curve.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LevelFiles.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "tilegame/levelgen/DifficultyCurve.h"
#include "tilegame/levelgen/LevelAudit.h"
#include "tilegame/levelgen/LevelRecord.h"
#include "tilegame/levelgen/LevelSetGenerator.h"
#include "tilegame/solver/BoardLayout.h"
#include "tilegame/solver/WinRate.h"

namespace {

using levels_tool::LevelFiles;

// Command-line front end that either checks a level list and its order or generates new ones. The
// main function answers a request for help first, then parses the arguments into one Options value
// and hands it to the chosen command. Checking loads the data through LevelFiles, audits the
// records one by one, then walks the order and rates the sound levels, counting failures on the
// way. Generating builds a set and writes the list and order files. The exit code is 0 for
// success, 1 for a failed check, and 2 for bad arguments or files that cannot be written.
struct Options {
    std::string command;
    std::filesystem::path config = std::filesystem::path(TT_SOURCE_ASSETS) / "config/game.json";
    std::filesystem::path levels = std::filesystem::path(TT_SOURCE_ASSETS) / "levels/levels.json";
    std::filesystem::path order = std::filesystem::path(TT_SOURCE_ASSETS) / "levels/order.txt";
    // These flags tell a value the user gave from a default. Check passes on a path only when its
    // flag is set, so that the configuration's own files are used otherwise; Generate writes to
    // the paths whether given or default.
    bool levelsGiven = false;
    bool orderGiven = false;
    bool capacityGiven = false;
    tripletile::WinRateOptions rate;
    int count = 210;
    std::uint64_t seed = 2026;
    bool quiet = false;
};

// The caller picks the stream: standard output when help was asked for, standard error after bad
// arguments.
void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: tripletile-levels check [--config FILE] [--levels FILE] [--order FILE]\n"
                 "                               [--dealings N] [--seed N] [--nodes N]\n"
                 "                               [--capacity N] [--quiet]\n"
                 "       tripletile-levels generate [--levels FILE] [--order FILE] [--count N]\n"
                 "                               [--seed N] [--dealings N]\n"
                 "check without files checks the level list and order that the game's\n"
                 "configuration (assets/config/game.json) names, with its tray capacity.\n");
}

// Looks at the whole command line, so help wins even beside arguments that parsing would refuse:
// "check --bogus --help" prints the usage and succeeds.
bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h" || arg == "help") return true;
    }
    return false;
}

// Fills options from left to right, so a repeated option keeps its last value. On false, options
// may be partly filled and must not be used.
bool ParseArgs(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Takes the next argument as the value, moving i past it, and converts it to the target's
        // own type. The target is left alone on failure.
        const auto number = [&](auto& target) {
            if (!hasValue) return false;
            char* end = nullptr;
            const long long v = std::strtoll(argv[++i], &end, 10);
            // strtoll stops at the first character it cannot use, so "12x" fails on the x; "-3"
            // fails on its sign, and 0 passes.
            if (end == nullptr || *end != '\0' || v < 0) return false;
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
            return true;
        };
        bool ok = true;
        if (arg == "--config" && hasValue) {
            options.config = argv[++i];
        } else if (arg == "--levels" && hasValue) {
            options.levels = argv[++i];
            options.levelsGiven = true;
        } else if (arg == "--order" && hasValue) {
            options.order = argv[++i];
            options.orderGiven = true;
        } else if (arg == "--dealings") {
            // Zero gets through the number parser, so options that need at least one test for it
            // themselves.
            ok = number(options.rate.dealings) && options.rate.dealings > 0;
        } else if (arg == "--seed") {
            // One option feeds two fields: Check rates with the seed in rate, while Generate
            // builds its set from the other.
            ok = number(options.rate.seed);
            options.seed = options.rate.seed;
        } else if (arg == "--nodes") {
            ok = number(options.rate.nodeLimit);
        } else if (arg == "--capacity") {
            ok = number(options.rate.trayCapacity) && options.rate.trayCapacity > 0;
            options.capacityGiven = true;
        } else if (arg == "--count") {
            ok = number(options.count) && options.count > 0;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            // Unknown options land here, and so do path options that come last with no value after
            // them.
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "tripletile-levels: bad option %s\n", arg.c_str());
            return false;
        }
    }
    // The command is tested after the options, so a wrong command with a bad option is reported
    // for the option.
    return options.command == "check" || options.command == "generate";
}

int Check(const Options& options) {
    std::string error;
    const auto loaded =
        LevelFiles::Load(options.config, options.levelsGiven ? options.levels.string() : "",
                         options.orderGiven ? options.order.string() : "", error);
    if (!loaded) {
        std::printf("error: %s\nFAILED\n", error.c_str());
        return 1;
    }
    const std::vector<tripletile::LevelModel>* levels = &loaded->levels;
    const std::vector<std::int32_t>* order = &loaded->order;
    tripletile::WinRateOptions rateOptions = options.rate;
    // The tray size given on the command line wins over the one in the configuration.
    if (!options.capacityGiven) rateOptions.trayCapacity = loaded->trayCapacity;
    // An empty list would pass the loops below without a single failure, so it is refused here.
    if (levels->empty()) {
        std::printf("error: the level list holds no levels\nFAILED\n");
        return 1;
    }

    // Counts unsound records, order entries past the list and levels under their floor. Warnings
    // are printed but leave it alone, so they do not change the exit code.
    int failures = 0;
    // Every record must be sound, whether the order plays it or not.
    std::vector<bool> sound(levels->size(), false);
    for (std::size_t i = 0; i < levels->size(); ++i) {
        // The same rules the game refuses a level with at load, and the shipping rules.
        const tripletile::LevelAuditResult audit =
            tripletile::LevelAudit::Check((*levels)[i].l, loaded->spriteCount);
        for (const std::string& e : audit.errors)
            std::printf("level %zu: error: %s\n", i, e.c_str());
        for (const std::string& w : audit.warnings)
            std::printf("level %zu: warning: %s\n", i, w.c_str());
        // Kept by list index, so that the walk through the order can look up the verdict of the
        // level it plays.
        sound[i] = audit.Ok();
        if (!sound[i]) ++failures;
    }
    // The level indices the order names; one that is played at several positions is held once.
    std::set<int> played;
    if (!options.quiet) {
        std::printf("%4s %5s %5s %6s %5s %7s %7s %6s\n", "pos", "level", "tiles", "layers", "kinds",
                    "win%", "greedy%", "floor%");
    }
    // Starts at the highest possible rate, so the first rated level replaces it or equals it.
    double minRate = 1.0;
    int rated = 0;
    for (std::size_t p = 0; p < order->size(); ++p) {
        const int position = static_cast<int>(p);
        const int index = (*order)[p];
        // The last valid index is one less than the size: with 5 levels, index 5 is already past
        // the end. The entry is skipped before it can be used to index the list.
        if (index >= static_cast<int>(levels->size())) {
            std::printf("pos %d: error: level index %d past the %zu levels\n", position, index,
                        levels->size());
            ++failures;
            continue;
        }
        // Noted before the soundness test, so a broken level that the order does play is not also
        // reported as left out.
        played.insert(index);
        // The audit has already counted this level as a failure; skipping it avoids counting it
        // again and keeps a broken layout away from the solver.
        if (!sound[static_cast<std::size_t>(index)]) continue;
        const std::vector<int>& layout = (*levels)[static_cast<std::size_t>(index)].l;
        const tripletile::BoardLayout board(tripletile::LevelRecord::Tiles(layout));
        // The first number of a layout is its kind count, the same value printed in the kinds
        // column.
        const tripletile::WinRate rate = tripletile::EstimateWinRate(board, layout[0], rateOptions);
        // The floor goes by position, not by level, so a level that the order repeats is judged
        // anew at each place.
        const bool ok = tripletile::LevelSetGenerator::MeetsFloor(rate, position);
        ++rated;
        if (!ok) ++failures;
        minRate = std::min(minRate, rate.Rate());
        // Quiet drops only the rows that pass; a level below its floor is still shown.
        if (!options.quiet || !ok) {
            std::printf(
                "%4d %5d %5d %6d %5d %7.1f %7.1f %6d%s", position, index, board.TileCount(),
                board.LayerCount(), layout[0], 100.0 * rate.Rate(), 100.0 * rate.GreedyRate(),
                tripletile::DifficultyCurve::FloorPercent(position), ok ? "\n" : "  BELOW FLOOR\n");
            if (rate.unknown > 0) {
                std::printf("     (%d of %d dealings undecided within the node budget)\n",
                            rate.unknown, rate.dealings);
            }
        }
    }
    // A level outside the order is only a warning, though its record was audited above like the
    // rest.
    for (std::size_t i = 0; i < levels->size(); ++i) {
        if (!played.contains(static_cast<int>(i)))
            std::printf("level %zu: warning: not in the order\n", i);
    }
    // A run that rated nothing has no lowest win rate to show.
    char rateText[64] = "";
    if (rated > 0)
        std::snprintf(rateText, sizeof rateText, ", lowest win rate %.1f%%", 100.0 * minRate);
    std::printf("%zu levels, %zu order positions, tray %d, %d dealings each%s: %s\n",
                levels->size(), order->size(), rateOptions.trayCapacity, rateOptions.dealings,
                rated > 0 ? rateText : ", no level rated", failures == 0 ? "ok" : "FAILED");
    return failures == 0 ? 0 : 1;
}

// Builds the set, turns each level into its layout record and writes both files. Nothing is
// written until the whole set has been generated.
int Generate(const Options& options) {
    tripletile::LevelSetOptions set;
    set.count = options.count;
    // The user's seed steers the generator through this field alone; the copied rating options get
    // a fixed seed below.
    set.seed = options.seed;
    set.rate = options.rate;
    set.rate.seed = 1;  // the checker's default, so the shipped set passes it as generated
    // Progress goes to standard error, which leaves standard output with just the closing summary.
    set.progress = [](int position, const tripletile::GeneratedLevel& g) {
        std::fprintf(stderr,
                     "%3d %-10s tiles %3zu layers %d kinds %2d win %5.1f%% greedy %5.1f%%\n",
                     position, g.shape.c_str(), g.level.tiles.size(), g.level.layers, g.level.kinds,
                     100.0 * g.rate.Rate(), 100.0 * g.rate.GreedyRate());
    };
    const std::vector<tripletile::GeneratedLevel> generated =
        tripletile::LevelSetGenerator::Generate(set);
    std::vector<std::vector<int>> entries;
    std::vector<int> order;
    for (const tripletile::GeneratedLevel& g : generated) {
        // The size before the push is the index the new entry is about to get, so the order comes
        // out as 0, 1, 2 and so on.
        order.push_back(static_cast<int>(entries.size()));
        entries.push_back(tripletile::LevelRecord::ToLayout(g.level.kinds, g.level.tiles));
    }
    // The list is written first, and if that fails the order is not attempted.
    if (!engine::FileIO::WriteAtomic(options.levels, LevelFiles::WriteLevelList(entries)) ||
        !engine::FileIO::WriteAtomic(options.order, LevelFiles::WriteOrder(order))) {
        std::fprintf(stderr, "cannot write the level files\n");
        return 2;
    }
    std::printf("wrote %zu levels to %s and the order to %s\n", entries.size(),
                options.levels.c_str(), options.order.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Help comes before parsing, which would take "--help" for a command and refuse it.
    if (WantsHelp(argc, argv)) {
        Usage(stdout);
        return 0;
    }
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        Usage(stderr);
        return 2;
    }
    // Keeps engine log lines from mixing with the report; Load takes the errors it needs from its
    // own log capture.
    engine::Log::SetConsoleEnabled(false);
    return options.command == "check" ? Check(options) : Generate(options);
}
