// See HintBar.h.
#include "app/scenes/game/HintBar.h"

#include <map>
#include <string>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/game/HintButtonTemplate.h"
#include "engine/log/Log.h"
#include "engine/render/TextAlign.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gold/GoldShop.h"
#include "framework/hints/ButtonHint.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

namespace th = theme;

// The name under each hint's icon, by the game's hint class.
std::string NameKey(const std::string& logicClass) {
    static const std::map<std::string, std::string, std::less<>> keys = {
        {"BackHint", "strHintUndo"},
        {"LampHint", "strHintLamp"},
        {"ShuffleHint", "strHintShuffle"}};
    // A hint class outside the table gives an empty key, which Bind takes as a sign to leave the
    // button's label alone.
    auto it = keys.find(logicClass);
    return it == keys.end() ? std::string() : it->second;
}

}  // namespace

// Binding happens at once when the view has finished its setup, otherwise when the view reports
// it. With a null view the row is still made, but it gets no hint buttons.
HintBar* HintBar::Build(engine::RectTransform* parent, tripletile::TripleTileGameView* view,
                        const std::vector<std::shared_ptr<corvane::HintSO>>& hintList,
                        engine::RectTransform* popupParent) {
    // Between the tray and the bottom edge, which the safe area keeps clear of the banner.
    const float bottom = (th::TrayBottom - th::HintRowHeight) * 0.5f;
    // The row stretches across the parent, so the negative width is a margin taken off both sides.
    // Half of the height left under the tray goes below the row: with 80 units to spare it sits 40
    // above the edge.
    auto* rt = ui::Rect("HintBar", parent, ui::BottomStretch, {0, bottom},
                        {-2 * th::SideMargin, th::HintRowHeight});
    auto* row = rt->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(56);
    row->SetChildAlignment(engine::TextAlign::Center, engine::VerticalAlign::Middle);
    // Keys keep the size their template gives them. Three keys of 250 with two gaps of 56 take 862
    // units.
    row->SetControlChildSize(false, false);
    row->SetChildForceExpand(false, false);
    ui::MirrorInRtl(rt);  // the row reads from the right in Arabic
    auto* hints = rt->gameObject()->AddComponent<corvane::HintsView>();
    hints->SetButtonPrefab(HintButtonTemplate(popupParent ? popupParent->gameObject() : nullptr));
    // The coin popup's video pays through the shop; a shop made in the menu lives on.
    if (!corvane::GoldShop::Instance())
        engine::GameObject::Create("GoldShop")->AddComponent<corvane::GoldShop>();

    auto* bar = rt->gameObject()->AddComponent<HintBar>();
    bar->_view = view;
    bar->_hints = hints;
    bar->_hintList = hintList;
    if (view) {
        if (view->IsInitComplete()) {
            bar->Bind();
        } else {
            // The view can report after the bar is destroyed, so the callback holds a Ref and
            // checks it instead of keeping the raw pointer.
            engine::Ref<HintBar> self = bar;
            bar->_initSub = view->OnInitComplete.Subscribe([self] {
                if (auto* b = self.Get()) b->Bind();
            });
        }
    }
    return bar;
}

// Runs its work once. The flag is set only after the view, hints and game are all found, so a call
// that comes too early leaves a later one free to bind. It is set before the empty-list check, so
// the warning isn't repeated.
void HintBar::Bind() {
    auto* view = _view.Get();
    auto* hints = _hints.Get();
    auto* game = view ? view->TileGame() : nullptr;
    if (!view || !hints || !game || _bound) return;
    _bound = true;
    if (_hintList.empty()) {
        engine::Log::Warning("HintBar: the game configuration has no hints; no hint buttons");
        return;
    }
    // Has to come before the loop, which reads the buttons back from the hints view.
    hints->Init(game, _hintList);
    for (const auto& ref : hints->Buttons()) {
        auto* button = ref.Get();
        if (!button) continue;
        // Only a missing video gets a message here; other failure reasons pass without one. The
        // callback captures nothing of the bar, so its subscription id isn't kept.
        button->OnUseHintFail.Subscribe([](const corvane::ButtonHint::HintEventData& data) {
            if (data.FailReason == corvane::ButtonHint::FailReason::NoAds)
                corvane::TextMessageMenu::ShowWithText(corvane::TextMessageMenu::AdsNotReady);
        });
        auto key = NameKey(button->Hint()->LogicClass);
        // The child name must match the one HintButtonTemplate gives the label's holder. If it is
        // not found, the button works on without a name.
        auto* name = button->gameObject()->FindChild("Name");
        auto* label = name ? name->GetComponentInChildren<engine::Text>() : nullptr;
        if (label && !key.empty()) {
            // Reuses a localizer already on the label, so that two of them don't set the same
            // text.
            auto* localizer = corvane::TextLocalization::On(label);
            if (!localizer)
                localizer = label->gameObject()->AddComponent<corvane::TextLocalization>();
            localizer->SetText(key);
        }
    }
    _noWinSub =
        game->OnLampNoWin.Subscribe([] { corvane::TextMessageMenu::ShowWithText("strLampNoWin"); });
    // A continue brings the level back to play without touching the lock.
    engine::Ref<corvane::HintsView> hintsRef = hints;
    // The new state is ignored: on each change every button still alive works out again whether it
    // is enabled.
    _stateSub = game->OnGameStateChanged.Subscribe([hintsRef](corvane::GameStateType) {
        if (auto* h = hintsRef.Get()) {
            for (const auto& b : h->Buttons()) {
                if (auto* button = b.Get()) button->RefreshEnabled();
            }
        }
    });
}

// The view and its game can outlive the bar, so their subscriptions are dropped here. If the view
// is already gone there is nothing left to reach, and the game is reached only through it.
void HintBar::Unbind() {
    auto* view = _view.Get();
    if (!view) return;
    if (_initSub) view->OnInitComplete.Unsubscribe(_initSub);
    if (auto* game = view->TileGame()) {
        game->OnLampNoWin.Unsubscribe(_noWinSub);
        game->OnGameStateChanged.Unsubscribe(_stateSub);
    }
}

void HintBar::OnDestroy() {
    Unbind();
}

}  // namespace app
