// The ids of the game's sound table (assets/config/sounds.json). Play one with
// SoundsAndVibroService::PlaySound(SoundIds::Coin, AudioGroup::Game).
#pragma once

namespace corvane::SoundIds {

inline constexpr const char* Click = "click";           // every button
inline constexpr const char* TilePick = "tile_pick";    // a tile taken from the board
inline constexpr const char* TileLand = "tile_land";    // a tile settling in the tray
inline constexpr const char* Triple = "triple";         // three equal tiles vanish
inline constexpr const char* Coin = "coin";             // a coin reaches its counter
inline constexpr const char* Win = "win";               // the win panel
inline constexpr const char* Lose = "lose";             // the lose panel
inline constexpr const char* Hint = "hint";             // a hint is used
inline constexpr const char* WheelTick = "wheel_tick";  // the wheel passes a segment
inline constexpr const char* WheelStop = "wheel_stop";  // the wheel comes to rest
inline constexpr const char* Reward = "reward";         // a prize or bundle is granted
inline constexpr const char* PopupOpen = "popup_open";  // a panel or popup opens
inline constexpr const char* MainBgm = "main_bgm";      // the looping background tune

}  // namespace corvane::SoundIds
