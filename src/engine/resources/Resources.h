// Resources: assets shipped with the game, looked up by path under the assets
// ("image_list/3", "Unlock_Image"), with or without extension. Text assets are built in;
// other kinds (sprites) come from loaders that their subsystem registers. A missing resource
// gives none and a log line. Paths that leave the assets are refused. Every asset byte comes
// from one IAssetSource: a folder, or a package file (assets.zip, as on a phone). Assets the
// build makes (the language tables) live in a second folder, searched after a root folder, so
// that a source tree or an --assets folder needs no generated files; a package holds them
// itself, so with a package nothing else is read.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/resources/IAssetSource.h"

namespace engine {

// One asset as read from the source: its resolved path ("image_list/3.png") and bytes.
struct AssetFile {
    std::string path;
    std::string bytes;
    // The file name without folder and extension ("3").
    std::string Stem() const;
};

class Resources {
public:
    // A folder, or a .zip package file (read through ZipAssetSource). A package that cannot
    // be opened logs once and serves nothing, so every asset takes its fallback.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // True when the root is a package file.
    static bool RootIsPackage();
    // The source every asset is read from (another platform's package reader, tests).
    static void SetSource(std::shared_ptr<IAssetSource> source, std::filesystem::path name);
    // The build's generated assets (TT_GENERATED_ASSETS); empty: none.
    static void SetGeneratedRoot(std::filesystem::path root);
    static const std::filesystem::path& GeneratedRoot();
    // The first existing of: <exe>/assets, <exe>/../assets, <exe>/../share/tripletile/assets,
    // the source tree's assets (TT_SOURCE_ASSETS).
    static std::filesystem::path FindDefaultRoot(const std::filesystem::path& executableDir);

    // Extensions tried after the exact path for text assets.
    static const std::vector<std::string>& TextExtensions();
    static std::optional<std::string> LoadText(std::string_view path);

    // The asset a resource path names: the exact path, else with one of the extensions.
    static std::optional<AssetFile> Find(std::string_view path,
                                         const std::vector<std::string>& extensions);

    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const AssetFile& file)>;

    // Registers how to load a T from an asset's bytes (e.g. a sprite from a PNG).
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader);
    template <typename T>
    using Provider = std::function<std::shared_ptr<T>(std::string_view path)>;
    // Keep: made once, shared until UnloadAll. WhileUsed: shared while someone holds it, made
    // again after the last owner let go (large generated pictures).
    enum class CachePolicy { Keep, WhileUsed };
    // Makes a T for paths no file answers (sprites drawn from the emoji font, "emoji/1f34e");
    // it returns null for paths it does not know. Providers are asked in registration order.
    template <typename T>
    static void RegisterProvider(Provider<T> provider, CachePolicy cache = CachePolicy::Keep);

    // The T at this path, loaded once and then shared; null and a log line when missing or when
    // no loader for T is registered.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path);

    // Forgets loaded resources and loaders (tests, low memory).
    static void UnloadAll();
    static void Reset();

private:
    using AnyProvider = std::function<std::shared_ptr<void>(std::string_view)>;
    struct AnyLoader {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const AssetFile&)> load;
        std::vector<std::pair<AnyProvider, CachePolicy>> providers;
    };
    struct StateData;
    static StateData& State();
    static void AddLoader(std::type_index type, AnyLoader loader);
    static void AddProvider(std::type_index type, AnyProvider provide, CachePolicy cache);
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
};

template <typename T>
void Resources::RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    AddLoader(typeid(T),
              AnyLoader{std::move(extensions), [loader = std::move(loader)](const AssetFile& f) {
                            return std::static_pointer_cast<void>(loader(f));
                        }});
}

template <typename T>
void Resources::RegisterProvider(Provider<T> provider, CachePolicy cache) {
    AddProvider(
        typeid(T),
        [provider = std::move(provider)](std::string_view path) {
            return std::static_pointer_cast<void>(provider(path));
        },
        cache);
}

template <typename T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
}

}  // namespace engine
