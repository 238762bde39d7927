// See ButtonTutorial.h.
#include "framework/menus/tutorial/ButtonTutorial.h"

#include <memory>

#include "engine/ui/Button.h"
#include "framework/app/inject/InjectService.h"
#include "framework/config/TutorialConfig.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/tutorial/TutorialMenu.h"
#include "framework/services/AppService.h"

namespace corvane {

// Opens the tutorial menu on a click, passing it the TutorialConfig found in the game
// configuration. The configuration is looked up at each click, not in Start.
const bool ButtonTutorial::Injected =
    InjectField<ButtonTutorial>().Field(&ButtonTutorial::_appService);

void ButtonTutorial::Start() {
    InjectService::BindFields(this);
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonTutorial::OnClick() {
    std::shared_ptr<TutorialConfig> config;
    if (_appService && _appService->GetGameConfig())
        config = _appService->GetGameConfig()->GetCustomConfig<TutorialConfig>();
    auto data = std::make_shared<engine::DataTable>();
    // Set even when config is null: TutorialMenu::SetData ignores data without this key, but logs
    // an error for a null configuration. The stored type must stay shared_ptr<TutorialConfig>, the
    // one SetData asks for.
    data->Set(TutorialMenu::TutorialConfigKey, config);
    MenusService::Show<TutorialMenu>(data);
}

}  // namespace corvane
