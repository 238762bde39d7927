/*
 * Answers the game's questions about its surroundings through SDL: folders, locale and the bytes
 * of the asset package. The functions are independent and keep no state. Strings that SDL
 * allocates are copied into C++ objects and then freed here, so callers own plain values. A
 * missing answer comes back as an empty value or nullopt.
 */
#include "engine/backends/SdlSystemInfo.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

std::filesystem::path SdlSystemInfo::DataFolder() {
    char* pref = SDL_GetPrefPath("corvane", "tripletile");
    if (!pref) {
        Log::Warning(std::string("No per-user data folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

std::string SdlSystemInfo::Locale() {
    std::string out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list is in order of preference and ends with an entry without a language, so this
        // also covers an empty list. Only the first entry is used.
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
    }
    if (out.empty()) {
        // Passed on unparsed, so it may carry an encoding, as in "de_DE.UTF-8".
        if (const char* lang = std::getenv("LANG")) out = lang;
    }
    return out;
}

std::optional<std::string> SdlSystemInfo::ReadPackage(const std::filesystem::path& file) {
    constexpr Sint64 MaxBytes = Sint64{256} << 20;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        Log::Error("Assets: cannot read the package " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    Sint64 size = SDL_RWsize(rw);
    std::optional<std::string> bytes;
    // A negative size means SDL could not tell it. The limit is 256 MiB, or 268435456 bytes, and
    // is checked before allocating.
    if (size >= 0 && size <= MaxBytes) {
        bytes.emplace(std::size_t(size), '\0');
        std::size_t got = 0;
        // One read may deliver less than asked for, so reading goes on until the buffer is full or
        // a read gives nothing. A short result is discarded, never returned in part.
        while (got < bytes->size()) {
            std::size_t n = SDL_RWread(rw, bytes->data() + got, 1, bytes->size() - got);
            if (n == 0) break;
            got += n;
        }
        if (got != bytes->size()) bytes.reset();
    }
    SDL_RWclose(rw);
    if (!bytes) Log::Error("Assets: cannot read the package " + file.string() + " whole");
    return bytes;
}

std::filesystem::path SdlSystemInfo::ExecutableFolder(const char* argv0) {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path path(base);
        SDL_free(base);
        return path.has_filename() ? path : path.parent_path();  // SDL ends it with '/'
    }
    std::error_code ec;
    // A relative argv0 is resolved against the current folder; a null one becomes "." and yields
    // that folder itself.
    return std::filesystem::absolute(argv0 ? argv0 : ".", ec).parent_path();
}

}  // namespace engine
