// See ImageResourceIcon.h.
#include "framework/resourcesviews/ImageResourceIcon.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIImage.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Shows the picture of a resource, chosen by its id, on the UIImage of the same object. Init
// stores the id and refreshes; RefreshView can be called again to look the sprite up anew.
const bool ImageResourceIcon::Injected =
    InjectField<ImageResourceIcon>().Field(&ImageResourceIcon::_resourcesService);

void ImageResourceIcon::Init(std::string id) {
    _resourceId = std::move(id);
    RefreshView();
}

void ImageResourceIcon::RefreshView() {
    // Bound here, not in Start, so Init works whenever it is called.
    InjectService::BindFields(this);
    if (_resourceId.empty() || !_resourcesService) return;
    auto* image = GetComponent<engine::UIImage>();
    if (!image) return;
    std::string path = _resourcesService->GetResourceSprite(_resourceId);
    if (path.empty()) return;  // the lookup logged it
    image->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    // Keeps the sprite's proportions when the image's rect has another shape.
    image->SetPreserveAspect(true);
}

}  // namespace corvane
