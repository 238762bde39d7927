// The base of one played level: its state, the end of the level, the touch lock, the hints it
// offers, the level modules that follow its pause, end and tear-down, and real-time delays for
// the rules' animation steps.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/events/Event.h"
#include "engine/routine/CancelToken.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/game/GameEndReasonType.h"
#include "framework/game/GameStateType.h"
#include "framework/game/Hint.h"
#include "framework/game/IGameModule.h"
#include "framework/game/ISavable.h"

namespace corvane {

class Game {
public:
    // A concrete game calls InitHints first thing in its own constructor (a base constructor
    // cannot reach the override).
    Game() = default;
    // Routines still waiting on Delay are unwound at their next frame and never resume here.
    // Raises OnFreed first, so holders of a pointer to the game can let go of it.
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameStateType GameState = GameStateType::Play;

    // Raised from inside the rules' routine: a handler may schedule the game's destruction
    // (Object::Destroy, a scene change) but must not free it on the spot.
    engine::Event<GameStateType, GameEndReasonType> OnEndGame;
    engine::Event<bool> OnLockedTouch;
    engine::Event<Hint*> OnSelectHint;
    engine::Event<Hint*> OnUseHint;
    engine::Event<> OnPause;
    engine::Event<> OnResume;
    engine::Event<> OnReborn;
    // The game is being freed: its events raise nothing more.
    engine::Event<> OnFreed;

    bool IsLocked() const { return _isLocked; }
    bool IsPause() const { return _isPause; }
    Hint* CurrentHint() const { return _currentHint; }

    // Null is ignored; duplicates are kept.
    void RegistrGameModule(std::shared_ptr<IGameModule> module);
    // The first module whose run-time type is exactly T; null when none.
    template <typename T>
    T* GetGameModule() const {
        for (const auto& module : _gameModules) {
            const auto& object = *module;
            if (typeid(object) == typeid(T)) return static_cast<T*>(module.get());
        }
        return nullptr;
    }

    virtual void SimulateEndGame() {}
    virtual void SetCurrentHint(std::string_view logicClass);
    bool CanUseHint(std::string_view logicClass);
    bool UseHint(std::string_view logicClass);

    void Pause();
    void Resume();
    // Tears the level down: modules, then hints. Routines waiting on Delay end at their next
    // frame without resuming.
    virtual void Destroy();
    virtual void RewardCompleteOnLose();

    // Seconds to whole milliseconds, truncated toward zero; NaN and negative give 0.
    static int DurationToMilliseconds(float duration);

protected:
    virtual void InitHints() = 0;

    void EndGame(GameStateType gameState, GameEndReasonType reason);
    // A plain flag: one release undoes any number of raises.
    void LockedTouch(bool locked);
    // Real time, unscaled and unpaused; resumes from the frame loop. A destroyed game's wait
    // unwinds its routine instead of resuming it.
    engine::WaitAwaiter Delay(float duration) const;
    Hint* GetHint(std::string_view logicClass);
    void UseHintComplete(std::string_view hintClassName);
    void UseHintComplete(Hint* hint);
    void Save();
    void SetSavable(ISavable* savable) { _savable = savable; }

    // May stay empty (no list at all); entries are never null.
    std::optional<std::vector<std::unique_ptr<Hint>>> _hints;
    bool _isLocked = false;

private:
    void RebornGame();

    Hint* _currentHint = nullptr;
    std::vector<std::shared_ptr<IGameModule>> _gameModules;
    ISavable* _savable = nullptr;
    bool _isPause = false;
    engine::CancelSource _routines;
};

}  // namespace corvane
