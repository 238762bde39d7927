// See PictureSprites.h.
#include "app/pictures/PictureSprites.h"

#include <charconv>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace app::pictures {

// Answers sprite requests whose path names a picture. Register installs a provider with the
// resource system; for a request it parses the path, returns null if the path is not a picture's,
// and otherwise paints the image and wraps it in a texture and a sprite. Parsing is strict:
// leftover text after the number or an unknown variant rejects the whole path.
std::optional<PictureSprites::Request> PictureSprites::Parse(std::string_view path) {
    constexpr std::string_view prefix = "image_list/";
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    path.remove_prefix(prefix.size());
    int size = FullSize;
    bool veiled = false;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        // Everything after the first slash is the variant, so "7/small" passes and "7/small/x"
        // does not.
        std::string_view variant = path.substr(slash + 1);
        if (variant == "small") {
            size = SmallSize;
        } else if (variant == "veiled") {
            size = VeiledSize;
            veiled = true;
        } else {
            return std::nullopt;
        }
        path = path.substr(0, slash);
    }
    int number = 0;
    auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), number);
    // from_chars stops at the first character that is no digit, so "12x" is caught by the end
    // check; an empty number sets the error, and "0" or "-3" fail the range test.
    if (error != std::errc{} || end != path.data() + path.size() || number < 1) return std::nullopt;
    return Request{number, size, veiled};
}

void PictureSprites::Register(std::shared_ptr<const PictureGenerator> generator) {
    // The callback holds its own shared_ptr, which keeps the generator alive for as long as the
    // provider is registered.
    engine::Resources::RegisterProvider<engine::Sprite>(
        [generator](std::string_view path) -> std::shared_ptr<engine::Sprite> {
            auto request = Parse(path);
            if (!request) return nullptr;
            // A texture of its own, not the shared atlas: freed with the last sprite.
            engine::Image image = request->veiled
                                      ? generator->GenerateVeiled(request->number, request->size)
                                      : generator->Generate(request->number, request->size);
            return engine::Sprite::FromTexture(engine::Texture::Create(std::move(image)),
                                               std::string(path));
        },
        engine::Resources::CachePolicy::WhileUsed);
}

}  // namespace app::pictures
