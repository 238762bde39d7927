// Runs every tween once per frame as one client of the frame loop. The list is snapshotted at
// the start of a pass, so a tween started during a pass (say, from a completion callback)
// takes its first step on the next frame.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    // The manager the frame loop drives.
    static TweenManager& Main();

    TweenRef Add(std::unique_ptr<TweenDriver> driver, float duration, const void* target,
                 const void* owner = nullptr);

    // One pass: scaled tweens advance by `deltaSeconds`, unscaled ones by `unscaledSeconds`.
    void Tick(float deltaSeconds, float unscaledSeconds);

    // Stops the tweens whose target or owner is `target`; with `complete`, each first lands on
    // its end value and calls back. Returns how many were stopped.
    int Kill(const void* target, bool complete = false);
    void KillAll();

    std::size_t ActiveCount() const;
    // Whether a running tween has `target` as its target or owner. Asked of every tile every
    // frame, so the running tweens' targets are gathered once and again only after a tween
    // was added or ended.
    bool IsTweening(const void* target) const;

private:
    std::vector<TweenRef> _tweens;
    bool _ticking = false;
    std::uint64_t _added = 0;
    // The running tweens' targets as of `_targetsAdded` additions and `_targetsEnded` endings
    // (none before any addition).
    mutable std::unordered_set<const void*> _targets;
    mutable std::uint64_t _targetsAdded = 0, _targetsEnded = 0;
};

}  // namespace engine
