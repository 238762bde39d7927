// See PictureGenerator.h.
#include "app/pictures/PictureGenerator.h"

#include <algorithm>
#include <vector>

#include "app/pictures/PaintRandom.h"
#include "app/pictures/PictureThemes.h"

namespace app::pictures {
namespace {

// Turns a picture number into a finished image. The number's place in a shuffled round selects a
// kind from the table; number and kind together seed the random stream that the kind's paint
// function draws from. The veiled form takes the same path at a quarter of the size, then blurs,
// tints and enlarges the result. Images are not kept here, so a repeated call paints again.
struct Kind {
    const char* name;
    void (*paint)(PaintCanvas&, PaintRandom&);
};

const std::vector<Kind>& Kinds() {
    // A kind's number is its position here, and it feeds both the round order and the seed.
    // Adding, removing or moving an entry therefore changes pictures that already exist.
    static const std::vector<Kind> kinds = {{"countryside", PaintCountryside},
                                            {"fruit bowl", PaintFruitBowl},
                                            {"underwater", PaintUnderwater},
                                            {"mountains", PaintMountains},
                                            {"flower vase", PaintFlowerVase},
                                            {"seaside", PaintSeaside},
                                            {"space", PaintSpace},
                                            {"desert", PaintDesert},
                                            {"meadow", PaintMeadow},
                                            {"winter", PaintWinter},
                                            {"night forest", PaintNightForest},
                                            {"autumn", PaintAutumn},
                                            {"balloons", PaintBalloons},
                                            {"city at dusk", PaintCityDusk}};
    return kinds;
}

// The order of kinds within one round of KindCount() pictures: shuffled per round, and never
// the same kind twice in a row across the seam of two rounds.
std::vector<int> RoundOrder(int round) {
    int n = PictureGenerator::KindCount();
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    if (round == 0) return order;  // the first levels show one of every kind, as listed
    // Seeding from the round number alone makes the order the same whenever it is worked out.
    PaintRandom rng(0x5EED0000u + static_cast<unsigned>(round));
    // Fisher-Yates shuffle: from the end down, each place swaps with a random one at or below it.
    for (int i = n - 1; i > 0; --i) std::swap(order[i], order[rng.Below(i + 1)]);
    // The previous round's last kind is known only after its own seam swap, so this recurses down
    // to round 0 and costs more for later rounds.
    std::vector<int> previous = RoundOrder(round - 1);
    // Kinds within a round are distinct, so the old back cannot equal the kind just removed from
    // the front.
    if (order.front() == previous.back()) std::swap(order.front(), order.back());
    return order;
}

}  // namespace

int PictureGenerator::KindCount() {
    return static_cast<int>(Kinds().size());
}

int PictureGenerator::KindOf(int number) {
    // Numbers below 1 count as picture 1. With 14 kinds, number 14 is round 0, place 13, and
    // number 15 is round 1, place 0.
    int index = std::max(0, number - 1);
    return RoundOrder(index / KindCount())[index % KindCount()];
}

std::string PictureGenerator::KindName(int kind) {
    return kind >= 0 && kind < KindCount() ? Kinds()[kind].name : "";
}

engine::Image PictureGenerator::Generate(int number, int size) const {
    int kind = KindOf(number);
    PaintCanvas canvas(size, _emoji);
    // The size is left out of the seed, so a picture starts from the same stream at whatever size
    // it is painted.
    PaintRandom rng(static_cast<std::uint64_t>(number) * 7919u + static_cast<std::uint64_t>(kind));
    Kinds()[kind].paint(canvas, rng);
    canvas.Finish(static_cast<std::uint32_t>(number * 2654435761u), 0.035f, 0.35f);
    return canvas.ToImage();
}

engine::Image PictureGenerator::GenerateVeiled(int number, int size) const {
    // Painted small and blurred: cheap, and no detail survives to spoil the reward.
    int small = std::max(8, size / 4);
    engine::Image image = Generate(number, small);
    std::uint8_t* d = image.Data();
    // For a size of 256, small is 64 and the radius 2, a window of 5 pixels.
    int radius = std::max(1, small / 24);
    // Three box blurs in a row come close to a Gaussian, and handling the axes one at a time keeps
    // the window a line instead of a square.
    for (int pass = 0; pass < 3; ++pass) {
        for (int axis = 0; axis < 2; ++axis) {
            // The sums read the state before this axis pass; reading from d would mix in pixels
            // already blurred.
            engine::Image copy = image;
            const std::uint8_t* s = copy.Data();
            for (int y = 0; y < small; ++y) {
                for (int x = 0; x < small; ++x) {
                    int sum[3] = {0, 0, 0}, n = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        // Clamping repeats the edge pixel, so n is the full window width at the
                        // borders too.
                        int sx = axis == 0 ? std::clamp(x + k, 0, small - 1) : x;
                        int sy = axis == 1 ? std::clamp(y + k, 0, small - 1) : y;
                        const std::uint8_t* p = s + (sy * small + sx) * 4;
                        for (int c = 0; c < 3; ++c) sum[c] += p[c];
                        ++n;
                    }
                    for (int c = 0; c < 3; ++c)
                        d[(y * small + x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
                }
            }
        }
    }
    // Frosted: lifted towards a soft grey-blue.
    const int frost[3] = {214, 222, 232};
    // 70 parts picture to 30 parts frost: black becomes 64, 66, 69, and a red of 255 becomes 242.
    // Alpha is not touched.
    for (int i = 0; i < small * small; ++i)
        for (int c = 0; c < 3; ++c)
            d[i * 4 + c] = static_cast<std::uint8_t>((d[i * 4 + c] * 70 + frost[c] * 30) / 100);
    return image.Resized(size, size);
}

}  // namespace app::pictures
