// See LocalizationService.h.
#include "framework/localization/LocalizationService.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Ref.h"
#include "engine/text/ITextService.h"
#include "engine/text/LanguageProfile.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/SingleInstance.h"

namespace corvane {
// Chooses the interface language, answers key lookups in it and switches it on request. Init
// stores the config, lets GetLanguage propose a language, has GetLanguageData make its entry ready
// and passes that to MakeCurrent; ChangeLanguage repeats the last two steps, then saves the choice
// and fires OnChangeLanguage. _currentLanguageData points into the Languages vector of
// _localizationsConfig, so that vector must not grow or shrink while a language is current. The
// pair table translates between short ids and the enum in both directions, and a lookup that finds
// no row falls back to English.
const std::vector<LocalizationService::LanguagePair>& LocalizationService::pairs() {
    using L = DeviceLanguage;
    // Both lookups scan this table and take the first match, so ids and languages must stay
    // unique. A language without a row gets "en" from GetId. The views point at string literals,
    // which live as long as the program.
    static const std::vector<LanguagePair> table = {
        {"af", L::Afrikaans},
        {"ar", L::Arabic},
        {"be", L::Belarusian},
        {"bg", L::Bulgarian},
        {"ca", L::Catalan},
        {"zh", L::Chinese},
        {"cs", L::Czech},
        {"da", L::Danish},
        {"nl", L::Dutch},
        {"en", L::English},
        {"et", L::Estonian},
        {"fo", L::Faroese},
        {"fi", L::Finnish},
        {"fr", L::French},
        {"de", L::German},
        {"el", L::Greek},
        {"hu", L::Hungarian},
        {"is", L::Icelandic},
        {"id", L::Indonesian},
        {"it", L::Italian},
        {"jp", L::Japanese},
        {"ko", L::Korean},
        {"lv", L::Latvian},
        {"lt", L::Lithuanian},
        {"nb", L::Norwegian},
        {"pl", L::Polish},
        {"pt", L::Portuguese},
        {"ro", L::Romanian},
        {"ru", L::Russian},
        {"sk", L::Slovak},
        {"sl", L::Slovenian},
        {"es", L::Spanish},
        {"sv", L::Swedish},
        {"th", L::Thai},
        {"tr", L::Turkish},
        {"vi", L::Vietnamese},
        {"zh_tw", L::ChineseTraditional},
    };
    return table;
}

LocalizationService* LocalizationService::Instance() {
    return SingleInstance<LocalizationService>::Get();
}

// Claiming here rather than in Init lets texts find the service, and subscribe to it, before it
// has a language.
void LocalizationService::Awake() {
    SingleInstance<LocalizationService>::Claim(this);
}

void LocalizationService::OnDestroy() {
    SingleInstance<LocalizationService>::Release(this);
}

void LocalizationService::Init(AppData* appData, CompleteCallback callbackComplete) {
    BaseService::Init(appData, std::move(callbackComplete));
    InjectService::Bind(this);
    // The language is chosen before InitComplete, so whoever waits for completion can already look
    // texts up. With a null _config the start still completes, but IsInit stays false and
    // GetStrById hands keys back.
    Init(_config);
    InitComplete(true);
}

void LocalizationService::Init(std::shared_ptr<LocalizationsConfig> config) {
    // A null config leaves the earlier state as it was, including a language that is already
    // current.
    if (!config) {
        engine::Log::Error("ServiceLocalization.Init: data is null");
        return;
    }
    _localizationsConfig = std::move(config);
    _isInit = true;
    // The old pointer led into the previous config's list, which the assignment above may have
    // freed.
    _currentLanguageData = nullptr;

    std::string list = "Support language: \n";
    for (const auto& data : _localizationsConfig->Languages)
        list += std::string(ToString(data.Id)) + "    " + data.Name + "\n";
    engine::Log::Info(list);

    std::string stored = engine::PlayerPrefs::GetString(CurrentLanguageKey, "");
    std::string device = DeviceLanguageName();
    // This call needs _localizationsConfig in place, and it also sets _isUserSetLanguage.
    DeviceLanguage lang = GetLanguage(stored, device);
    engine::Log::Info(
        "ServiceLocalization.Init: device language = " +
        (device.empty() ? std::string("(none: the locale names no language)") : device));

    DeviceLanguage defaultId = _localizationsConfig->DefaultLanguageId;
    LocalizationData* data = GetLanguageData(lang);
    // The proposed language may be absent from the list, unavailable or unreadable; the default is
    // tried next. The stored preference is not rewritten, so the player's choice can win again at
    // a later start.
    if (!data) {
        data = GetLanguageData(defaultId);
        engine::Log::Info("ServiceLocalization.Init: CurrentLanguage default = " +
                          std::string(ToString(defaultId)));
    } else {
        engine::Log::Info("ServiceLocalization.Init: CurrentLanguage = " +
                          std::string(ToString(lang)));
    }
    if (data) {
        MakeCurrent(data);
    } else {
        engine::Log::Error("ServiceLocalization.Init: not find languageData for id = " + device);
    }
}

// Proposes a language without checking that the list has it; Init does that. A stored name
// outranks the device, and a stored name that cannot be read leads to the default, not to the
// device's language.
DeviceLanguage LocalizationService::GetLanguage(const std::string& stored,
                                                const std::string& device) {
    DeviceLanguage defaultId = _localizationsConfig->DefaultLanguageId;
    if (!stored.empty()) {
        if (auto language = DeviceLanguageFromName(stored)) {
            _isUserSetLanguage = true;
            return *language;
        }
        _isUserSetLanguage = false;
        return defaultId;
    }
    _isUserSetLanguage = false;
    if (auto language = DeviceLanguageFromName(device)) return *language;
    return defaultId;
}

std::string LocalizationService::DeviceLanguageName() const {
    std::string device = engine::Application::SystemLanguage();
    // Our "zh" table is written in simplified characters: a mainland phone reads it.
    if (device == ToString(DeviceLanguage::ChineseSimplified)) {
        bool hasSimplified = false;
        for (const auto& data : _localizationsConfig->Languages)
            hasSimplified |= data.Id == DeviceLanguage::ChineseSimplified;
        // The switch to Chinese happens only while the list has no simplified entry of its own.
        if (!hasSimplified) device = ToString(DeviceLanguage::Chinese);
    }
    return device;
}

LocalizationData* LocalizationService::GetLanguageData(DeviceLanguage language) {
    if (!_localizationsConfig) return nullptr;
    LocalizationData* data = nullptr;
    for (auto& entry : _localizationsConfig->Languages) {
        // Unavailable entries are passed over, so a later available entry for the same language
        // can still match.
        if (entry.IsAvailable && entry.Id == language) {
            data = &entry;
            break;
        }
    }
    // A language whose table is damaged cannot be shown: it counts as absent.
    if (!data || !data->Init()) return nullptr;
    DeviceLanguage defaultId = _localizationsConfig->DefaultLanguageId;
    // The recursion is one level deep: the inner call asks for the default itself and skips this
    // block. Without a usable default, filled stays 0 and fallback is not dereferenced.
    if (language != defaultId) {
        LocalizationData* fallback = GetLanguageData(defaultId);
        int filled = fallback ? data->FillMissing(*fallback) : 0;
        if (filled > 0) {
            engine::Log::Warning("LocalizationData: " + data->Name + " lacks " +
                                 std::to_string(filled) + " texts; showing " + fallback->Name +
                                 " for them");
        }
    }
    return data;
}

void LocalizationService::MakeCurrent(LocalizationData* data) {
    _currentLanguageData = data;
    // Fonts, shaping and CJK forms follow the language.
    if (auto* text = engine::ITextService::Current()) text->SetLanguage(GetId(data->Id));
}

std::string LocalizationService::GetStrById(std::string_view id) const {
    if (!_isInit) {
        engine::Log::Error("ServiceLocalization not init");
        return std::string(id);
    }
    // With no current language the key itself is the answer, so a screen shows keys rather than
    // blanks.
    if (id.empty() || !_currentLanguageData) return std::string(id);
    return _currentLanguageData->GetLocalizedText(id);
}

// The pointers lead into the config's own list and hold only while that config lives and its list
// is unchanged.
std::vector<const LocalizationData*> LocalizationService::GetSupportedLanguages() const {
    std::vector<const LocalizationData*> out;
    if (!_localizationsConfig) return out;
    for (const auto& data : _localizationsConfig->Languages)
        if (data.IsAvailable) out.push_back(&data);
    return out;
}

void LocalizationService::ChangeLanguage(std::string_view id) {
    // An id outside the table becomes English here, so "xx" logs an error and then requests
    // English.
    ChangeLanguage(GetSystemLanguage(id));
}

void LocalizationService::ChangeLanguage(DeviceLanguage language) {
    if (LocalizationData* data = GetLanguageData(language)) {
        // The new language must be current before the event fires, because the subscribers read
        // their texts again during the call.
        MakeCurrent(data);
        _isUserSetLanguage = true;
        // The enum's name is stored, not the short id, because GetLanguage reads it back with
        // DeviceLanguageFromName.
        engine::PlayerPrefs::SetString(CurrentLanguageKey, std::string(ToString(language)));
        OnChangeLanguage.Invoke();
        return;
    }
    engine::Log::Error("ServiceLocalization.ChangeLanguage: no language data for id '" +
                       std::string(ToString(language)) + "'");
    if (!_localizationsConfig) return;
    DeviceLanguage defaultId = _localizationsConfig->DefaultLanguageId;
    // The default language without data ends here, after its own error.
    if (language != defaultId) ChangeLanguage(defaultId);
}

void LocalizationService::ChangeNextLanguage() {
    if (!_localizationsConfig) return;
    auto& list = _localizationsConfig->Languages;
    DeviceLanguage current = CurrentLanguage();
    // The list size serves as the "not found" mark.
    std::size_t at = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Id == current) {
            at = i;
            break;
        }
    }
    if (at == list.size()) return;
    // Languages that cannot be chosen are stepped over, so the walk never sticks on one.
    for (std::size_t step = 1; step < list.size(); ++step) {
        // The modulo wraps the walk: with 3 languages and the current one at index 2, the steps
        // visit 0 and then 1. Stopping before list.size() keeps it from coming back to the start.
        const LocalizationData& next = list[(at + step) % list.size()];
        if (next.Id == current || !GetLanguageData(next.Id)) continue;
        ChangeLanguage(next.Id);
        return;
    }
}

DeviceLanguage LocalizationService::GetSystemLanguage(std::string_view id) {
    // The match is exact and case-sensitive: "EN" does not find "en".
    for (const auto& pair : pairs())
        if (pair.Id == id) return pair.Language;
    engine::Log::Error("ServiceLocalization: Not find system language for id '" + std::string(id) +
                       "'");
    return DeviceLanguage::English;
}

std::string LocalizationService::GetId(DeviceLanguage language) {
    for (const auto& pair : pairs())
        if (pair.Language == language) return std::string(pair.Id);
    engine::Log::Error("ServiceLocalization: Not find id for system language '" +
                       std::string(ToString(language)) + "'");
    return "en";
}

DeviceLanguage LocalizationService::CurrentLanguage() const {
    // English stands in until a language is current, so CurrentLanguageId gives "en" then.
    return _currentLanguageData ? _currentLanguageData->Id : DeviceLanguage::English;
}

bool LocalizationService::IsRightToLeft() const {
    return engine::LanguageProfile::For(CurrentLanguageId()).rightToLeft;
}

}  // namespace corvane
