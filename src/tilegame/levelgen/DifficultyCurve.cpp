// The curve's numbers. Three kinds never fill a tray of seven (at most two of each wait), so
// the first levels, which use three, cannot be lost.
#include "tilegame/levelgen/DifficultyCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tripletile {

double DifficultyCurve::Effort(int position, int levelCount) {
    static constexpr std::array<double, 10> Tooth = {0.85, 0.9,  1.0, 1.05, 0.7,
                                                     0.95, 1.05, 1.1, 1.2,  0.6};
    const double along =
        levelCount <= 1 ? 0.0 : static_cast<double>(position) / static_cast<double>(levelCount - 1);
    // A quicker climb early on: most players meet only the first few dozen levels.
    const double effort = (0.03 + 0.97 * std::pow(std::clamp(along, 0.0, 1.0), 0.75)) *
                          Tooth[static_cast<std::size_t>(position % 10)];
    return std::clamp(effort, 0.0, 1.0);
}

int DifficultyCurve::FloorPercent(int position) {
    if (position < 10) return 99;
    if (position < 40) return 95;
    return 90;
}

LevelPlan DifficultyCurve::Plan(int position, int levelCount, std::mt19937_64& generator) {
    const double effort = Effort(position, levelCount);
    LevelPlan plan;
    plan.targetTiles = 3 * static_cast<int>(std::lround((18.0 + effort * 132.0) / 3.0));
    plan.kinds = position < 6 ? 3 : 3 + static_cast<int>(std::lround(effort * 11.0));
    const int upper = static_cast<int>(std::lround(1.0 + effort * 4.4));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < upper; ++i) {
        // Deep cover (tiles hidden under others) grows with the effort.
        const double roll = unit(generator);
        if (roll < effort * 0.3) {
            plan.upperLayers.push_back(LayerStyle::Stack);
        } else if (roll < effort * 0.6) {
            plan.upperLayers.push_back(LayerStyle::StackInner);
        } else {
            static constexpr std::array<LayerStyle, 4> Open = {
                LayerStyle::Offset, LayerStyle::Pyramid, LayerStyle::Offset, LayerStyle::Shift};
            plan.upperLayers.push_back(
                Open[std::uniform_int_distribution<std::size_t>(0, Open.size() - 1)(generator)]);
        }
    }
    return plan;
}

}  // namespace tripletile
