// The widgets demo: a developer scene that shows every interface widget of the engine at once
// (images of every kind, texts, buttons, canvas groups, a mask, layout groups, a scrolling
// list, an animator, tweens and a popup). `tripletile --demo widgets` opens it; screenshots of
// it are how the look of the widgets is checked.
#pragma once

namespace engine {
class Scene;
}

namespace app {

struct DemoNames {
    static constexpr const char* Widgets = "WidgetsDemo";
};

// Builds the demo into the scene being loaded.
void BuildWidgetsDemo(engine::Scene& scene);
// Registers the demo scenes with the scene manager.
void RegisterDemoScenes();

}  // namespace app
