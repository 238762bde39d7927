// See EndGame.h.
#include "framework/exit/EndGame.h"

#include "engine/app/Application.h"
#include "engine/input/BackKey.h"
#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/BaseMenu.h"
#include "framework/menus/MenusService.h"

namespace corvane {

namespace {

// The popup drawn last (a later sibling lies on top), open and not already on its way out.
engine::Popup* TopOpenPopup() {
    engine::Popup* top = nullptr;
    // The loop doesn't stop at the first match: each later open popup replaces the earlier one.
    for (auto* popup : engine::GameObject::FindObjectsOfType<engine::Popup>())
        if (popup->IsOpen() && !popup->IsClosing()) top = popup;
    return top;
}

// A menu takes part only when BackClosesMenu sits on the same object as its BaseMenu. Hidden menus
// are skipped, the last shown one found wins, and null means there is nothing to close.
BaseMenu* TopClosableMenu() {
    BaseMenu* top = nullptr;
    for (auto* mark : engine::GameObject::FindObjectsOfType<BackClosesMenu>()) {
        auto* menu = mark->GetComponent<BaseMenu>();
        if (menu && menu->IsShow()) top = menu;
    }
    return top;
}

}  // namespace

void EndGame::Update() {
    if (!engine::BackKey::PressedThisFrame()) return;
    if (engine::Application::Platform() != engine::RuntimePlatform::Android)
        engine::Log::Info("un_esc");
    HandleBackButton();
}

EndGame::BackResult EndGame::HandleBackButton() {
    // Each branch returns, so one press undoes one layer. A popup already closing is not counted,
    // so a second press during its closing goes on to the menu or scene action below.
    if (auto* popup = TopOpenPopup()) {
        popup->Close();
        return BackResult::ClosedPopup;
    }
    if (auto* menu = TopClosableMenu()) {
        MenusService::Hide(menu);
        return BackResult::ClosedMenu;
    }
    if (_sceneBackAction) {
        _sceneBackAction();
        return BackResult::SceneMenu;
    }
    if (!_popupEndPrefab) return BackResult::None;
    ShowExitPopup();
    return BackResult::ExitPopup;
}

void EndGame::ShowExitPopup() {
    // While _currentPopup still refers to a popup no second one is made, though HandleBackButton
    // reports ExitPopup all the same.
    if (_currentPopup || !_popupEndPrefab) return;
    auto* popup = engine::GameObject::Instantiate(_popupEndPrefab, gameObject());
    _currentPopup = popup;
    // The copy is kept in _currentPopup even if it carries no engine::Popup to open.
    if (auto* component = popup->GetComponent<engine::Popup>()) component->Open();
}

void EndGame::QuitGame() {
    engine::Log::Info("Quit game");
    engine::Application::Quit();
}

}  // namespace corvane
