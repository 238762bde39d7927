// The menu manager; see MenusService.h.
#include "framework/menus/MenusService.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace corvane {

// Keeps one live menu per class name and routes show and hide requests to it. The static calls
// reduce a template, menu or name to a class name and pass it to the manager in _instance; without
// one they do nothing, or return null or 0. A show finds the template, gets or builds the menu,
// swaps the other main menus and the link menus if the menu asks for that, then hands over the
// data. Main and link menus live in separate maps. Configure has to come before Start, which reads
// the design data.
MenusService* MenusService::_instance = nullptr;

void MenusService::Configure(const MenusData* menusData, engine::GameObject* menusParent,
                             engine::GameObject* linkMenusParent) {
    // Kept as a plain pointer, so the design data must outlive the manager.
    _menusData = menusData;
    _menusParent = menusParent;
    _linkMenusParent = linkMenusParent;
}

void MenusService::Awake() {
    _instance = this;
}

void MenusService::OnDestroy() {
    // A newer manager may already have taken the slot in its Awake; clearing it then would cut off
    // the static calls.
    if (_instance == this) _instance = nullptr;
}

void MenusService::Start() {
    // Only the class name is passed on, so the start menu must also be in the main menu list to be
    // found.
    if (_menusData && _menusData->StartMenu()) ShowWithType(_menusData->StartMenu()->className, {});
    OnInitComplete.Invoke();
}

void MenusService::Show(const MenuTemplatePtr& menu, const MenuDataPtr& data) {
    if (_instance && menu) _instance->ShowWithType(menu->className, data);
}

void MenusService::Show(const BaseMenu* menu, const MenuDataPtr& data) {
    if (_instance && menu) _instance->ShowWithType(menu->MenuClass(), data);
}

void MenusService::Show(const std::string& menuName, const MenuDataPtr& data) {
    if (!_instance) return;
    // An unknown name gives a null template, which the overload drops without logging.
    Show(_instance->GetPrefab(menuName, false), data);
}

void MenusService::Hide(const MenuTemplatePtr& menu) {
    if (!_instance) return;
    if (!menu) {
        engine::Log::Error("MenusService.HideWithType: menuType is null");
        return;
    }
    _instance->HideWithType(menu->className);
}

void MenusService::Hide(const BaseMenu* menu) {
    if (!_instance) return;
    if (!menu) {
        engine::Log::Error("MenusService.HideWithType: menuType is null");
        return;
    }
    _instance->HideWithType(menu->MenuClass());
}

MenuTemplatePtr MenusService::GetMenu(const std::string& className) {
    return _instance ? _instance->GetPrefab(className, false) : nullptr;
}

BaseMenu* MenusService::GetLinkMenu(const MenuTemplatePtr& prefab) {
    if (!_instance || !prefab) return nullptr;
    return _instance->InstantiateMenu(prefab->className, true);
}

engine::SubscriptionId MenusService::OnShowMenuRegistr(MenuEvent::Handler action) {
    return _instance ? _instance->OnShowMenu.Subscribe(std::move(action)) : 0;
}

engine::SubscriptionId MenusService::OnHideMenuRegistr(MenuEvent::Handler action) {
    return _instance ? _instance->OnHideMenu.Subscribe(std::move(action)) : 0;
}

void MenusService::OnShowMenuUnregistr(engine::SubscriptionId id) {
    if (_instance) _instance->OnShowMenu.Unsubscribe(id);
}

void MenusService::OnHideMenuUnregistr(engine::SubscriptionId id) {
    if (_instance) _instance->OnHideMenu.Unsubscribe(id);
}

BaseMenu* MenusService::Find(const MenuMap& map, const std::string& className) {
    for (const auto& [name, menu] : map) {
        if (name == className) return menu.Get();
    }
    return nullptr;
}

MenuTemplatePtr MenusService::GetPrefab(const std::string& className, bool isLinkMenu) const {
    if (className.empty() || !_menusData) return nullptr;
    const auto& list = isLinkMenu ? _menusData->LinkMenusPrefabs() : _menusData->MenusPrefabs();
    for (const auto& prefab : list) {
        if (prefab && prefab->className == className) return prefab;
    }
    return nullptr;
}

BaseMenu* MenusService::InstantiateMenu(const std::string& className, bool isLinkMenu) {
    MenuMap& map = isLinkMenu ? _linkMenusMap : _menusMap;
    engine::GameObject* parent = (isLinkMenu ? _linkMenusParent : _menusParent).Get();
    if (!parent) parent = gameObject();
    MenuTemplatePtr prefab = GetPrefab(className, isLinkMenu);
    if (!prefab) {
        engine::Log::Error("InstantiateMenu: ERROR Prefab is null for type = " + className);
        return nullptr;
    }
    auto known = std::find_if(map.begin(), map.end(),
                              [&](const auto& entry) { return entry.first == className; });
    if (known != map.end()) return known->second.Get();

    // Made hidden: awake from the start, enabled only when it shows, so what a menu does on
    // enable (light its stars, play its sound) happens once per show.
    engine::GameObject* object =
        engine::GameObject::InstantiateInactive(prefab->prefab, parent, className);
    BaseMenu* menu = nullptr;
    for (BaseMenu* candidate : object->GetComponents<BaseMenu>()) {
        // The match is on the exact runtime class, so a component of a derived class does not
        // count. Show and Hide by instance search with this same name.
        if (candidate->MenuClass() == className) menu = candidate;
    }
    if (!menu) {
        // A template that does not build its own class is a design fault; keep no half menu.
        engine::Log::Error("InstantiateMenu: ERROR Prefab is null for type = " + className);
        engine::Object::Destroy(object);
        return nullptr;
    }
    // Recorded before the links are made: InitLinkMenus comes back here through GetLinkMenu, and
    // two link menus that name each other would otherwise create each other endlessly.
    map.emplace_back(className, engine::Ref<BaseMenu>(menu));
    // Init also hides the menus already in _linkMenus, so it runs before that list is filled;
    // afterwards it would switch off an overlay shared with a menu on screen.
    menu->Init();
    menu->InitLinkMenus();
    return menu;
}

// Hides the main menus only and returns their link menus, each once, for the caller to show or
// hide. Links of created menus that are not showing are included too.
std::vector<BaseMenu*> MenusService::HideMenus() {
    std::vector<BaseMenu*> pending;
    // A menu shown from a hide handler may grow the map: walk by position.
    for (std::size_t i = 0; i < _menusMap.size(); ++i) {
        BaseMenu* menu = _menusMap[i].second.Get();
        if (menu) {
            for (const auto& link : menu->LinkMenus()) {
                BaseMenu* l = link.Get();
                if (l && std::find(pending.begin(), pending.end(), l) == pending.end())
                    pending.push_back(l);
            }
        }
        HideWithType(_menusMap[i].first);
    }
    return pending;
}

void MenusService::ShowWithType(const std::string& className, const MenuDataPtr& data) {
    if (className.empty()) return;
    MenuTemplatePtr prefab = GetPrefab(className, false);
    if (!prefab) {
        engine::Log::Error("MenusService.ShowWithType: Not find menu prefab for type = " +
                           className);
        return;
    }
    BaseMenu* instance = InstantiateMenu(prefab->className, false);
    if (!instance) return;
    engine::Ref<BaseMenu> alive = instance;
    if (instance->NeedHideOtherMenus()) {
        // The menu being shown is already in the map, so if it was open it is hidden too and its
        // show runs afresh.
        std::vector<BaseMenu*> pending = HideMenus();
        std::vector<engine::Ref<BaseMenu>> keep(pending.begin(), pending.end());
        for (const auto& link : instance->LinkMenus()) {
            BaseMenu* l = link.Get();
            if (!l) continue;
            // Links the new menu shares are taken off the hide list. If the old menu has links 1
            // and 2 and the new one 2 and 3, then 2 and 3 are shown and 1 is hidden; 2 stays up
            // without restarting, because Show returns at once for a shown menu.
            keep.erase(std::remove_if(keep.begin(), keep.end(),
                                      [l](const auto& r) { return r.Get() == l; }),
                       keep.end());
            l->Show();
        }
        for (auto& left : keep) {
            if (left) left->Hide();
        }
    }
    if (!alive) return;
    // Data goes first because Show calls ShowStart at once, and without an animator ShowComplete
    // as well. It may be null.
    instance->SetData(data);
    instance->Show();
    OnShowMenu.Invoke(instance);
}

void MenusService::HideWithType(const std::string& className) {
    if (className.empty()) {
        engine::Log::Error("MenusService.HideWithType: menuType is null");
        return;
    }
    auto it = std::find_if(_menusMap.begin(), _menusMap.end(),
                           [&](const auto& entry) { return entry.first == className; });
    if (it == _menusMap.end()) {
        engine::Log::Error("MenusService.HideWithType: not find menu in _menusMap");
        return;
    }
    BaseMenu* menu = it->second.Get();
    if (!menu) {
        engine::Log::Error("MenusService.HideWithType:  menu is null in _menusMap");
        return;
    }
    menu->Hide();
    // With an animator the hide has only begun here: the object is still active, and HideComplete
    // follows from a later Tick.
    OnHideMenu.Invoke(menu);
}

}  // namespace corvane
