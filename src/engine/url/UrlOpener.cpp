// See UrlOpener.h.
#include "engine/url/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Turns a requested address into one the system may open, or refuses it. Open takes the current
// opener, passes it with the address through Checked, and hands on only the string Checked
// rebuilt, so the opener's answer about the market scheme decides between the store application
// and the web page. The installed opener is a bare shared pointer without ownership or locking;
// while it is null, calls go to the recording opener, a function static.
IUrlOpener* g_current = nullptr;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Printable ASCII without the characters a URL never holds unescaped.
bool PlainUrlChars(std::string_view url) {
    return std::all_of(url.begin(), url.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        // Refuses control characters, the space, DEL and every byte beyond ASCII, so UTF-8 text
        // has to arrive percent-encoded.
        if (c <= 0x20 || c >= 0x7f) return false;
        return std::string_view("\"<>\\^`{|}").find(ch) == std::string_view::npos;
    });
}

// The colon lets a port through. An '@' is not allowed, so an address with user information before
// its host is refused, and so is a bracketed IPv6 host.
bool HostChars(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == ':';
    });
}

bool PackageChars(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '_';
    });
}

}  // namespace

IUrlOpener& IUrlOpener::Current() {
    return g_current ? *g_current : RecordingUrlOpener::Default();
}

// Only the address is kept: the caller owns the opener and must install another or null before
// destroying it.
void IUrlOpener::SetCurrent(IUrlOpener* opener) {
    g_current = opener;
}

RecordingUrlOpener& RecordingUrlOpener::Default() {
    static RecordingUrlOpener opener;
    return opener;
}

bool RecordingUrlOpener::CanOpenScheme(std::string_view scheme) const {
    return scheme != "market" || _takesMarket;
}

bool RecordingUrlOpener::OpenUrl(const std::string& url) {
    _opened.push_back(url);
    Log::Info("Open URL: " + url);
    return true;
}

void RecordingUrlOpener::Reset() {
    _opened.clear();
    _takesMarket = false;
}

std::optional<std::string> UrlOpener::Checked(std::string_view url, const IUrlOpener& opener) {
    if (url.empty() || url.size() > 2048 || !PlainUrlChars(url)) return std::nullopt;
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    // Only the scheme is lowered, because paths can be case sensitive: HTTPS comes back as https
    // while the rest keeps its case.
    std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    if (scheme == "http" || scheme == "https") {
        // With none of these characters present, find_first_of gives npos and the whole rest is
        // taken as the host.
        std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        if (!HostChars(host)) return std::nullopt;
        return scheme + "://" + std::string(rest);
    }
    if (scheme != "market") return std::nullopt;
    // market://details?id=<package>[&more]
    constexpr std::string_view details = "details?id=";
    if (rest.substr(0, details.size()) != details) return std::nullopt;
    std::string_view id = rest.substr(details.size());
    // Only the id up to the first '&' is checked: in "details?id=com.a.b&x=1" that is com.a.b, and
    // the further parameters are passed on unchanged.
    if (!PackageChars(id.substr(0, id.find('&')))) return std::nullopt;
    if (opener.CanOpenScheme("market")) return "market://" + std::string(rest);
    // No store application (the desktop): the same page on the web.
    return std::string(StoreWebPages) + std::string(rest);
}

bool UrlOpener::Open(std::string_view url) {
    IUrlOpener& opener = IUrlOpener::Current();
    auto checked = Checked(url, opener);
    if (!checked) {
        Log::Warning("Refused to open the address \"" + std::string(url.substr(0, 200)) +
                     "\": only http, https and market addresses are opened");
        return false;
    }
    if (!opener.OpenUrl(*checked)) {
        Log::Warning("Could not open the address " + *checked);
        return false;
    }
    return true;
}

}  // namespace engine
