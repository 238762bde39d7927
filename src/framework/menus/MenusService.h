// The menu manager of a scene: creates each menu from its template on first use (one instance
// per menu class), shows and hides menus, switches the link menus (shared overlay panels) to
// those of the menu shown, and raises events when a menu is shown or hidden. The static
// operations act on the most recently created manager.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/menus/MenuDataTable.h"
#include "framework/menus/MenusData.h"

namespace corvane {

class MenusService : public engine::Component {
public:
    using MenuEvent = engine::Event<BaseMenu*>;

    // Design: where menus are created and which templates exist. Null parents: this object.
    void Configure(const MenusData* menusData, engine::GameObject* menusParent,
                   engine::GameObject* linkMenusParent);

    static MenusService* Instance() { return _instance; }

    static void Show(const MenuTemplatePtr& menu, const MenuDataPtr& data = nullptr);
    static void Show(const BaseMenu* menu, const MenuDataPtr& data = nullptr);
    static void Show(const std::string& menuName, const MenuDataPtr& data = nullptr);
    template <typename T>
    static void Show(const MenuDataPtr& data = nullptr) {
        Show(MenuClassName<T>(), data);
    }
    static void Hide(const MenuTemplatePtr& menu);
    static void Hide(const BaseMenu* menu);
    template <typename T>
    static void Hide() {
        if (_instance) _instance->HideWithType(MenuClassName<T>());
    }
    // The main menu template of that class, or null; creates nothing.
    static MenuTemplatePtr GetMenu(const std::string& className);
    // The live link menu of the template's class, created on first request.
    static BaseMenu* GetLinkMenu(const MenuTemplatePtr& prefab);
    static engine::SubscriptionId OnShowMenuRegistr(MenuEvent::Handler action);
    static engine::SubscriptionId OnHideMenuRegistr(MenuEvent::Handler action);
    static void OnShowMenuUnregistr(engine::SubscriptionId id);
    static void OnHideMenuUnregistr(engine::SubscriptionId id);
    template <typename T>
    static bool IsContains() {
        return _instance && _instance->Find(_instance->_menusMap, MenuClassName<T>()) != nullptr;
    }
    // The live main menu of that class, or null (tests, scenario drivers).
    template <typename T>
    static T* GetInstance() {
        if (!_instance) return nullptr;
        return dynamic_cast<T*>(_instance->Find(_instance->_menusMap, MenuClassName<T>()));
    }

    void ShowWithType(const std::string& className, const MenuDataPtr& data);
    void HideWithType(const std::string& className);
    BaseMenu* InstantiateMenu(const std::string& className, bool isLinkMenu);
    MenuTemplatePtr GetPrefab(const std::string& className, bool isLinkMenu) const;
    std::vector<BaseMenu*> HideMenus();

    engine::Event<> OnInitComplete;
    MenuEvent OnHideMenu;
    MenuEvent OnShowMenu;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using MenuMap = std::vector<std::pair<std::string, engine::Ref<BaseMenu>>>;
    static BaseMenu* Find(const MenuMap& map, const std::string& className);

    static MenusService* _instance;
    engine::Ref<engine::GameObject> _menusParent;
    engine::Ref<engine::GameObject> _linkMenusParent;
    const MenusData* _menusData = nullptr;
    MenuMap _menusMap;
    MenuMap _linkMenusMap;
};

}  // namespace corvane
