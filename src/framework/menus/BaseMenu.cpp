// Show and hide of one menu; see BaseMenu.h.
#include "framework/menus/BaseMenu.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/app/Updater.h"
#include "framework/menus/MenusService.h"

namespace corvane {

void BaseMenu::Awake() {
    _animator = GetComponent<engine::Animator>();
}

void BaseMenu::OnDestroy() {
    Unregister();
}

void BaseMenu::SetData(const MenuDataPtr&) {}

void BaseMenu::Init() {
    _isShow = false;
    gameObject()->SetActive(false);
    for (auto& link : _linkMenus) {
        if (link) link->Init();
    }
}

void BaseMenu::InitLinkMenus() {
    for (const auto& prefab : _linkMenusPrefabs) AddedLinkMenu(prefab);
}

void BaseMenu::AddedLinkMenu(const MenuTemplatePtr& prefab) {
    if (BaseMenu* link = MenusService::GetLinkMenu(prefab)) _linkMenus.emplace_back(link);
}

void BaseMenu::AddedListenerToButton(engine::Button* btn, std::function<void()> action) {
    if (btn) btn->OnClick.Subscribe(std::move(action));
}

void BaseMenu::Show() {
    if (_isShow) return;
    _isShow = true;
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    ShowStart();
    if (!_animator) {
        ShowComplete();
        return;
    }
    StartAnimation("show");
}

void BaseMenu::Hide() {
    if (!Updater::Instance()) engine::Log::Error("Updater is NULL");
    if (!_isShow) return;
    _isShow = false;
    HideStart();
    if (_animator) {
        StartAnimation("hide");
        return;
    }
    gameObject()->SetActive(false);
    Unregister();
    HideComplete();
}

void BaseMenu::StartAnimation(const char* trigger) {
    _animating = true;
    Register();
    _animator->SetEnabled(true);
    _animator->ResetTrigger("show");
    _animator->ResetTrigger("hide");
    _animator->SetTrigger(trigger);
}

void BaseMenu::Tick() {
    engine::Animator* animator = _animator.Get();
    // The dispatcher may tick a menu twice (re-registered within one frame); only a running
    // animation has an end to report.
    if (!_animating || !animator || !animator->Enabled()) return;
    engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (_isShow) {
        if (state.IsName("show") && state.normalizedTime >= 1.0f) {
            engine::Log::Info("BaseMenu: end show " + gameObject()->Name());
            animator->SetEnabled(false);
            _animating = false;
            Unregister();
            ShowComplete();
        }
    } else if (state.IsName("hide") && state.normalizedTime >= 1.0f) {
        engine::Log::Info("BaseMenu: end hide " + gameObject()->Name());
        _animating = false;
        gameObject()->SetActive(false);
        Unregister();
        HideComplete();
    }
}

void BaseMenu::Register() {
    if (_registered) return;
    if (Updater* updater = Updater::Instance()) {
        // Registered again before the dispatcher took out the last unregistration (a hide
        // right after the show ended): the dispatcher would then list the menu twice, and one
        // removal would leave a copy that ticks the menu after it is gone. A removal first
        // keeps exactly one entry either way.
        updater->Remove(static_cast<ITick*>(this));
        updater->Add(static_cast<ITick*>(this));
        _registered = true;
    }
}

void BaseMenu::Unregister() {
    if (!_registered) return;
    _registered = false;
    if (Updater* updater = Updater::Instance()) updater->Remove(static_cast<ITick*>(this));
}

}  // namespace corvane
