// Serves the collection's pictures as sprites: "image_list/N" full size (the enlarged picture,
// the menu's level picture), "image_list/N/small" for the gallery's grid and
// "image_list/N/veiled", a frosted teaser of a locked picture. They are painted
// on first use, not at start, and live only while something shows them, so neither the start
// nor the memory grows with the number of levels.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/pictures/PictureGenerator.h"

namespace app::pictures {

class PictureSprites {
public:
    static constexpr int FullSize = 768;
    static constexpr int SmallSize = 256;
    static constexpr int VeiledSize = 256;

    // The picture number and size a path names; nullopt for other paths.
    struct Request {
        int number;
        int size;
        bool veiled = false;
    };
    static std::optional<Request> Parse(std::string_view path);

    static void Register(std::shared_ptr<const PictureGenerator> generator);
};

}  // namespace app::pictures
