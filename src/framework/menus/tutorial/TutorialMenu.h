// The tutorial: pages through the steps of a TutorialConfig (a picture and a caption each),
// with one progress dot per step and a marker on the current one. Next advances; on the last
// step it hides the menu. Shown without steps (no configuration), Next and Close hide it at
// once, so nothing is ever stuck behind an empty tutorial. Data key: "TutorialConfig".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"

namespace engine {
class Button;
struct Sprite;
class RectTransform;
class UIImage;
}  // namespace engine

namespace corvane {

class TextLocalization;
class TutorialConfig;

class TutorialMenu : public BaseMenu {
public:
    static constexpr const char* TutorialConfigKey = "TutorialConfig";

    // Design: the picture, the caption, the dots' row and a dot's template, the marker of the
    // current dot, the next button and an optional close button. `nextLabel` (optional) reads
    // `nextKey` on every step but the last, which reads `lastKey`.
    void Configure(engine::UIImage* mainImage, TextLocalization* descriptionText,
                   engine::RectTransform* dotsParent, engine::Prefab dotPrefab,
                   engine::RectTransform* mainDot, engine::Button* nextBtn,
                   engine::Button* closeBtn = nullptr);
    void SetNextLabel(TextLocalization* nextLabel, std::string nextKey, std::string lastKey);

    // A page's picture may take a moment to make; the next one is made this long after a page
    // shows.
    static constexpr double PrefetchDelaySeconds = 0.3;

    void Awake() override;
    void Update() override;
    void SetData(const MenuDataPtr& data) override;
    void OnClickNext();
    void OnClickClose();

    int StepIndex() const { return _stepIndex; }
    int StepCount() const;
    const std::vector<engine::Ref<engine::RectTransform>>& Dots() const { return _dots; }
    engine::RectTransform* MainDot() const { return _mainDot.Get(); }
    engine::Button* NextButton() const { return _nextBtn.Get(); }

private:
    void RebuildDots();
    void ShowCurrentStep();

    engine::Ref<engine::UIImage> _mainImage;
    engine::Ref<TextLocalization> _descriptionText;
    engine::Ref<engine::RectTransform> _dotsParent;
    engine::Prefab _dotPrefab;
    engine::Ref<engine::RectTransform> _mainDot;
    engine::Ref<engine::Button> _nextBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<TextLocalization> _nextLabel;
    std::string _nextKey;
    std::string _lastKey;
    std::shared_ptr<TutorialConfig> _config;
    int _stepIndex = 0;
    std::vector<engine::Ref<engine::RectTransform>> _dots;
    std::shared_ptr<engine::Sprite> _nextSprite;
    std::string _prefetchPath;
    double _prefetchAt = 0.0;
};

}  // namespace corvane
