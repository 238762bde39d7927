// The generation loop.
#include "tilegame/levelgen/LevelSetGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>

#include "tilegame/levelgen/DifficultyCurve.h"
#include "tilegame/levelgen/ShapeLibrary.h"

namespace tripletile {
namespace {

// The figure whose build comes nearest the plan, skipping the ones used lately.
const Shape& ChooseShape(const LevelPlan& plan, const std::deque<std::string>& recent,
                         std::mt19937_64& generator) {
    const Shape* best = nullptr;
    double bestScore = 0;
    std::uniform_real_distribution<double> jitter(0.0, 4.0);
    for (const Shape& shape : ShapeLibrary::All()) {
        const BuiltLevel built = LevelBuilder::Build(shape, plan);
        double score = std::abs(static_cast<int>(built.tiles.size()) - plan.targetTiles);
        // The figure's own layer is not in the plan, hence the - 1. A missing layer weighs as much
        // as three missing tiles.
        score += 3.0 * std::abs(built.layers - 1 - static_cast<int>(plan.upperLayers.size()));
        // A penalty and not a ban, so a figure is still found when all were used lately.
        if (std::find(recent.begin(), recent.end(), shape.name) != recent.end()) score += 1000;
        score += jitter(generator);
        if (best == nullptr || score < bestScore) {
            best = &shape;
            bestScore = score;
        }
    }
    // Needs at least one figure in the library.
    return *best;
}

}  // namespace

// Multiplying out avoids a division, so zero dealings pass. Position 20 with margin 2 asks for 97
// percent: 194 wins of 200. Position 0 would ask for 101 and is capped at 100.
bool LevelSetGenerator::MeetsFloor(const WinRate& rate, int position, int marginPercent) {
    const int floor = std::min(100, DifficultyCurve::FloorPercent(position) + marginPercent);
    return rate.wins * 100 >= floor * rate.dealings;
}

// One generator serves plans and figure choice in turn, so an added or moved draw changes the
// levels after it.
std::vector<GeneratedLevel> LevelSetGenerator::Generate(const LevelSetOptions& options) {
    std::mt19937_64 generator(options.seed);
    std::vector<GeneratedLevel> levels;
    std::deque<std::string> recent;
    WinRateOptions quick = options.rate;
    quick.dealings = std::min(options.quickDealings, options.rate.dealings);
    for (int position = 0; position < options.count; ++position) {
        LevelPlan plan = DifficultyCurve::Plan(position, options.count, generator);
        const Shape& shape = ChooseShape(plan, recent, generator);
        plan.shape = shape.name;
        GeneratedLevel result;
        for (;;) {
            result.shape = shape.name;
            result.level = LevelBuilder::Build(shape, plan);
            // Takes over the clamped count. Otherwise lowering a plan of 14 kinds to 13 would
            // rebuild the same level when only 10 fit.
            plan.kinds = result.level.kinds;
            const BoardLayout layout(result.level.tiles);
            const WinRate quickRate = EstimateWinRate(layout, result.level.kinds, quick);
            // A single loss in the short run rejects the level before the longer estimate is paid
            // for.
            if (quickRate.wins == quickRate.dealings) {
                result.rate = EstimateWinRate(layout, result.level.kinds, options.rate);
                if (MeetsFloor(result.rate, position, options.marginPercent)) break;
            }
            // Easier: fewer kinds first (three can never lose), then fewer layers.
            if (plan.kinds > 3) {
                // Each retry drops a kind or a layer and keeps the figure, so the loop ends.
                --plan.kinds;
            } else if (!plan.upperLayers.empty()) {
                plan.upperLayers.pop_back();
            } else {
                // Nothing is left to ease: the level is kept with its measured rate, even below
                // the floor.
                result.rate = EstimateWinRate(layout, result.level.kinds, options.rate);
                break;
            }
        }
        recent.push_back(shape.name);
        if (recent.size() > 8) recent.pop_front();
        // Must come before the move below, which empties the result.
        if (options.progress) options.progress(position, result);
        levels.push_back(std::move(result));
    }
    return levels;
}

}  // namespace tripletile
