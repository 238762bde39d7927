// Opening an address through the system (the browser, the store application). Every address
// passes one gate first: only http, https and market addresses, written in plain URL
// characters, leave the game; a market address that no store application on this device can
// take opens the store's https page instead. The platform's opener does the rest; the desktop
// without a window (tests, headless runs) only records what it was asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Whether something on the device takes this scheme ("market" needs a store application).
    virtual bool CanOpenScheme(std::string_view scheme) const = 0;
    virtual bool OpenUrl(const std::string& url) = 0;

    // The opener the game uses; the recording one until another is installed.
    static IUrlOpener& Current();
    static void SetCurrent(IUrlOpener* opener);  // null: back to the recording one
};

// The desktop without a browser: remembers every address and takes no market address.
class RecordingUrlOpener : public IUrlOpener {
public:
    static RecordingUrlOpener& Default();
    bool CanOpenScheme(std::string_view scheme) const override;
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }
    void SetTakesMarket(bool takes) { _takesMarket = takes; }
    void Reset();

private:
    std::vector<std::string> _opened;
    bool _takesMarket = false;
};

class UrlOpener {
public:
    // Where market://details?... falls back to, followed by "details?...".
    static constexpr const char* StoreWebPages = "https://play.google.com/store/apps/";

    // Opens `url` through the current opener; false (with a log line) when the gate refuses it
    // or the system could not open it.
    static bool Open(std::string_view url);
    // The address that would be opened: refused addresses give nullopt.
    static std::optional<std::string> Checked(std::string_view url, const IUrlOpener& opener);
};

}  // namespace engine
