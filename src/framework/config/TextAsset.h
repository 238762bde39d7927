// A text shipped with the game: either a resource under the assets folder, read on first use, or
// a text given directly (tools, tests).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class TextAsset {
public:
    // The resource at `path` (engine::Resources: relative to the assets folder).
    static std::shared_ptr<const TextAsset> FromResource(std::string path);
    static std::shared_ptr<const TextAsset> FromText(std::string name, std::string text);

    const std::string& Name() const { return _name; }
    // The whole text; nullopt (with an error line) when the file is missing or unreadable.
    // A read file is kept, as the engine keeps a loaded asset; an unreadable one is tried again.
    std::optional<std::string_view> Text() const;

private:
    TextAsset(std::string name, std::optional<std::string> text, bool isResource)
        : _name(std::move(name)), _text(std::move(text)), _isResource(isResource) {}

    std::string _name;
    mutable std::optional<std::string> _text;
    bool _isResource;
};

}  // namespace corvane
