/*
 * Finds assets by path and turns them into shared objects, with everything kept in one
 * process-wide state. Find gets the bytes, first from the root source and then, unless that is a
 * package, from the generated folder. LoadAny puts a cache keyed by type and path in front of
 * Find, hands the bytes to the type's loader and asks the providers when no file answers. Changing
 * either source empties the cache.
 */
#include "engine/resources/Resources.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/resources/FolderAssetSource.h"
#include "engine/resources/ZipAssetSource.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// A package that could not be opened: nothing in it.
class EmptySource final : public IAssetSource {
public:
    bool Exists(const std::string&) const override { return false; }
    std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
    std::string Describe() const override { return "(no assets)"; }
};

bool IsPackage(const fs::path& root) {
    std::error_code ec;
    // A folder named "x.zip" is still read as a folder, while a missing path ending in ".zip"
    // counts as a package.
    return root.extension() == ".zip" && !fs::is_directory(root, ec);
}

}  // namespace

std::string AssetFile::Stem() const {
    return fs::path(path).stem().string();
}

struct Resources::StateData {
    fs::path root;
    std::shared_ptr<IAssetSource> source = std::make_shared<EmptySource>();
    bool package = false;
    fs::path generatedRoot = TT_GENERATED_ASSETS;
    std::shared_ptr<IAssetSource> generated =
        std::make_shared<FolderAssetSource>(TT_GENERATED_ASSETS);
    std::map<std::type_index, AnyLoader> loaders;
    struct Cached {
        std::shared_ptr<void> kept;  // empty for WhileUsed resources
        std::weak_ptr<void> used;
    };
    std::map<std::pair<std::type_index, std::string>, Cached> cache;
};

Resources::StateData& Resources::State() {
    static StateData state;
    return state;
}

void Resources::SetRoot(fs::path root) {
    std::shared_ptr<IAssetSource> source;
    if (IsPackage(root)) {
        source = ZipAssetSource::Open(root);
        if (!source) source = std::make_shared<EmptySource>();
    } else {
        source = std::make_shared<FolderAssetSource>(root);
    }
    // Worked out before `root` is moved away below. SetSource marks whatever it is given as a
    // package, so the flag is set again after it.
    bool package = IsPackage(root);
    SetSource(std::move(source), std::move(root));
    State().package = package;
}

void Resources::SetSource(std::shared_ptr<IAssetSource> source, fs::path name) {
    State().root = std::move(name);
    State().source = source ? std::move(source) : std::make_shared<EmptySource>();
    // A source handed in directly is taken to be complete, so Find skips the generated folder.
    State().package = true;
    State().cache.clear();
}

bool Resources::RootIsPackage() {
    return State().package;
}

const fs::path& Resources::Root() {
    return State().root;
}

void Resources::SetGeneratedRoot(fs::path root) {
    State().generated = std::make_shared<FolderAssetSource>(root);
    State().generatedRoot = std::move(root);
    State().cache.clear();
}

const fs::path& Resources::GeneratedRoot() {
    return State().generatedRoot;
}

fs::path Resources::FindDefaultRoot(const fs::path& executableDir) {
    std::error_code ec;
    for (const fs::path& candidate :
         {executableDir / "assets", executableDir / ".." / "assets",
          executableDir / ".." / "share" / "tripletile" / "assets", fs::path(TT_SOURCE_ASSETS)}) {
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
    return fs::path(TT_SOURCE_ASSETS);
}

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> extensions = {".txt", ".json", ".csv", ".bytes"};
    return extensions;
}

std::optional<AssetFile> Resources::Find(std::string_view path,
                                         const std::vector<std::string>& extensions) {
    fs::path relative(path);
    if (path.empty() || relative.is_absolute()) return std::nullopt;
    // Checked by component, so "a..b" passes and "a/../b" does not.
    for (auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    auto& s = State();
    // All spellings are tried in one source before the next, so "3.png" in the root wins over an
    // exact "3" in the generated folder. With a package the second source is null and skipped.
    for (const IAssetSource* source : {s.source.get(), s.package ? nullptr : s.generated.get()}) {
        if (!source) continue;
        std::string base = relative.generic_string();
        std::optional<std::string> found;
        if (source->Exists(base)) found = base;
        for (std::size_t i = 0; !found && i < extensions.size(); ++i) {
            if (source->Exists(base + extensions[i])) found = base + extensions[i];
        }
        if (!found) continue;
        std::optional<std::string> bytes = source->Read(*found);
        // An asset that exists but cannot be read ends the search; the generated folder does not
        // stand in for it.
        if (!bytes) return std::nullopt;
        return AssetFile{std::move(*found), std::move(*bytes)};
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Find(path, TextExtensions());
    if (!file) {
        Log::Warning("Resource not found: " + std::string(path));
        return std::nullopt;
    }
    return std::move(file->bytes);
}

void Resources::AddLoader(std::type_index type, AnyLoader loader) {
    auto& slot = State().loaders[type];
    // RegisterLoader passes no providers, so those already registered for the type are carried
    // over, whichever was registered first.
    if (loader.providers.empty()) loader.providers = std::move(slot.providers);
    slot = std::move(loader);
}

void Resources::AddProvider(std::type_index type, AnyProvider provide, CachePolicy cache) {
    State().loaders[type].providers.emplace_back(std::move(provide), cache);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
    auto& s = State();
    auto key = std::make_pair(type, std::string(path));
    if (auto hit = s.cache.find(key); hit != s.cache.end()) {
        // `kept` is set for Keep resources only. WhileUsed ones have just the weak pointer; once
        // it has expired the entry is dropped and the resource made again.
        if (hit->second.kept) return hit->second.kept;
        if (auto used = hit->second.used.lock()) return used;
        s.cache.erase(hit);
    }
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Error("Resource '" + std::string(path) + "': no loader for this kind of resource");
        return nullptr;
    }
    auto file = Find(path, loader->second.extensions);
    // A type with only providers has an empty `load`, which must not be called.
    std::shared_ptr<void> loaded =
        file && loader->second.load ? loader->second.load(*file) : nullptr;
    CachePolicy policy = CachePolicy::Keep;
    // Providers stand in only for a missing file: one that exists but does not load gives null
    // without asking them.
    if (!file) {
        for (const auto& [provide, cache] : loader->second.providers) {
            if ((loaded = provide(path))) {
                policy = cache;
                break;
            }
        }
    }
    if (!loaded) {
        Log::Warning("Resource not found: " + std::string(path));
        return nullptr;
    }
    // The key is the path as asked for, so "3" and "3.png" make two entries. Failures are not
    // stored, so asking again searches and logs again.
    s.cache[std::move(key)] =
        StateData::Cached{policy == CachePolicy::Keep ? loaded : nullptr, loaded};
    return loaded;
}

void Resources::UnloadAll() {
    State().cache.clear();
}

void Resources::Reset() {
    // Loaders and providers go too, so subsystems must register again, and both roots return to
    // their starting values.
    State() = StateData{};
}

}  // namespace engine
