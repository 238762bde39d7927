// See EmojiImages.h.
#include "app/pictures/EmojiImages.h"

#include <map>
#include <memory>
#include <string>

#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"

namespace app::pictures {

EmojiSource EmojiImages::FromFont() {
    struct State {
        engine::sdl::SdlEmojiRasterizer font;
        std::map<std::string, std::optional<engine::Image>, std::less<>> strikes;
    };
    auto state = std::make_shared<State>();
    return [state](std::string_view emoji, int size) -> std::optional<engine::Image> {
        auto it = state->strikes.find(emoji);
        if (it == state->strikes.end()) {
            // The strike's own size: every smaller size is a clean area-averaged copy.
            it = state->strikes.emplace(std::string(emoji), state->font.Render(emoji, 136)).first;
        }
        if (!it->second) return std::nullopt;
        return it->second->Resized(size, size);
    };
}

}  // namespace app::pictures
