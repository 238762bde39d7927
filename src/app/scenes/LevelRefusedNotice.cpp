/*
 * Covers the game screen with a short message when a level turns out to be unplayable, then goes
 * back to the menu. Configure() must hand over the view and the area before Start() runs, because
 * Start() checks the view's current state and then listens for later changes. Both routes lead to
 * Show(), which builds the card and starts the timer, and the button and the timer both end in
 * BackToMenu().
 */
#include "app/scenes/LevelRefusedNotice.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/render/Repaint.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/gameview/GameView.h"
#include "framework/localization/TextLocalization.h"

namespace app {
namespace th = theme;

void LevelRefusedNotice::Configure(corvane::GameView* view, engine::RectTransform* area) {
    _view = view;
    _area = area;
}

void LevelRefusedNotice::Start() {
    auto* view = _view.Get();
    if (!view) return;
    // The level may have been refused before we started, or later.
    if (view->GameState() == corvane::GameStateType::Wrong) Show();
    _sub = view->OnChangeGameState.Subscribe(
        [this](corvane::GameStateType state, corvane::GameEndReasonType) {
            if (state == corvane::GameStateType::Wrong) Show();
        });
}

void LevelRefusedNotice::OnDestroy() {
    if (auto* view = _view.Get()) view->OnChangeGameState.Unsubscribe(_sub);
}

void LevelRefusedNotice::Show() {
    auto* area = _area.Get();
    // The check in Start() and a later event can both get here; the flag keeps a second card from
    // being built over the first.
    if (_shown || !area) return;
    _shown = true;
    auto* panel = ui::Stretch("LevelRefused", area);
    auto* dim = ui::Stretch("Dim", panel, -th::DimReach);
    ui::Paint(dim, th::Dim);
    auto* card = ui::Rect("Card", panel, ui::Center, {0, 40}, {880, 640});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    auto* glyph = ui::Rect("Glyph", card, ui::TopStretch, {0, -60}, {0, 170});
    ui::Emoji(glyph, "Picture", "🧩", 150);
    auto* body = ui::Rect("Body", card, ui::TopStretch, {0, -250}, {-140, 170});
    auto* text =
        ui::LocalizedLabel(body, "Text", "strLevelUnplayable", th::TextSmall + 4, th::TextDark);
    text->Widget()->SetWrap(true);
    auto* ok = ui::LocalizedButton(card, "HomeButton", "strHome", th::Play, th::PlayEdge,
                                   ui::BottomCenter, {0, 60}, {420, 140}, th::TextBody);
    ok->OnClick.Subscribe([this] { BackToMenu(); });
    engine::Repaint::Request();
    StartCoroutine([this] { return ReturnLater(); });
}

engine::Task LevelRefusedNotice::ReturnLater() {
    // Counted in real time, so a changed game time scale does not stretch the wait.
    co_await engine::WaitForSecondsRealtime(ShowSeconds);
    BackToMenu();
}

void LevelRefusedNotice::BackToMenu() {
    // A tap does not stop the timer, so whichever of the two comes second must not load the scene
    // again.
    if (_leaving) return;
    _leaving = true;
    corvane::SceneLoader::LoadScene(MenuSceneIndex, nullptr);
}

}  // namespace app
