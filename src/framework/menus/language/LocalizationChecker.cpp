// See LocalizationChecker.h.
#include "framework/menus/language/LocalizationChecker.h"

#include "engine/routine/RoutineScheduler.h"
#include "framework/app/inject/InjectService.h"
#include "framework/localization/LocalizationService.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/language/LanguageMenu.h"

namespace corvane {

// Asks the localization service twice whether the user has set a language, at start and again
// after the delay, and shows the LanguageMenu only if the answer is no both times. The second look
// covers a choice made during the wait.
const bool LocalizationChecker::Injected =
    InjectField<LocalizationChecker>().Field(&LocalizationChecker::_localizationService);

void LocalizationChecker::Start() {
    // Must come first: the service pointer is null until bound, and a null service ends the check
    // silently.
    InjectService::BindFields(this);
    if (_localizationService && !_localizationService->IsUserSetLanguage())
        StartCoroutine([this] { return CheckLater(); });
}

engine::Task LocalizationChecker::CheckLater() {
    co_await engine::WaitForSeconds(DelaySeconds);
    if (_localizationService && !_localizationService->IsUserSetLanguage())
        MenusService::Show<LanguageMenu>();
}

}  // namespace corvane
