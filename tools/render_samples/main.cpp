// Draws sample screens with the offscreen renderer and writes them as PNG files: text in the
// game's scripts, and shapes (rounded rects, shadows, fills, slices). Usage:
//   render_samples <output folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"
#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/text/LanguageProfile.h"

using namespace engine;

namespace {

// Renders three fixed 540 by 960 screens, each by a function that builds its own offscreen device,
// caches and renderer, so no drawing state passes between them. Each one opens a frame, draws,
// reads the pixels back while the frame is still open, ends it and saves the PNG. A missing device
// or a failed save comes back as false, and main turns that into the exit status. Layout counts y
// upward, so moving down the screen means subtracting.
struct Sample {
    const char* language;
    const char* text;
};

// The code selects the text service's language and the language profile, and is also drawn as the
// tag at the left of the card.
const Sample kSamples[] = {
    {"en", "Level 12 complete! Tap three equal tiles."},
    {"ko", "레벨 12 완료! 같은 타일 세 개를 누르세요."},
    {"jp", "レベル12クリア！同じタイルを三つタップ。"},
    {"zh", "第12关完成！点击三个相同的方块。"},
    {"ar", "اكتمل المستوى 12! اضغط على ثلاث قطع متطابقة."},
    {"th", "ผ่านด่าน 12 แล้ว! แตะไทล์ที่เหมือนกันสามอัน"},
    {"ru", "Уровень 12 пройден! Нажмите три одинаковые плитки."},
    {"el", "Το επίπεδο 12 ολοκληρώθηκε! Πατήστε τρία ίδια πλακίδια."},
    {"hi", "स्तर 12 पूरा हुआ! तीन एक जैसी टाइलें दबाएँ।"},
};

bool TextScreen(const std::filesystem::path& out) {
    const int w = 540, h = 960;
    auto device = sdl::SdlRenderDevice::Offscreen(w, h);
    if (!device) return false;
    // The renderer is given the device and the cache by reference and pointer, so both are
    // declared before it and are destroyed after it.
    ShapeCache shapes;
    GeometryRenderer r(*device, &shapes);
    sdl::SdlTextService text;
    r.BeginFrame(Color::FromRgba(0xF4EFE6FF));
    float top = h - 16.0f;
    for (const Sample& s : kSamples) {
        // Set before both layouts, so that they run with this sample's language.
        text.SetLanguage(s.language);
        TextStyle label{.size = 14, .bold = true};
        TextStyle body{.size = 24};
        // The layout is aligned by the language profile, while the drawing below goes by the
        // direction that the finished block reports.
        if (LanguageProfile::For(s.language).rightToLeft) body.align = TextAlign::Right;
        TextBlockPtr tag = text.Layout(s.language, label, 0);
        // The 420 units given to the layout stay within the 440 wide rect that the block is drawn
        // in.
        TextBlockPtr block = text.Layout(s.text, body, w - 120.0f);
        bool rtl = block->rightToLeft;
        // The card grows with the laid out text: the 20 extra units are the 10 above and 10 below
        // that the text rect leaves.
        float bh = block->size.y + 20;
        Rect card{16, top - bh, float(w) - 32, bh};
        r.FillRoundedRect(card, {},
                          {.fill = Color::White(),
                           .radius = 12,
                           .shadow = {.color = {0, 0, 0, 0.25f}, .offset = {0, -3}, .blur = 8}});
        r.DrawText({.block = tag.get(),
                    .rect = {28, card.y, 40, card.height},
                    .color = Color::FromRgba(0x8A6D3BFF),
                    .verticalAlign = VerticalAlign::Middle});
        r.DrawText({.block = block.get(),
                    .rect = {72, card.y + 10, float(w) - 100, card.height - 20},
                    .color = Color::FromRgba(0x222222FF),
                    .align = rtl ? TextAlign::Right : TextAlign::Left,
                    .verticalAlign = VerticalAlign::Middle});
        // The next card's upper edge lies 14 units under this card.
        top = card.y - 14;
    }
    Image px = r.ReadPixels();
    r.EndFrame();
    return sdl::SdlImageCodec::SavePng(px, out);
}

bool ShapeScreen(const std::filesystem::path& out) {
    const int w = 540, h = 960;
    auto device = sdl::SdlRenderDevice::Offscreen(w, h);
    if (!device) return false;
    ShapeCache shapes;
    GeometryRenderer r(*device, &shapes);
    r.BeginFrame(Color::FromRgba(0x30445CFF));
    // Rounded tiles with shadows, rotated and scaled.
    for (int i = 0; i < 4; ++i) {
        // The rect is centred on its own origin, so each tile turns about its middle. The centres
        // lie at x = 90, 210, 330 and 450, with angles of 0, 15, 30 and 45 degrees.
        Affine2 t = Affine2::TRS({90.0f + i * 120, 840}, i * 15.0f, {1, 1});
        r.FillRoundedRect({-45, -50, 90, 100}, t,
                          {.fill = Color::FromRgba(0xFFF8E7FF),
                           .radius = 14,
                           .borderWidth = 3,
                           .borderColor = Color::FromRgba(0xC9A66BFF),
                           .shadow = {.color = {0, 0, 0, 0.45f}, .offset = {0, -6}, .blur = 10}});
    }
    // Wheel sectors: radial fills of 1/8 each, rotated.
    const std::uint32_t colours[] = {0xE84A5FFF, 0xFF847CFF, 0xFECEABFF, 0x99B898FF};
    for (int i = 0; i < 8; ++i) {
        // The 45 degree step matches the fill amount below: an eighth of 360 degrees. Eight
        // sectors then close the circle without gaps or overlap; change the count, step and amount
        // together.
        Affine2 t = Affine2::TRS({270, 560}, -45.0f * i, {1, 1});
        // Four colours over eight sectors give opposite sectors, i and i + 4, the same colour.
        SpriteDraw d{.rect = {-150, -150, 300, 300},
                     .transform = t,
                     .color = Color::FromRgba(colours[i % 4]),
                     .mode = SpriteDrawMode::Filled};
        d.fillMethod = FillMethod::Radial360;
        d.fillOrigin = FillOrigin::Top;
        d.fillAmount = 0.125f;
        r.DrawSprite(d);
    }
    // Progress bars: horizontal fills under a clip with insets.
    for (int i = 0; i < 3; ++i) {
        Rect bar{40, 300.0f - i * 50, 460, 30};
        r.FillRoundedRect(bar, {}, {.fill = {0, 0, 0, 0.4f}, .radius = 15});
        // The clip trims 4 units off each side, but the fill is still measured on the whole bar.
        // At 0.25 it covers 115 of 460 units and ends at x = 155, visible from x = 44. The pop
        // below ends the clip before the next bar's background is drawn.
        r.PushClip(bar.Inset(4, 4, 4, 4));
        SpriteDraw d{
            .rect = bar, .color = Color::FromRgba(0x7BD389FF), .mode = SpriteDrawMode::Filled};
        d.fillMethod = FillMethod::Horizontal;
        d.fillOrigin = FillOrigin::Left;
        // The three bars are filled to 0.25, 0.55 and 0.85.
        d.fillAmount = 0.25f + i * 0.3f;
        r.DrawSprite(d);
        r.PopClip();
    }
    // A faded group.
    r.PushAlpha(0.5f);
    // The radius is half the height, which makes the ends full half circles.
    r.FillRoundedRect({40, 60, 460, 80}, {}, {.fill = Color::White(), .radius = 40});
    r.PopAlpha();
    Image px = r.ReadPixels();
    r.EndFrame();
    return sdl::SdlImageCodec::SavePng(px, out);
}

// A board of tiles with emoji pictures, in three layers, the upper ones shading the lower.
bool TileScreen(const std::filesystem::path& out) {
    const int w = 540, h = 960;
    auto device = sdl::SdlRenderDevice::Offscreen(w, h);
    if (!device) return false;
    SpriteAtlas atlas;
    // The shape cache is built on the same atlas that receives the emoji pictures below.
    ShapeCache shapes(atlas);
    GeometryRenderer r(*device, &shapes);
    sdl::SdlEmojiRasterizer emoji;
    std::vector<std::shared_ptr<Sprite>> pictures;
    // An emoji that can't be rendered is left out, so the list may be shorter than the twelve
    // named here.
    for (const char* e : {"🍎", "🍋", "🍇", "🍒", "🥝", "🍑", "🌸", "🍀", "⭐", "🐟", "🍄", "🎈"})
        if (auto img = emoji.Render(e, 128)) pictures.push_back(atlas.Add(*img, e));
    // Later code takes n modulo the list size and reads its first entry, so it needs at least one
    // picture.
    if (pictures.empty()) return false;
    r.BeginFrame(Color::FromRgba(0x5B8C5AFF));
    const float tile = 64;
    // Runs on across rows and layers, so the picture cycle doesn't restart: the layers hold 42, 30
    // and 20 tiles, and the second one starts at n = 42.
    int n = 0;
    // Lower layers are drawn first, so that the upper ones cover them.
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer moves half a tile width right and up, by 0, 32 and 64 units, and has one row
        // and one column fewer.
        float shift = layer * tile * 0.5f;
        for (int row = 0; row < 6 - layer; ++row) {
            for (int col = 0; col < 7 - layer; ++col, ++n) {
                // Tiles are spaced 64 by 70.4 units but drawn 4 smaller each way, which leaves the
                // gaps between them.
                Rect rect{30 + shift + col * tile, 260 + shift + row * tile * 1.1f, tile - 4,
                          tile * 1.1f - 4};
                // Only the top layer counts as free; pictures in the two lower layers are darkened
                // to 0.6, whether or not a tile covers them.
                bool free = layer == 2;
                r.FillRoundedRect(
                    rect, {},
                    {.fill = Color::FromRgba(0xFFF8E7FF),
                     .radius = 9,
                     .borderWidth = 2,
                     .borderColor = Color::FromRgba(0xC9A66BFF),
                     .shadow = {.color = {0, 0, 0, 0.4f}, .offset = {0, -4}, .blur = 6}});
                // The tile's width sets both sides of the picture, giving a 46 unit square on a 60
                // by 66.4 tile.
                r.DrawSprite({.sprite = pictures[n % pictures.size()].get(),
                              .rect = {rect.x + 7, rect.y + 9, rect.width - 14, rect.width - 14},
                              .color = free ? Color::White() : Color{0.6f, 0.6f, 0.6f, 1},
                              .preserveAspect = true});
            }
        }
    }
    // The tray: seven slots.
    r.FillRoundedRect({20, 60, 500, 90}, {}, {.fill = Color::FromRgba(0x3B2A1AFF), .radius = 16});
    // Three tiles with the same picture are placed from the left. At a step of 69, a seventh would
    // end at x = 510, still inside the tray's edge at 520.
    for (int i = 0; i < 3; ++i) {
        Rect slot{32 + i * 69.0f, 72, 64, 66};
        r.FillRoundedRect(slot, {}, {.fill = Color::FromRgba(0xFFF8E7FF), .radius = 9});
        r.DrawSprite({.sprite = pictures[0].get(),
                      .rect = {slot.x + 7, slot.y + 8, 50, 50},
                      .preserveAspect = true});
    }
    Image px = r.ReadPixels();
    r.EndFrame();
    return sdl::SdlImageCodec::SavePng(px, out);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : ".";
    // The chain stops at the first failure, so later screens aren't drawn after one.
    bool ok = TextScreen(dir / "text_sample.png") && ShapeScreen(dir / "shape_sample.png") &&
              TileScreen(dir / "tile_sample.png");
    std::printf("%s\n", ok ? "render_samples: written" : "render_samples: failed");
    return ok ? 0 : 1;
}
