#include "engine/resources/Resources.h"

#include <system_error>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

struct Resources::StateData {
    fs::path root;
    fs::path generatedRoot = TT_GENERATED_ASSETS;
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
    State().root = std::move(root);
    State().cache.clear();
}

const fs::path& Resources::Root() {
    return State().root;
}

void Resources::SetGeneratedRoot(fs::path root) {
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

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           const std::vector<std::string>& extensions) {
    fs::path relative(path);
    if (path.empty() || relative.is_absolute()) return std::nullopt;
    for (auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    for (const fs::path* root : {&Root(), &GeneratedRoot()}) {
        if (root->empty() && root != &Root()) continue;
        fs::path base = *root / relative;
        if (FileIO::Exists(base)) return base;
        for (auto& extension : extensions) {
            fs::path candidate = base;
            candidate += extension;
            if (FileIO::Exists(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path, TextExtensions());
    std::optional<std::string> text = file ? FileIO::Read(*file) : std::nullopt;
    if (!text) Log::Warning("Resource not found: " + std::string(path));
    return text;
}

void Resources::AddLoader(std::type_index type, AnyLoader loader) {
    auto& slot = State().loaders[type];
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
        if (hit->second.kept) return hit->second.kept;
        if (auto used = hit->second.used.lock()) return used;
        s.cache.erase(hit);
    }
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Error("Resource '" + std::string(path) + "': no loader for this kind of resource");
        return nullptr;
    }
    auto file = Resolve(path, loader->second.extensions);
    std::shared_ptr<void> loaded =
        file && loader->second.load ? loader->second.load(*file) : nullptr;
    CachePolicy policy = CachePolicy::Keep;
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
    s.cache[std::move(key)] =
        StateData::Cached{policy == CachePolicy::Keep ? loaded : nullptr, loaded};
    return loaded;
}

void Resources::UnloadAll() {
    State().cache.clear();
}

void Resources::Reset() {
    State() = StateData{};
}

}  // namespace engine
