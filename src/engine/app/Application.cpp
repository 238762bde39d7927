/*
 * Answers questions about the running program and its device from one process-wide record that the
 * setters overwrite and the getters read back. Most calls are plain reads or writes of it, and
 * quitting is just a flag for the frame loop to see. Two calls do more: the language lookup takes
 * an override first and otherwise maps a locale string from the environment, and the device
 * identifier is worked out on first request and then kept in the record. That identifier draws on
 * the package identifier and the data folder, so set both before first asking for it.
 */
#include "engine/app/Application.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <unordered_map>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The initializers here are the start-up values: Reset assigns a fresh record, so a new field
// needs a sensible default to be reset properly.
struct AppState {
    std::filesystem::path dataPath = ".";
    std::string identifier = "com.corvane.tripletile";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<std::string> languageOverride;
    std::string deviceId;
    bool quit = false;
    bool focused = true;
    bool paused = false;
    bool headless = false;
    bool editor = false;
};

// Built on the first call, so it can be used even while other static objects are being
// initialized.
AppState& State() {
    static AppState state;
    return state;
}

// The 64-bit FNV-1a step: xor in a byte, then multiply, wrapping modulo 2^64. The caller supplies
// the starting value, so one text can give two different digests. Reading bytes as unsigned keeps
// those above 127 from being sign-extended into the high bits.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator. Zero padding keeps the width fixed (255 gives
    // "00000000000000ff"), which the 32-character check on a kept device id relies on.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// Strips whitespace at both ends, such as the newline that ends a text file; text of whitespace
// alone becomes empty. The casts matter because std::isspace is undefined for negative char
// values.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The reference points into the shared record, so a caller that holds on to it sees later changes;
// copy the path to keep the old value.
const std::filesystem::path& Application::PersistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
    // A generated device id lives in the data folder, so a new folder may hold a different one;
    // clearing the cache makes the next request look again.
    State().deviceId.clear();
}

const std::string& Application::Identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

std::string Application::Version() {
    return TT_VERSION;
}

// Decided at compile time. A target that is neither Android, Windows nor Apple is reported as
// LinuxPlayer.
RuntimePlatform Application::Platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

const char* Application::PlatformName() {
    switch (Platform()) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
    }
    return "Unknown";
}

NetworkReachability Application::InternetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

// "pt_BR.UTF-8" is cut at the dot and lowered to "pt_br", then split at the underscore into "pt"
// and "br", giving "Portuguese". Without a dot or "@" the whole string is used, and without a
// separator the region stays empty.
std::string Application::LanguageFromLocale(std::string_view locale) {
    // "ll_RR.codeset@modifier"; the C locale names no language.
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (text.empty() || text == "c" || text == "posix") return "";
    std::size_t cut = text.find_first_of("_-");
    std::string language = text.substr(0, cut);
    std::string region = cut == std::string::npos ? "" : text.substr(cut + 1);
    // Chinese is the one language where the region changes the answer, since it tells which script
    // is meant: "zh_TW" gives ChineseTraditional, while a bare "zh" gives plain Chinese.
    if (language == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") return "ChineseSimplified";
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return "ChineseTraditional";
        return "Chinese";
    }
    // Several codes may share a name: "iw" and "in" are the older codes for "he" and "id", and
    // both written forms of Norwegian map to one entry.
    static const std::unordered_map<std::string, std::string> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
        {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
        {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
        {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},    {"hi", "Hindi"},
    };
    auto it = names.find(language);
    return it == names.end() ? "Unknown" : it->second;
}

std::string Application::SystemLanguage() {
    auto& s = State();
    if (s.languageOverride) return *s.languageOverride;
    // Checked in POSIX order of precedence. The first non-empty variable decides even if it names
    // no language: with LC_ALL=C and LANG=fr_FR the result is empty, not French.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageFromLocale(value);
    }
    return "";
}

void Application::SetSystemLanguage(std::string name) {
    State().languageOverride = std::move(name);
}

std::string Application::DeviceUniqueIdentifier() {
    auto& s = State();
    // An empty string means the id has not been worked out yet. A missing or blank machine id file
    // leads on to the generated id below.
    if (!s.deviceId.empty()) return s.deviceId;
    std::string machine = Trimmed(FileIO::Read("/etc/machine-id").value_or(""));
    if (!machine.empty()) {
        // Mixing in the package identifier gives two applications on one machine different ids.
        // Hashing the same seed from two starting values yields 2 x 16 = 32 hex digits, the same
        // shape as a generated id.
        std::string seed = machine + "/" + s.identifier;
        s.deviceId =
            Hex(Fnv1a(seed, 0xcbf29ce484222325ull)) + Hex(Fnv1a(seed, 0x84222325cbf29ce4ull));
        return s.deviceId;
    }
    // No machine id: make one once and keep it beside the saves.
    auto file = s.dataPath / "device_id";
    std::string kept = Trimmed(FileIO::Read(file).value_or(""));
    // A kept id counts only if it is exactly 32 lower-case hex digits; a missing, cut-off or
    // edited file is replaced by a new id.
    if (kept.size() == 32 && kept.find_first_not_of("0123456789abcdef") == std::string::npos) {
        s.deviceId = kept;
        return s.deviceId;
    }
    std::random_device device;
    // Each draw gives an unsigned int, so two make up 64 bits. The cast must come before the
    // shift, because shifting a 32-bit value by 32 is undefined.
    std::uint64_t a = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    std::uint64_t b = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    s.deviceId = Hex(a) + Hex(b);
    FileIO::WriteAtomic(file, s.deviceId);
    return s.deviceId;
}

void Application::Quit() {
    // Raises a flag and returns, so the caller's code goes on running; CancelQuit can still take
    // the request back.
    State().quit = true;
}
bool Application::IsQuitRequested() {
    return State().quit;
}
void Application::CancelQuit() {
    State().quit = false;
}
bool Application::IsFocused() {
    return State().focused;
}
bool Application::IsPaused() {
    return State().paused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}
void Application::SetPaused(bool paused) {
    State().paused = paused;
}
bool Application::IsHeadless() {
    return State().headless;
}
void Application::SetHeadless(bool headless) {
    State().headless = headless;
}

bool Application::IsEditor() {
    return State().editor;
}
void Application::SetEditor(bool editor) {
    State().editor = editor;
}

void Application::Reset() {
    // Also drops the language override and the cached device id. The record is assigned in place,
    // so references handed out earlier stay valid but show the default values.
    State() = AppState{};
}

}  // namespace engine
