// See Pie.h.
#include "tilegame/spin/Pie.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/app/inject/InjectService.h"
#include "framework/menus/texts/NumberText.h"
#include "framework/services/resources/ResourcePrizeConfig.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/spin/WheelMotion.h"

namespace tripletile {

// Lays out one sector of the wheel and tells whether it stands in the winning window. Injected
// registers the service field during static initialization, and Init fills it for each sector.
// Init also derives every angle from the sector count, and IsWin later compares the rotation on
// screen with that same angle. Configure comes before Init, which skips parts that are not set.
const bool Pie::Injected = corvane::InjectField<Pie>().Field(&Pie::_resourcesService);

void Pie::Configure(engine::RectTransform* line2, engine::RectTransform* prizeRt,
                    engine::UIImage* iconImage, engine::Text* countText, engine::UIImage* image) {
    _line2 = line2;
    _prizeRt = prizeRt;
    _iconImage = iconImage;
    _countText = countText;
    _image = image;
}

void Pie::Init(const corvane::ResourcePrizeConfig& data, int index, int count,
               engine::Color color) {
    // Must precede RefreshData, which sets no icon without the resources service.
    corvane::InjectService::BindFields(this);
    RefreshData(data);
    // The count must be above zero. With 8 sectors the step is 45 degrees, so index 2 is turned to
    // 90 and the slice fills 0.125 of the disc.
    _angleStep = 360.0f / float(count);
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
        rt->SetLocalRotation(_angleStep * float(index));
    if (auto* image = _image.Get()) {
        image->SetFillAmount(1.0f / float(count));
        image->SetColor(color);
    }
    if (auto* line = _line2.Get()) line->SetLocalRotation(-360.0f / float(count));
    // Half a step back from 180 centres the prize in the slice: 157.5 for a step of 45.
    if (auto* prize = _prizeRt.Get()) prize->SetLocalRotation(180.0f - _angleStep / 2.0f);
}

void Pie::RefreshData(const corvane::ResourcePrizeConfig& data) {
    if (data.Resources.empty()) {
        engine::Log::Error("Pie: a prize of the wheel lists no resource");
        // Clears the previous prize too; the empty id then blanks the text and leaves the icon as
        // it was.
        _data = {};
    } else {
        _data = data.Resources.front();
    }
    if (auto* text = _countText.Get())
        text->SetText(_data.Id.empty() ? "" : corvane::ShortestNumber(_data.Value));
    if (auto* icon = _iconImage.Get(); icon && _resourcesService && !_data.Id.empty()) {
        std::string path = _resourcesService->GetResourceSprite(_data.Id);
        if (!path.empty()) icon->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    }
}

float Pie::WorldRotation() const {
    double sum = 0.0;
    // Starts at the sector's own rect and climbs through its parents, so the turning of the wheel
    // above it counts. A sum of 380 becomes 20.
    for (auto* rt = gameObject()->GetComponent<engine::RectTransform>(); rt; rt = rt->ParentRect())
        sum += rt->LocalRotation();
    return WheelMotion::Normalized(sum);
}

bool Pie::InWindow(float worldRotation, float angleStep) {
    // Both ends belong to the window: with a step of 45 it runs from 180 to 225, so 200 wins and
    // 230 does not.
    return worldRotation >= WheelMotion::WindowStart &&
           worldRotation <= WheelMotion::WindowStart + angleStep;
}

bool Pie::IsWin() const {
    return InWindow(WorldRotation(), _angleStep);
}

}  // namespace tripletile
