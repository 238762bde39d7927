// See Showcase.h.
#include "app/dev/Showcase.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/app/inject/InjectService.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/config/TutorialConfig.h"
#include "framework/exit/EndGame.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/language/LanguageMenu.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/menus/tutorial/TutorialMenu.h"
#include "framework/services/AppService.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/GameMenu.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/SettingsMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileBoardCell.h"
#include "tilegame/views/TripleTileBoardView.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {

// Waits for the right screen, lets it settle, then hands the chosen name to the effect that owns
// it. LateUpdate is the gate and Act the dispatcher. Act runs once for a single effect, but
// `coins`, `shop` and `tray` come back to it after `_wait` frames until `_sent` reaches CoinBurst.
// For those three `_sent` is thus the shared end signal, whatever it counts on the way.
void Showcase::LateUpdate() {
    if (_done) return;
    if (engine::SceneManager::GetSceneByName(corvane::SceneLoader::SCENE_LOADER_NAME).IsLoaded()) {
        _settled = 0;
        return;
    }
    bool inMenu = corvane::MenusService::GetInstance<tripletile::MainMenu>() != nullptr;
    auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
    // Level effects start from the main menu. The flag keeps later frames, in which the menu may
    // still exist, from launching the level again.
    if (InLevel(_name) && inMenu && !_levelStarted) {
        _levelStarted = true;
        corvane::GameLauncher::PlayLevel(CoinsLevel, corvane::OrderAssetType::Levels, nullptr);
        return;
    }
    bool ready = InLevel(_name) ? view && view->IsInitComplete() : inMenu;
    // The count keeps growing past the limit, so repeated steps pass here at once and only `_wait`
    // spaces them.
    if (!ready || ++_settled < SettleFrames) return;
    // A wait of 5 skips five frames, so the next step comes on the sixth frame after the last.
    if (_wait > 0) {
        --_wait;
        return;
    }
    Act();
    // Single effects end after one call even if their target was absent.
    _done = (_name != "coins" && _name != "shop" && _name != "tray") || _sent >= CoinBurst;
    if (_done)
        engine::Log::Info("Showcase: " + _name + " at frame " +
                          std::to_string(engine::Time::FrameCount()));
}

void Showcase::Act() {
    // Each Show returns true for a name of its own, whether or not anything opened, so the first
    // owner ends the chain. `level` matches no branch at all, as the running level is itself the
    // picture.
    if (CollectionShowcase::Show(_name)) return;
    if (WheelShowcase::Show(_name)) return;
    if (LivesShowcase::Show(_name)) return;
    if (HintsShowcase::Show(_name)) return;
    if (_name == "reward") {
        corvane::RewardResourceMenu::ShowReward({corvane::ResourcesService::CoinKey, 100}, true);
    } else if (_name == "exit") {
        if (auto* endGame = engine::GameObject::FindObjectOfType<corvane::EndGame>())
            endGame->HandleBackButton();
    } else if (_name == "message") {
        corvane::TextMessageMenu::ShowWithText(corvane::TextMessageMenu::AdsNotReady);
    } else if (_name == "win") {
        corvane::MenusService::Show<tripletile::WinMenu>();
    } else if (_name == "settings") {
        corvane::MenusService::Show<tripletile::SettingsMenu>();
    } else if (_name == "language") {
        corvane::MenusService::Show<corvane::LanguageMenu>();
    } else if (_name == "tutorial") {
        auto* app = corvane::InjectService::Get<corvane::AppService>();
        auto data = std::make_shared<engine::DataTable>();
        // Without a game config the tutorial still opens, with an empty table.
        if (app && app->GetGameConfig())
            data->Set(corvane::TutorialMenu::TutorialConfigKey,
                      app->GetGameConfig()->GetCustomConfig<corvane::TutorialConfig>());
        corvane::MenusService::Show<corvane::TutorialMenu>(data);
    } else if (_name == "pause") {
        tripletile::GameMenu::Open();
    } else if (_name == "lose") {
        corvane::MenusService::Show<tripletile::LoseMenu>();
    } else if (_name == "shop") {
        // First the panel, then a tap on its video button.
        if (_sent == 0) {
            corvane::MenusService::Show<corvane::GoldShopMenu>();
            _wait = ShopFrames;
        } else if (auto* shop = corvane::MenusService::GetInstance<corvane::GoldShopMenu>()) {
            shop->OnClickWatch();
        }
        // Here `_sent` is a step number: 0 opens the panel, 1 is the tap after the wait. The
        // second step ends the run even if the shop has gone by then.
        _sent = _sent == 0 ? 1 : CoinBurst;
    } else if (_name == "tray") {
        FillTray();
    } else if (_name == "coins") {
        auto* board = engine::GameObject::FindObjectOfType<tripletile::TripleTileBoardView>();
        auto* resources = corvane::ResourcesService::Instance();
        if (!board || !resources) {
            _sent = CoinBurst;
            return;
        }
        // One coin from each of three tiles, walking over the board.
        const auto& cells = board->Cells();
        // Steps of seven spread the coins over the board: with 40 cells the first round takes 0, 7
        // and 14, and the seventh coin comes from 42 % 40 = 2. A null cell uses up its turn, so a
        // filled list is done after ten rounds.
        for (int i = 0; i < 3 && !cells.empty(); ++i, ++_sent) {
            const auto& cell = cells[std::size_t(_sent * 7) % cells.size()];
            if (cell)
                resources->ChangeResource(corvane::ResourcesService::CoinKey, 1,
                                          cell->gameObject());
        }
        _wait = FramesBetweenTriples;
    }
}

// Makes at most one tap per call and reads the tray afresh each time, so it needs no count of its
// own taps.
void Showcase::FillTray() {
    auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
    tripletile::TripleTileGame* game = view ? view->TileGame() : nullptr;
    if (!game) {
        _sent = CoinBurst;
        return;
    }
    // Set before the lock test, so a locked game is tried again only after another full wait.
    _wait = FramesBetweenTrayTaps;
    int slots = game->Config().MaxCountSelectedCells;
    if (game->IsLocked()) return;
    // With a limit of 7 the run ends at six held tiles.
    if (int(game->CollectedCells.size()) >= slots - 1) {
        _sent = CoinBurst;
        return;
    }
    // With kinds 4, 4 and 9 held, a free 4 is passed over because it would complete a triple, and
    // a free 9 is taken. A kind not held yet reads as zero.
    std::map<int, int> held;
    for (const auto& cell : game->CollectedCells) ++held[cell->Type];
    for (const auto& cell : game->Cells()) {
        if (cell->IsAvailable() && held[cell->Type] < 2) {
            cell->Click();
            return;
        }
    }
    engine::Log::Warning("Showcase: no free tile keeps the tray without a triple");
    _sent = CoinBurst;
}

}  // namespace app
