// The current level's picture on the main menu's level card: the picture itself once won,
// before that its frosted teaser under a lock, so the card always shows what winning earns.
#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/menu/MenuEntries.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/image_main_center.h"
#include "framework/localization/TextLocalization.h"

namespace app::menu {
namespace th = theme;

void PlaceLevelPicture(engine::RectTransform* slot, int /*level*/) {
    // Named as the collection looks it up: "Center_image/Image/Image_center".
    auto* centre = ui::Stretch("Center_image", slot);
    auto* frame = ui::Stretch("Image", centre);
    auto* picture = ui::Stretch("Image_center", frame);
    auto* image = picture->gameObject()->AddComponent<engine::UIImage>();
    image->SetRaycastTarget(false);

    auto* veil = ui::Stretch("Veil", centre);
    auto* badge = ui::Rect("Lock", veil, ui::Center, {0, 36}, {150, 150});
    ui::Paint(badge, engine::Color{0, 0, 0, 0.35f}, 75)->SetRaycastTarget(false);
    ui::Emoji(badge, "Glyph", "🔒", 96)->SetRaycastTarget(false);
    auto* caption = ui::Rect("Caption", veil, ui::Center, {0, -90}, {400, 64});
    ui::Paint(caption, engine::Color{0, 0, 0, 0.35f}, 32)->SetRaycastTarget(false);
    ui::LocalizedLabel(caption, "Text", "strWinToUnlock", th::TextSmall, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({20, 0}, {-20, 0});

    auto* loader = centre->gameObject()->AddComponent<corvane::image_main_center>();
    loader->SetVeil(veil->gameObject());
    loader->SetPicture(image);
}

}  // namespace app::menu
