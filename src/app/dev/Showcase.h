// Developer: puts one effect on screen at a fixed moment for screenshots (`--show NAME`): the
// reward panel or the message panel over the main menu, or a burst of 30 coins flying from the
// board to the counter in the game scene, or the coin shop, whose video it then watches; a
// level in play, or its win or lose panel, or the exit popup as the back key opens it, or a
// level with one tray slot left (the tray's warning). It logs the frame it acted on.
#pragma once

#include <string>

#include "app/dev/CollectionShowcase.h"
#include "app/dev/HintsShowcase.h"
#include "app/dev/LivesShowcase.h"
#include "app/dev/WheelShowcase.h"
#include "engine/scene/Component.h"

namespace app {

class Showcase : public engine::Component {
public:
    static constexpr int CoinBurst = 30;
    // Frames the screen settles before the effect starts.
    static constexpr int SettleFrames = 20;
    // A level with a full board; coins leave it three at a time, as from vanishing triples.
    static constexpr int CoinsLevel = 15;
    static constexpr int FramesBetweenTriples = 5;
    // How long the shop stays open before its video is asked for.
    static constexpr int ShopFrames = 90;
    // Frames between two taps of `tray`: each tile lands before the next is taken.
    static constexpr int FramesBetweenTrayTaps = 30;

    static bool IsKnown(const std::string& name) {
        return name == "reward" || name == "message" || name == "shop" || name == "exit" ||
               InLevel(name) || CollectionShowcase::IsKnown(name) || LivesShowcase::IsKnown(name) ||
               WheelShowcase::IsKnown(name) || IsSettings(name);
    }
    static bool InLevel(const std::string& name) {
        return name == "coins" || name == "level" || name == "win" || name == "lose" ||
               name == "pause" || name == "tray" || HintsShowcase::IsKnown(name);
    }
    // The settings, the language menu and the tutorial over the menu.
    static bool IsSettings(const std::string& name) {
        return name == "settings" || name == "language" || name == "tutorial";
    }
    void Configure(std::string name) { _name = std::move(name); }

    void LateUpdate() override;

private:
    void Act();
    // One tile into the tray of a kind it holds fewer than two of, so no triple forms; `_sent`
    // reaches CoinBurst once one slot is left.
    void FillTray();

    std::string _name;
    int _settled = 0;
    int _sent = 0;
    int _wait = 0;
    bool _levelStarted = false;
    bool _done = false;
};

}  // namespace app
