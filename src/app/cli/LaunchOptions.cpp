/*
 * Binds the command-line options to the fields of a LaunchOptions object. Register only hands the
 * parser a lambda for each option; the fields change later, when Parse runs the lambdas in the
 * order of the arguments. A value handler checks its text and then either stores the result and
 * returns an empty string, or returns an error text, which makes Parse stop. An option that isn't
 * given leaves its field at the default from the header, and a value option given twice ends with
 * the later value.
 */
#include "app/cli/LaunchOptions.h"

#include <cctype>

#include "app/dev/AdsShowcase.h"
#include "app/dev/Showcase.h"
#include "engine/review/InAppReview.h"

namespace app {

// The handlers capture this, so the object must stay at the same address and outlive any Parse
// call on this parser. Copying the struct after Register leaves the handlers writing to the
// original.
void LaunchOptions::Register(OptionParser& parser) {
    parser.AddFlag("--help", "show this help and exit", [this] { help = true; });
    parser.AddFlag("--version", "show the version and exit", [this] { version = true; });
    parser.AddValue("--data-dir", "DIR", "where saves and preferences live",
                    [this](const std::string& v) -> std::string {
                        // An empty text can arrive as "--data-dir=". It is refused because an
                        // empty dataDir already means the platform's folder, so the request would
                        // be lost without a message.
                        if (v.empty()) return "must not be empty";
                        dataDir = v;
                        return "";
                    });
    parser.AddFlag("--headless", "no window and no audio; 1/60 s virtual frames",
                   [this] { headless = true; });
    parser.AddValue("--seed", "N", "fixed random seed",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseInteger(v);
                        // ParseInteger is signed, so seeds run from 0 to the largest 64-bit signed
                        // value. With negatives refused here, the cast below keeps the number as
                        // typed.
                        if (!n || *n < 0) return "expected a whole number >= 0";
                        seed = static_cast<std::uint64_t>(*n);
                        return "";
                    });
    parser.AddValue("--frames", "N", "run N frames, then quit cleanly",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseInteger(v);
                        // Zero and negatives are refused, which keeps the default of -1 free to
                        // mean no frame limit.
                        if (!n || *n <= 0) return "expected a whole number > 0";
                        frames = *n;
                        return "";
                    });
    parser.AddValue("--screenshot", "FILE", "write a PNG of the last frame on quit",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        screenshot = v;
                        return "";
                    });
    parser.AddValue("--autoplay", "N",
                    "a bot plays N levels by taps, prints one line per level, then quits",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseInteger(v);
                        // The range is checked on the 64-bit value, before the narrowing to int,
                        // so a huge number is reported rather than cut short. Zero is refused
                        // because it means that a person plays.
                        if (!n || *n <= 0 || *n > 100000)
                            return "expected a whole number 1 to 100000";
                        autoplay = int(*n);
                        return "";
                    });
    parser.AddValue("--bot", "KIND",
                    "developer: how the autoplay bot taps (good, poor; mixed: every fourth "
                    "level poor and a language switch every fourth, for soaks)",
                    [this](const std::string& v) -> std::string {
                        if (v != "good" && v != "poor" && v != "mixed")
                            return "expected good, poor or mixed";
                        // Both fields are assigned each time, so a later --bot good clears an
                        // earlier poor or mixed: good is the state with both false.
                        poorBot = v == "poor";
                        mixedBot = v == "mixed";
                        return "";
                    });
    parser.AddValue("--demo", "NAME", "open a developer demo instead of the game (widgets)",
                    [this](const std::string& v) -> std::string {
                        if (v != "widgets") return "the only demo is widgets";
                        demo = v;
                        return "";
                    });
    parser.AddValue(
        "--show", "NAME",
        "developer: show an effect for screenshots (reward, message, coins, shop, "
        "level, win, lose, exit, tray; collection, picture, box; countdown, hearts, modes; wheel, "
        "spin; "
        "hints, hintcoins, hintlamp; settings, language, tutorial, pause)",
        [this](const std::string& v) -> std::string {
            // IsKnown alone decides which names pass. The list in the message and the one in the
            // help text are written by hand, so a new effect needs all three brought in step.
            if (!Showcase::IsKnown(v))
                return "expected reward, message, coins, shop, level, win, lose, exit, tray, "
                       "collection, picture, box, countdown, hearts, modes, wheel, spin, hints, "
                       "hintcoins, hintlamp, settings, language, tutorial or pause";
            show = v;
            return "";
        });
    parser.AddValue("--capture-audio", "FILE",
                    "write what the mixer plays to FILE as 16-bit PCM WAV (at the frame clock)",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        captureAudio = v;
                        return "";
                    });
    parser.AddValue("--vibrator", "API|none",
                    "developer: simulate a vibrator of Android API level API (or none) and "
                    "log every request",
                    [this](const std::string& v) -> std::string {
                        // Set for a number and for "none" alike, so requests are logged even when
                        // the simulated device has no vibrator.
                        logVibration = true;
                        if (v == "none") {
                            vibratorApi = -1;
                            return "";
                        }
                        auto n = OptionParser::ParseInteger(v);
                        // Zero stays out of the range because vibratorApi uses it for the default,
                        // as -1 stands for no vibrator.
                        if (!n || *n < 1 || *n > 99) return "expected an API level 1 to 99 or none";
                        vibratorApi = int(*n);
                        return "";
                    });
    parser.AddValue("--review-fail", "[launch:]CODE",
                    "developer: the simulated store review fails its request (or its launch) "
                    "with CODE (ApiNotAvailable, PlayStoreNotFound, InvalidRequest, "
                    "InternalError, NetworkError)",
                    [this](const std::string& v) -> std::string {
                        // rfind with position 0 is a prefix test, and 7 is the length of
                        // "launch:". So "launch:NetworkError" is checked as "NetworkError", and a
                        // text without the prefix is checked whole.
                        std::string code = v.rfind("launch:", 0) == 0 ? v.substr(7) : v;
                        auto parsed = engine::ParseReviewErrorCode(code);
                        // NoError is a name the parser of codes can return, but it is no failure
                        // to simulate, so it is refused like an unknown name.
                        if (!parsed || *parsed == engine::ReviewErrorCode::NoError)
                            return "expected an error code such as InternalError";
                        // The text is stored with its prefix, since the prefix is what tells a
                        // failing launch from a failing request.
                        reviewFail = v;
                        return "";
                    });
    parser.AddFlag("--stress-saves", "developer: save the record files on every frame",
                   [this] { stressSaves = true; });
    parser.AddFlag("--no-logo",
                   "developer: the start logo lasts one frame (to measure the start without it)",
                   [this] { noLogo = true; });
    parser.AddFlag("--developer-tools",
                   "developer: show the collection's cheat buttons (unlock, reset, gold)",
                   [this] { developerTools = true; });
    parser.AddValue("--assets", "DIR|FILE.zip",
                    "read the game's assets from a folder or a package file (assets.zip)",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        assetsDir = v;
                        return "";
                    });
    parser.AddValue("--window", "WxH", "window (or offscreen) size in pixels, e.g. 1080x1920",
                    [this](const std::string& v) -> std::string {
                        // Splits at the first lower-case x: "1080x1920" gives 1080 and 1920. In
                        // "10x20x30" the second part is "20x30", which ParseInteger refuses, and
                        // an empty side such as "x1920" fails the same way.
                        auto x = v.find('x');
                        if (x == std::string::npos) return "expected WIDTHxHEIGHT";
                        auto w = OptionParser::ParseInteger(v.substr(0, x));
                        auto h = OptionParser::ParseInteger(v.substr(x + 1));
                        if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
                            return "expected WIDTHxHEIGHT, each 64 to 8192";
                        // Reached only when both sides are valid, so a bad height doesn't leave a
                        // new width behind.
                        windowWidth = int(*w);
                        windowHeight = int(*h);
                        return "";
                    });
    parser.AddValue("--safe-area", "L,T,R,B", "safe-area insets in pixels (a notch, system bars)",
                    [this](const std::string& v) -> std::string {
                        int parts[4];
                        std::size_t start = 0;
                        for (int i = 0; i < 4; ++i) {
                            std::size_t comma = v.find(',', start);
                            // The first three parts must end at a comma and the fourth must not,
                            // which makes the count exactly four. "1,2,3" fails on the third part
                            // and "1,2,3,4,5" on the fourth. For "0,80,0,40" the parts start at 0,
                            // 2, 5 and 7.
                            if ((i < 3) != (comma != std::string::npos)) return "expected L,T,R,B";
                            auto n = OptionParser::ParseInteger(
                                v.substr(start, i < 3 ? comma - start : std::string::npos));
                            if (!n || *n < 0 || *n > 8192)
                                return "expected four whole numbers >= 0";
                            parts[i] = int(*n);
                            // After the fourth part comma is npos and this sum wraps to 0, but the
                            // loop ends there and start isn't read again.
                            start = comma + 1;
                        }
                        // The insets are copied out only after all four parts pass, so a bad list
                        // changes none of them.
                        safeLeft = parts[0];
                        safeTop = parts[1];
                        safeRight = parts[2];
                        safeBottom = parts[3];
                        return "";
                    });
    parser.AddValue("--ads-fill", "RATE", "share of simulated ad loads that get an ad (0 to 1)",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseNumber(v);
                        // ParseNumber has already refused NaN, which would slip through these
                        // comparisons because both are false for it. The ends 0 and 1 are allowed.
                        if (!n || *n < 0 || *n > 1) return "expected a number from 0 to 1";
                        adsFill = *n;
                        return "";
                    });
    parser.AddValue("--ads-latency", "SECONDS", "seconds the simulated ad network takes to answer",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseNumber(v);
                        if (!n || *n < 0 || *n > 60) return "expected seconds from 0 to 60";
                        adsLatency = *n;
                        return "";
                    });
    parser.AddFlag("--ads-offline", "the device has no network: no ad loads",
                   [this] { adsOffline = true; });
    parser.AddFlag("--ads-instant",
                   "ads load and play to their end on the next frame (default for headless "
                   "autoplay)",
                   [this] { adsInstant = true; });
    parser.AddValue("--show-ad", "KIND",
                    "developer: open a test ad over the menu for screenshots (interstitial, "
                    "rewarded)",
                    [this](const std::string& v) -> std::string {
                        // As with --show, IsKnown decides and the names in the message are a copy
                        // to keep in step with it.
                        if (!AdsShowcase::IsKnown(v)) return "expected interstitial or rewarded";
                        showAd = v;
                        return "";
                    });
    parser.AddValue("--frame-stats", "FILE",
                    "developer: write each frame's main-thread CPU and drawing time to FILE (CSV)",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        frameStats = v;
                        return "";
                    });
    parser.AddValue("--memory-stats", "FILE",
                    "developer: write the resident set, heap, textures and caches once a second "
                    "to FILE (CSV)",
                    [this](const std::string& v) -> std::string {
                        if (v.empty()) return "must not be empty";
                        memoryStats = v;
                        return "";
                    });
    parser.AddValue("--start-level", "N", "developer: the autoplay bot starts at level N",
                    [this](const std::string& v) -> std::string {
                        auto n = OptionParser::ParseInteger(v);
                        // Levels start at 1 here; 0 is the field's own value for starting at the
                        // saved level.
                        if (!n || *n < 1 || *n > 100000)
                            return "expected a whole number 1 to 100000";
                        startLevel = int(*n);
                        return "";
                    });
    parser.AddValue("--renderer", "auto|gpu|software",
                    "how the window draws: auto (software where GL has no GPU), gpu or software",
                    [this](const std::string& v) -> std::string {
                        if (v != "auto" && v != "gpu" && v != "software")
                            return "expected auto, gpu or software";
                        renderer = v;
                        return "";
                    });
    parser.AddValue("--redraw", "changed|full",
                    "what a frame draws: changed (default: only what differs from the last "
                    "frame, where the screen keeps its pixels) or full (everything, every frame)",
                    [this](const std::string& v) -> std::string {
                        if (v != "changed" && v != "full") return "expected changed or full";
                        // Assigned from the comparison, not just set, so a later "changed" undoes
                        // an earlier "full".
                        redrawFull = v == "full";
                        return "";
                    });
    parser.AddValue(
        "--lang", "ID", "device language id (en, ar, jp, ko, zh, zh_tw, ru, th, ...)",
        [this](const std::string& v) -> std::string {
            // Only the form is checked: 1 to 16 letters, underscores or hyphens. "zh_tw" passes
            // and "en1" fails, while a well-formed id is stored without asking whether the game
            // has that language.
            if (v.empty() || v.size() > 16) return "expected a language id such as en";
            for (char c : v)
                if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_' && c != '-')
                    return "expected a language id such as en";
            language = v;
            return "";
        });
}

}  // namespace app
