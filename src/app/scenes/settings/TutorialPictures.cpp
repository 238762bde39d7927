// See TutorialPictures.h.
#include "app/scenes/settings/TutorialPictures.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace app {
namespace {

using pictures::Hex;
using pictures::PaintCanvas;
using pictures::Rgb;
using pictures::Vec;

// The game's own colours (the theme's), so the pictures look like the board.
constexpr Rgb Table = Hex(0x2F7F8C);
constexpr Rgb TableDeep = Hex(0x1F5E69);
constexpr Rgb Face = Hex(0xFFF7E6);
constexpr Rgb Edge = Hex(0xC99A5B);
constexpr Rgb LockedFace = Hex(0x9C978C);
constexpr Rgb LockedEdge = Hex(0x7E6C55);
constexpr Rgb Tray = Hex(0x6B3F1F);
constexpr Rgb TrayInner = Hex(0x8A5630);
constexpr Rgb Slot = Hex(0x9A6640);
constexpr Rgb Gold = Hex(0xFFC83D);
constexpr Rgb Good = Hex(0x4CBB5E);
constexpr Rgb Bad = Hex(0xE0524A);
constexpr Rgb Button = Hex(0x6C8EA0);
constexpr Rgb ButtonEdge = Hex(0x4A6A7B);

// Returns the outline as 28 points, seven for each corner's quarter circle in steps of 15 degrees.
// With y pointing down, the corners run top right, bottom right, bottom left, top left, and each
// arc starts where the straight side from the last one ends. For a centre of (0.5, 0.5), w = h =
// 0.2 and r = 0.05, the first arc goes from (0.55, 0.40) to (0.60, 0.45). `r` must not exceed half
// the shorter side, or the corner centres pass each other.
std::vector<Vec> RoundedRect(Vec centre, float w, float h, float r) {
    std::vector<Vec> points;
    const Vec corners[] = {{centre.x + w / 2 - r, centre.y - h / 2 + r},
                           {centre.x + w / 2 - r, centre.y + h / 2 - r},
                           {centre.x - w / 2 + r, centre.y + h / 2 - r},
                           {centre.x - w / 2 + r, centre.y - h / 2 + r}};
    const float start[] = {-1.5707963f, 0.0f, 1.5707963f, 3.1415926f};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            float a = start[c] + 1.5707963f * i / 6.0f;
            points.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    return points;
}

void Box(PaintCanvas& c, Vec centre, float w, float h, float r, Rgb colour, float alpha = 1.0f) {
    c.Polygon(RoundedRect(centre, w, h, r), colour, alpha);
}

// A tile as the board draws it: shadow, rim, face and its picture; a covered one is greyed.
void Tile(PaintCanvas& c, Vec centre, float size, const char* emoji, bool free) {
    Box(c, {centre.x, centre.y + size * 0.08f}, size, size, size * 0.18f, Rgb{0, 0, 0}, 0.30f);
    Box(c, centre, size, size, size * 0.18f, free ? Edge : LockedEdge);
    // The face is smaller than the rim and sits 3% higher, so the rim shows 4% at the top, 6% at
    // the sides and 10% at the bottom, which gives the tile its thickness.
    Box(c, {centre.x, centre.y - size * 0.03f}, size * 0.88f, size * 0.86f, size * 0.14f,
        free ? Face : LockedFace);
    c.Emoji(emoji, {centre.x, centre.y - size * 0.03f}, size * 0.62f, free ? 1.0f : 0.45f);
}

void Background(PaintCanvas& c) {
    c.VerticalGradient({{0.0f, Table}, {1.0f, TableDeep}});
}

// A tray of seven slots across the picture at height `y`; returns the slots' centres.
std::vector<Vec> TrayRow(PaintCanvas& c, float y, float slot) {
    // Sizes are fractions of the picture's side. A slot of 0.125 gives a tray 0.125 * 7 + 0.06 +
    // 0.02 = 0.955 wide; slots above about 0.131 would push it over the edges.
    const float width = slot * 7 + 0.06f;
    Box(c, {0.5f, y + 0.012f}, width + 0.02f, slot + 0.08f, 0.05f, Rgb{0, 0, 0}, 0.3f);
    Box(c, {0.5f, y}, width + 0.02f, slot + 0.08f, 0.05f, Tray);
    Box(c, {0.5f, y}, width - 0.02f, slot + 0.04f, 0.04f, TrayInner);
    std::vector<Vec> slots;
    for (int i = 0; i < 7; ++i) {
        // The fourth slot (i = 3) lies at 0.5, in the middle; with a slot of 0.1 the first is at
        // 0.2 and the last at 0.8.
        Vec at{0.5f - slot * 3 + slot * i, y};
        Box(c, at, slot * 0.9f, slot * 0.9f, slot * 0.16f, Slot);
        slots.push_back(at);
    }
    return slots;
}

void Arrow(PaintCanvas& c, Vec from, Vec to, Rgb colour) {
    c.Line(from, to, 0.022f, colour);
    float dx = to.x - from.x, dy = to.y - from.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Without a direction there is no head to draw, and the divisions below would be by zero.
    if (len <= 0) return;
    dx /= len;
    dy /= len;
    const float head = 0.05f;
    // The tip goes 0.02 past `to` and the two wings lie 0.05 behind it, 0.035 to either side. An
    // arrow to the right ending at (0.5, 0.5) gets (0.52, 0.5), (0.45, 0.535) and (0.45, 0.465).
    c.Polygon({{to.x + dx * 0.02f, to.y + dy * 0.02f},
               {to.x - dx * head - dy * head * 0.7f, to.y - dy * head + dx * head * 0.7f},
               {to.x - dx * head + dy * head * 0.7f, to.y - dy * head - dx * head * 0.7f}},
              colour);
}

// A tile that is free to take, beside one a higher tile covers.
void FreeTileStep(PaintCanvas& c) {
    Background(c);
    const float s = 0.26f;
    // The covered tile lies below and to the left; the free one overlaps its corner.
    Tile(c, {0.36f, 0.36f}, s, "🍇", false);
    // Painted after the covered tile, so that it ends up on top; later shapes cover earlier ones
    // throughout these pictures.
    Tile(c, {0.52f, 0.47f}, s, "🍎", true);
    c.Emoji("🚫", {0.23f, 0.22f}, 0.11f);
    c.Glow({0.52f, 0.47f}, 0.2f, Gold, 0.25f);
    c.Emoji("👆", {0.62f, 0.64f}, 0.16f);
    c.Emoji("✅", {0.70f, 0.35f}, 0.10f);
    auto slots = TrayRow(c, 0.86f, 0.1f);
    Arrow(c, {0.55f, 0.66f}, {slots[0].x + 0.02f, 0.79f}, Face);
}

// Three equal tiles meet in the tray and leave it as coins.
void TripleStep(PaintCanvas& c) {
    Background(c);
    const float slot = 0.125f;
    auto slots = TrayRow(c, 0.66f, slot);
    // Centred on the second of the three equal tiles and painted between tray and tiles, so it
    // lights the slots without washing out the tiles.
    c.Glow({slots[1].x, 0.66f}, 0.24f, Gold, 0.45f);
    for (int i = 0; i < 3; ++i) Tile(c, slots[std::size_t(i)], slot * 0.86f, "🍎", true);
    Tile(c, slots[3], slot * 0.86f, "🍇", true);
    c.Emoji("✨", {slots[0].x, 0.52f}, 0.09f);
    c.Emoji("✨", {slots[2].x + 0.02f, 0.54f}, 0.07f);
    for (int i = 0; i < 3; ++i) {
        // The coins stand at x = 0.32, 0.46 and 0.60, the middle one 0.06 higher, which makes a
        // small arc.
        Vec at{0.32f + i * 0.14f, 0.3f - (i == 1 ? 0.06f : 0.0f)};
        c.Glow(at, 0.08f, Gold, 0.3f);
        c.Emoji("🪙", at, 0.11f);
    }
    Arrow(c, {slots[1].x + 0.04f, 0.56f}, {0.44f, 0.38f}, Gold);
}

// Seven different tiles fill the tray: no move is left.
void FullTrayStep(PaintCanvas& c) {
    Background(c);
    const float slot = 0.12f;
    c.Glow({0.5f, 0.6f}, 0.5f, Bad, 0.45f);
    auto slots = TrayRow(c, 0.6f, slot);
    const char* kinds[] = {"🍎", "🍇", "🍋", "🌸", "🍀", "⭐", "🐟"};
    // `kinds` needs one entry for each of the seven slots TrayRow returns, all different, as three
    // equal ones would contradict the picture's message.
    for (int i = 0; i < 7; ++i) Tile(c, slots[std::size_t(i)], slot * 0.86f, kinds[i], true);
    // Painted last over tray and tiles, at low alpha, so everything turns reddish but stays
    // readable.
    Box(c, {0.5f, 0.6f}, slot * 7 + 0.1f, slot + 0.12f, 0.06f, Bad, 0.18f);
    c.Emoji("⚠️", {0.5f, 0.3f}, 0.2f);
}

// The hint buttons under the board, as the game lays them out: undo, the lamp that marks a
// good tile (a bright slab under it) and shuffle.
void HintsStep(PaintCanvas& c) {
    Background(c);
    Tile(c, {0.34f, 0.3f}, 0.2f, "🍋", true);
    c.Glow({0.62f, 0.3f}, 0.22f, Gold, 0.5f);
    Box(c, {0.62f, 0.31f}, 0.26f, 0.26f, 0.05f, Gold);
    Tile(c, {0.62f, 0.3f}, 0.2f, "🍀", true);
    const char* icons[] = {"↩️", "💡", "🔀"};
    for (int i = 0; i < 3; ++i) {
        Vec at{0.25f + i * 0.25f, 0.74f};
        c.Disc({at.x, at.y + 0.015f}, 0.095f, Rgb{0, 0, 0}, 0.3f);
        c.Disc(at, 0.095f, ButtonEdge);
        c.Disc({at.x, at.y - 0.008f}, 0.083f, i == 1 ? Good : Button);
        c.Emoji(icons[i], {at.x, at.y - 0.008f}, 0.1f);
    }
    // Starts just above the lamp's button, whose disc ends at 0.74 - 0.095 = 0.645, and points to
    // the marked tile's slab, whose lower edge is at 0.44.
    Arrow(c, {0.52f, 0.63f}, {0.6f, 0.47f}, Gold);
}

}  // namespace

// Accepts the prefix followed by a number from 1 to Steps and nothing else: "tutorial/step_3"
// gives 3, while "tutorial/step_3b" fails because from_chars stops before the end. A missing
// number or one too large for an int comes back as an error code.
std::optional<int> TutorialPictures::Parse(std::string_view path) {
    constexpr std::string_view prefix = "tutorial/step_";
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    path.remove_prefix(prefix.size());
    int step = 0;
    auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), step);
    if (error != std::errc{} || end != path.data() + path.size() || step < 1 || step > Steps)
        return std::nullopt;
    return step;
}

engine::Image TutorialPictures::Paint(int step, int size, const pictures::EmojiSource& emoji) {
    PaintCanvas c(size, emoji);
    switch (step) {
        case 1:
            FreeTileStep(c);
            break;
        case 2:
            TripleStep(c);
            break;
        case 3:
            FullTrayStep(c);
            break;
        // Takes step 4 and any other number, so Paint always returns a picture; Register only
        // passes steps that Parse has accepted.
        default:
            HintsStep(c);
            break;
    }
    return c.ToImage();
}

void TutorialPictures::Register(pictures::EmojiSource emoji) {
    engine::Resources::RegisterProvider<engine::Sprite>(
        [emoji](std::string_view path) -> std::shared_ptr<engine::Sprite> {
            // A null result means the path is not a tutorial picture. For the others the picture
            // is painted on request, and the emoji source is captured by value because the
            // provider outlives this call.
            auto step = Parse(path);
            if (!step) return nullptr;
            return engine::Sprite::FromTexture(engine::Texture::Create(Paint(*step, Size, emoji)),
                                               std::string(path));
        },
        engine::Resources::CachePolicy::WhileUsed);
}

}  // namespace app
