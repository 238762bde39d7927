// See SdlUrlOpener.h.
#include "engine/backends/SdlUrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/log/Log.h"

namespace engine {

bool SdlUrlOpener::CanOpenScheme(std::string_view scheme) const {
    // The match is exact: lower case and without the colon.
    return scheme == "http" || scheme == "https";
}

bool SdlUrlOpener::OpenUrl(const std::string& url) {
    Log::Info("Open URL: " + url);
    // Zero means that the system accepted the request, not that a page was loaded.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("The system could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
