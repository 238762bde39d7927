// Shipped texts; see the header.
#include "framework/config/TextAsset.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {

// Nothing is read here: the asset starts without text and the first Text() call loads it. The
// private constructor is why plain new is used instead of make_shared.
std::shared_ptr<const TextAsset> TextAsset::FromResource(std::string path) {
    return std::shared_ptr<const TextAsset>(new TextAsset(std::move(path), std::nullopt, true));
}

std::shared_ptr<const TextAsset> TextAsset::FromText(std::string name, std::string text) {
    return std::shared_ptr<const TextAsset>(new TextAsset(std::move(name), std::move(text), false));
}

std::optional<std::string_view> TextAsset::Text() const {
    if (!_text && _isResource) {
        _text = engine::Resources::LoadText(_name);
        if (!_text) engine::Log::Error("Text asset \"" + _name + "\" is missing or unreadable");
    }
    if (!_text) return std::nullopt;
    // The view points into _text, so it must not outlive this asset.
    return std::string_view(*_text);
}

}  // namespace corvane
