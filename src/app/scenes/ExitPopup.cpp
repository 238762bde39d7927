// See ExitPopup.h.
#include "app/scenes/ExitPopup.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/popup/Popup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/exit/EndGame.h"
#include "framework/localization/TextLocalization.h"
#include "framework/review/StoreReview.h"
#include "framework/services/sound/SoundIds.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace app {

namespace th = theme;

// Add hands this function to EndGame as the popup's prefab, so it sets up the object from nothing,
// starting with its transform and size.
void ExitPopup::Build(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({820, 900});
    auto* popup = o.AddComponent<engine::Popup>();
    auto* card = ui::Stretch("Card", rt);
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    // The positive y lifts the ribbon past the card's top, so it straddles the edge.
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {660, 140});
    ui::Paint(ribbon, th::Neutral, th::RadiusButton, 5, th::NeutralEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strExitTitle", th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    auto* glyph = ui::Rect("Glyph", card, ui::TopStretch, {0, -120}, {0, 170});
    ui::Emoji(glyph, "Picture", "🚪", 150);
    // Rows are placed by hand: the glyph takes 120 to 290 below the card's top and this text
    // starts at 300. A taller glyph means moving the text too.
    auto* body = ui::Rect("Body", card, ui::TopStretch, {0, -300}, {-120, 130});
    ui::LocalizedLabel(body, "Text", "strExitBody", th::TextSmall + 4, th::TextDark)
        ->Widget()
        ->SetWrap(true);

    auto* stay = ui::LocalizedButton(card, "StayButton", "strExitStay", th::Play, th::PlayEdge,
                                     ui::BottomCenter, {0, 270}, {600, th::ButtonHeight - 10},
                                     th::TextLarge);
    // Quit and rate share the bottom row of the 820 wide card: quit covers 70 to 390, rate 430 to
    // 750, which leaves a gap of 40.
    auto* quit =
        ui::LocalizedButton(card, "QuitButton", "strExitQuit", th::Neutral, th::NeutralEdge,
                            {{0, 0}, {0, 0}, {0, 0}}, {70, 70}, {320, 130}, th::TextBody);
    auto* rate = ui::LocalizedButton(card, "RateButton", "strRateGame", th::Accent, th::AccentEdge,
                                     {{1, 0}, {1, 0}, {1, 0}}, {-70, 70}, {320, 130}, th::TextBody);
    // Both corner buttons have to flip, or one would land on the other. The stay button is centred
    // and needs no mirroring.
    ui::MirrorInRtl(quit->GetComponent<engine::RectTransform>());
    ui::MirrorInRtl(rate->GetComponent<engine::RectTransform>());

    // The handlers keep a Ref and test it before use, because a raw pointer could not tell them
    // that the popup is gone.
    engine::Ref<engine::Popup> ref = popup;
    stay->OnClick.Subscribe([ref] {
        if (ref) ref->Close();
    });
    quit->OnClick.Subscribe([ref] {
        // EndGame is looked up at the click, since Build does not know where the popup will be
        // placed. If no parent carries one, the click does nothing.
        if (auto* endGame = ref ? ref->GetComponentInParent<corvane::EndGame>() : nullptr)
            endGame->QuitGame();
    });
    // A static call that needs no popup, and this handler leaves the popup open.
    rate->OnClick.Subscribe([] { corvane::StoreReview::OpenGooglePlayStorePage(); });
    if (auto* sounds = corvane::SoundsAndVibroService::Instance())
        sounds->PlaySound(corvane::SoundIds::PopupOpen, corvane::AudioGroup::UI);
}

// The quit button searches its parents for the EndGame added here, so the popup has to be shown
// beneath this object.
void ExitPopup::Add(engine::RectTransform* root) {
    auto* rt = engine::RectTransform::Create("ExitPopup", root);
    rt->Stretch();
    rt->gameObject()->AddComponent<corvane::EndGame>()->SetPopupEndPrefab(Build);
}

}  // namespace app
