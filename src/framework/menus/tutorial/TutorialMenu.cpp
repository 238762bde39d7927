// See TutorialMenu.h.
#include "framework/menus/tutorial/TutorialMenu.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/config/TutorialConfig.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenusService.h"

namespace corvane {

// Pages through a list of steps, keeping the picture, caption, dots and button label in line with
// one step index. SetData takes the configuration, goes back to the first step, rebuilds the dots
// and shows the page; OnClickNext moves the index on and shows the next page, or hides the menu at
// the end. Showing a page also schedules the loading of the following picture, which Update
// carries out after a short delay.
void TutorialMenu::Configure(engine::UIImage* mainImage, TextLocalization* descriptionText,
                             engine::RectTransform* dotsParent, engine::Prefab dotPrefab,
                             engine::RectTransform* mainDot, engine::Button* nextBtn,
                             engine::Button* closeBtn) {
    _mainImage = mainImage;
    _descriptionText = descriptionText;
    _dotsParent = dotsParent;
    _dotPrefab = std::move(dotPrefab);
    _mainDot = mainDot;
    _nextBtn = nextBtn;
    _closeBtn = closeBtn;
}

void TutorialMenu::SetNextLabel(TextLocalization* nextLabel, std::string nextKey,
                                std::string lastKey) {
    _nextLabel = nextLabel;
    _nextKey = std::move(nextKey);
    _lastKey = std::move(lastKey);
}

void TutorialMenu::Awake() {
    BaseMenu::Awake();
    _dots.clear();
    AddedListenerToButton(_nextBtn.Get(), [this] { OnClickNext(); });
    AddedListenerToButton(_closeBtn.Get(), [this] { OnClickClose(); });
}

void TutorialMenu::Update() {
    if (_prefetchPath.empty() || engine::Time::RealtimeSinceStartup() < _prefetchAt) return;
    _nextSprite = engine::Resources::Load<engine::Sprite>(_prefetchPath);
    // An empty path means nothing is pending, so each scheduled picture is loaded once and not on
    // every frame.
    _prefetchPath.clear();
}

int TutorialMenu::StepCount() const {
    // Zero without a configuration, so the range checks made with it also protect against a null
    // _config.
    return _config ? static_cast<int>(_config->Steps.size()) : 0;
}

void TutorialMenu::SetData(const MenuDataPtr& data) {
    // Data without the key leaves the present tutorial and its step untouched.
    if (!data || !data->Has(TutorialConfigKey)) return;
    _stepIndex = 0;
    const auto* config = data->TryGet<std::shared_ptr<TutorialConfig>>(TutorialConfigKey);
    _config = config ? *config : nullptr;
    if (!_config) {
        engine::Log::Error(
            "TutorialConfig is null. Need added TutorialConfig in 'GameConfig->CustomConfigs'");
        // With zero steps this clears the dots of an earlier configuration and hides the marker.
        RebuildDots();
        return;
    }
    RebuildDots();
    ShowCurrentStep();
}

void TutorialMenu::RebuildDots() {
    // The marker may be a child of a dot, so it moves to the menu first; otherwise it would be
    // destroyed along with that dot.
    if (auto* marker = _mainDot.Get()) marker->SetParent(gameObject(), false);
    for (auto& dot : _dots)
        if (dot) engine::Object::Destroy(dot->gameObject());
    _dots.clear();
    auto* parent = _dotsParent.Get();
    if (!parent || !_dotPrefab) return;
    for (int i = 0; i < StepCount(); ++i) {
        engine::GameObject* object =
            engine::GameObject::Instantiate(_dotPrefab, parent->gameObject());
        auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        // A copy without a RectTransform gets no entry, so _dots can be shorter than the step
        // list.
        if (!rt) continue;
        object->SetActive(true);
        _dots.emplace_back(rt);
    }
    // Without steps the marker stays hidden under the menu.
    if (auto* marker = _mainDot.Get()) marker->gameObject()->SetActive(StepCount() > 0);
}

void TutorialMenu::ShowCurrentStep() {
    if (_stepIndex < 0 || _stepIndex >= StepCount()) return;
    const TutorialStep& step = _config->Steps[static_cast<std::size_t>(_stepIndex)];
    // This load comes before _nextSprite is reset, so a picture made ahead is still held while the
    // page asks for it.
    if (auto* image = _mainImage.Get())
        image->SetSprite(engine::Resources::Load<engine::Sprite>(step.Image));
    if (auto* text = _descriptionText.Get()) text->SetText(step.Text, std::nullopt, true, "");
    if (auto* marker = _mainDot.Get()) {
        // The dot may be missing or destroyed; the marker then stays where it was.
        if (_stepIndex < static_cast<int>(_dots.size()) && _dots[std::size_t(_stepIndex)]) {
            marker->SetParent(_dots[std::size_t(_stepIndex)].Get(), false);
            marker->SetAnchoredPosition({0, 0});
        }
    }
    // The next page's picture is made while this one is read, so Next shows it at once.
    _nextSprite.reset();
    // Drops a load still pending from the page before, when Next was clicked within the delay. On
    // the last page nothing new is scheduled.
    _prefetchPath.clear();
    if (_stepIndex + 1 < StepCount()) {
        _prefetchPath = _config->Steps[std::size_t(_stepIndex + 1)].Image;
        // Real time since startup: a page shown at 10.0 has its successor's picture loaded on the
        // first Update from 10.3 on.
        _prefetchAt = engine::Time::RealtimeSinceStartup() + PrefetchDelaySeconds;
    }
    if (auto* label = _nextLabel.Get()) {
        // With three steps, indexes 0 and 1 use _nextKey and index 2 uses _lastKey; an empty key
        // leaves the label as it is.
        const std::string& key = _stepIndex >= StepCount() - 1 ? _lastKey : _nextKey;
        if (!key.empty()) label->SetText(key);
    }
}

void TutorialMenu::OnClickNext() {
    // Also the way out of a tutorial that has no steps at all.
    if (_stepIndex >= StepCount() - 1) {
        // With three steps this is reached at index 2; with none the limit is -1, so index 0 is
        // already past it.
        MenusService::Hide(this);
        return;
    }
    _stepIndex = std::max(0, _stepIndex + 1);
    ShowCurrentStep();
}

void TutorialMenu::OnClickClose() {
    MenusService::Hide(this);
}

}  // namespace corvane
