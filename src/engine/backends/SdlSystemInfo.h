// What the operating system says about where the game runs: the per-user data folder (internal
// storage on a phone), the device's locale and the executable's folder. The app asks here, never
// the system itself, so a phone build answers through SDL's Android side.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SdlSystemInfo {
public:
    // SDL's per-user folder for this game; empty (and a log line) when there is none.
    static std::filesystem::path DataFolder();
    // The device's preferred locale, "de_DE" or "ja"; from SDL's preferred locales, else $LANG;
    // empty when neither says.
    static std::string Locale();
    // The folder the executable is in (next to it: the assets of an installed desktop build).
    static std::filesystem::path ExecutableFolder(const char* argv0);
    // The whole asset package through SDL's file access, which on Android reads from inside
    // the application package ("assets.zip" there); nullopt and a log line when unreadable.
    static std::optional<std::string> ReadPackage(const std::filesystem::path& file);
};

}  // namespace engine
