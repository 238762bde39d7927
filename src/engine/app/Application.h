// Application: what the game may ask about the running program and the device (data folder,
// package identifier, platform, network, language, device identifier) and the quit request.
// The frame loop keeps the pause and focus state; tests may set reachability and language.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, WindowsPlayer, OSXPlayer };

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Application {
public:
    // Folder for everything the game keeps; set at start-up from --data-dir or the platform.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // Package name, e.g. "com.corvane.tripletile".
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    static std::string Version();

    static RuntimePlatform Platform();
    static const char* PlatformName();

    // Reachable over the local network unless a test or the platform says otherwise.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // English name of the device language ("English", "French", "ChineseSimplified", ...),
    // from the system locale; empty when there is no locale or it names none ("C", "POSIX"),
    // "Unknown" when it names a language we have no name for, so the game can fall back to its
    // default language and say so. An override (tests, a command-line choice) wins, also an
    // empty one.
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string name);
    // The mapping used above, for a locale string such as "pt_BR.UTF-8".
    static std::string LanguageFromLocale(std::string_view locale);

    // Stable for this device and application: derived from the machine id, or made once and
    // kept in the data folder when there is none.
    static std::string DeviceUniqueIdentifier();

    // Asks the frame loop to end after the current frame (quit notifications and saves run).
    static void Quit();
    static bool IsQuitRequested();
    static bool IsFocused();
    static bool IsPaused();
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    // Inside a design tool rather than on a device: device-only effects (vibration) stay off.
    // Never true for the game itself; tests set it.
    static bool IsEditor();
    static void SetEditor(bool editor);

    // Frame loop side.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static void CancelQuit();

    // Back to start-up values (tests).
    static void Reset();
};

}  // namespace engine
