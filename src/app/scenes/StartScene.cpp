/*
 * Builds the objects the game needs before the menu can open: the services, the logo and the
 * Preloader. Build() creates and configures the services first, then the logo, and last hands all
 * of them to the Preloader, which takes over from there. Services made through ServiceObject() are
 * marked to persist, so later scenes find them ready. The two developer switches are plain
 * file-level flags that Build() reads, so they have to be set before the scene is built.
 */
#include "app/scenes/StartScene.h"

#include <nlohmann/json.hpp>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/dev/SaveStress.h"
#include "app/scenes/AdsSetup.h"
#include "app/sounds/GameSounds.h"
#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsService.h"
#include "framework/collection/EventManager_one.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/components/PersistAcrossScenes.h"
#include "framework/gold/GoldCoin.h"
#include "framework/localization/LocalizationService.h"
#include "framework/services/AppService.h"
#include "framework/services/Preloader.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundsAndVibroService.h"
#include "tilegame/config/TripleTileConfigLoader.h"

namespace app {
namespace {

bool stressSaves = false;
bool skipLogo = false;

// A function-local static, created on first use. The Preloader receives its address, so it has to
// live longer than the start scene.
corvane::AppData& SharedAppData() {
    static corvane::AppData data;
    return data;
}

// Returns null when the text is missing, cannot be parsed or is not a valid configuration. The
// last two cases also log the reason, which both steps write into the same error string.
std::shared_ptr<corvane::ResourcesConfig> LoadResourcesConfig() {
    auto text = engine::Resources::LoadText("config/resources");
    if (!text) return nullptr;
    std::string error;
    auto json = engine::JsonFields::ParseObject(*text, error);
    auto config = json ? corvane::ResourcesConfig::FromJson(*json, error) : nullptr;
    if (!config) engine::Log::Error("config/resources: " + error);
    return config;
}

// Makes one object per service, named after it. The persist component is added before the service,
// so the object is already marked when the service is attached.
template <typename S>
S* ServiceObject(const char* name) {
    auto* object = engine::GameObject::Create(name);
    object->AddComponent<corvane::PersistAcrossScenes>();
    return object->AddComponent<S>();
}

// The studio's card while the services start: the game's name on the table colour.
void BuildLogo(engine::GameObject* logoObject) {
    auto* canvas = ui::MakeCanvas("LogoCanvas");
    // Placed under the logo object, so the whole picture belongs to the object that carries the
    // LogoView.
    canvas->gameObject()->SetParent(logoObject);
    auto* root = canvas->Rect();
    ui::Paint(ui::Stretch("Background", root), theme::Background);
    auto* tile = ui::Rect("Tile", root, ui::Center, {0, 120}, {260, 260});
    ui::Paint(tile, theme::TileEdge, theme::RadiusTile, 0, {}, 14);
    auto* face = ui::Stretch("Face", tile);
    // The face stops 18 units above the tile's lower edge; the strip left uncovered shows the edge
    // colour and makes the tile look thick.
    face->SetOffsets({0, 18}, {0, 0});
    ui::Paint(face, theme::TileFace, theme::RadiusTile, 6, theme::TileEdgeLine);
    ui::Emoji(face, "Glyph", "🍀", 190);
    auto* name = ui::Rect("Name", root, ui::Center, {0, -140}, {1000, 160});
    ui::LocalizedLabel(name, "Text", "strGameTitle", theme::TextHuge, theme::TextLight, true);
    auto* loading = ui::Rect("Loading", root, ui::BottomStretch, {0, 220}, {-160, 80});
    ui::LocalizedLabel(loading, "Text", "strLoading", theme::TextBody,
                       theme::TextLight.WithAlpha(0.75f));
}

}  // namespace

void StartScene::SetStressSaves(bool enabled) {
    stressSaves = enabled;
}

void StartScene::SetSkipLogo(bool enabled) {
    skipLogo = enabled;
}

void StartScene::Build(engine::Scene&) {
    // Start order: the app service first (it brings the tick dispatcher), then the rest.
    auto* appService = ServiceObject<corvane::AppService>("AppService");
    // Configured right after creation, as are the services below, because the Preloader starts
    // them later and they need their data by then.
    appService->SetGameConfig(tripletile::TripleTileConfigLoader::FromAssets());
    auto* resources = ServiceObject<corvane::ResourcesService>("ResourcesService");
    resources->SetResourcesConfig(LoadResourcesConfig());
    auto* progress = ServiceObject<corvane::LevelsProgressService>("LevelsProgressService");
    auto* localization = ServiceObject<corvane::LocalizationService>("LocalizationService");
    localization->SetConfig(corvane::LocalizationsConfig::FromAssets());
    // Attached to the resources service's object, which persists, so the stress run goes on after
    // the start scene is left.
    if (stressSaves) resources->gameObject()->AddComponent<SaveStress>();
    // Created here but placed last in the Preloader's list below; the order of creation and the
    // order of starting are separate.
    auto* ads = AdsSetup::BuildStartObjects();
    engine::GameObject::Create("GameCsvSave")->AddComponent<corvane::GameCsvSave>();
    engine::GameObject::Create("EventManager_one")->AddComponent<corvane::EventManager_one>();
    GameSounds::Register();
    auto* sounds = ServiceObject<corvane::SoundsAndVibroService>("SoundsAndVibroService");
    sounds->Configure(corvane::SoundsConfig::FromAssets());
    // The coin balance's door for lives, pictures and rewards; it outlives every scene.
    engine::GameObject::Create("GoldCoin")->AddComponent<corvane::GoldCoin>();

    auto* logoObject = engine::GameObject::Create("Logo");
    auto* logo = logoObject->AddComponent<corvane::LogoView>();
    // Any time above zero ends on a later frame: the Preloader has handed its callback by then.
    logo->SetDuration(skipLogo ? 1e-6f : LogoSeconds);
    // Built in both cases; skipping the logo only shortens its time and leaves the rest of the
    // start unchanged.
    BuildLogo(logoObject);

    auto* preloader = engine::GameObject::Create("Preloader")->AddComponent<corvane::Preloader>();
    // The order in this list matters, because the Preloader starts the services by it: the app
    // service has to stay first. The logo is passed along so the Preloader can wait for it. A new
    // service that needs starting must be added here as well as created above.
    preloader->Configure(logo, &SharedAppData(),
                         {appService, resources, progress, localization, sounds, ads});
}

}  // namespace app
