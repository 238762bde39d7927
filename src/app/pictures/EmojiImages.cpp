// See EmojiImages.h.
#include "app/pictures/EmojiImages.h"

#include <memory>

#include "app/pictures/EmojiStrikes.h"
#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"

namespace app::pictures {

EmojiSource EmojiImages::FromFont() {
    auto font = std::make_shared<engine::sdl::SdlEmojiRasterizer>();
    // The strike's own size: every smaller size is a clean area-averaged copy.
    auto strikes = std::make_shared<EmojiStrikes>(
        [font](std::string_view emoji) { return font->Render(emoji, 136); });
    return [strikes](std::string_view emoji, int size) -> std::optional<engine::Image> {
        const std::optional<engine::Image>& strike = strikes->Get(emoji);
        if (!strike) return std::nullopt;
        return strike->Resized(size, size);
    };
}

}  // namespace app::pictures
