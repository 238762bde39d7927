// The collection screen: a card with its title and count, the scrolling grid of unlocked
// pictures and the random box at the bottom.
#include <string>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/collection/CollectionTemplates.h"
#include "engine/popup/Popup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/ImageCollectionListLoader.h"
#include "framework/collection/clear_manager.h"
#include "framework/localization/TextLocalization.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"

namespace app::collection {
namespace {

namespace th = theme;
using corvane::ImageCollectionListLoader;

// Distance between the popup and the edges of the area it opens in.
constexpr float Margin = 36;

engine::Button* CloseCross(engine::RectTransform* card, engine::Popup* popup) {
    // Centred on a point 30 units in from the card's top right corner, so half of the 120 unit
    // button is wider than that gap and sticks out over the corner.
    auto* close =
        ui::Rect("Button-Close", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-30, -30}, {120, 120});
    auto* face = ui::Paint(close, th::Neutral, 60, 5, th::NeutralEdge, 6);
    ui::Label(close, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* button = close->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    auto* sound = close->gameObject()->AddComponent<corvane::SoundElement>();
    sound->Configure(corvane::SoundIds::Click, corvane::VibrationType::VeryLight);
    sound->PlayOnClick(button);
    // The handler keeps a Ref and not the bare pointer, so a click that arrives after the popup is
    // gone does nothing.
    engine::Ref<engine::Popup> ref = popup;
    button->OnClick.Subscribe([ref] {
        if (ref) ref->Close();
    });
    // Done last, once the position is set, since mirroring works on the rectangle as it stands.
    ui::MirrorInRtl(close);
    return button;
}

// The random box: its name, then the price beside a coin.
engine::Button* RandomBoxButton(engine::RectTransform* card) {
    // The label is left empty because the button's content, a gift, a name and a price, is laid
    // out by hand below.
    auto* box = ui::MakeButton(card, "RandomBox", "", th::Accent, th::AccentEdge, ui::BottomCenter,
                               {0, 56}, {820, th::ButtonHeight}, th::TextLarge);
    auto* rt = box->gameObject()->GetComponent<engine::RectTransform>();
    auto* gift = ui::Rect("Gift", rt, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {24, 8}, {120, 120});
    // None of the pictures on the button take taps themselves, so a tap on the gift or the price
    // still counts as one on the button.
    ui::Emoji(gift, "Glyph", "🎁", 112)->SetRaycastTarget(false);
    auto* name = ui::Rect("Name", rt, ui::Fill);
    // Starts at 150, just past the gift, which ends at 24 + 120 = 144, and leaves the right side
    // to the price.
    name->SetOffsets({150, 8}, {-250, 0});
    ui::LocalizedLabel(name, "Text", "strRandomPicture", th::TextBody, th::TextLight, true);
    auto* price = ui::Rect("Price", rt, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-26, 8}, {230, 100});
    ui::Paint(price, engine::Color{0, 0, 0, 0.22f}, 50)->SetRaycastTarget(false);
    auto* coin = ui::Rect("Coin", price, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {6, 0}, {88, 88});
    ui::Emoji(coin, "Glyph", "🪙", 84)->SetRaycastTarget(false);
    auto* amount = ui::Rect("Amount", price, ui::Fill);
    amount->SetOffsets({90, 0}, {-14, 0});
    // Taken from the loader's own constant, so the price shown cannot drift from that value.
    ui::Label(amount, "Text", std::to_string(ImageCollectionListLoader::RandomBoxPrice),
              th::TextBody, th::TextLight, true);
    // Right to left: the gift on the right, the price on the left.
    ui::MirrorInRtl(gift);
    ui::MirrorInRtl(name);
    ui::MirrorInRtl(price);
    return box;
}

// Developer tools: small buttons above the random box; absent for players.
void DeveloperRow(engine::RectTransform* card, engine::GameObject& o) {
    // Sits on the popup's root object and so goes away with the popup; the handlers below reach it
    // through a Ref for that reason.
    auto* tools = o.AddComponent<corvane::clear_manager>();
    engine::Ref<corvane::clear_manager> ref = tools;
    struct Tool {
        const char* label;
        // A pointer to a member function lets one loop build all the buttons. Tools added to the
        // list must take no arguments and return nothing.
        void (corvane::clear_manager::*run)();
    };
    const Tool list[] = {{"Unlock", &corvane::clear_manager::level_save2},
                         {"Lock all", &corvane::clear_manager::all_reset},
                         {"+1000", &corvane::clear_manager::goldpp},
                         {"-Gold", &corvane::clear_manager::goldmm}};
    auto* row = ui::Rect("DeveloperTools", card, ui::BottomStretch, {0, 250}, {-80, 84});
    // The count 4 is written out both here and in the anchor formula, so a longer list needs both
    // changed.
    for (int i = 0; i < 4; ++i) {
        // Puts each button in the middle of its quarter of the row: the anchors come out at 0.125,
        // 0.375, 0.625 and 0.875.
        auto* b =
            ui::MakeButton(row, "Dev", list[i].label, th::Neutral, th::NeutralEdge,
                           {{i / 4.0f + 0.125f, 0.5f}, {i / 4.0f + 0.125f, 0.5f}, {0.5f, 0.5f}},
                           {0, 0}, {200, 80}, th::TextSmall - 6);
        // Copied out of the list because the list is local to this function and is gone by the
        // time a button is clicked.
        auto run = list[i].run;
        b->OnClick.Subscribe([ref, run] {
            if (auto* t = ref.Get()) (t->*run)();
            // Reloads the pictures after every tool, so the grid follows an unlock or a reset at
            // once.
            if (auto* gallery = ImageCollectionListLoader::Instance()) gallery->LoadClearedImages();
        });
    }
}

void BuildCollection(engine::GameObject& o) {
    // Fills the safe area it opens in (above the banner), with room for the ribbon on top.
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    // The sides and the bottom keep 36 units; the top gives up 36 + 60 = 96, the 60 matching the
    // ribbon's offset above the card.
    rt->SetOffsets({Margin, Margin}, {-Margin, -Margin - 60});
    auto* popup = o.AddComponent<engine::Popup>();
    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen);
    auto* card = ui::Stretch("Size", rt);
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {600, 140});
    ui::Paint(ribbon, th::Play, th::RadiusButton, 5, th::PlayEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strCollection", th::TextLarge, th::TextLight, true);
    CloseCross(card, popup);
    // The balance the random box spends from, beside the title.
    auto* coins = ui::Rect("Coins", card, {{0, 1}, {0, 1}, {0, 1}}, {26, -26}, {172, 80});
    ui::Paint(coins, engine::Color{0, 0, 0, 0.12f}, 40)->SetRaycastTarget(false);
    auto* coin = ui::Rect("Icon", coins, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {4, 0}, {72, 72});
    ui::Emoji(coin, "Glyph", "🪙", 68)->SetRaycastTarget(false);
    auto* valueRt = ui::Rect("Value", coins, ui::Fill);
    valueRt->SetOffsets({74, 0}, {-10, 0});
    auto* value = ui::Label(valueRt, "Text", "0", th::TextSmall, th::TextDark, true);
    // Ties the label to the coin resource; the "0" above is just the text it starts with.
    value->gameObject()->AddComponent<corvane::TextResourceValue>()->Configure(
        corvane::ResourcesService::CoinKey);
    ui::MirrorInRtl(coins);

    // The grid sits in a sunken well.
    float bottom = corvane::clear_manager::DeveloperToolsEnabled() ? 350 : 260;
    auto* well = ui::Stretch("ImageSelection", card);
    // The lower edge is at 350 when the developer row is there, which takes 250 to 334 above the
    // card's bottom, and at 260 otherwise, which gives the grid the extra room.
    well->SetOffsets({36, bottom}, {-36, -130});
    ui::Paint(well, th::CardEdge, th::RadiusCard - 14)->SetRaycastTarget(false);
    auto* viewport = ui::Stretch("Viewport", well, 8);
    // Clips the pictures at the edge of the well while they scroll.
    viewport->gameObject()->AddComponent<engine::RectMask>();
    // An invisible image, present only to catch input: the well's own image ignores it, and gaps
    // between pictures would otherwise have nothing to drag on.
    auto* hit = viewport->gameObject()->AddComponent<engine::UIImage>();
    hit->SetColor(engine::Color::Clear());  // drags anywhere in the well scroll it
    auto* content = ui::Rect("Content", viewport, ui::TopStretch, {0, 0}, {0, 100});
    auto* list = viewport->gameObject()->AddComponent<engine::ScrollList>();
    // The list sits on the fixed viewport and moves this child inside it, so the entries belong
    // under the content and not under the viewport.
    list->SetContent(content);

    // A sibling of the viewport and not part of the content, so it neither scrolls nor gets
    // clipped. The gallery receives it below through SetEmptyNote().
    auto* empty = ui::Stretch("EmptyNote", well, 60);
    auto* frame = ui::Rect("Glyph", empty, ui::Center, {0, 90}, {220, 220});
    ui::Emoji(frame, "Glyph", "🖼️", 200)->SetColor({1, 1, 1, 0.7f});
    auto* note = ui::Rect("Text", empty, ui::Center, {0, -110}, {760, 160});
    ui::LocalizedLabel(note, "Label", "strCollectionEmpty", th::TextBody, th::TextMuted, true)
        ->Widget()
        ->SetWrap(true);

    auto* noticeRt = ui::Rect("Notice", card, ui::BottomStretch, {0, 212}, {-80, 56});
    auto* notice = ui::Label(noticeRt, "Text", "", th::TextSmall, th::AccentEdge, true);
    // Hidden from the start, as it has no text yet; the gallery is given the label to use for its
    // messages.
    noticeRt->gameObject()->SetActive(false);

    // Added after the list, the notice and the empty note, because it is handed all three of them
    // right here.
    auto* gallery = o.AddComponent<ImageCollectionListLoader>();
    gallery->Configure(PictureEntry(), list, PictureExpansion(), DrawnPicture());
    gallery->SetNotice(notice);
    gallery->SetEmptyNote(empty->gameObject());
    auto* box = RandomBoxButton(card);
    engine::Ref<ImageCollectionListLoader> ref = gallery;
    // The button decides nothing itself: the tap goes to the gallery, and the Ref makes it
    // harmless if the gallery no longer exists.
    box->OnClick.Subscribe([ref] {
        if (auto* g = ref.Get()) g->gold_check();
    });
    // The same test that chose the well's lower edge above. The two must agree, or the row would
    // lie over the grid or leave a gap.
    if (corvane::clear_manager::DeveloperToolsEnabled()) DeveloperRow(card, o);
}

}  // namespace

engine::Prefab CollectionPopup() {
    // The build function itself serves as the prefab, so nothing is created here; the objects come
    // into being when the prefab is instantiated.
    return BuildCollection;
}

}  // namespace app::collection
