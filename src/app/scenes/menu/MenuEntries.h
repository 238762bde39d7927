// The main menu's entry slots. The menu keeps an empty, named rectangle for every entry that
// belongs to another part of the game; each part fills its own slot in its own file below, so
// adding an entry is a one-function change that never touches the menu's layout:
//   settings (top left, SettingsEntry.cpp), coin shop (the plus on the coin pill,
//   CoinShopEntry.cpp), prize wheel (bottom left, WheelEntry.cpp), picture collection (bottom
//   right, CollectionEntry.cpp) and the current level's picture (the level card,
//   LevelPicture.cpp). A slot left empty shows nothing and the menu still looks whole.
#pragma once

#include <string>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace app::menu {

// Slot sizes in reference units, for entries that draw their own art.
inline constexpr float CornerSlotSize = 120.0f;  // settings
inline constexpr float BadgeSlotSize = 84.0f;    // coin shop
inline constexpr float SideSlotSize = 190.0f;    // wheel, collection (caption below, inside)
inline constexpr float PictureSlotSize = 430.0f;

void PlaceSettingsEntry(engine::RectTransform* slot);
void PlaceCoinShopEntry(engine::RectTransform* slot);
void PlaceWheelEntry(engine::RectTransform* slot);
void PlaceCollectionEntry(engine::RectTransform* slot);
// The slot shows a framed picture icon until this puts the level's picture in it.
void PlaceLevelPicture(engine::RectTransform* slot, int level);

// The look every entry shares. A round button with a picture (an emoji) and a caption under
// it (a localization key, e.g. "strMode"), filling a side slot.
engine::Button* MakeEntryButton(engine::RectTransform* slot, const std::string& emoji,
                                const std::string& captionKey);
// A square icon button filling a corner slot (settings).
engine::Button* MakeCornerButton(engine::RectTransform* slot, const std::string& emoji);
// The small green plus badge filling a badge slot (coin shop; the lives pill has one too).
engine::Button* MakeBadgeButton(engine::RectTransform* slot);
// The click and the faint tick every button of the game gives (the three above have them).
void AddClickSound(engine::Button* button);

}  // namespace app::menu
