// The game's interface language: picks it at start (the player's stored choice, else the
// device's, else the configured default), answers the text of a key in it, switches it on
// request and tells every localized text to refresh (OnChangeLanguage).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "framework/language/DeviceLanguage.h"
#include "framework/localization/LocalizationsConfig.h"
#include "framework/services/BaseService.h"

namespace corvane {

class LocalizationService : public BaseService {
public:
    static constexpr const char* CurrentLanguageKey = "CurrentLanguage";

    struct LanguagePair {
        std::string_view Id;
        DeviceLanguage Language;
    };
    // The game's short language ids, in their fixed order ("jp" and "zh_tw" are ours).
    static const std::vector<LanguagePair>& pairs();

    static LocalizationService* Instance();

    // The configuration the service starts with (set before the Preloader runs).
    void SetConfig(std::shared_ptr<LocalizationsConfig> config) { _config = std::move(config); }

    void Init(AppData* appData, CompleteCallback callbackComplete) override;
    void Init(std::shared_ptr<LocalizationsConfig> config);
    bool IsInit() const { return _isInit; }

    std::string GetStrById(std::string_view id) const;
    std::vector<const LocalizationData*> GetSupportedLanguages() const;
    std::vector<const LocalizationData*> SupportLanguages() const {
        return GetSupportedLanguages();
    }

    void ChangeLanguage(std::string_view id);
    void ChangeLanguage(DeviceLanguage language);
    // The next language of the list that can be shown, after the last the first.
    void ChangeNextLanguage();

    static DeviceLanguage GetSystemLanguage(std::string_view id);
    static std::string GetId(DeviceLanguage language);

    DeviceLanguage CurrentLanguage() const;
    std::string CurrentLanguageId() const { return GetId(CurrentLanguage()); }
    const LocalizationData* CurrentLanguageData() const { return _currentLanguageData; }
    // Arabic reads right to left: texts align and rows mirror.
    bool IsRightToLeft() const;
    bool IsUserSetLanguage() const { return _isUserSetLanguage; }

    engine::Event<> OnChangeLanguage;

    void Awake() override;
    void OnDestroy() override;

private:
    // The first available entry for the language whose texts could be read, made ready to
    // show (missing texts taken from the default language); null when there is none.
    LocalizationData* GetLanguageData(DeviceLanguage language);
    DeviceLanguage GetLanguage(const std::string& stored, const std::string& device);
    std::string DeviceLanguageName() const;
    void MakeCurrent(LocalizationData* data);

    std::shared_ptr<LocalizationsConfig> _config;
    bool _isInit = false;
    std::shared_ptr<LocalizationsConfig> _localizationsConfig;
    LocalizationData* _currentLanguageData = nullptr;
    bool _isUserSetLanguage = false;
};

}  // namespace corvane
