// Sprite loaders for engine::Resources.
#include "engine/backends/sdl/image/SdlSpriteSources.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"
#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/FallbackPicture.h"
#include "engine/resources/Resources.h"
#include "engine/text/EmojiPath.h"

namespace engine::sdl {

namespace {

// Drawn stand-ins, numbered in the order emoji are first asked for.
struct DrawnPictures {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> numbers;
    bool told = false;

    // An emoji keeps the number it got on its first request, so asking again gives the same
    // picture. The warning is given once, not per emoji.
    Image For(std::string_view emoji, bool fontMissing) {
        if (fontMissing && !told) {
            told = true;
            Log::Warning(
                "Emoji: the colour emoji font is missing; pictures are drawn as shapes with "
                "letters");
        }
        auto it = numbers.find(emoji);
        // The map's size before the insertion is the next free number: with two emoji known (0 and
        // 1), a third gets 2.
        if (it == numbers.end())
            it = numbers.emplace(std::string(emoji), static_cast<int>(numbers.size())).first;
        return FallbackPicture::Make(it->second, SdlSpriteSources::EmojiSize);
    }
};

}  // namespace

// Both callbacks keep a reference to `atlas`, so it has to outlive their registration.
void SdlSpriteSources::Register(SpriteAtlas& atlas, std::filesystem::path emojiFont) {
    Resources::RegisterLoader<Sprite>(
        {".png", ".jpg"}, [&atlas](const AssetFile& file) -> std::shared_ptr<Sprite> {
            std::optional<Image> image = SdlImageCodec::Decode(file.bytes, file.path);
            if (!image) return nullptr;
            return atlas.Add(*image, file.Stem());
        });
    // Shared pointers, because the callback must be copyable and the rasterizer is not; its copies
    // then share one open font and one numbering.
    auto emoji = std::make_shared<SdlEmojiRasterizer>(std::move(emojiFont));
    auto drawn = std::make_shared<DrawnPictures>();
    Resources::RegisterProvider<Sprite>(
        [&atlas, emoji, drawn](std::string_view path) -> std::shared_ptr<Sprite> {
            std::optional<std::string> text = EmojiPath::Parse(path);
            if (!text) return nullptr;
            std::optional<Image> image = emoji->Render(*text, EmojiSize);
            // Blank tiles would make the game unplayable: a drawn picture instead.
            if (!image) image = drawn->For(*text, !emoji->HasFont());
            return atlas.Add(*image, std::string(path));
        });
}

}  // namespace engine::sdl
