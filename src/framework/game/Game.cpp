// The base of one played level.
#include "framework/game/Game.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "framework/lives/Life_Manager.h"

namespace corvane {

// Carries a level through play, end and revival. Pause, Resume and EndGame write the new state
// first, then tell the modules, then raise their event, so modules and handlers alike read the new
// state. Hints asked for by name are looked up in GetHint, which gives null while the level is
// lost; RebornGame sets the state back to Play and so makes them available again. Destroy cancels
// the waits handed out by Delay before it tears down modules and hints.
Game::~Game() {
    OnFreed.Invoke();
}

void Game::RegistrGameModule(std::shared_ptr<IGameModule> module) {
    if (!module) return;
    _gameModules.push_back(std::move(module));
}

void Game::EndGame(GameStateType gameState, GameEndReasonType reason) {
    engine::Log::Info("endgame");
    engine::Log::Info(ToString(gameState));
    GameState = gameState;
    for (const auto& module : _gameModules) module->Stop();
    OnEndGame.Invoke(gameState, reason);
    if (gameState == GameStateType::Win) {
        engine::Log::Info("wingame");
        engine::Log::Info("wingame_end");
    } else if (gameState == GameStateType::Lose) {
        // A life goes only on Lose, after the modules have stopped and OnEndGame has been raised.
        Life_Manager::TakeLifeOnLoss();
    }
}

void Game::LockedTouch(bool locked) {
    _isLocked = locked;
    OnLockedTouch.Invoke(locked);
}

int Game::DurationToMilliseconds(float duration) {
    double ms = static_cast<double>(duration) * 1000.0;
    // The negated test also catches NaN, which fails every ordered comparison.
    if (!(ms > 0.0)) return 0;
    // Casting a double beyond the int range is undefined, so very long or infinite durations are
    // capped first. Below the cap the fraction is dropped: 0.35f is stored slightly under 0.35 and
    // gives 349.
    if (ms >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(ms);
}

engine::WaitAwaiter Game::Delay(float duration) const {
    return engine::WaitForMillisecondsRealtime(DurationToMilliseconds(duration), _routines.Token());
}

Hint* Game::GetHint(std::string_view logicClass) {
    if (logicClass.empty()) return nullptr;
    if (!_hints) {
        engine::Log::Error("Error use hint. Hints is null");
        return nullptr;
    }
    for (const auto& hint : *_hints) {
        // While the level is lost no hint may be used, so every lookup fails.
        if (hint->ClassName() == logicClass && GameState != GameStateType::Lose) {
            return hint.get();
        }
    }
    engine::Log::Error("Error use hint. Not find hint class = " + std::string(logicClass));
    return nullptr;
}

bool Game::CanUseHint(std::string_view logicClass) {
    Hint* hint = GetHint(logicClass);
    if (!hint || _isLocked) return false;
    return hint->CanUse(*this);
}

bool Game::UseHint(std::string_view logicClass) {
    Hint* hint = GetHint(logicClass);
    if (!hint) return false;
    return hint->Run(*this);
}

void Game::SetCurrentHint(std::string_view logicClass) {
    // An empty or unknown name, or a lost level, clears the selection, and listeners then receive
    // null.
    _currentHint = GetHint(logicClass);
    OnSelectHint.Invoke(_currentHint);
}

void Game::UseHintComplete(std::string_view hintClassName) {
    if (Hint* hint = GetHint(hintClassName)) OnUseHint.Invoke(hint);
}

void Game::UseHintComplete(Hint* hint) {
    OnUseHint.Invoke(hint);
}

void Game::Pause() {
    _isPause = true;
    for (const auto& module : _gameModules) module->Pause();
    OnPause.Invoke();
}

void Game::Resume() {
    _isPause = false;
    for (const auto& module : _gameModules) module->Resume();
    OnResume.Invoke();
}

void Game::Destroy() {
    _routines.Cancel();
    for (const auto& module : _gameModules) module->Destroy();
    if (_hints) {
        for (const auto& hint : *_hints) hint->Destroy();
    }
}

void Game::Save() {
    if (_savable) _savable->Save();
}

void Game::RewardCompleteOnLose() {
    // Revived before saving, so the save runs with the state already back at Play.
    RebornGame();
    if (_savable) _savable->Save();
}

void Game::RebornGame() {
    GameState = GameStateType::Play;
    OnReborn.Invoke();
    engine::Log::Info("re_game");
}

}  // namespace corvane
