/*
 * Registers _appService for injection, fills it in Start, then shows or hides the object; with no
 * service bound the object is hidden.
 */
#include "framework/components/DebugElement.h"

#include "engine/scene/GameObject.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/AppService.h"

namespace corvane {

const bool DebugElement::Injected = InjectField<DebugElement>().Field(&DebugElement::_appService);

void DebugElement::Start() {
    // Binding has to come first, because the next line reads the pointer and it is null until
    // then.
    InjectService::BindFields(this);
    gameObject()->SetActive(_appService && _appService->IsDebug());
}

}  // namespace corvane
