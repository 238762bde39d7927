// Sprite loaders for engine::Resources.
#include "engine/backends/sdl/image/SdlSpriteSources.h"

#include <memory>
#include <string>

#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"
#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/text/EmojiPath.h"

namespace engine::sdl {

void SdlSpriteSources::Register(SpriteAtlas& atlas) {
    Resources::RegisterLoader<Sprite>(
        {".png", ".jpg"}, [&atlas](const std::filesystem::path& file) -> std::shared_ptr<Sprite> {
            std::optional<Image> image = SdlImageCodec::Load(file);
            if (!image) return nullptr;
            return atlas.Add(*image, file.stem().string());
        });
    auto emoji = std::make_shared<SdlEmojiRasterizer>();
    Resources::RegisterProvider<Sprite>(
        [&atlas, emoji](std::string_view path) -> std::shared_ptr<Sprite> {
            std::optional<std::string> text = EmojiPath::Parse(path);
            if (!text) return nullptr;
            std::optional<Image> image = emoji->Render(*text, EmojiSize);
            if (!image) return nullptr;
            return atlas.Add(*image, std::string(path));
        });
}

}  // namespace engine::sdl
