// The prize wheel: builds one sector per prize, turns the wheel through a spin and pays the
// prize of the sector that comes to rest in the window, then shows it on the reward panel. The
// prize is paid exactly once per spin and also when the panel cannot open; a spin cut short
// (the menu closed, the app sent to the background) comes to rest at once and pays the same
// prize it would have paid.
#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "tilegame/spin/WheelMotion.h"

namespace engine {
class RectTransform;
}

namespace corvane {
class ResourcePrizeConfig;
class ResourcesService;
}  // namespace corvane

namespace tripletile {

class Pie;

class Spin : public engine::Component {
public:
    using Prizes = std::vector<std::shared_ptr<corvane::ResourcePrizeConfig>>;

    // Design: the sector template (it must add a Pie), where sectors are made, their colours
    // by index, and the rotating wheel.
    void Configure(engine::Prefab piePrefab, engine::RectTransform* piesParent,
                   std::vector<engine::Color> colors, engine::RectTransform* bgRt);

    // Builds the sectors; the same prizes again keep the sectors already built.
    void Init(const Prizes& prizes);
    // Starts a spin; refused (false, with a log line) while one runs or with no prizes.
    bool Run();
    bool IsRun() const { return _isRun; }
    const std::vector<engine::Ref<Pie>>& Pies() const { return _pies; }
    float WheelAngle() const;
    // Where the running spin will come to rest.
    float TargetAngle() const { return _motion.FinalAngle(); }
    // The sector standing in the window now, or null.
    Pie* WinningPie() const;

    engine::Event<> OnStart;
    engine::Event<> OnEnd;

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetWheel(float angle);
    // Rest at the target, pay, show, raise OnEnd.
    void Finish(bool showPanel);
    void ShowPrize(bool showPanel);
    int SectorUnderPointer(float angle) const;

    engine::Prefab _piePrefab;
    engine::Ref<engine::RectTransform> _piesParent;
    std::vector<engine::Color> _colors;
    engine::Ref<engine::RectTransform> _bgRt;
    std::vector<engine::Ref<Pie>> _pies;
    Prizes _prizes;
    corvane::ResourcesService* _resourcesService = nullptr;

    WheelMotion _motion;
    double _elapsed = 0.0;
    int _lastSector = 0;
    bool _isRun = false;
    static const bool Injected;
};

}  // namespace tripletile
