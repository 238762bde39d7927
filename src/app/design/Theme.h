// The game's one look: colours, corner radii, type sizes and the sizes of the board, tiles
// and bars, in reference units of the 1080 x 1920 portrait canvas. Every screen takes its
// values from here.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace app::theme {

using engine::Color;

// Palette: a calm teal table, warm cream tiles, one strong accent per action.
inline constexpr Color Background = Color::FromRgba(0x2F7F8CFF);
inline constexpr Color BackgroundDeep = Color::FromRgba(0x1F5E69FF);
inline constexpr Color Bar = Color::FromRgba(0x1B4F59FF);
inline constexpr Color TileFace = Color::FromRgba(0xFFF7E6FF);
inline constexpr Color TileEdge = Color::FromRgba(0xC99A5BFF);
inline constexpr Color TileEdgeLine = Color::FromRgba(0xE3C48FFF);
inline constexpr Color TileLockedEdge = Color::FromRgba(0x7E6C55FF);
inline constexpr Color TileShadow{0.0f, 0.0f, 0.0f, 0.40f};
inline constexpr Color TileLockedFace = Color::FromRgba(0x9C978CFF);
inline constexpr Color Highlight = Color::FromRgba(0xFFD23FFF);
inline constexpr Color Tray = Color::FromRgba(0x6B3F1FFF);
inline constexpr Color TrayInner = Color::FromRgba(0x8A5630FF);
inline constexpr Color TrayWarning = Color::FromRgba(0xD8433AFF);  // one slot left
inline constexpr Color TraySlot{1.0f, 1.0f, 1.0f, 0.10f};
inline constexpr Color Card = Color::FromRgba(0xFFF9EEFF);
inline constexpr Color CardEdge = Color::FromRgba(0xE8D6B5FF);
inline constexpr Color Dim{0.0f, 0.0f, 0.0f, 0.55f};
// How far a panel's dim runs past the area the panel lies in: a landscape window keeps the
// phone layout in a column, and its sides must darken too.
inline constexpr float DimReach = 4000.0f;
inline constexpr Color TextDark = Color::FromRgba(0x3B2A1AFF);
inline constexpr Color TextLight = Color::FromRgba(0xFFFFFFFF);
inline constexpr Color TextMuted = Color::FromRgba(0x8C7A66FF);
inline constexpr Color Play = Color::FromRgba(0x4CBB5EFF);
inline constexpr Color PlayEdge = Color::FromRgba(0x2E8A3EFF);
inline constexpr Color Accent = Color::FromRgba(0xFF8A3DFF);
inline constexpr Color AccentEdge = Color::FromRgba(0xC85F1CFF);
inline constexpr Color Neutral = Color::FromRgba(0x6C8EA0FF);
inline constexpr Color NeutralEdge = Color::FromRgba(0x4A6A7BFF);
inline constexpr Color Pill{0.0f, 0.0f, 0.0f, 0.28f};
inline constexpr Color Gold = Color::FromRgba(0xFFC83DFF);
inline constexpr Color Hard = Color::FromRgba(0xE0524AFF);
inline constexpr Color HardEdge = Color::FromRgba(0xA9352FFF);

// Corner radii.
inline constexpr float RadiusTile = 22.0f;
inline constexpr float RadiusCard = 48.0f;
inline constexpr float RadiusButton = 44.0f;
inline constexpr float RadiusBar = 36.0f;
inline constexpr float RadiusPill = 40.0f;

// Type (reference units; the canvas scales them to pixels).
inline constexpr float TextHuge = 120.0f;
inline constexpr float TextTitle = 84.0f;
inline constexpr float TextLarge = 64.0f;
inline constexpr float TextBody = 48.0f;
inline constexpr float TextSmall = 38.0f;
inline constexpr float TileGlyph = 86.0f;

// Sizes.
inline constexpr engine::Vector2 Reference{1080.0f, 1920.0f};
inline constexpr engine::Vector2 TileSize{124.0f, 124.0f};
inline constexpr float TileEdgeWidth = 4.0f;
inline constexpr float TopBarHeight = 170.0f;
inline constexpr float TrayHeight = 196.0f;
inline constexpr float TrayBottom = 300.0f;  // from the bottom edge: room for the hint buttons
inline constexpr float HintRowHeight = 200.0f;
inline constexpr float SideMargin = 28.0f;
inline constexpr float ButtonHeight = 170.0f;

// Motion.
inline constexpr float MenuShowSeconds = 0.25f;
inline constexpr float MenuHideSeconds = 0.18f;

}  // namespace app::theme
