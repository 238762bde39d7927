// Sends resource icons flying from where an amount was earned to that resource's counter: on
// every change made with a source element, up to `maxCount` icons are made in this container
// and handed to the fly animation. Changes without a source, and negative ones, send nothing.
// A destination that holds until landed makes its counter count up as the icons arrive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/resourcesviews/fly/BaseFlyAnimation.h"
#include "framework/resourcesviews/fly/FlyResourceDestination.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

class FlyResource : public engine::Component {
public:
    static constexpr int DefaultMaxCount = 10;

    // Design: the icon template (it must add a UIImage and an ImageResourceIcon), the animation,
    // where each resource flies to, and the most icons one change sends.
    void Configure(engine::Prefab prefab, BaseFlyAnimation* flyAnimation,
                   std::vector<FlyResourceDestination> destinations,
                   int maxCount = DefaultMaxCount);

    // Icons in the air for which a counter still waits.
    std::size_t PendingLandings() const { return _pending.size(); }
    // An icon a counter waited for has arrived (its sound, a haptic tick).
    engine::Event<> OnLanded;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending {
        std::uint64_t id;
        engine::Ref<TextResourceValue> text;
        engine::Ref<engine::RectTransform> target;
        double amount;
    };

    void OnChangeResource(const std::string& id, double change, engine::GameObject* from);
    void Landed(std::uint64_t id);
    void ReleaseAll();

    std::vector<FlyResourceDestination> _destinations;
    int _maxCount = DefaultMaxCount;
    engine::Prefab _prefab;
    engine::Ref<BaseFlyAnimation> _flyAnimation;
    ResourcesService* _resourcesService = nullptr;
    engine::Ref<ResourcesService> _subscribedTo;
    engine::SubscriptionId _sub = 0;
    std::vector<Pending> _pending;
    std::uint64_t _nextId = 0;
    static const bool Injected;
};

}  // namespace corvane
