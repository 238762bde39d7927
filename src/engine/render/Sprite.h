// A sprite: a pixel region of a texture, with nine-slice borders. Many sprites share one atlas
// texture. A sprite without texture draws as solid white, which a tint then colours.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Insets.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    RectInt region;  // in texture pixels
    Insets border;   // nine-slice borders, in texture pixels
    std::string name;

    Vector2 Size() const {
        return {static_cast<float>(region.width), static_cast<float>(region.height)};
    }
    float Aspect() const { return region.height > 0 ? float(region.width) / region.height : 1.0f; }
    // A whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name);
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture,
                                                   std::string name) {
    auto s = std::make_shared<Sprite>();
    s->region = {0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    s->texture = std::move(texture);
    s->name = std::move(name);
    return s;
}

}  // namespace engine
