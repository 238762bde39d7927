// Where sprites come from: PNG (and JPEG) files under the assets folder, and colour emoji named
// by "emoji/..." paths. Both are packed into an atlas and served through engine::Resources.
// Without the colour emoji font (or without a picture for one emoji) an emoji is drawn as a
// coloured shape with a letter, one per emoji asked for, so tiles stay told apart.
#pragma once

#include <filesystem>

#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"
#include "engine/render/SpriteAtlas.h"

namespace engine::sdl {

class SdlSpriteSources {
public:
    // Side length of emoji sprites in pixels: sharp on a 1080-pixel-wide screen's tiles.
    static constexpr int EmojiSize = 128;

    static void Register(SpriteAtlas& atlas = SpriteAtlas::Main(),
                         std::filesystem::path emojiFont = {});
};

}  // namespace engine::sdl
