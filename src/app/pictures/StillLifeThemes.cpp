// Still lifes: a table by a wall in soft window light, with fruit or flowers.
#include <algorithm>
#include <cmath>

#include "app/pictures/PaintKit.h"
#include "app/pictures/PictureThemes.h"

namespace app::pictures {
namespace {

// Paints two still lifes, a fruit bowl and a flower vase, in a shared room backdrop. Each painter
// picks a room and a table height, paints the room, and then adds its objects from back to front,
// because later shapes cover earlier ones. Positions are fractions of the picture, with y growing
// downwards. The variation comes from the random stream passed in, so the order of the draws is
// part of the picture.
struct Room {
    Rgb wall, wallLow, table, tableEdge;
};

Room PickRoom(PaintRandom& rng) {
    // Pick takes the draw modulo the list's length, so adding or removing a room changes the room
    // of existing pictures.
    static const std::vector<Room> rooms = {
        {Hex(0xe9dcc6), Hex(0xcdb89a), Hex(0x9c6b45), Hex(0x6e4a30)},
        {Hex(0xc9d8d0), Hex(0xa3b8ae), Hex(0xb0835a), Hex(0x7a5638)},
        {Hex(0xf0d6c8), Hex(0xd6b0a0), Hex(0x8a6a58), Hex(0x5e463a)},
        {Hex(0xd6d9e8), Hex(0xb0b5cc), Hex(0xa07850), Hex(0x6f5236)},
        {Hex(0x3d4a5c), Hex(0x2a3444), Hex(0x8d6446), Hex(0x5a3e2c)}};
    return rng.Pick(rooms);
}

// Wall with a faint pattern, a window's light, and the table top from `tableY` down.
void PaintRoom(PaintCanvas& c, PaintRandom& rng, const Room& room, float tableY) {
    // The lower wall colour is held from the table line to the bottom; the table is painted over
    // that part afterwards.
    c.VerticalGradient({{0.0f, room.wall}, {tableY, room.wallLow}, {1.0f, room.wallLow}});
    if (rng.Chance(0.5f)) {
        // Wallpaper stripes.
        Rgb stripe = Lighter(room.wall, 0.12f);
        // Stripes start at 0.02 and stand 0.09 apart, which puts the last one near 0.92.
        for (float x = 0.02f; x < 1; x += 0.09f) c.Line({x, 0}, {x, tableY}, 0.018f, stripe, 0.35f);
    }
    c.Glow({rng.Chance(0.5f) ? 0.12f : 0.88f, 0.1f}, 0.8f, Hex(0xfff3d6), 0.45f);
    // Table top, its grain, then its front edge.
    c.FillBelow([tableY](float) { return tableY; }, room.table, Darker(room.table, 0.2f));
    for (int i = 0; i < 40; ++i) {
        // The grain ends at 0.86, short of the front edge that starts at 0.88.
        float y = rng.Range(tableY + 0.01f, 0.86f);
        float x = rng.Unit(), w = rng.Range(0.1f, 0.4f);
        // w is half the line's length, so a line may start or end outside the picture: x = 0.1
        // with w = 0.4 runs from -0.3 to 0.5.
        c.Line({x - w, y}, {x + w, y + rng.Range(-0.004f, 0.004f)}, 0.003f,
               Darker(room.table, 0.15f), 0.35f);
    }
    c.FillBelow([](float) { return 0.88f; }, room.tableEdge, Darker(room.tableEdge, 0.3f));
    c.Line({0, 0.88f}, {1, 0.88f}, 0.004f, Lighter(room.table, 0.25f), 0.6f);
}

}  // namespace

void PaintFruitBowl(PaintCanvas& c, PaintRandom& rng) {
    Room room = PickRoom(rng);
    float tableY = rng.Range(0.58f, 0.64f);
    PaintRoom(c, rng, room, tableY);
    static const std::vector<Rgb> glazes = {Hex(0xf4f1ea), Hex(0x6f9fc9), Hex(0xd98f6a),
                                            Hex(0x8cb38a), Hex(0xe8c36a)};
    Rgb glaze = rng.Pick(glazes);
    Vec bowl{rng.Range(0.42f, 0.58f), tableY + 0.12f};
    // bw and bh are measured from the centre of the rim, so the bowl is 2 * bw wide, 0.52 to 0.64
    // of the picture.
    float bw = rng.Range(0.26f, 0.32f), bh = bw * 0.55f;
    c.Shadow({bowl.x + 0.04f, bowl.y + bh * 0.85f}, bw * 1.05f, bh * 0.25f, 0.35f);
    // Fruit heaped in the bowl: back row first.
    static const std::vector<const char*> fruit = {"🍎", "🍐", "🍊", "🍋",    "🍑", "🍇",
                                                   "🍌", "🍏", "🍒", "🥝", "🍓", "🥭"};
    std::vector<const char*> chosen;
    // The draws are independent, so the same fruit can turn up more than once.
    for (int i = 0; i < 3; ++i) chosen.push_back(rng.Pick(fruit));
    float fs = bw * 0.62f;
    // The pieces sit above the rim line and are drawn before the bowl, which then hides what
    // reaches below it. The third is higher and drawn last, in front of the two at the sides.
    c.Emoji(chosen[0], {bowl.x - bw * 0.42f, bowl.y - bh * 0.35f}, fs, 1.0f, rng.Chance(0.5f));
    c.Emoji(chosen[1], {bowl.x + bw * 0.42f, bowl.y - bh * 0.4f}, fs, 1.0f, rng.Chance(0.5f));
    c.Emoji(chosen[2], {bowl.x, bowl.y - bh * 0.6f}, fs * 1.05f, 1.0f, rng.Chance(0.5f));
    // The bowl: a half ellipse lit from the upper left, with a rim.
    std::vector<Vec> shape;
    // With y pointing down, angles from 0 to pi trace the lower half: from the right rim at k = 0
    // through the bottom at k = 12 to the left rim at k = 24. The straight line that closes the
    // shape is the rim.
    for (int k = 0; k <= 24; ++k) {
        float a = k / 24.0f * 3.1416f;
        shape.push_back({bowl.x + std::cos(a) * bw, bowl.y + std::sin(a) * bh});
    }
    // The factor falls from 1.08 at u = v = 0 to 0.53 at u = v = 1.
    c.PolygonShaded(shape, [glaze](float u, float v) {
        float light = 1.08f - u * 0.35f - v * 0.2f;
        return Scale(glaze, light);
    });
    // A flat ellipse over the straight top edge makes the opening look round.
    c.Ellipse({bowl.x, bowl.y}, bw, bh * 0.14f, Darker(glaze, 0.12f));
    c.Ellipse({bowl.x - bw * 0.45f, bowl.y + bh * 0.35f}, bw * 0.14f, bh * 0.18f, Hex(0xffffff),
              0.35f, bw * 0.05f);
    // One or two pieces on the table beside it.
    float side = rng.Chance(0.5f) ? -1.0f : 1.0f;
    c.Shadow({bowl.x + side * (bw + 0.11f) + 0.02f, bowl.y + bh * 0.8f}, 0.07f, 0.015f, 0.35f);
    c.Emoji(rng.Pick(fruit), {bowl.x + side * (bw + 0.1f), bowl.y + bh * 0.55f}, 0.14f, 1.0f,
            rng.Chance(0.5f));
    // The second piece uses -side, so it lies across the bowl from the first, smaller and a little
    // lower.
    if (rng.Chance(0.5f)) {
        c.Shadow({bowl.x - side * (bw + 0.08f) + 0.02f, bowl.y + bh * 0.95f}, 0.05f, 0.012f, 0.3f);
        c.Emoji(rng.Pick(fruit), {bowl.x - side * (bw + 0.08f), bowl.y + bh * 0.75f}, 0.1f);
    }
}

void PaintFlowerVase(PaintCanvas& c, PaintRandom& rng) {
    Room room = PickRoom(rng);
    float tableY = rng.Range(0.64f, 0.7f);
    PaintRoom(c, rng, room, tableY);
    static const std::vector<Rgb> glazes = {Hex(0x4f7fb0), Hex(0xe8e2d6), Hex(0xc76b5a),
                                            Hex(0x6aa38a), Hex(0xd9a441), Hex(0x7b6fb0)};
    Rgb glaze = rng.Pick(glazes);
    // The foot lies between 0.78 and 0.84, which keeps it on the table top and above the front
    // edge at 0.88.
    float vx = rng.Range(0.42f, 0.58f), foot = tableY + 0.14f;
    float h = rng.Range(0.24f, 0.3f), belly = rng.Range(0.08f, 0.11f),
          neck = belly * rng.Range(0.35f, 0.55f);
    // Profile: foot, belly, neck, lip.
    std::vector<Vec> right = {{vx + belly * 0.6f, foot},
                              {vx + belly, foot - h * 0.35f},
                              {vx + belly * 0.9f, foot - h * 0.6f},
                              {vx + neck, foot - h * 0.85f},
                              {vx + neck * 1.25f, foot - h}};
    // The right side runs from foot to lip. Its mirror image is appended in reverse, from lip to
    // foot, so the outline goes round once without crossing itself. With vx = 0.5, a point at 0.58
    // mirrors to 0.42.
    std::vector<Vec> shape = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        shape.push_back({2 * vx - it->x, it->y});
    Vec mouth{vx, foot - h};
    // Stems and flowers first, so the vase covers their ends.
    static const std::vector<const char*> flowers = {"🌷", "🌹", "🌻", "🌼", "🌸", "🌺", "💮", "🪻"};
    // Gives 5 to 7 flowers.
    int count = 5 + rng.Below(3);
    const char* main = rng.Pick(flowers);
    const char* second = rng.Pick(flowers);
    for (int i = 0; i < count; ++i) {
        // Spreads the flowers evenly about the middle: five of them get -0.4, -0.2, 0, 0.2 and
        // 0.4.
        float spread = (i - (count - 1) / 2.0f) / count;
        // The braces evaluate left to right, so the draw for x comes before the one for y. Outer
        // heads hang lower: a spread of 0.4 adds 0.04 to y.
        Vec head{vx + spread * rng.Range(0.5f, 0.7f),
                 mouth.y - rng.Range(0.16f, 0.3f) + std::abs(spread) * 0.1f};
        c.Line(mouth, head, 0.008f, Hex(0x4f7a3a));
        if (rng.Chance(0.5f)) {
            Vec mid{(mouth.x + head.x) / 2, (mouth.y + head.y) / 2};
            // The leaf sits on the outer side of its stem; a middle stem, with spread 0, gets it
            // on the left.
            c.Emoji("🍃", {mid.x + (spread > 0 ? 0.03f : -0.03f), mid.y}, 0.06f, 1.0f, spread < 0);
        }
        // Flowers 1 and 4 take the second kind, so there are two of them for any count from 5 to
        // 7. Both kinds may have come out the same.
        c.Emoji(i % 3 == 1 ? second : main, head, rng.Range(0.11f, 0.15f), 1.0f, rng.Chance(0.5f));
    }
    c.Shadow({vx + 0.05f, foot}, belly * 1.3f, 0.018f, 0.4f);
    // Brightest at u = 0.35, a little left of the middle. At u = v = 1 the formula gives 0.5,
    // which the floor lifts to 0.55 so the dark side keeps its colour.
    c.PolygonShaded(shape, [glaze](float u, float v) {
        float light = 1.12f - std::abs(u - 0.35f) * 0.8f - v * 0.1f;
        return Scale(glaze, std::max(0.55f, light));
    });
    c.Ellipse({vx, mouth.y}, neck * 1.25f, 0.008f, Darker(glaze, 0.35f));
    c.Ellipse({vx - belly * 0.4f, foot - h * 0.4f}, belly * 0.12f, h * 0.12f, Hex(0xffffff), 0.3f,
              belly * 0.08f);
    if (rng.Chance(0.6f)) {
        // The extra object goes to the side with more room: a vase at 0.58 puts it at 0.31, one at
        // 0.42 at 0.69.
        float side = vx > 0.5f ? -1.0f : 1.0f;
        static const std::vector<const char*> things = {"📚", "☕",    "🕯️", "🍋",
                                                        "🍎", "🧁", "🫖"};
        c.Shadow({vx + side * 0.27f + 0.02f, foot + 0.005f}, 0.07f, 0.014f, 0.35f);
        c.Emoji(rng.Pick(things), {vx + side * 0.27f, foot - 0.05f}, 0.13f);
    }
}

}  // namespace app::pictures
