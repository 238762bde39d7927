// The base of every menu: shows and hides it through its animator's "show" and "hide" states
// (or at once without an animator), follows the end of the animation with a per-frame tick
// while one runs, keeps its link menus, and offers hooks for the concrete menus.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/app/ITick.h"
#include "framework/menus/MenuDataTable.h"
#include "framework/menus/MenuTemplate.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace corvane {

class BaseMenu : public engine::Component, public ITick {
public:
    bool IsShow() const { return _isShow; }
    bool NeedHideOtherMenus() const { return _needHideOtherMenus; }
    const std::vector<engine::Ref<BaseMenu>>& LinkMenus() const { return _linkMenus; }
    const std::vector<MenuTemplatePtr>& LinkMenusPrefabs() const { return _linkMenusPrefabs; }
    // The class short name: the menu's identity.
    std::string MenuClass() const { return ShortClassName(typeid(*this)); }

    // Template design (set by the prefab before the menu wakes).
    void SetNeedHideOtherMenus(bool need) { _needHideOtherMenus = need; }
    void SetLinkMenusPrefabs(std::vector<MenuTemplatePtr> prefabs) {
        _linkMenusPrefabs = std::move(prefabs);
    }

    void Tick() override;
    void TickSecond() override {}
    virtual void SetData(const MenuDataPtr& data);
    // The creation hook: finds the animator. Overrides call the base first.
    void Awake() override;
    void OnDestroy() override;
    virtual void ShowStart() {}
    virtual void HideStart() {}
    virtual void ShowComplete() {}
    virtual void HideComplete() {}
    virtual void ClickBackButton() {}
    virtual void InitLinkMenus();

    void Init();
    void Show();
    void Hide();

protected:
    void AddedLinkMenu(const MenuTemplatePtr& prefab);
    void AddedListenerToButton(engine::Button* btn, std::function<void()> action);

    bool _needHideOtherMenus = true;
    std::vector<MenuTemplatePtr> _linkMenusPrefabs;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<BaseMenu>> _linkMenus;

private:
    void Register();
    void Unregister();
    void StartAnimation(const char* trigger);

    bool _isShow = false;
    bool _registered = false;
    bool _animating = false;
};

}  // namespace corvane
