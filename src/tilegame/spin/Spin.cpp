// See Spin.h.
#include "tilegame/spin/Spin.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/inject/InjectService.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/texts/NumberText.h"
#include "framework/services/resources/ResourcePrizeConfig.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundIds.h"
#include "framework/services/sound/SoundsAndVibroService.h"
#include "tilegame/spin/Pie.h"

namespace tripletile {
namespace {

// Drives one wheel from its list of prizes to a payout. Init makes the sectors and parks the
// wheel, Run draws a random speed and duration for a WheelMotion, and Update turns the wheel by
// sampling that motion at the time elapsed. A spin ends in Finish, reached from Update, OnDisable
// or OnApplicationPause. Each of them checks _isRun first and Finish clears it, which is what
// keeps the payout to one per spin. The random draws happen only in Run, so how a spin ends cannot
// change its result.
void PlayWheelSound(const char* id) {
    if (auto* sounds = corvane::SoundsAndVibroService::Instance())
        sounds->PlaySound(id, corvane::AudioGroup::UI);
}

}  // namespace

// Evaluated during static initialization for its effect: it registers _resourcesService as a field
// for the BindFields call in ShowPrize.
const bool Spin::Injected = corvane::InjectField<Spin>().Field(&Spin::_resourcesService);

void Spin::Configure(engine::Prefab piePrefab, engine::RectTransform* piesParent,
                     std::vector<engine::Color> colors, engine::RectTransform* bgRt) {
    _piePrefab = std::move(piePrefab);
    _piesParent = piesParent;
    _colors = std::move(colors);
    _bgRt = bgRt;
}

void Spin::Init(const Prizes& prizes) {
    // The old sectors are kept only if there is one live sector per prize. After a sector failed
    // to build or was destroyed, even the same list is built again.
    bool built = _pies.size() == prizes.size();
    for (const auto& pie : _pies) built = built && pie.IsAlive();
    // The lists compare by shared pointer, not by content: new config objects with equal values
    // count as a new list.
    if (built && prizes == _prizes) return;
    // A new list of prizes replaces the sectors; a spin under way keeps its old ones.
    if (_isRun) return;
    for (const auto& pie : _pies)
        if (auto* p = pie.Get()) engine::Object::Destroy(p->gameObject());
    _pies.clear();
    _prizes = prizes;
    // Without a separate parent the sectors go under this component's own object.
    engine::GameObject* parent = _piesParent ? _piesParent->gameObject() : gameObject();
    const int count = int(prizes.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Instantiate(_piePrefab, parent);
        Pie* pie = object ? object->GetComponent<Pie>() : nullptr;
        if (!pie || !prizes[i]) {
            engine::Log::Error("Spin: sector " + std::to_string(i) + " could not be built");
            continue;
        }
        engine::Color color =
            corvane::ListExtensions::GetElement(_colors, i, engine::Color::White());
        pie->Init(*prizes[i], i, count, color);
        _pies.emplace_back(pie);
    }
    // At rest a sector stands centred under the pointer, never a border.
    if (!_pies.empty()) SetWheel(WheelMotion::SnapTarget(WheelAngle(), int(_pies.size())));
}

float Spin::WheelAngle() const {
    return _bgRt ? WheelMotion::Normalized(_bgRt->LocalRotation()) : 0.0f;
}

bool Spin::Run() {
    if (_isRun) {
        engine::Log::Warning("Spin: a spin is already running");
        return false;
    }
    if (_pies.empty()) {
        engine::Log::Error("Spin: the wheel has no prizes; the spin is refused");
        return false;
    }
    float speed = engine::Random::Range(WheelMotion::MinTopSpeed, WheelMotion::MaxTopSpeed);
    float duration = engine::Random::Range(WheelMotion::MinDuration, WheelMotion::MaxDuration);
    // The motion starts from the angle the wheel shows now, so the first frame does not jump.
    _motion = WheelMotion(WheelAngle(), speed, duration, int(_pies.size()));
    _elapsed = 0.0;
    // Taken from the starting angle so that the first tick waits for a real border crossing.
    _lastSector = SectorUnderPointer(WheelAngle());
    _isRun = true;
    OnStart.Invoke();
    return true;
}

void Spin::Update() {
    if (!_isRun) return;
    _elapsed += engine::Time::DeltaTime();
    // A long frame may step well past the end. The spin then finishes at the same target, without
    // sampling the motion again.
    if (_elapsed >= _motion.Duration()) {
        Finish(true);
        return;
    }
    float angle = _motion.AngleAt(_elapsed);
    SetWheel(angle);
    // One tick per frame that carried a border past the pointer, however many it carried.
    if (int sector = SectorUnderPointer(angle); sector != _lastSector) {
        _lastSector = sector;
        PlayWheelSound(corvane::SoundIds::WheelTick);
    }
}

// Clearing _isRun in Finish also makes a disable after a finished spin do nothing here.
void Spin::OnDisable() {
    if (_isRun) Finish(false);
}

void Spin::OnApplicationPause(bool paused) {
    // The app may never come back from the background: the spin was paid for, so is its prize.
    if (paused && _isRun) Finish(true);
}

void Spin::SetWheel(float angle) {
    if (auto* rt = _bgRt.Get()) rt->SetLocalRotation(angle);
}

// Numbers the slices of rotation from WindowStart; Update uses the number only to notice a change,
// not to choose the prize. With 8 sectors a slice is 45 degrees: angle 200 gives 20 / 45, slice 0,
// and angle 170 gives 350 / 45, slice 7. Adding 720 keeps the fmod operand positive for any angle
// in [0, 360).
int Spin::SectorUnderPointer(float angle) const {
    if (_pies.empty()) return 0;
    double step = 360.0 / double(_pies.size());
    return int(
        std::floor(std::fmod(double(angle) - WheelMotion::WindowStart + 720.0, 360.0) / step));
}

// The order matters. The wheel is set to its target first because ShowPrize picks the winner from
// the sectors as they then stand. _isRun is cleared before the payout and OnEnd, so a handler may
// start the next spin and a disable in between cannot pay again.
void Spin::Finish(bool showPanel) {
    SetWheel(_motion.FinalAngle());
    _isRun = false;
    PlayWheelSound(corvane::SoundIds::WheelStop);
    ShowPrize(showPanel);
    OnEnd.Invoke();
}

Pie* Spin::WinningPie() const {
    for (const auto& ref : _pies)
        if (Pie* pie = ref.Get(); pie && pie->IsWin()) return pie;
    return nullptr;
}

void Spin::ShowPrize(bool showPanel) {
    Pie* pie = WinningPie();
    if (!pie || pie->Data().Id.empty()) {
        engine::Log::Warning("Spin: no sector in the window, no prize");
        return;
    }
    // Held in a local, so the payment and the panel use one value even if a listener rebuilds the
    // sectors in between.
    corvane::ResourceData prize = pie->Data();
    engine::Log::Info("Spin: prize " + prize.Id + " " + corvane::ShortestNumber(prize.Value));
    // Paid here, before the panel is asked: the panel only shows it, so a panel that cannot
    // open costs the player nothing and nothing is paid twice.
    corvane::InjectService::BindFields(this);
    if (_resourcesService)
        _resourcesService->ChangeResource(prize.Id, prize.Value, nullptr);
    else
        engine::Log::Error("Spin: no resources service, the prize " + prize.Id + " is lost");
    if (showPanel && corvane::MenusService::Instance())
        corvane::RewardResourceMenu::ShowReward(prize, true);
}

}  // namespace tripletile
