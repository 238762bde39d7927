// The sound service: plays effects and music by id from the sound table, keeps the player's
// three switches (sound, music, vibration) in the preference store and turns them into mixer
// volumes (0 dB on, -80 dB off: a switched-off group still plays, unheard, so switching it on
// makes sounds already playing audible). Effects play on a pool of players that grows only
// while every player is busy; music on one player of its own. Vibrations go through Taptic.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/events/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/services/BaseService.h"
#include "framework/services/sound/AudioGroup.h"
#include "framework/services/sound/SoundItem.h"
#include "framework/services/sound/SoundsConfig.h"
#include "framework/services/sound/VibrationType.h"

namespace corvane {

class SoundsAndVibroService : public BaseService {
public:
    static constexpr float VOLUME_MIN = -80.0f;
    static constexpr float VOLUME_MAX = 0.0f;
    static constexpr const char* MUSIC_VOLUME_KEY = "musicVolume";
    static constexpr const char* UI_VOLUME_KEY = "uiVolume";
    static constexpr const char* GAME_VOLUME_KEY = "gameVolume";
    static constexpr const char* SOUND_KEY = "SettingsIsSound";
    static constexpr const char* MUSIC_KEY = "SettingsIsMusic";
    static constexpr const char* VIBRATION_KEY = "SettingsIsVibration";

    static SoundsAndVibroService* Instance();
    // Raised once the service has started.
    static engine::Event<>& OnInitialized();

    // Design: the sound table and the template of a pooled player (an object with a
    // SoundItem; a plain one when empty). The mixer is the game's, engine::AudioMixer::Main(),
    // which every player follows.
    void Configure(std::shared_ptr<const SoundsConfig> soundsConfig,
                   engine::Prefab soundItemPrefab = {});

    void Init(AppData* appData, CompleteCallback callbackComplete) override;

    void PlaySound(std::string_view id, AudioGroup group);
    void PlayMusic(std::string_view id);
    void Vibration(VibrationType type);

    void SetSoundEnabled(bool value);
    void SetMusicEnabled(bool value);
    void SetVibrationEnabled(bool value);
    bool IsSoundEnabled() const { return _isSoundEnabled; }
    bool IsMusicEnabled() const { return _isMusicEnabled; }
    bool IsVibrationEnabled() const { return _isVibrationEnabled; }
    // A paused level: the game group stays silent whatever the sound switch says, until
    // released; the interface and the music go on. Not stored.
    void SetGamePaused(bool paused);
    bool IsGamePaused() const { return _isGamePaused; }

    // The effect players in creation order, and the music player (tests, tools).
    std::vector<SoundItem*> Items() const;
    SoundItem* MusicItem() const { return _musicItem.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshMixerGroupsVolume();
    static engine::AudioClipPtr LoadClip(const SoundConfig& sound);
    SoundItem* GetFreeItem();
    engine::AudioMixerGroup* GroupOf(AudioGroup group) const;

    std::shared_ptr<const SoundsConfig> _soundsConfig;
    engine::Prefab _soundItemPrefab;
    engine::Ref<SoundItem> _musicItem;
    engine::AudioMixer* _audioMixer = &engine::AudioMixer::Main();
    engine::AudioMixerGroup* _musicAudioMixerGroup = nullptr;
    engine::AudioMixerGroup* _uiAudioMixerGroup = nullptr;
    engine::AudioMixerGroup* _gameAudioMixerGroup = nullptr;
    bool _isSoundEnabled = true;
    bool _isMusicEnabled = true;
    bool _isVibrationEnabled = true;
    bool _isGamePaused = false;
    std::map<std::string, SoundConfig, std::less<>> _soundsMap;
    std::vector<engine::Ref<SoundItem>> _itemsList;
};

}  // namespace corvane
