// See MenuHelperEvents.h.
#include "framework/menus/MenuHelperEvents.h"

#include <memory>

#include "framework/menus/MenusService.h"

namespace corvane {

void MenuHelperEvents::ShowMenu() {
    if (!_menu) return;
    if (_textKey.empty()) {
        MenusService::Show(_menu, nullptr);
        return;
    }
    auto data = std::make_shared<engine::DataTable>();
    if (!_textValue.empty()) {
        data->Set(_textKey, _textValue);
    } else if (_soValue.has_value()) {
        data->Set(_textKey, _soValue);
    } else {
        // A key without a value: no table at all, not an empty one.
        data = nullptr;
    }
    MenusService::Show(_menu, data);
}

void MenuHelperEvents::HideMenu() {
    MenusService::Hide(_menu);
}

}  // namespace corvane
